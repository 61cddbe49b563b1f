// The deck file reader: any bytes give a deck or a DeckFileError, never a
// crash; a deck that was read writes a text that reads back as the same
// deck, so a second write gives the same bytes as the first.

#include <optional>
#include <string>

#include "Checks.h"
#include "decks/CardCatalog.h"
#include "decks/DeckFile.h"
#include "platform/Cp1251.h"

namespace {

decks::CardInfo card(int key, const char* name, int setKey, int typeKey, std::optional<double> cost) {
    decks::CardInfo c;
    c.key = key;
    c.name = cp1251::ru(name);
    c.setKey = setKey;
    c.set = cp1251::ru(setKey == 1 ? "Первый" : "Второй");
    c.typeKey = typeKey;
    c.type = cp1251::ru(typeKey == 1 ? "Серебро" : "Золото");
    c.element = cp1251::ru("Пламя");
    c.cost = cost;
    return c;
}

// A name in two sets, a name with Ё, a card without a cost and one whose
// cost is not whole: the cases where writing chooses a form.
const decks::CardCatalog& catalog() {
    static const decks::CardCatalog cards({
        card(1, "Искра", 1, 1, 1),
        card(2, "Ёж", 1, 1, 2),
        card(3, "Страж", 1, 2, 3),
        card(4, "Страж", 2, 1, 2),
        card(5, "Бесценная", 2, 2, std::nullopt),
        card(6, "Дробная", 2, 1, 2.5),
    });
    return cards;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::optional<decks::DeckText> read;
    try {
        read.emplace(decks::ReadDeck(bytes, catalog()));
    } catch (const decks::DeckFileError&) {
        return 0;
    }
    const decks::DeckText& first = *read;
    const std::string written = decks::WriteDeck(first.deck, first.crlf);
    FUZZ_CHECK(fuzz::validUtf8(written));
    const decks::DeckText again = decks::ReadDeck(written, catalog());
    FUZZ_CHECK(decks::WriteDeck(again.deck, again.crlf) == written);
    return 0;
}
