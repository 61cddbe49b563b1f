// The word forms against the search before them (a word's own form, the
// lemmas Hunspell gives it and one Snowball stem for every word), on a
// database's texts:
//   - the pairs of distinct words of the texts that a query for one finds
//     in the other, before and now; the pairs each finds alone are listed
//     (--out) and scored by the verdicts judged by hand (--verdicts: lines
//     "word<TAB>word<TAB>yes|no", either order): the same word in another
//     form, or not;
//   - the cards each single-word query finds, before and now;
//   - the queries of the table, before and now;
//   - with --dictionary, every noun of the system's dictionary that a bare
//     form is joined to by its dropped vowel (--out lists them), and every
//     word's tokens from parts of the dictionary against the whole one's.
//
//   word_forms_bench --db SAMPLE_DB [--verdicts FILE] [--out DIR] [--dictionary]
//   word_forms_bench --tokens WORD...      the tokens of each word, before and now

#include <hunspell/hunspell.hxx>
#include <libstemmer.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/Sqlite.h"
#include "search/CardTexts.h"
#include "search/TextFold.h"
#include "search/WordForms.h"

namespace {

// The tokens of a word as the search gave them before: the word, Hunspell's
// lemmas of it, its stem marked 0x01 (the system's dictionary is UTF-8).
class Before {
public:
    Before()
        : hunspell_(search::WordForms::kAffix, search::WordForms::kDictionary),
          russian_(sb_stemmer_new("russian", "UTF_8")), english_(sb_stemmer_new("english", "UTF_8")) {}
    ~Before() {
        sb_stemmer_delete(russian_);
        sb_stemmer_delete(english_);
    }
    const std::vector<std::string>& Tokens(const std::string& folded) {
        auto it = cache_.find(folded);
        if (it != cache_.end()) return it->second;
        std::vector<std::string> tokens{folded};
        auto add = [&tokens](std::string t) {
            if (std::find(tokens.begin() + 1, tokens.end(), t) == tokens.end()) tokens.push_back(std::move(t));
        };
        bool cyrillic = false, latin = false, ascii = true;
        for (unsigned char c : folded) {
            cyrillic |= c >= 0xD0 && c <= 0xD3;
            latin |= c >= 'a' && c <= 'z';
            ascii &= c < 0x80;
        }
        if (cyrillic)
            for (const std::string& lemma : hunspell_.stem(folded)) add(search::FoldWord(lemma));
        sb_stemmer* stemmer = cyrillic ? russian_ : latin && ascii ? english_ : nullptr;
        std::string stem = folded;
        if (stemmer) {
            const sb_symbol* s = sb_stemmer_stem(stemmer, reinterpret_cast<const sb_symbol*>(folded.data()),
                                                 static_cast<int>(folded.size()));
            if (s) stem.assign(reinterpret_cast<const char*>(s), static_cast<std::size_t>(sb_stemmer_length(stemmer)));
        }
        add("\x01" + stem);
        return cache_.emplace(folded, std::move(tokens)).first->second;
    }
    std::vector<std::string> QueryTokens(const std::string& folded) {
        const std::vector<std::string>& all = Tokens(folded);
        if (all.size() > 1) return {all.begin() + 1, all.end()};
        return all;
    }
    Hunspell& hunspell() { return hunspell_; }

private:
    Hunspell hunspell_;
    sb_stemmer* russian_;
    sb_stemmer* english_;
    std::map<std::string, std::vector<std::string>> cache_;
};

// Whether the two words meet by a stem alone, no lemma or form shared.
template <typename Forms>
bool byStemOnly(Forms& forms, const std::string& query, const std::string& text) {
    const std::vector<std::string> q = forms.QueryTokens(query);
    const std::vector<std::string>& t = forms.Tokens(text);
    for (const std::string& token : q)
        if (static_cast<unsigned char>(token[0]) >= 0x20 && std::find(t.begin(), t.end(), token) != t.end()) return false;
    return true;
}

template <typename Forms>
bool finds(Forms& forms, const std::string& query, const std::string& text) {
    const std::vector<std::string> q = forms.QueryTokens(query);
    const std::vector<std::string>& t = forms.Tokens(text);
    for (const std::string& token : q)
        if (std::find(t.begin(), t.end(), token) != t.end()) return true;
    return false;
}

using Pair = std::pair<std::string, std::string>;

std::u32string letters(const std::string& utf8) {
    std::u32string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        const int n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        char32_t c = n == 1 ? b : b & (0x3F >> (n - 1));
        for (int k = 1; k < n && i + k < utf8.size(); ++k) c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        out += c;
        i += n;
    }
    return out;
}

