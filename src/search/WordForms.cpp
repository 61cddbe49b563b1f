#include "search/WordForms.h"

#include <hunspell/hunspell.hxx>
#include <iconv.h>
#include <libstemmer.h>

#include <algorithm>
#include <filesystem>
#include <string_view>

#include "search/DictionarySubset.h"
#include "search/FleetingVowels.h"
#include "search/TextFold.h"

namespace search {

namespace {

// Converts between the dictionary's own encoding and UTF-8 (the dictionary
// names its encoding in its affix file; Debian's Russian one is UTF-8 now,
// older ones were KOI8-R).  An unconvertible text gives the empty text.
class Recoder {
public:
    Recoder(const std::string& from, const std::string& to) {
        if (from != to) handle_ = iconv_open(to.c_str(), from.c_str());
    }
    ~Recoder() {
        if (handle_ != reinterpret_cast<iconv_t>(-1)) iconv_close(handle_);
    }
    Recoder(const Recoder&) = delete;
    Recoder& operator=(const Recoder&) = delete;
    bool usable(bool same) const { return same || handle_ != reinterpret_cast<iconv_t>(-1); }

    std::string operator()(const std::string& text) const {
        if (handle_ == reinterpret_cast<iconv_t>(-1)) return text;
        std::string out(text.size() * 4 + 4, '\0');
        char* in = const_cast<char*>(text.data());
        std::size_t inLeft = text.size();
        char* outPtr = out.data();
        std::size_t outLeft = out.size();
        iconv(handle_, nullptr, nullptr, nullptr, nullptr);
        if (iconv(handle_, &in, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1)) return {};
        out.resize(out.size() - outLeft);
        return out;
    }

private:
    iconv_t handle_ = reinterpret_cast<iconv_t>(-1);
};

bool isCyrillicWord(const std::string& folded) {
    // The first byte of a Cyrillic letter's UTF-8 is 0xD0..0xD3.
    for (unsigned char c : folded)
        if (c >= 0xD0 && c <= 0xD3) return true;
    return false;
}

bool isLatinWord(const std::string& folded) {
    return std::any_of(folded.begin(), folded.end(), [](char c) { return c >= 'a' && c <= 'z'; }) &&
           std::all_of(folded.begin(), folded.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// A folded word of Cyrillic letters only, as UTF-32; false for any other.
bool cyrillicOnly(const std::string& folded, std::u32string& out) {
    out.clear();
    if (folded.empty() || folded.size() % 2) return false;
    for (std::size_t i = 0; i < folded.size(); i += 2) {
        const auto b0 = static_cast<unsigned char>(folded[i]), b1 = static_cast<unsigned char>(folded[i + 1]);
        if ((b0 != 0xD0 && b0 != 0xD1) || (b1 & 0xC0) != 0x80) return false;
        const char32_t c = (static_cast<char32_t>(b0 & 0x1F) << 6) | (b1 & 0x3F);
        if ((c < U'а' || c > U'я') && c != U'ё') return false;
        out += c;
    }
    return true;
}

std::string utf8(const std::u32string& word) {
    std::string out;
    for (char32_t c : word) AppendUtf8(out, c);
    return out;
}

bool endsWith(const std::string& word, std::string_view ending) {
    return word.size() >= ending.size() && std::string_view(word).substr(word.size() - ending.size()) == ending;
}

}  // namespace

// The dictionary as FleetingVowels and the stems' kinds ask it, in folded
// words; the dictionary's own encoding on the way in and out.
class HunspellLexicon : public Lexicon {
public:
    HunspellLexicon(Hunspell& hunspell, const std::function<std::string(const std::string&)>& to,
                    const std::function<std::string(const std::string&)>& from)
        : hunspell_(hunspell), to_(to), from_(from) {}

    // Every word asked of the dictionary, in its encoding, is added to
    // `asked` while it is set.
    std::vector<std::string>* asked = nullptr;

    bool Knows(const std::u32string& word) override { return Knows(utf8(word)); }
    std::vector<std::u32string> Lemmas(const std::u32string& word) override {
        std::vector<std::u32string> out;
        std::u32string lemma;
        for (const std::string& l : Lemmas(utf8(word)))
            if (cyrillicOnly(l, lemma)) out.push_back(lemma);
        return out;
    }
    // Hunspell lists the words its rules give from a line only for rules
    // that strip nothing (лев: лева, леву); a line whose rules change its
    // ending (левый: левого) is known by its usual forms having it as lemma.
    bool Bare(const std::u32string& word) override {
        const std::string w = to_(utf8(word));
        note(w);
        if (w.empty() || !hunspell_.suffix_suggest(w).empty()) return false;
        const std::string folded = utf8(word);
        for (const std::string& form : usualForms(word))
            if (HasLemma(form, folded)) return false;
        return true;
    }

    bool Knows(const std::string& folded) {
        const std::string w = to_(folded);
        note(w);
        return !w.empty() && hunspell_.spell(w);
    }
    std::vector<std::string> Lemmas(const std::string& folded) {
        std::vector<std::string> out;
        const std::string w = to_(folded);
        note(w);
        if (w.empty()) return out;
        for (const std::string& lemma : hunspell_.stem(w)) {
            std::string l = from_(lemma);
            if (!l.empty()) out.push_back(FoldWord(l));
        }
        return out;
    }
    bool HasLemma(const std::string& folded, const std::string& lemma) {
        if (!Knows(folded)) return false;
        const std::vector<std::string> lemmas = Lemmas(folded);
        return std::find(lemmas.begin(), lemmas.end(), lemma) != lemmas.end();
    }

private:
    // A few forms that the rules of a line ending so would give.
    static std::vector<std::string> usualForms(const std::u32string& word) {
        const std::u32string_view endings[][2] = {
            {U"ый", U"ого"}, {U"ий", U"его"}, {U"ой", U"ого"}, {U"ть", U"л"},   {U"ться", U"лся"},
            {U"а", U"ы"},    {U"а", U"у"},    {U"я", U"и"},    {U"я", U"ю"},    {U"о", U"а"},
            {U"о", U"у"},    {U"е", U"я"},    {U"е", U"ю"},    {U"ы", U"ам"},   {U"и", U"ам"},
            {U"и", U"ям"},   {U"ь", U"я"},    {U"ь", U"и"},    {U"й", U"я"},    {U"й", U"и"},
            // Rules that drop a vowel too (камень: камня, отец: отца).
            {U"ень", U"ня"}, {U"ец", U"ца"},  {U"ок", U"ка"}};
        std::vector<std::string> forms;
        for (const auto& [ending, form] : endings)
            if (word.size() > ending.size() + 1 && std::u32string_view(word).substr(word.size() - ending.size()) == ending)
                forms.push_back(utf8(word.substr(0, word.size() - ending.size()) + std::u32string(form)));
        return forms;
    }

    void note(const std::string& w) {
        if (asked) asked->push_back(w);
    }

    Hunspell& hunspell_;
    std::function<std::string(const std::string&)> to_, from_;
};

struct WordForms::Engines {
    // The dictionary's lines for the words in hand; null where the whole
    // dictionary is loaded instead.
    std::unique_ptr<DictionarySubset> subset;
    std::unique_ptr<Recoder> toDictionary, fromDictionary;
    std::unique_ptr<Hunspell> hunspell;
    bool whole = false;  // the loaded dictionary is the whole one
    // The words (in the dictionary's encoding, sorted) the loaded part of
    // the dictionary answers for as the whole one would.
    std::vector<std::string> covered;
    std::unique_ptr<HunspellLexicon> lexicon;
    std::unique_ptr<FleetingVowels> fleeting;
    sb_stemmer* russian = nullptr;
    sb_stemmer* english = nullptr;
    ~Engines() {
        if (russian) sb_stemmer_delete(russian);
        if (english) sb_stemmer_delete(english);
    }
    bool covers(const std::string& word) const { return subset->Covers(covered, word); }
};

WordForms::WordForms(Method method, const std::string& affix, const std::string& dictionary, Holding holding)
    : method_(method), affix_(affix), dictionary_(dictionary), engines_(std::make_unique<Engines>()) {
    std::error_code ec;
    if (method_ != Method::StemsOnly && std::filesystem::is_regular_file(affix_, ec) &&
        std::filesystem::is_regular_file(dictionary_, ec)) {
        auto subset = std::make_unique<DictionarySubset>(affix_, dictionary_);
        const std::string& encoding = subset->Encoding();
        const bool same = encoding == "UTF-8" || encoding == "utf-8" || encoding == "UTF8";
        engines_->toDictionary = std::make_unique<Recoder>("UTF-8", same ? "UTF-8" : encoding);
        engines_->fromDictionary = std::make_unique<Recoder>(same ? "UTF-8" : encoding, "UTF-8");
        dictionaryFound_ = engines_->toDictionary->usable(same) && engines_->fromDictionary->usable(same);
        if (dictionaryFound_ && holding == Holding::AsNeeded && subset->Usable()) engines_->subset = std::move(subset);
    }
    engines_->russian = sb_stemmer_new("russian", "UTF_8");
    engines_->english = sb_stemmer_new("english", "UTF_8");
}

void WordForms::loadDictionary(const std::vector<std::string>* words) {
    engines_->fleeting.reset();
    engines_->lexicon.reset();
    engines_->hunspell.reset();
    engines_->covered.clear();
    engines_->whole = false;
    std::unique_ptr<DictionarySubset::File> part;
    if (words && engines_->subset) part = engines_->subset->Write(*words);
    if (part) {
        engines_->hunspell = std::make_unique<Hunspell>(affix_.c_str(), part->Path().c_str());
        engines_->covered = *words;
    } else {
        // No subset possible (or asked for the whole): the whole dictionary.
        engines_->hunspell = std::make_unique<Hunspell>(affix_.c_str(), dictionary_.c_str());
        engines_->whole = true;
    }
    Recoder& to = *engines_->toDictionary;
    Recoder& from = *engines_->fromDictionary;
    engines_->lexicon = std::make_unique<HunspellLexicon>(
        *engines_->hunspell, [&to](const std::string& s) { return to(s); },
        [&from](const std::string& s) { return from(s); });
    engines_->fleeting = std::make_unique<FleetingVowels>(*engines_->lexicon);
}

WordForms::~WordForms() = default;

void WordForms::ReleaseDictionary() {
    std::lock_guard lock(mutex_);
    engines_->fleeting.reset();
    engines_->lexicon.reset();
    engines_->hunspell.reset();
    engines_->covered.clear();
    engines_->whole = false;
}

bool WordForms::HasDictionary() const { return dictionaryFound_; }

std::size_t WordForms::DistinctWords() const {
    std::lock_guard lock(mutex_);
    return cache_.size();
}

void WordForms::ForEachKnown(
    const std::function<void(const std::string&, const std::vector<std::string>&)>& known) const {
    std::lock_guard lock(mutex_);
    for (const auto& [word, tokens] : cache_) known(word, *tokens);
}

const std::vector<std::string>& WordForms::Tokens(const std::string& folded) {
    std::lock_guard lock(mutex_);
    auto it = cache_.find(folded);
    if (it == cache_.end()) {
        learn({folded});
        it = cache_.find(folded);
    }
    return *it->second;
}

void WordForms::Learn(const std::vector<std::string>& folded) {
    std::lock_guard lock(mutex_);
    learn(folded);
}

namespace {

// Rounds of a word set growing by what its words asked before the whole
// dictionary is loaded instead; two or three are the rule.
constexpr int kSubsetRounds = 8;

void sortUnique(std::vector<std::string>& words) {
    std::sort(words.begin(), words.end());
    words.erase(std::unique(words.begin(), words.end()), words.end());
}

}  // namespace

void WordForms::learn(const std::vector<std::string>& folded) {
    std::vector<std::string> pending;
    for (const std::string& word : folded)
        if (!cache_.count(word)) pending.push_back(word);
    sortUnique(pending);
    auto keep = [this](const std::string& word, std::vector<std::string> tokens) {
        cache_.emplace(word, std::make_unique<std::vector<std::string>>(std::move(tokens)));
    };
    // The dictionary is asked about Cyrillic words only.
    std::vector<std::string> wanted;
    if (dictionaryFound_)
        for (const std::string& word : pending)
            if (isCyrillicWord(word)) wanted.push_back((*engines_->toDictionary)(word));
    sortUnique(wanted);
    if (wanted.empty()) {
        for (const std::string& word : pending) keep(word, compute(word));
        return;
    }
    // Each word is worked out with a dictionary made of the lines that can
    // give the words it will ask about; a word that asked about one more
    // is worked out again with a dictionary that covers that one too.
    bool loaded = engines_->hunspell &&
                  (engines_->whole || std::all_of(wanted.begin(), wanted.end(),
                                                  [this](const std::string& w) { return engines_->covers(w); }));
    std::vector<std::string> asked;
    for (int round = 0; !pending.empty(); ++round) {
        if (!loaded) loadDictionary(round < kSubsetRounds ? &wanted : nullptr);
        loaded = false;
        std::vector<std::string> again, more;
        for (const std::string& word : pending) {
            asked.clear();
            engines_->lexicon->asked = &asked;
            std::vector<std::string> tokens = compute(word);
            engines_->lexicon->asked = nullptr;
            const bool exact = engines_->whole || std::all_of(asked.begin(), asked.end(), [this](const std::string& w) {
                                   return engines_->covers(w);
                               });
            if (exact) {
                keep(word, std::move(tokens));
                continue;
            }
            again.push_back(word);
            more.insert(more.end(), asked.begin(), asked.end());
            // What the word's reduced stems gave may rest on lines not loaded.
            engines_->fleeting = std::make_unique<FleetingVowels>(*engines_->lexicon);
        }
        pending = std::move(again);
        wanted.clear();
        for (const std::string& word : pending)
            if (isCyrillicWord(word)) wanted.push_back((*engines_->toDictionary)(word));
        wanted.insert(wanted.end(), more.begin(), more.end());
        sortUnique(wanted);
    }
}

std::vector<std::string> WordForms::QueryTokens(const std::string& folded) {
    const std::vector<std::string>& all = Tokens(folded);
    // The word itself is one of its lemmas when the dictionary knows it; a
    // word it does not know is looked for as itself and by its stem.
    if (all.size() > 1) return {all.begin() + 1, all.end()};
    return all;
}

namespace {

// What kind of word a lemma is, for the mark of its stem: a noun's stem
// must not meet an adjective's ("левый" is no form of "лев", though both
// stem to "лев"), while a verb's meets both (летают: летающий, атакует:
// атака).  A line the dictionary lists bare (a form of its own: "больше",
// "ранен", "огня") could be either.
enum class Kind { Noun, Adjective, Verb, Either };

Kind kindOf(HunspellLexicon& lexicon, const std::string& lemma) {
    // A verb: by its past tense (летать: летал, сражаться: сражался, печь:
    // пекла), so that "месть" and "ночь" stay nouns; the rare verbs in -ти
    // by their ending.
    struct Ending {
        std::string_view ending, form1, form2;
    };
    for (const Ending& e : {Ending{"ться", "лся", "лся"}, Ending{"ть", "л", "л"}, Ending{"чься", "клась", "глась"},
                            Ending{"чь", "кла", "гла"}}) {
        if (!endsWith(lemma, e.ending)) continue;
        const std::string base = lemma.substr(0, lemma.size() - e.ending.size());
        if (lexicon.HasLemma(base + std::string(e.form1), lemma) || lexicon.HasLemma(base + std::string(e.form2), lemma))
            return Kind::Verb;
        break;
    }
    for (std::string_view ending : {"сти", "стись", "зти", "зтись", "йти", "дти"})
        if (endsWith(lemma, ending)) return Kind::Verb;
    // An adjective or a participle: by its genitive.
    for (const Ending& e : {Ending{"ыйся", "огося", "егося"}, Ending{"ийся", "огося", "егося"},
                            Ending{"ый", "ого", "его"}, Ending{"ий", "ого", "его"}, Ending{"ой", "ого", "его"}})
        if (endsWith(lemma, e.ending)) {
            const std::string base = lemma.substr(0, lemma.size() - e.ending.size());
            if (lexicon.HasLemma(base + std::string(e.form1), lemma) ||
                lexicon.HasLemma(base + std::string(e.form2), lemma))
                return Kind::Adjective;
            break;
        }
    std::u32string word;
    return cyrillicOnly(lemma, word) && lexicon.Bare(word) ? Kind::Either : Kind::Noun;
}

}  // namespace

std::vector<std::string> WordForms::compute(const std::string& folded) {
    std::vector<std::string> tokens{folded};
    auto add = [&tokens](std::string token) {
        if (!token.empty() && std::find(tokens.begin() + 1, tokens.end(), token) == tokens.end())
            tokens.push_back(std::move(token));
    };
    const bool cyrillic = isCyrillicWord(folded);
    bool lemmas = false, nounStem = false, adjectiveStem = false;
    if (cyrillic && engines_->lexicon && method_ != Method::StemsOnly) {
        HunspellLexicon& lexicon = *engines_->lexicon;
        std::vector<std::string> found = lexicon.Lemmas(folded);
        // A form the dictionary lists bare with its noun's vowel dropped
        // ("огня", or "ветры", the lemma of "ветрам") has that noun too.
        std::u32string word;
        for (std::size_t i = 0, n = found.size(); i < n; ++i)
            if (cyrillicOnly(found[i], word))
                for (const std::u32string& nominative : engines_->fleeting->Nominatives(word))
                    found.push_back(utf8(nominative));
        for (std::string& lemma : found) {
            if (lemma.empty()) continue;
            const Kind kind = kindOf(lexicon, lemma);
            nounStem |= kind != Kind::Adjective;
            adjectiveStem |= kind != Kind::Noun;
            add(std::move(lemma));
            lemmas = true;
        }
    }
    if (method_ == Method::LemmasOnly && lemmas) return tokens;
    if (method_ == Method::LemmasOnly) {
        // Unknown to the dictionary: the word stands for itself only.
        tokens.push_back(folded);
        return tokens;
    }
    sb_stemmer* stemmer = cyrillic ? engines_->russian : isLatinWord(folded) ? engines_->english : nullptr;
    std::string stem = folded;
    if (stemmer) {
        const sb_symbol* s = sb_stemmer_stem(stemmer, reinterpret_cast<const sb_symbol*>(folded.data()),
                                             static_cast<int>(folded.size()));
        if (s) stem.assign(reinterpret_cast<const char*>(s), static_cast<std::size_t>(sb_stemmer_length(stemmer)));
    }
    // A word the dictionary does not know has the nouns' mark, as before.
    if (nounStem || !lemmas) add(std::string(1, kStemMark) + stem);
    if (adjectiveStem) add(std::string(1, kAdjectiveStemMark) + stem);
    return tokens;
}

}  // namespace search
