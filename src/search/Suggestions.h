#pragma once
// What the search field offers when a query finds nothing: the query read
// as typed on the Russian layout, and the query with its misspelt words
// put right from the index's own words.
//
//   search::Suggestions suggestions(index);   // once the index is built
//   suggestions.Prepare();   // where the index was built: reads its words
//   ...
//   if (nothing found for `text`)
//       for (const search::Correction& c : suggestions.For(text, findsAnything)) ...
//
// A Correction of kind Layout is the whole query read on the Russian
// layout ("bcrhf" -> "искра"), offered only when it finds cards: the
// field runs it at once and says so.  One of kind Typo is the query with
// each word that finds nothing alone replaced by one of the index's words
// a few edits away ("саламанда" -> "саламандра"), offered only when the
// whole corrected query finds cards: "Возможно, вы искали: ...", run on
// a click or Enter.  Texts are UTF-8; nothing here throws on what the
// query holds.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace search {

class SearchIndex;
class WordForms;

enum class CorrectionKind { Layout, Typo };

struct Correction {
    CorrectionKind kind = CorrectionKind::Typo;
    std::string query;  // the whole query to run, as the user would type it
    bool operator==(const Correction&) const = default;
};

// The query as typed on the Russian layout: in each run of the text typed
// without a Cyrillic letter (a blank ends a run; so does the ':' after a
// field name typed in Russian), every character is read as the one on the
// same key of the Russian layout (platform::RussianKeyboard); "OR" stays.
// The text as it was when it has no Latin letter.
//   "bcrhf" -> "искра"   "gjk`n" -> "полёт"   "-bcrhf* OR kt;bn" -> "-искра* OR лежит"
//   "имя:cfkfvfylhf" -> "имя:саламандра"      "огонь" -> "огонь"
std::string RussianLayoutReading(std::string_view query);

// The edits (a letter put in, taken out or changed, or two neighbours
// swapped) from one word to the other, letters being code points; any
// count above `limit` is given as limit + 1.
std::size_t EditDistance(std::u32string_view a, std::u32string_view b, std::size_t limit);

// The most edits a misspelt word of so many letters may be from the word
// suggested for it: none below three letters, then one for each four
// letters or so, at most three ("саламанда", nine letters: two).
std::size_t TypoLimit(std::size_t letters);

class Suggestions {
public:
    // The index must outlive this object.  A query word is looked for by
    // the tokens the index gives it (its own table of words, or the word
    // forms it was given or makes), so that a loaded index needs no
    // dictionary for the texts' words.
    explicit Suggestions(SearchIndex& index);
    // The same; `forms` are the index's own and are not kept.
    Suggestions(SearchIndex& index, WordForms& forms);
    ~Suggestions();
    Suggestions(const Suggestions&) = delete;
    Suggestions& operator=(const Suggestions&) = delete;

    // Whether a query finds any card: the caller's whole search, so that a
    // correction is offered only when it finds something in the list.
    using FindsCards = std::function<bool(const std::string& query)>;

    // The corrections of a query that found nothing, best first, at most
    // `most`: its Russian layout reading when that finds cards, then its
    // typo corrections, then (when the reading found nothing) the typo
    // corrections of the reading.  Empty when nothing better is known.
    std::vector<Correction> For(std::string_view query, const FindsCards& finds, std::size_t most = 3);
    // The same with the index alone deciding what finds cards.
    std::vector<Correction> For(std::string_view query, std::size_t most = 3);

    // The index's words nearest to a word that finds nothing (any case,
    // folded here): fewest edits first, then those that begin with its
    // first letter, then the words of more cards, then the shorter, then
    // in alphabetical order; folded words, at most `most`.  None for a
    // word that finds cards.
    std::vector<std::string> NearestWords(std::string_view word, std::size_t most = 3);

    // Whether a word alone finds cards: one of its query tokens is a term
    // of the index.
    bool WordFinds(std::string_view word);

    // Reads the index's words, once: about a second at 100 000 cards (the
    // engine walks its whole index), so call it on the thread that built
    // the index, before the index is handed over.  Otherwise the first
    // query that finds nothing reads them.
    void Prepare();
    // Reads them again, after cards were added to the index.
    void Reload();

    // Prepares them and gives them to the index, to be saved with it.
    void KeepWithIndex();
    // Takes them from a loaded index that was saved with them: as much
    // memory as they take, read at once, where Prepare would walk the
    // index and grow its tables as it goes.  False when the index has none
    // (or not whole): Prepare then reads them as before.
    bool Restore();

private:
    std::vector<Correction> typos(std::string_view query, const FindsCards& finds, std::size_t most);

    std::string wordAt(std::size_t word) const;
    // firstOfLength_ for words_ as they stand.
    void findLengths();

    SearchIndex& index_;
    bool prepared_ = false;
    // A 64-bit hash of every term of the index (words, lemmas, stems),
    // ascending: whether a query token is a term.  Two terms of one hash
    // would at worst make a misspelt word pass for a found one.
    std::vector<std::uint64_t> terms_;
    // The index's words (its terms that are not stems), their letters one
    // after another, each with its first letter's place, its length and
    // the cards that hold it; the words of each length together, in the
    // index's order within a length.
    struct Word {
        std::uint32_t begin = 0, length = 0;
        std::int64_t cards = 0;
    };
    std::u32string letters_;
    std::vector<Word> words_;                 // by length
    std::vector<std::size_t> firstOfLength_;  // the first of words_ of each length
};

}  // namespace search
