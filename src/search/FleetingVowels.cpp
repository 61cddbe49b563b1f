#include "search/FleetingVowels.h"

#include <algorithm>
#include <string_view>

namespace search {

namespace {

constexpr std::u32string_view kConsonants = U"бвгджзклмнпрстфхцчшщ";
constexpr std::u32string_view kVowels = U"аеёиоуыэюя";

bool isConsonant(char32_t c) { return kConsonants.find(c) != std::u32string_view::npos; }
bool isVowel(char32_t c) { return kVowels.find(c) != std::u32string_view::npos; }
// After these the hard declension spells и for ы (мха, мхи).
bool velarOrHushing(char32_t c) { return std::u32string_view(U"гкхжшчщ").find(c) != std::u32string_view::npos; }
// After these an unstressed о of an ending is written е (американцем,
// американцев), and the genitive plural may be -ей (ножей).
bool hushingOrTs(char32_t c) { return std::u32string_view(U"жшчщц").find(c) != std::u32string_view::npos; }

bool endsWith(const std::u32string& word, std::u32string_view ending) {
    return word.size() >= ending.size() && std::u32string_view(word).substr(word.size() - ending.size()) == ending;
}

// The case endings of the masculine declension, singular and plural, that
// a form is split by; each is checked against the nominative's declension.
constexpr std::u32string_view kEndings[] = {U"ами", U"ями", U"ов", U"ев", U"ей", U"ом", U"ем", U"ём", U"ам",
                                            U"ям",  U"ах",  U"ях", U"а",  U"я",  U"у",  U"ю",  U"е",  U"ы",
                                            U"и"};

bool endingOf(std::u32string_view ending, bool soft, char32_t consonant) {
    static constexpr std::u32string_view kHard[] = {U"а", U"у", U"ом", U"е", U"ы", U"ов", U"ам", U"ами", U"ах"};
    static constexpr std::u32string_view kSoft[] = {U"я", U"ю",  U"ем", U"ём",  U"е",
                                                    U"и", U"ей", U"ев", U"ям", U"ями", U"ях"};
    if (soft) return std::find(std::begin(kSoft), std::end(kSoft), ending) != std::end(kSoft);
    if (std::find(std::begin(kHard), std::end(kHard), ending) != std::end(kHard)) return true;
    if (ending == U"и") return velarOrHushing(consonant);
    if (ending == U"ем" || ending == U"ём" || ending == U"ей" || ending == U"ев") return hushingOrTs(consonant);
    return false;
}

}  // namespace

bool FleetingVowels::lemmaOf(const std::u32string& word, const std::u32string& lemma) {
    if (!lexicon_.Knows(word)) return false;
    const std::vector<std::u32string> lemmas = lexicon_.Lemmas(word);
    return std::find(lemmas.begin(), lemmas.end(), lemma) != lemmas.end();
}

// A form of the reduced stem that speaks for the nominative: the dictionary
// has it, and it is already a form of the nominative, or a bare line whose
// only lemma is itself (or the stem's plural, ветры for ветрам).
bool FleetingVowels::formOf(const std::u32string& form, const std::u32string& stem, const std::u32string& nominative) {
    if (!lexicon_.Knows(form)) return false;
    const std::vector<std::u32string> lemmas = lexicon_.Lemmas(form);
    if (std::find(lemmas.begin(), lemmas.end(), nominative) != lemmas.end()) return true;
    if (lemmas.empty()) return false;
    for (const std::u32string& lemma : lemmas)
        if (lemma != form && lemma != stem + U"ы" && lemma != stem + U"и") return false;
    return lexicon_.Bare(form);
}

bool FleetingVowels::anyFormOf(const std::u32string& stem, std::initializer_list<const char32_t*> endings,
                               const std::u32string& nominative) {
    for (const char32_t* ending : endings)
        if (formOf(stem + ending, stem, nominative)) return true;
    return false;
}

const std::vector<FleetingVowels::Candidate>& FleetingVowels::candidatesOf(const std::u32string& stem) {
    auto it = stems_.find(stem);
    if (it != stems_.end()) return it->second;
    std::vector<Candidate>& found = stems_[stem];

    // The nominatives the vowel could be put back into, each spelled with
    // е and with ё (the dictionary may list only one of them).
    std::vector<Candidate> candidates;
    if (stem.size() >= 3 && stem.back() == U'ь' && isConsonant(stem[stem.size() - 2])) {
        candidates.push_back({stem.substr(0, stem.size() - 1) + U"ей", true});  // уль -> улей
    } else if (stem.size() >= 2 && isConsonant(stem.back())) {
        const char32_t consonant = stem.back();
        std::u32string before = stem.substr(0, stem.size() - 1);
        std::u32string_view vowels = U"оеё";
        if (before.back() == U'ь' || before.back() == U'й') {
            // A soft sign for a dropped е after a consonant (льд -> лёд), a
            // й after a vowel (бойц -> боец); never for an о.
            const bool softSign = before.back() == U'ь';
            before.pop_back();
            if (before.empty() || (softSign ? !isConsonant(before.back()) : !isVowel(before.back()))) return found;
            vowels = U"её";
        } else if (!isConsonant(before.back())) {
            return found;  // a vowel before the last consonant: nothing dropped
        }
        for (char32_t vowel : vowels)
            for (bool soft : {false, true}) {
                std::u32string nominative = before + vowel + consonant;
                if (soft) nominative += U'ь';
                candidates.push_back({nominative, soft});
            }
    } else {
        return found;
    }

    const char32_t consonant = stem.back() == U'ь' ? U'й' : stem.back();
    std::vector<std::pair<Candidate, bool>> valid;  // with: declined on its full stem too
    for (Candidate& c : candidates) {
        const std::u32string& n = c.nominative;
        if (!lemmaOf(n, n)) continue;
        // A feminine noun in ь (сень: сенью) declines otherwise.
        if (c.soft && n.back() == U'ь' && lemmaOf(n.substr(0, n.size() - 1) + U"ью", n)) continue;
        const bool genitive = c.soft ? anyFormOf(stem, {U"я"}, n) : anyFormOf(stem, {U"а"}, n);
        if (!genitive) continue;
        int others = 0;
        others += c.soft ? anyFormOf(stem, {U"ю"}, n) : anyFormOf(stem, {U"у"}, n);
        others += c.soft || hushingOrTs(consonant) ? anyFormOf(stem, {U"ом", U"ем", U"ём"}, n)
                                                   : anyFormOf(stem, {U"ом"}, n);
        others += anyFormOf(stem, {U"е"}, n);
        if (others < 2) continue;
        const std::u32string fullGenitive = c.soft ? n.substr(0, n.size() - 1) + U"я" : n + U"а";
        valid.emplace_back(c, lemmaOf(fullGenitive, n));
    }
    const bool anyDropsOnly = std::any_of(valid.begin(), valid.end(), [](const auto& v) { return !v.second; });
    for (auto& [candidate, regular] : valid) {
        if (anyDropsOnly && regular) continue;
        // The ё spelling folds to the е one.
        std::u32string folded = candidate.nominative;
        std::replace(folded.begin(), folded.end(), U'ё', U'е');
        if (std::none_of(found.begin(), found.end(), [&](const Candidate& f) { return f.nominative == folded; }))
            found.push_back({folded, candidate.soft});
    }
    return found;
}

std::vector<std::u32string> FleetingVowels::Nominatives(const std::u32string& form) {
    std::vector<std::u32string> nominatives;
    if (form.size() < 3 || !lexicon_.Knows(form)) return nominatives;
    // A noun in -мя: its other forms grow by -ен- (пламя: пламени, пламенем,
    // имена, имён).
    for (std::u32string_view ending : {U"мени", U"менем", U"мена", U"мен", U"менам", U"менами", U"менах"}) {
        if (form.size() < ending.size() + 1 || !endsWith(form, ending)) continue;
        const std::u32string nominative = form.substr(0, form.size() - ending.size()) + U"мя";
        if (lemmaOf(nominative, nominative) && (lemmaOf(form, nominative) || lexicon_.Bare(form)))
            nominatives.push_back(nominative);
        return nominatives;
    }
    for (std::u32string_view ending : kEndings) {
        if (form.size() < ending.size() + 2 || !endsWith(form, ending)) continue;
        const std::u32string stem = form.substr(0, form.size() - ending.size());
        const char32_t consonant = stem.back() == U'ь' ? U'й' : stem.back();
        for (const Candidate& c : candidatesOf(stem)) {
            if (c.nominative == form || !endingOf(ending, c.soft, consonant)) continue;
            if (std::find(nominatives.begin(), nominatives.end(), c.nominative) == nominatives.end())
                nominatives.push_back(c.nominative);
        }
    }
    // The form must be a bare line of the dictionary, or the noun's plural
    // (ветры, the lemma of ветрам, has rules of its own): a word with forms
    // of its own (шлем: шлема) is no form of another noun (шёл: шла).
    if (!nominatives.empty() && !endsWith(form, U"ы") && !endsWith(form, U"и") && !lexicon_.Bare(form))
        nominatives.clear();
    return nominatives;
}

}  // namespace search
