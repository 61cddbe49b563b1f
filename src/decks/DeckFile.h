#pragma once
// Deck files: plain UTF-8 text, one card a line.
//
//   # Название: Пламя и пепел        the deck's title (first line only)
//   # Формат: Стандарт               the tournament format (any line; a known format)
//   # any other comment              kept as it is
//   3 Искра-саламандра               count and name
//   2 Страж перевала [Курганы Севера]   ... and the set, where a name has several
//
// Reading is tolerant: LF or CR LF line breaks, a Windows-1251 file
// (recognised by not being valid UTF-8), blanks around the fields, the
// count written "3x Имя", "3 x Имя" or "Имя x3" (x, X, Cyrillic х or ×),
// a bare name for one copy, the same card on several lines (the counts are
// added, on the first of its lines).  Names and sets are matched as the
// card list's quick find matches them.  A line that names no card of the
// catalogue is kept, byte for byte, and written back where it stood; so is
// a format line that names no format of Formats.h, or that follows the
// first format line.  Files written before decks had formats have no
// format line: their decks have none.
//
// Writing puts the title first, then the format line where the deck has a
// format (first when it has no title), then every line in its order: a
// card as "count name", with " [set]" when its name is carried by several
// cards of the catalogue; a kept line as it was, with its own line break.
// The title, format and card lines take the break of the first of them in
// the file read (LF for a new deck).  A file read as Windows-1251 is
// written as UTF-8, its kept lines converted; a UTF-8 file keeps its bytes.
//
// Every function here takes any bytes: bad input is a DeckFileError with
// a message for the user (Russian, UTF-8), never a crash.

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include "decks/Deck.h"

namespace decks {

class DeckFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The largest deck file read; a deck is a few dozen lines.
inline constexpr std::size_t kMaxDeckFileBytes = 1 << 20;

// Reads a deck from the bytes of a file.  Throws DeckFileError for bytes
// that are no text (NUL and other control bytes) and for more than
// kMaxDeckFileBytes.  An empty file is an empty deck.
struct DeckText {
    Deck deck;
    bool crlf = false;          // the title, format and card lines had CR LF breaks
    bool fromCp1251 = false;    // the file was read as Windows-1251
};
DeckText ReadDeck(std::string_view bytes, const CardCatalog& catalog);

// The text of a deck file.
std::string WriteDeck(const Deck& deck, bool crlf = false);

// Reads a file; DeckFileError when it cannot be read (the message names
// the file) or holds no deck text.
DeckText ReadDeckFile(const std::filesystem::path& path, const CardCatalog& catalog);

// Writes the bytes to a temporary file in the target's folder and renames
// it over the target, so the target is either the old file or the new one.
// DeckFileError (naming the file) when anything fails; the old file is then
// untouched and the temporary file removed.
void SaveFileAtomically(const std::filesystem::path& path, std::string_view bytes);

}  // namespace decks
