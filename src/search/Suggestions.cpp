/*
 * Builds replacement queries for a search that found nothing, by re-reading the text on the
 * Russian layout and by swapping unknown words for near ones. The word tables are filled by a walk
 * over the index's terms or restored from what was kept with the index, and the lookups build them
 * on first need. One table of sorted hashes tells whether a word is known; a second, grouped by
 * length, limits which words are compared letter by letter. Each assembled query goes through the
 * caller's finds test before it is offered, so a close spelling alone is not enough.
 */
#include "search/Suggestions.h"

#include <algorithm>
#include <optional>
#include <tuple>

#include "platform/RussianKeyboard.h"
#include "search/SearchIndex.h"
#include "search/TextFold.h"
#include "search/WordForms.h"

namespace search {

namespace {

// DecodeUtf8 moves i forward itself, which is why the loop has no step. Bytes that do not decode
// are dropped, so the result can hold fewer letters than the text suggests, or none.
std::u32string lettersOf(std::string_view utf8) {
    std::u32string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t c = DecodeUtf8(utf8, i);
        if (c != kBadUtf8) out += c;
    }
    return out;
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }
bool isCyrillic(char32_t c) { return c >= 0x400 && c <= 0x4FF; }
bool isLatin(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Each character of a run on the Russian layout's key.
std::string readOnRussianKeys(std::string_view run) {
    std::string out;
    for (std::size_t i = 0; i < run.size();) {
        const std::size_t at = i;
        const char32_t c = DecodeUtf8(run, i);
        const std::optional<char32_t> russian =
            c == kBadUtf8 ? std::nullopt : platform::RussianKeyboard::RussianOnSameKey(c);
        if (russian) AppendUtf8(out, *russian);
        else out.append(run.substr(at, i - at));
    }
    return out;
}

// Decides for one blank-free run: no Latin letter leaves it alone, Latin without Cyrillic converts
// all of it, and a mix converts only what follows a field's colon.
std::string readRun(std::string_view run) {
    if (run == "OR") return std::string(run);
    bool cyrillic = false, latin = false;
    std::size_t colon = std::string_view::npos;
    for (std::size_t i = 0; i < run.size();) {
        const std::size_t at = i;
        const char32_t c = DecodeUtf8(run, i);
        // Only a colon with no Latin letter before it can end a Russian field name. In "имя:cfkf"
        // it is at byte 6, so the value starts at byte 7; in "имяcf:x" none is recorded and the
        // run stays as typed.
        if (c == ':' && !latin) colon = at;
        cyrillic |= isCyrillic(c);
        latin |= isLatin(c);
    }
    if (!latin) return std::string(run);
    if (!cyrillic) return readOnRussianKeys(run);
    // A field name typed in Russian, and its value on the Latin layout.
    if (colon == std::string_view::npos) return std::string(run);
    const std::string_view value = run.substr(colon + 1);
    // A Cyrillic letter in the value means it was not typed wholly on the Latin layout, so the run
    // is kept whole rather than converted in part.
    for (std::size_t i = 0; i < value.size();)
        if (isCyrillic(DecodeUtf8(value, i))) return std::string(run);
    return std::string(run.substr(0, colon + 1)) + readOnRussianKeys(value);
}

// The word's first letter in upper case, as it was typed.
std::string likeTyped(const std::string& folded, std::string_view typed) {
    std::size_t i = 0;
    const char32_t first = typed.empty() ? 0 : DecodeUtf8(typed, i);
    const bool upper = (first >= U'А' && first <= U'Я') || first == U'Ё' || (first >= 'A' && first <= 'Z');
    if (!upper || folded.empty()) return folded;
    std::size_t j = 0;
    char32_t c = DecodeUtf8(folded, j);
    // Both alphabets keep their cases 0x20 apart here: U+0430 becomes U+0410, and 0x61 becomes
    // 0x41.
    if (c >= U'а' && c <= U'я') c -= 0x20;
    else if (c >= 'a' && c <= 'z') c -= 0x20;
    std::string out;
    AppendUtf8(out, c);
    // j is now the byte offset just past the first letter, whatever its width, so the rest is
    // copied unchanged.
    return out + folded.substr(j);
}

}  // namespace

// Blanks are copied one by one and each run is read by itself, so the spacing survives and one
// run's alphabet does not affect the next.
std::string RussianLayoutReading(std::string_view query) {
    std::string out;
    for (std::size_t i = 0; i < query.size();) {
        if (isBlank(query[i])) {
            out += query[i++];
            continue;
        }
        std::size_t end = i;
        while (end < query.size() && !isBlank(query[end])) ++end;
        out += readRun(query.substr(i, end - i));
        i = end;
    }
    return out;
}

std::size_t EditDistance(std::u32string_view a, std::u32string_view b, std::size_t limit) {
    const std::size_t n = a.size(), m = b.size();
    // Each edit changes the length by at most one, so a larger difference in length settles the
    // answer without filling the table.
    if ((n > m ? n - m : m - n) > limit) return limit + 1;
    // Three rows of the table: two back (for a swap of neighbours), one
    // back and this one.
    std::vector<std::size_t> twoBack(m + 1), oneBack(m + 1), row(m + 1);
    // Row zero: reaching j letters from an empty word takes j insertions. When a is empty, this
    // row already holds the answer.
    for (std::size_t j = 0; j <= m; ++j) oneBack[j] = j;
    for (std::size_t i = 1; i <= n; ++i) {
        row[0] = i;
        std::size_t least = row[0];
        for (std::size_t j = 1; j <= m; ++j) {
            const std::size_t change = a[i - 1] == b[j - 1] ? 0 : 1;
            std::size_t d = std::min({oneBack[j] + 1, row[j - 1] + 1, oneBack[j - 1] + change});
            // Two neighbours swapped cost one edit on top of the state before both letters, two
            // rows up and two columns back. The i > 1 test also keeps twoBack from being read
            // before it holds a real row.
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) d = std::min(d, twoBack[j - 2] + 1);
            row[j] = d;
            least = std::min(least, d);
        }
        // Stopping is sound even though a swap skips a row: a value v two rows up gives at most v
        // + 1 in the row between, so if that whole row is above the limit, v + 1 is too.
        if (least > limit) return limit + 1;
        // The two swaps rotate the rows: the last row becomes twoBack, the new one oneBack, and
        // the oldest is left in row to be overwritten. That is why the result is read from
        // oneBack.
        std::swap(twoBack, oneBack);
        std::swap(oneBack, row);
    }
    return std::min(oneBack[m], limit + 1);
}