std::size_t edits(const std::u32string& a, const std::u32string& b) {
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t up = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] != b[j - 1])});
            diagonal = up;
        }
    }
    return row[b.size()];
}
Pair unordered(const std::string& a, const std::string& b) { return a < b ? Pair{a, b} : Pair{b, a}; }

struct Texts {
    std::vector<std::set<std::string>> cardWords;  // the words of each card
    std::set<std::string> vocabulary;
};

Texts readTexts(const std::string& path) {
    db::SqliteDatabase database = db::SqliteDatabase::openReadOnly(path);
    search::SqliteTableReader reader(database);
    Texts texts;
    for (const search::CardText& c : search::ReadCardTexts(reader)) {
        std::set<std::string>& words = texts.cardWords.emplace_back();
        for (const std::string* t : {&c.name, &c.text, &c.faq, &c.author, &c.other})
            search::ForEachWord(search::StripMarkup(*t), [&](const std::string& w, std::size_t, std::size_t) {
                words.insert(w);
                texts.vocabulary.insert(w);
            });
    }
    return texts;
}

std::map<Pair, bool> readVerdicts(const std::string& path) {
    std::map<Pair, bool> verdicts;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        const std::size_t t1 = line.find('\t'), t2 = line.find('\t', t1 + 1);
        if (t1 == std::string::npos || t2 == std::string::npos) continue;
        verdicts[unordered(line.substr(0, t1), line.substr(t1 + 1, t2 - t1 - 1))] = line.substr(t2 + 1) == "yes";
    }
    return verdicts;
}

