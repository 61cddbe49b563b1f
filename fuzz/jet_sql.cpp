// The translation of Jet SQL texts into SQLite's dialect, and the split of
// a statement from its ORDER BY, on any 8-bit text.  A split gives back
// the statement's own beginning and at least one term.

#include <string>

#include "Checks.h"
#include "platform/JetSql.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const cp1251::Text sql = cp1251::Text::FromBytes(text);
    const cp1251::Text translated = db::translateJetSql(sql);
    // Only additions: quotes, COLLATE and unary pluses, never a loss.
    FUZZ_CHECK(translated.size() >= text.size());
    if (auto split = db::splitOrderBy(sql)) {
        FUZZ_CHECK(text.substr(0, split->body.size()) == split->body.View());
        FUZZ_CHECK(!split->terms.empty());
        for (const db::OrderTerm& term : split->terms) FUZZ_CHECK(!term.column.empty());
    }
    return 0;
}
