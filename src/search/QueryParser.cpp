#include "search/QueryParser.h"

#include "search/TextFold.h"

namespace search {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// The field named before a ':' (folded), or nullopt-like Any+false.
bool fieldNamed(std::string_view name, Field& field) {
    const std::string folded = FoldWord(name);
    if (folded == "имя") field = Field::Name;
    else if (folded == "текст") field = Field::Text;
    else if (folded == "чаво") field = Field::Faq;
    else if (folded == "автор") field = Field::Author;
    else return false;
    return true;
}

}  // namespace

std::vector<Term> ParseQuery(std::string_view s) {
    std::vector<Term> terms;
    auto push = [&terms](Term term) {
        if (HasWord(term.text)) terms.push_back(std::move(term));
    };
    std::size_t i = 0;
    while (i < s.size()) {
        if (isBlank(s[i])) {
            ++i;
            continue;
        }
        Term term;
        // A leading '-' excludes (only at the start of a term).
        if (s[i] == '-') {
            term.excluded = true;
            ++i;
            if (i >= s.size() || isBlank(s[i])) continue;  // a lone '-'
        }
        // A field limit: a known name, then ':'.
        std::size_t colon = i;
        while (colon < s.size() && !isBlank(s[colon]) && s[colon] != ':' && s[colon] != '"') ++colon;
        if (colon < s.size() && s[colon] == ':' && fieldNamed(s.substr(i, colon - i), term.field)) i = colon + 1;
        if (i < s.size() && s[i] == '"') {
            // A phrase: to the closing quote, or to the end if none.
            std::size_t close = s.find('"', i + 1);
            std::size_t end = close == std::string_view::npos ? s.size() : close;
            term.phrase = true;
            term.text = std::string(s.substr(i + 1, end - i - 1));
            i = close == std::string_view::npos ? s.size() : close + 1;
            if (i < s.size() && s[i] == '*') {
                term.prefix = true;
                ++i;
            }
            push(std::move(term));
            continue;
        }
        // A bare word: to the next blank or quote.
        std::size_t end = i;
        while (end < s.size() && !isBlank(s[end]) && s[end] != '"') ++end;
        std::string_view word = s.substr(i, end - i);
        i = end;
        if (!word.empty() && word.back() == '*') {
            while (!word.empty() && word.back() == '*') word.remove_suffix(1);
            term.prefix = true;
        }
        term.text = std::string(word);
        push(std::move(term));
    }
    return terms;
}

const char* QueryHelp() {
    return "Поиск по тексту карт в любой форме слова:\n"
           "  летающий яд — карты, где есть все слова\n"
           "  \"наносит ранение\" — слова подряд\n"
           "  -яд — без этого слова\n"
           "  пламе* — слова, начинающиеся так\n"
           "  имя:  текст:  чаво:  автор: — только в названии, тексте карты,\n"
           "  вопросах и ответах ЧАВО или имени художника (имя:сокол)\n"
           "Enter — искать, Esc — показать все карты.";
}

}  // namespace search
