#pragma once
// Nouns whose vowel drops when they are declined: огонь/огня, ветер/ветров,
// сон/сна, пёс/пса, лёд/льдом, лев/льва, отец/отцом, боец/бойца, улей/улья.
//
// The Russian Hunspell dictionary describes a word's forms by rules that
// change its ending only; a vowel dropped inside the stem is beyond them.
// So the dictionary lists such forms as words of their own with no rules
// ("огня", "ветров", "сна", "льдом" are plain lines of it), and asked for
// their lemma it answers with the form itself: nothing joins "огня" to
// "огонь".  (A few nouns, "день" and "отец", have rules that give some of
// their forms; the rest, "отцом", are plain lines again.)
//
// This finds the nominative of such a form from the dictionary alone.  The
// form is split into a reduced stem and a case ending ("льд" + "ом"); the
// vowel is put back before the stem's last consonant (о, е or ё; a soft sign
// or a й before that consonant stands for a dropped е: "льд" -> "лёд",
// "бойц" -> "боец"; a stem ending in a soft sign is one of "улей": "уль" ->
// "улей").  A nominative found so counts only when
//   - the dictionary knows it as a lemma of its own;
//   - the dictionary lists the reduced stem's genitive and two of its
//     dative, instrumental and prepositional as words that are either
//     already forms of that nominative or bare (no forms of their own,
//     no other lemma), with the hard endings (-а -у -ом -е) after a
//     nominative ending in a consonant and the soft ones (-я -ю -ем -е)
//     after one ending in ь or й;
//   - it is not a feminine noun in ь (сень, whose forms are сени, сенью);
//   - the form's ending is one of its declension's.
// Where two nominatives share a reduced stem, one the dictionary declines
// on its full stem (мех: меха) gives way to one it does not (мох: мха).
//
// So "мост" never finds "месть" nor "сон" "сено": neither pair is a reduced
// stem and its nominative.  Blind vowel stripping would join both.
//
// The nouns in -мя, whose stem grows by -ен- (пламя: пламени, пламенем;
// имя: имена, имён), are listed the same way; a bare form ending so gets
// the noun in -мя when the dictionary knows it as a lemma.
//
// Words here are folded (lower case, "ё" as "е"), in UTF-32.

#include <map>
#include <string>
#include <vector>

namespace search {

// What the rules ask of the dictionary; words in and out are folded.
class Lexicon {
public:
    virtual ~Lexicon() = default;
    // Whether the dictionary has the word, as a lemma or as a form.
    virtual bool Knows(const std::u32string& word) = 0;
    // The lemmas the dictionary gives the word (the word itself for a line
    // of the dictionary that has no rules).
    virtual std::vector<std::u32string> Lemmas(const std::u32string& word) = 0;
    // Whether the dictionary lists the word with no forms of its own.
    virtual bool Bare(const std::u32string& word) = 0;
};

class FleetingVowels {
public:
    // `lexicon` must outlive this object.
    explicit FleetingVowels(Lexicon& lexicon) : lexicon_(lexicon) {}

    // The nominatives of which `form` is a case form with the vowel
    // dropped; none for a word the dictionary does not list bare.
    //   "огня" -> {"огонь"}   "ветров" -> {"ветер"}   "угле" -> {"угол", "уголь"}
    //   "пламенем" -> {"пламя"}
    //   "огонь", "моста", "сено", "шлем", "перемен" -> {}
    std::vector<std::u32string> Nominatives(const std::u32string& form);

private:
    struct Candidate {
        std::u32string nominative;
        bool soft = false;  // ends in ь or й: the soft endings
    };
    const std::vector<Candidate>& candidatesOf(const std::u32string& stem);
    bool formOf(const std::u32string& form, const std::u32string& stem, const std::u32string& nominative);
    bool anyFormOf(const std::u32string& stem, std::initializer_list<const char32_t*> endings,
                   const std::u32string& nominative);
    bool lemmaOf(const std::u32string& word, const std::u32string& lemma);

    Lexicon& lexicon_;
    // The candidates of each reduced stem asked for so far: the forms of
    // one noun ask for the same stem again and again.
    std::map<std::u32string, std::vector<Candidate>> stems_;
};

}  // namespace search