std::size_t TypoLimit(std::size_t letters) {
    // Whole-number division sets the steps: 3 to 6 letters allow one edit, 7 to 10 two, and 11 or
    // more three.
    if (letters < 3) return 0;
    return std::clamp<std::size_t>((letters + 1) / 4, 1, 3);
}

Suggestions::Suggestions(SearchIndex& index) : index_(index) {}

Suggestions::Suggestions(SearchIndex& index, WordForms&) : index_(index) {}

Suggestions::~Suggestions() = default;

namespace {

// FNV-1a, 64 bits.
std::uint64_t hashOf(std::string_view term) {
    std::uint64_t h = 0xcbf29ce484222325ull;
    for (char c : term) {
        // Where char is signed, a byte of 0x80 or more would be sign-extended and disturb the
        // upper bits of the hash; the cast prevents that.
        h ^= static_cast<unsigned char>(c);
        h *= 0x100000001b3ull;
    }
    return h;
}

}  // namespace

void Suggestions::Reload() {
    // Without clearing the flag, Prepare would return at once and keep the old tables.
    prepared_ = false;
    Prepare();
}

void Suggestions::Prepare() {
    if (prepared_) return;
    terms_.clear();
    letters_.clear();
    words_.clear();
    // Term by term: the terms themselves are never all held.
    index_.ForEachTerm([this](std::string_view term, std::int64_t cards) {
        // Hashed before the filters below, so stems and numbers count as known terms in WordFinds
        // although they are never suggested.
        terms_.push_back(hashOf(term));
        // A stem starts with its mark; a number is no word to suggest.
        if (term.empty() || static_cast<unsigned char>(term[0]) < 0x20) return;
        if (std::all_of(term.begin(), term.end(), [](char c) { return c >= '0' && c <= '9'; })) return;
        const std::u32string letters = lettersOf(term);
        // The word's place is taken before its letters are appended, and is an offset rather than
        // a pointer because letters_ may move as it grows.
        words_.push_back({static_cast<std::uint32_t>(letters_.size()), static_cast<std::uint32_t>(letters.size()), cards});
        letters_ += letters;
    });
    // WordFinds uses a binary search, which needs this order.
    std::sort(terms_.begin(), terms_.end());
    terms_.shrink_to_fit();
    letters_.shrink_to_fit();
    words_.shrink_to_fit();
    // Within a length the words keep the index's order: ascending bytes.
    std::stable_sort(words_.begin(), words_.end(), [](const Word& a, const Word& b) { return a.length < b.length; });
    findLengths();
    prepared_ = true;
}

