#pragma once
// The tokens a folded word is indexed and searched by.
//
// A Russian word gives its dictionary lemmas (Hunspell with the system's
// Russian dictionary) and its Snowball Russian stem; a Latin word gives its
// Snowball English stem.  Two words match when they share a token, so
// "героя" finds "герой" by the lemma "герой" although their stems differ
// ("геро", "гер"), and "летающих" finds "летают" by the stem "лета" although
// their lemmas differ ("летающий", "летать").  A word the dictionary does
// not know (an invented card name) has its stem and its own form.
//
// A noun whose vowel drops when declined has forms the dictionary lists as
// words of their own ("огня", "ветров", "льдом"); such a form also gets its
// nominative as a lemma ("огонь", "ветер", "лёд": see FleetingVowels.h),
// so that every form of the noun finds every other.
//
// A noun's stem does not meet an adjective's (participles included): "лев"
// does not find "левый" though Snowball stems both to "лев".  A verb's
// stem meets both, so "летающий" still finds "летают" and "атака"
// "атакует".  A word whose lemma is a line the dictionary lists bare
// ("больше", "ранен") may be either kind and meets both; a word with
// lemmas of several kinds has the stems of each; a word the dictionary
// does not know has the noun's.
//
// Lemmas live beside the words themselves (a lemma is a word form); stems
// carry a leading byte, 0x01 for a noun's stem and 0x03 for an adjective's,
// so that a stem never equals a word by chance and a prefix search on
// words never runs into stems.
//
// Each distinct word is looked up once and its tokens kept: a text of many
// words costs the dictionary once per distinct word.  Safe to use from
// several threads.  All texts are UTF-8.
//
// The dictionary is not held whole (17 MB for the Russian one): the words
// in hand, a batch given to Learn() or a word asked for alone, are worked
// out with a dictionary of the lines that can give them and the words
// their working out asks about (see DictionarySubset.h), which answers for
// those words exactly as the whole one does.

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace search {

// Which tokens a word gives: both kinds, or one alone (to measure each).
enum class Method { LemmasAndStems, LemmasOnly, StemsOnly };

// The lines of the dictionary the words in hand need, or the whole of it
// (the reference the parts are checked against).
enum class Holding { AsNeeded, Whole };

class WordForms {
public:
    // The system's Russian dictionary; without it (not installed) lemmas
    // are missing and every word falls back to its stem.
    static constexpr const char* kAffix = "/usr/share/hunspell/ru_RU.aff";
    static constexpr const char* kDictionary = "/usr/share/hunspell/ru_RU.dic";

    explicit WordForms(Method method = Method::LemmasAndStems, const std::string& affix = kAffix,
                       const std::string& dictionary = kDictionary, Holding holding = Holding::AsNeeded);
    ~WordForms();
    WordForms(const WordForms&) = delete;
    WordForms& operator=(const WordForms&) = delete;

    // The tokens of a folded word, the word itself first.  The reference
    // stays valid as long as this object.
    const std::vector<std::string>& Tokens(const std::string& folded);

    // Works out the tokens of many folded words at once, with one part of
    // the dictionary loaded for all of them (a few for those whose working
    // out asks about more words): far cheaper than word by word.
    void Learn(const std::vector<std::string>& folded);

    // The tokens a query word is looked for by: its lemmas and its stem
    // (the word itself where it has no lemma).
    std::vector<std::string> QueryTokens(const std::string& folded);

    // Calls `known(word, tokens)` for every word looked up so far.
    void ForEachKnown(const std::function<void(const std::string&, const std::vector<std::string>&)>& known) const;

    bool HasDictionary() const;

    // Lets the part of the dictionary loaded go once the texts are
    // indexed: the words of the texts keep their tokens, and a word not
    // seen yet loads the part it needs when it is looked up.  The tokens
    // of every word stay what they were.
    void ReleaseDictionary();
    Method method() const { return method_; }
    std::size_t DistinctWords() const;

    static constexpr char kStemMark = '\x01';
    static constexpr char kAdjectiveStemMark = '\x03';
    // Changes whenever the tokens a word gives change: an index stored with
    // other tokens must be built again.
    static constexpr int kTokensVersion = 2;

private:
    std::vector<std::string> compute(const std::string& folded);
    void learn(const std::vector<std::string>& folded);
    // The lines `words` need (sorted, in the dictionary's encoding), or
    // the whole dictionary when null or when no part can be made.
    void loadDictionary(const std::vector<std::string>* words);

    struct Engines;
    Method method_;
    std::string affix_, dictionary_;
    bool dictionaryFound_ = false;  // the files are there and readable
    std::unique_ptr<Engines> engines_;
    mutable std::mutex mutex_;
    std::unordered_map<std::string, std::unique_ptr<std::vector<std::string>>> cache_;
};

}  // namespace search
