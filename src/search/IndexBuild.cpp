#include "search/IndexBuild.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>

#include "platform/Sqlite.h"
#include "search/WordForms.h"

namespace search {

void ReturnFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

namespace {

// Words per word forms while the words learn their tokens: forms keep
// every word they are asked about (some 250 bytes each), so new ones, with
// the part of the dictionary their words need, every so many.
constexpr std::size_t kWordsPerForms = 8000;

// The three passes; `withCards(pass)` runs `pass` with a reader of the cards.
template <typename WithCards>
std::unique_ptr<SearchIndex> build(WithCards withCards, const std::atomic<bool>& stop,
                                   const SearchIndex::FormsMaker& makeForms) {
    auto index = std::make_unique<SearchIndex>(makeForms);
    withCards([&](CardTextReader& cards) {
        for (const KeyRange& slice : cards.Slices(kNoteSlice)) {
            if (stop) return;
            index->NoteWords(cards.Read(slice));
            ReturnFreedMemory();
        }
    });
    // The reader's connection is closed by now.
    ReturnFreedMemory();
    if (stop) return nullptr;
    index->LearnWords(makeForms, kWordsPerForms);
    ReturnFreedMemory();
    if (stop) return nullptr;
    withCards([&](CardTextReader& cards) {
        for (const KeyRange& slice : cards.Slices(kIndexSlice)) {
            if (stop) return;
            index->Add(cards.Read(slice));
            // The slice's texts and the engine's pending terms are freed now.
            ReturnFreedMemory();
        }
    });
    if (stop) return nullptr;
    index->Finish();
    ReturnFreedMemory();
    return index;
}

}  // namespace

std::unique_ptr<SearchIndex> BuildIndex(CardTextReader& cards, const std::atomic<bool>& stop,
                                        SearchIndex::FormsMaker makeForms) {
    return build([&cards](const auto& pass) { pass(cards); }, stop, makeForms);
}

std::unique_ptr<SearchIndex> BuildIndexOfFile(const std::string& path, const std::atomic<bool>& stop,
                                              SearchIndex::FormsMaker makeForms) {
    auto withCards = [&path](const auto& pass) {
        db::SqliteDatabase database = db::SqliteDatabase::openReadOnly(path);
        database.execute("PRAGMA cache_size = -512");
        SqliteTableReader reader(database);
        CardTextReader cards(reader);
        pass(cards);
    };
    return build(withCards, stop, makeForms);
}

std::unique_ptr<SearchIndex> BuildIndex(std::vector<CardText>& texts, const std::atomic<bool>& stop,
                                        SearchIndex::FormsMaker makeForms) {
    auto index = std::make_unique<SearchIndex>(makeForms);
    for (std::size_t at = 0; at < texts.size(); at += kNoteSlice) {
        if (stop) return nullptr;
        const auto begin = texts.begin() + static_cast<std::ptrdiff_t>(at);
        const auto end = texts.begin() + static_cast<std::ptrdiff_t>(std::min(texts.size(), at + kNoteSlice));
        index->NoteWords(std::vector<CardText>(begin, end));
    }
    if (stop) return nullptr;
    index->LearnWords(makeForms, kWordsPerForms);
    ReturnFreedMemory();
    for (std::size_t at = 0; at < texts.size(); at += kIndexSlice) {
        if (stop) return nullptr;
        const auto begin = texts.begin() + static_cast<std::ptrdiff_t>(at);
        const auto end = texts.begin() + static_cast<std::ptrdiff_t>(std::min(texts.size(), at + kIndexSlice));
        // Moved out: each slice's texts go once indexed.
        index->Add(std::vector<CardText>(std::make_move_iterator(begin), std::make_move_iterator(end)));
    }
    std::vector<CardText>().swap(texts);
    if (stop) return nullptr;
    index->Finish();
    ReturnFreedMemory();
    return index;
}

}  // namespace search