// Makes the words of length l the range from firstOfLength_[l] up to firstOfLength_[l + 1]; words_
// must already be sorted by length. For lengths 3, 3, 5 the table is 0, 0, 0, 0, 2, 2, 3, so
// length 4 is the empty range from 2 to 2. The extra last entry closes the range of the longest
// words.
void Suggestions::findLengths() {
    const std::size_t longest = words_.empty() ? 0 : words_.back().length;
    firstOfLength_.assign(longest + 2, words_.size());
    // Walking backwards leaves the lowest index of each length, since later writes replace earlier
    // ones.
    for (std::size_t i = words_.size(); i-- > 0;) firstOfLength_[words_[i].length] = i;
    for (std::size_t l = longest + 1; l-- > 0;) firstOfLength_[l] = std::min(firstOfLength_[l], firstOfLength_[l + 1]);
}

// The tables are kept as this program holds them in memory: the index's
// file is a per-user cache sealed with the program's own file, so the
// program that reads them is the one that wrote them.
namespace {

constexpr const char* kTermsName = "suggestions terms";
constexpr const char* kWordsName = "suggestions words";
constexpr const char* kLettersName = "suggestions letters";

// Copies the elements' memory as it lies, so changing the fields of Word changes the kept format
// too.
template <typename T>
std::string bytesOf(const std::vector<T>& values) {
    return std::string(reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T));
}

template <typename Values>
std::function<void*(std::size_t)> into(Values& values) {
    using Value = typename Values::value_type;
    // Sizes the container and hands out its memory to be filled. The container is held by
    // reference and must outlive the returned function. A byte count that is no whole number of
    // elements gives null.
    return [&values](std::size_t size) -> void* {
        if (size % sizeof(Value) != 0) return nullptr;
        values.resize(size / sizeof(Value));
        return values.data();
    };
}

}  // namespace

// firstOfLength_ is not kept, because Restore can work it out from the words.
void Suggestions::KeepWithIndex() {
    Prepare();
    index_.KeepWithIndex(kTermsName, bytesOf(terms_));
    index_.KeepWithIndex(kWordsName, bytesOf(words_));
    index_.KeepWithIndex(kLettersName, std::string(reinterpret_cast<const char*>(letters_.data()),
                                                   letters_.size() * sizeof(char32_t)));
}