void samplePairs(const std::string& path, const std::string& verdictsPath, const std::string& out) {
    const Texts texts = readTexts(path);
    Before before;
    search::WordForms now;
    // Ordered pairs (query, text word), as the search meets them.
    std::set<Pair> byBefore, byNow;
    for (const std::string& q : texts.vocabulary)
        for (const std::string& w : texts.vocabulary) {
            if (q == w) continue;
            if (finds(before, q, w)) byBefore.insert({q, w});
            if (finds(now, q, w)) byNow.insert({q, w});
        }
    // Unordered pairs: found one way or the other.
    std::set<Pair> before2, now2;
    for (const Pair& p : byBefore) before2.insert(unordered(p.first, p.second));
    for (const Pair& p : byNow) now2.insert(unordered(p.first, p.second));
    std::set<Pair> onlyBefore, onlyNow, stemsBoth, lemmasBoth;
    for (const Pair& p : before2)
        if (!now2.count(p)) onlyBefore.insert(p);
        else if (byStemOnly(now, p.first, p.second) && byStemOnly(now, p.second, p.first)) stemsBoth.insert(p);
        else lemmasBoth.insert(p);
    for (const Pair& p : now2)
        if (!before2.count(p)) onlyNow.insert(p);
    // Where to look for the pairs neither finds: words alike in their first
    // three letters and within two edits of each other.
    std::set<Pair> neither;
    for (auto a = texts.vocabulary.begin(); a != texts.vocabulary.end(); ++a)
        for (auto b = std::next(a); b != texts.vocabulary.end(); ++b) {
            const std::u32string la = letters(*a), lb = letters(*b);
            if (la.size() < 3 || lb.size() < 3 || la.compare(0, 3, lb, 0, 3) != 0) break;
            if (!before2.count({*a, *b}) && !now2.count({*a, *b}) && edits(la, lb) <= 2) neither.insert({*a, *b});
        }
    std::printf("unordered pairs: before %zu, now %zu; found by both %zu (sharing a lemma or a form %zu, a stem alone "
                "%zu); before only %zu, now only %zu\n",
                before2.size(), now2.size(), lemmasBoth.size() + stemsBoth.size(), lemmasBoth.size(), stemsBoth.size(),
                onlyBefore.size(), onlyNow.size());

    if (!verdictsPath.empty()) {
        // Pairs sharing a lemma are the dictionary's word and count as forms
        // of one word; every other pair is judged.
        const std::map<Pair, bool> verdicts = readVerdicts(verdictsPath);
        struct Count {
            std::size_t yes = 0, no = 0, unjudged = 0;
        };
        auto count = [&](const std::set<Pair>& pairs) {
            Count c;
            for (const Pair& p : pairs) {
                auto it = verdicts.find(p);
                if (it == verdicts.end()) ++c.unjudged;
                else (it->second ? c.yes : c.no)++;
            }
            return c;
        };
        const Count cb = count(onlyBefore), cn = count(onlyNow), cs = count(stemsBoth), cm = count(neither);
        std::printf("judged: before only %zu yes / %zu no, now only %zu yes / %zu no, both by a stem %zu yes / %zu no, "
                    "neither (%zu pairs alike) %zu yes / %zu no; %zu not judged\n",
                    cb.yes, cb.no, cn.yes, cn.no, cs.yes, cs.no, neither.size(), cm.yes, cm.no,
                    cb.unjudged + cn.unjudged + cs.unjudged + cm.unjudged);
        const double pool = static_cast<double>(lemmasBoth.size() + cs.yes + cb.yes + cn.yes + cm.yes);
        const std::size_t rightBefore = lemmasBoth.size() + cs.yes + cb.yes, wrongBefore = cs.no + cb.no;
        const std::size_t rightNow = lemmasBoth.size() + cs.yes + cn.yes, wrongNow = cs.no + cn.no;
        std::printf("recall (pairs of forms of one word found, of %.0f): before %zu = %.1f%%, now %zu = %.1f%%\n", pool,
                    rightBefore, 100.0 * rightBefore / pool, rightNow, 100.0 * rightNow / pool);
        std::printf("false matches (pairs of two words found): before %zu = %.1f%% of its pairs, now %zu = %.1f%%\n",
                    wrongBefore, 100.0 * wrongBefore / (rightBefore + wrongBefore), wrongNow,
                    100.0 * wrongNow / (rightNow + wrongNow));
    }
    if (!out.empty()) {
        for (const auto& [pairs, name] : {std::pair{&onlyBefore, "/before-only.tsv"}, std::pair{&onlyNow, "/now-only.tsv"},
                                          std::pair{&stemsBoth, "/both-by-stem.tsv"}, std::pair{&neither, "/neither-alike.tsv"}}) {
            std::ofstream f(out + name);
            for (const Pair& p : *pairs) f << p.first << '\t' << p.second << '\n';
        }
    }

    // Cards: each word of the texts as a one-word query.
    std::map<std::string, std::vector<std::size_t>> cardsOf;
    for (std::size_t c = 0; c < texts.cardWords.size(); ++c)
        for (const std::string& w : texts.cardWords[c]) cardsOf[w].push_back(c);
    auto cardsFound = [&](auto& forms, const std::string& q) {
        std::set<std::size_t> cards;
        for (const auto& [w, list] : cardsOf)
            if (w == q || finds(forms, q, w)) cards.insert(list.begin(), list.end());
        return cards;
    };
    std::size_t changed = 0, more = 0, fewer = 0, gainedCards = 0, lostCards = 0;
    for (const std::string& q : texts.vocabulary) {
        const std::set<std::size_t> b = cardsFound(before, q), n = cardsFound(now, q);
        if (b == n) continue;
        ++changed;
        std::size_t g = 0, l = 0;
        for (std::size_t c : n) g += !b.count(c);
        for (std::size_t c : b) l += !n.count(c);
        gainedCards += g;
        lostCards += l;
        more += g > 0;
        fewer += l > 0;
    }
    std::printf("one-word queries (each word of the texts): %zu find other cards now; %zu find more (%zu cards in all), "
                "%zu fewer (%zu cards in all)\n",
                changed, more, gainedCards, fewer, lostCards);
    std::printf("the issue's queries, cards found before -> now:\n");
    for (const char* q : {"огонь", "огня", "ветер", "ветра", "ветров", "пёс", "пса", "лёд", "льда", "льдом", "сон", "сна",
                          "день", "дня", "отец", "отца", "лев", "льва", "мост", "месть", "сено", "левый"}) {
        const std::string folded = search::FoldWord(q);
        std::printf("  %s %zu -> %zu\n", q, cardsFound(before, folded).size(), cardsFound(now, folded).size());
    }
}

