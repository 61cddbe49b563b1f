// The search field's query parser: any bytes parse without a failure into
// terms that each hold some text, and parsing is the same every time.

#include <string>

#include "Checks.h"
#include "search/QueryParser.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::vector<search::Term> terms = search::ParseQuery(bytes);
    for (const search::Term& term : terms) FUZZ_CHECK(!term.text.empty());
    FUZZ_CHECK(search::ParseQuery(bytes) == terms);
    return 0;
}
