#pragma once
// The full catalogue cut into parts for showing.  A browser engine holds
// every card of a page it shows (its document, its layout), several
// kilobytes for each byte of the file, so a large "catalog.htm" is shown a
// part of a few thousand cards at a time.  The file itself is never
// changed.  Each part is a page of its own: the catalogue's head with a
// <base> naming the catalogue's folder (so that the style sheet and the
// pictures are found as from the file itself), then the part's cards
// copied byte for byte, then the catalogue's tail.  No class here needs a
// window; the catalogue window uses it.
//
// The catalogue writer begins every card's fragment with
//     "\t\t<div class=\"card_cardname\">"
// and ends it with the separator "\t\t<br><br>\r\n", so a card ends where
// a separator is followed by the next card's opening or by the tail
// "\t</body>\r\n</html>" that closes the file.  A card text that held both
// around a line break would only make one card count as two.
//
//   catalogue of 3 cards, parts of 2:  part 0 = cards 0 and 1, part 1 = card 2
//
// Offsets are bytes of the catalogue file; card numbers are 0-based.

#include <ctime>
#include <filesystem>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Cp1251.h"

namespace docs {

// The catalogue cannot be read, or a part cannot be written.  The message
// is Russian Windows-1251 text naming the file.
class CatalogueError : public cp1251::Error {
public:
    using cp1251::Error::Error;
};

class CatalogueParts {
public:
    struct Part {
        int firstCard = 0;        // the number of its first card
        int cards = 0;            // how many cards it holds
        std::uint64_t begin = 0;  // its cards: bytes [begin, end) of the file
        std::uint64_t end = 0;
        // The names of its first and last card as the file holds them
        // (Windows-1251 HTML, at most 200 bytes each), for a list of the parts.
        cp1251::Text firstName, lastName;
    };

    // Cuts the catalogue at `path` into parts of at most `partBytes` bytes of
    // cards each (a card larger than that makes a part of its own), reading
    // the file once in blocks.  A catalogue no larger than `partBytes`, and a
    // file that is not shaped as the catalogue writer writes it, give no
    // parts: it is shown whole, as it is.  Throws CatalogueError when the
    // file cannot be read.
    static CatalogueParts Cut(const std::filesystem::path& path, std::uint64_t partBytes);

    const std::vector<Part>& Parts() const { return parts_; }
    int Cards() const { return cards_; }
    const std::filesystem::path& Path() const { return path_; }

    // Writes part `index` as a page of its own to `out` (replacing it), with
    // <base href="`baseHref`"> first in its head; `baseHref` is ASCII (a
    // percent-encoded URL).  Reads only that part of the catalogue.  Throws
    // CatalogueError when the catalogue has changed since it was cut or
    // cannot be read, or `out` cannot be written.
    void WritePart(size_t index, const std::filesystem::path& out, const std::string& baseHref) const;

private:
    std::filesystem::path path_;
    std::uint64_t size_ = 0;
    timespec modified_{};  // with the size, tells a catalogue written again
    std::string head_;  // the file's bytes (Windows-1251) up to and including "\t<body>\r\n"
    std::vector<Part> parts_;
    int cards_ = 0;
};

}  // namespace docs
