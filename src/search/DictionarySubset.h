#pragma once
// The lines of a Hunspell dictionary that can answer for a given set of
// words, so that the dictionary need not be held whole in memory.
//
// The Russian dictionary has some 146 000 lines and takes about 17 MB once
// loaded, which the program cannot spare while it builds its index beside
// a large card list.  What Hunspell says of a word (whether it knows it,
// its lemmas, the forms of a lemma) depends only on the lines whose root
// can give that word: with suffix rules alone, a root gives a word when
// the root, its rule's stripped ending taken off (the key), is the start
// of the word.  So a line is kept when one of its keys, its last few bytes
// (the slack) taken off too, is the start of one of the words the part is
// made for; a dictionary of the kept lines then answers exactly as the
// whole one does for every word that, its last few bytes taken off, is
// the start of one of those (Covers): each line that can give such a word
// has a key that starts it, and so is kept.  Other words may get other
// answers: WordForms checks, word by word, that every word its working
// out asked about is covered, and works a word out again with a part made
// for those it was not.
//
// This holds for affix files of suffix rules without continuation classes,
// as the system's Russian one is; for any other (prefix rules, compounds,
// flag aliases, input conversions) Usable() is false and the whole
// dictionary must be loaded.  Words and lines are in the dictionary's own
// encoding; the comparison is of bytes.

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace search {

class DictionarySubset {
public:
    DictionarySubset(const std::string& affix, const std::string& dictionary, std::size_t slack = kSlack);

    // Whether the affix file is one the subset answers exactly for.
    bool Usable() const { return usable_; }
    // The encoding the affix file names (Hunspell's default without one).
    const std::string& Encoding() const { return encoding_; }

    // A temporary file holding the count and the lines needed for `words`
    // (sorted, without duplicates), to be handed to Hunspell by its path;
    // null when the dictionary cannot be read or the file not written.
    // The file goes when the returned object does.
    class File {
    public:
        virtual ~File() = default;
        virtual const std::string& Path() const = 0;
        std::size_t lines = 0;
    };
    std::unique_ptr<File> Write(const std::vector<std::string>& words) const;

    // Whether the lines written for `words` answer for `word` as the whole
    // dictionary would: `word` is one of them or close enough to one.
    bool Covers(const std::vector<std::string>& words, std::string_view word) const;

    // Bytes a word may differ in at its end from one of the words a part
    // is made for and still be answered for: a part then holds some more
    // lines, and a word's working out, which asks about words near it
    // (огня: огонь, огню), needs fewer parts.
    static constexpr std::size_t kSlack = 4;

private:
    bool keeps(std::string_view entry, const std::vector<std::string>& words) const;

    bool usable_ = false;
    std::string encoding_ = "ISO8859-1";
    std::string dictionary_;
    std::size_t slack_;
    // By flag: the distinct endings its suffix rules strip.
    std::array<std::vector<std::string>, 256> strips_;
    std::array<std::size_t, 256> maxStrip_{};
};

}  // namespace search