// Reads into local tables and moves them over only after every check, so a false return leaves the
// object as it was.
bool Suggestions::Restore() {
    std::vector<std::uint64_t> terms;
    std::vector<Word> words;
    std::u32string letters;
    if (!index_.ReadKept(kTermsName, into(terms)) || !index_.ReadKept(kWordsName, into(words)) ||
        !index_.ReadKept(kLettersName, into(letters)))
        return false;
    // What the tables promise each other, checked before they are used.
    if (!std::is_sorted(terms.begin(), terms.end())) return false;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const Word& word = words[i];
        // Comparing by subtraction avoids adding two 32-bit numbers that could wrap; the first
        // test keeps the subtraction itself from going below zero.
        if (word.begin > letters.size() || word.length > letters.size() - word.begin) return false;
        // findLengths takes the last word as the longest and sizes its table by it, so a longer
        // word earlier on would be written past the end.
        if (i > 0 && word.length < words[i - 1].length) return false;
    }
    terms_ = std::move(terms);
    words_ = std::move(words);
    letters_ = std::move(letters);
    findLengths();
    prepared_ = true;
    return true;
}

std::string Suggestions::wordAt(std::size_t word) const {
    std::string out;
    for (std::uint32_t i = 0; i < words_[word].length; ++i) AppendUtf8(out, letters_[words_[word].begin + i]);
    return out;
}

bool Suggestions::WordFinds(std::string_view word) {
    Prepare();
    // One matching token is enough, and a word that yields no tokens counts as not found.
    for (const std::string& token : index_.QueryTokens(FoldWord(word)))
        if (std::binary_search(terms_.begin(), terms_.end(), hashOf(token))) return true;
    return false;
}

std::vector<std::string> Suggestions::NearestWords(std::string_view word, std::size_t most) {
    std::vector<std::string> nearest;
    const std::string folded = FoldWord(word);
    // WordFinds also prepares the tables, so firstOfLength_ is filled by the time it is read
    // below.
    if (folded.empty() || WordFinds(folded)) return nearest;
    const std::u32string letters = lettersOf(folded);
    const std::size_t limit = TypoLimit(letters.size());
    if (limit == 0) return nearest;
    // Fewest edits first; then a word that begins with the same letter
    // (the first letter is seldom mistyped); then the word of more cards;
    // then the shorter, then the alphabet (the order of words_).
    using Rank = std::tuple<std::size_t, bool, std::int64_t, std::size_t>;
    std::vector<Rank> found;
    // Only lengths within the limit can match: nine letters with two edits means 7 to 11. The
    // lower bound of 1 keeps empty words out, so candidate[0] exists.
    const std::size_t shortest = letters.size() > limit ? letters.size() - limit : 1;
    // The table has two entries more than the longest length, so size() - 2 is that length and
    // length + 1 stays inside the table.
    const std::size_t longest = std::min(letters.size() + limit, firstOfLength_.empty() ? 0 : firstOfLength_.size() - 2);
    for (std::size_t length = shortest; length <= longest; ++length)
        for (std::size_t i = firstOfLength_[length]; i < firstOfLength_[length + 1]; ++i) {
            const Word& w = words_[i];
            const std::u32string_view candidate(letters_.data() + w.begin, w.length);
            const std::size_t d = EditDistance(letters, candidate, limit);
            // Arranged for an ascending sort: false comes before true, so a shared first letter
            // wins, and the negated count puts words of more cards ahead.
            if (d <= limit) found.emplace_back(d, candidate[0] != letters[0], -w.cards, i);
        }
    std::sort(found.begin(), found.end());
    for (std::size_t i = 0; i < found.size() && nearest.size() < most; ++i)
        nearest.push_back(wordAt(std::get<3>(found[i])));
    return nearest;
}