// Every line of the system's dictionary, its tokens now against Hunspell's
// lemmas alone: the lemmas found by the dropped vowel.  And the tokens the
// program gives them (parts of the dictionary, 8000 words at a time, as the
// index's words learn theirs) against those of the whole dictionary: the
// same for every line.
void dictionaryPairs(const std::string& out) {
    Before before;
    search::WordForms whole(search::Method::LemmasAndStems, search::WordForms::kAffix,
                            search::WordForms::kDictionary, search::Holding::Whole);
    std::ifstream dic(search::WordForms::kDictionary);
    std::string line;
    std::getline(dic, line);  // the number of lines
    std::vector<std::string> words;
    while (std::getline(dic, line)) {
        const std::string word = search::FoldWord(line.substr(0, line.find('/')));
        if (word.empty() || static_cast<unsigned char>(word[0]) < 0xD0) continue;
        words.push_back(word);
    }
    std::sort(words.begin(), words.end());
    words.erase(std::unique(words.begin(), words.end()), words.end());
    std::map<std::string, std::set<std::string>> formsOf;
    const std::size_t lines = words.size();
    std::size_t differ = 0;
    double partsSeconds = 0;
    const auto t0 = std::chrono::steady_clock::now();
    for (std::size_t at = 0; at < words.size(); at += 8000) {
        const std::vector<std::string> batch(words.begin() + static_cast<std::ptrdiff_t>(at),
                                             words.begin() + static_cast<std::ptrdiff_t>(std::min(words.size(), at + 8000)));
        search::WordForms now;
        const auto p0 = std::chrono::steady_clock::now();
        now.Learn(batch);
        partsSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - p0).count();
        for (const std::string& word : batch) {
            const std::vector<std::string>& tokens = now.Tokens(word);
            if (tokens != whole.Tokens(word)) {
                if (++differ <= 10) std::printf("  differs from the whole dictionary: %s\n", word.c_str());
            }
            const std::vector<std::string>& old = before.Tokens(word);
            for (const std::string& token : tokens)
                if (token != word && token[0] != '\x01' && token[0] != '\x03' &&
                    std::find(old.begin(), old.end(), token) == old.end())
                    formsOf[token].insert(word);
        }
    }
    std::printf("dictionary: %zu distinct lowercase Cyrillic words; tokens from parts of the dictionary "
                "(%.1f s) differ from the whole dictionary's for %zu\n",
                lines, partsSeconds, differ);
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::size_t forms = 0;
    for (const auto& [n, f] : formsOf) forms += f.size();
    std::printf("dictionary: %zu of them joined to %zu nouns by the dropped vowel (%.1f s for all lookups)\n", forms,
                formsOf.size(), s);
    if (!out.empty()) {
        std::ofstream f(out + "/dictionary-nouns.txt");
        for (const auto& [n, list] : formsOf) {
            f << n << ':';
            for (const std::string& w : list) f << ' ' << w;
            f << '\n';
        }
    }
}

}  // namespace

void printTokens(const std::vector<std::string>& words) {
    Before before;
    search::WordForms now;
    auto print = [](const std::vector<std::string>& tokens) {
        for (const std::string& t : tokens)
            std::printf(" %s%s", t[0] == '\x01' ? "~" : t[0] == '\x03' ? "^" : "", t.c_str() + (static_cast<unsigned char>(t[0]) < 0x20 ? 1 : 0));
    };
    for (const std::string& w : words) {
        const std::string folded = search::FoldWord(w);
        std::printf("%s\n  before:", w.c_str());
        print(before.Tokens(folded));
        std::printf("\n  now:   ");
        print(now.Tokens(folded));
        std::printf("\n");
    }
}

int main(int argc, char** argv) {
    std::string db, verdicts, out;
    bool dictionary = false;
    if (argc > 1 && !std::strcmp(argv[1], "--tokens")) {
        printTokens({argv + 2, argv + argc});
        return 0;
    }
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--dictionary")) dictionary = true;
        else if (i + 1 < argc && !std::strcmp(argv[i], "--db")) db = argv[++i];
        else if (i + 1 < argc && !std::strcmp(argv[i], "--verdicts")) verdicts = argv[++i];
        else if (i + 1 < argc && !std::strcmp(argv[i], "--out")) out = argv[++i];
    }
    if (db.empty() && !dictionary) {
        std::fprintf(stderr, "usage: word_forms_bench --db SAMPLE_DB [--verdicts FILE] [--out DIR] [--dictionary]\n");
        return 2;
    }
    if (!db.empty()) samplePairs(db, verdicts, out);
    if (dictionary) dictionaryPairs(out);
    return 0;
}
