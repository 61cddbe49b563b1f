#pragma once
// Building the index of every card, in the least memory: the texts a slice
// of cards at a time, in three passes over them.
//   1. The distinct words of the texts are noted (no dictionary yet).
//   2. Word forms made for this pass alone give every noted word its
//      tokens, and go with their dictionary (17 MB resident) and their own
//      cache of words before the engine's build starts.
//   3. The texts are indexed, every word's tokens taken from the index's
//      table of words.
// So the dictionary and the engine's buffers and page cache never hold
// memory at the same time.  It costs time: the texts are read twice and
// the dictionary loaded once per few thousand words, about twice one
// pass (BENCHMARKS.md); with the per-user cache a database is built once
// until it changes.  The index's own word forms (for query words the
// texts do not hold) are made only when first needed.

#include <atomic>
#include <memory>
#include <vector>

#include "search/CardTexts.h"
#include "search/SearchIndex.h"

namespace search {

// Cards read at a time, between two looks at the stop flag: to note their
// words (a slice's texts alone in memory), and to index them (beside the
// engine's buffers).  The FAQ table is read through once per slice; at
// 30 000 cards slices of 2000 build as fast as larger ones, and hold a
// quarter of the texts of slices of 8000 (some 4 MB at 100 000 cards).
inline constexpr std::size_t kNoteSlice = 2000;
inline constexpr std::size_t kIndexSlice = 2000;

// The index of every card `cards` reads; nullptr when `stop` turned true
// on the way.  Throws what reading the cards or the engine throws.
std::unique_ptr<SearchIndex> BuildIndex(CardTextReader& cards, const std::atomic<bool>& stop,
                                        SearchIndex::FormsMaker makeForms = SearchIndex::SystemForms());

// The same for an SQLite card database, read through a connection of its
// own with a small page cache, opened for each pass over the texts and
// closed while the words learn their tokens.  Throws db::SqliteError
// and the like when the file cannot be read.
std::unique_ptr<SearchIndex> BuildIndexOfFile(const std::string& path, const std::atomic<bool>& stop,
                                              SearchIndex::FormsMaker makeForms = SearchIndex::SystemForms());

// The same from texts already read (the program's own connection to a Jet
// database); the texts are let go slice by slice as they are indexed.
std::unique_ptr<SearchIndex> BuildIndex(std::vector<CardText>& texts, const std::atomic<bool>& stop,
                                        SearchIndex::FormsMaker makeForms = SearchIndex::SystemForms());

// Gives the memory that the build freed back to the system: the build's
// thread has a malloc arena of its own, which keeps what was freed.
void ReturnFreedMemory();

}  // namespace search