std::vector<Correction> Suggestions::typos(std::string_view query, const Suggestions::FindsCards& finds, std::size_t most) {
    // The words of the query that find nothing alone, with the words that
    // could stand in their place.  Field names (before ':' or a
    // comparison), prefixes, excluded words, numbers and the operator
    // words are left as they are.
    struct Place {
        // Byte offsets into the query, end being one past the word.
        std::size_t begin, end;
        std::vector<std::string> options;
    };
    std::vector<Place> places;
    constexpr std::size_t kMostPlaces = 8;
    ForEachWord(query, [&](const std::string& folded, std::size_t begin, std::size_t end) {
        // Words after the eighth place stay as typed, which bounds the searches below: with three
        // options each, at most 1 + 8 * 2 = 17 queries are tried.
        if (places.size() >= kMostPlaces) return;
        if (std::all_of(folded.begin(), folded.end(), [](char c) { return c >= '0' && c <= '9'; })) return;
        if (end < query.size() && std::string_view(":<>=*").find(query[end]) != std::string_view::npos) return;
        // A minus excludes only where a word can start: at the beginning, or after a blank or '('.
        // A hyphen inside a compound does not stop its second part from being corrected.
        if (begin > 0 && query[begin - 1] == '-' && (begin == 1 || isBlank(query[begin - 2]) || query[begin - 2] == '('))
            return;
        const std::string_view typed = query.substr(begin, end - begin);
        // Compared as typed, since folding would lose the case; a lower-case "or" is treated as an
        // ordinary word.
        if (typed == "OR" || typed == "ИЛИ") return;
        if (WordFinds(folded)) return;
        std::vector<std::string> options = NearestWords(folded, 3);
        for (std::string& option : options) option = likeTyped(option, typed);
        if (!options.empty()) places.push_back({begin, end, std::move(options)});
    });
    std::vector<Correction> out;
    if (places.empty()) return out;
    // Every word at its nearest option first; then one word at a time at
    // its next options.
    std::vector<std::vector<std::size_t>> choices{std::vector<std::size_t>(places.size(), 0)};
    // With three options at the first place and two at the second, the choices run 00, 10, 20, 01.
    // Not all combinations are tried.
    for (std::size_t p = 0; p < places.size(); ++p)
        for (std::size_t o = 1; o < places[p].options.size(); ++o) {
            std::vector<std::size_t> choice(places.size(), 0);
            choice[p] = o;
            choices.push_back(std::move(choice));
        }
    for (const std::vector<std::size_t>& choice : choices) {
        std::string text;
        std::size_t at = 0;
        for (std::size_t p = 0; p < places.size(); ++p) {
            // Copies the text between places untouched, so operators and spacing survive. This
            // relies on the places being in ascending order without overlap.
            text.append(query.substr(at, places[p].begin - at));
            text += places[p].options[choice[p]];
            at = places[p].end;
        }
        text.append(query.substr(at));
        // The duplicate test comes first, so a text already accepted is not searched for again.
        if (std::none_of(out.begin(), out.end(), [&](const Correction& c) { return c.query == text; }) && finds(text))
            out.push_back({CorrectionKind::Typo, std::move(text)});
        if (out.size() >= most) break;
    }
    return out;
}

std::vector<Correction> Suggestions::For(std::string_view query, const Suggestions::FindsCards& finds, std::size_t most) {
    std::vector<Correction> out;
    // typos checks its count only after adding a correction, so zero has to be handled here.
    if (most == 0) return out;
    const std::string reading = RussianLayoutReading(query);
    // A layout reading that finds cards is returned alone, without any typo search.
    if (reading != query && finds(reading)) return {{CorrectionKind::Layout, reading}};
    for (Correction& c : typos(query, finds, most)) out.push_back(std::move(c));
    // Only the room still left is asked for, and it is above zero here. Repeats of the first round
    // are dropped, so fewer than most may come back.
    if (reading != query && out.size() < most)
        for (Correction& c : typos(reading, finds, most - out.size()))
            if (std::none_of(out.begin(), out.end(), [&](const Correction& o) { return o.query == c.query; }))
                out.push_back(std::move(c));
    return out;
}

std::vector<Correction> Suggestions::For(std::string_view query, std::size_t most) {
    return For(
        query,
        [this](const std::string& q) {
            // No result and an empty result both count as finding nothing.
            const std::optional<std::vector<std::int64_t>> keys = index_.Find(q);
            return keys && !keys->empty();
        },
        most);
}

}  // namespace search
