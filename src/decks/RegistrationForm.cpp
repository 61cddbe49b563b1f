/*
 * Builds the squad form as one HTML string from the deck and the result of CheckDeck. Known cards
 * are written in one pass per coin, then lines with no known card follow, and a totals row closes
 * the table. The row count is summed here over both kinds of line, while the money and the counts
 * of creatures, terrains and artefacts come from the check. Table text goes through helpers that
 * escape it and keep numbers on one line.
 */
#include "decks/RegistrationForm.h"

#include "decks/DeckReport.h"
#include "platform/Cp1251.h"

namespace decks {

namespace {

// A line the player fills in with a pen.
const std::string kBlank = "______________________________";
const std::string kShortBlank = "__________";

// What the judge needs to know of a card beyond its cost: "по 3" (the cost
// of one copy), "герой, Владыка; легендарная", "местность",
// "артефакт, надет на: ____", "выбранное X: ____".
std::string notesOf(const CardInfo& card, int count) {
    // Parts are joined in a fixed order, and the separator goes in only when something already
    // stands before the new part, so a card with nothing to note gives an empty string.
    std::string notes;
    auto add = [&notes](const std::string& part, const char* separator) {
        if (!notes.empty()) notes += separator;
        notes += part;
    };
    // The price of one copy is noted only for several copies, because the cost column shows the
    // row's product: two copies at 3 show 6 there and "по 3" here.
    if (card.cost && card.coin() != Coin::None && count > 1) add("по " + FormatNumber(*card.cost, 2), "; ");
    // A card with a cost but no coin has both money columns empty, so its price is shown here
    // instead.
    if (card.cost && card.coin() == Coin::None) add("цена " + FormatNumber(*card.cost, 2), "; ");
    if (!card.cost) add("выбранное X: " + kShortBlank, "; ");
    if (card.hero) add(card.overlord() ? "герой, Владыка" : "герой", "; ");
    if (card.legendary()) add("легендарная", "; ");
    if (card.terrain) add("местность", "; ");
    if (card.artefact) add("артефакт, надет на: " + kShortBlank, "; ");
    return notes;
}

std::string cell(const std::string& text, bool centred = false) {
    // Numbers are never broken over two lines; names and notes wrap.
    return std::string(centred ? "<td class=\"c\" nowrap>" : "<td>") + EscapeHtml(text) + "</td>";
}

// Never broken over two lines.
std::string spent(double total, int budget) {
    // Works byte by byte on UTF-8, which is sound because the space byte never occurs inside a
    // multi-byte character. The result already holds HTML entities, so it must not go through
    // EscapeHtml or cell afterwards.
    std::string html;
    for (char c : SpentText(total, budget)) html += c == ' ' ? std::string("&nbsp;") : std::string(1, c);
    return html;
}

}  // namespace

std::string SquadCountsText(const DeckCheck& check) {
    // Each CountText call is given the three Russian plural forms, as for 1, 2 and 5 of a thing.
    std::string text = CountText(check.creatures, "существо", "существа", "существ");
    if (check.heroes) text += " (из них " + CountText(check.heroes, "герой", "героя", "героев") + ")";
    return text + ", " + CountText(check.terrains, "местность", "местности", "местностей") + ", " +
           CountText(check.artefacts, "артефакт", "артефакта", "артефактов");
}

std::string RegistrationFormHtml(const Deck& deck, const Format& format) {
    const CardCatalog& catalog = deck.Catalog();
    const DeckCheck check = CheckDeck(deck, format);
    std::string html =
        "<html><head><meta charset=\"utf-8\"><style>"
        "h1{font-size:18pt;margin-bottom:6pt} p{font-size:11pt;margin:4pt 0}"
        "table{border-collapse:collapse;margin-top:8pt} th,td{border:1px solid #000;padding:2pt 3pt;font-size:10pt}"
        "td.c,th.c{text-align:center}"
        "</style></head><body>\n"
        "<h1>Заявка отряда</h1>\n";
    html += "<p>Игрок: " + kBlank + "</p>\n";
    html += "<p>Город или клуб: " + kBlank + "</p>\n";
    html += "<p>Формат: " + EscapeHtml(std::string(format.name)) + "</p>\n";
    html += "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"3\">\n"
            // Widths for the columns, so that a number or a set's name is
            // never broken over two lines and the notes take the rest.
            "<tr><th width=\"21%\">Карта</th><th width=\"18%\">Набор</th><th class=\"c\" width=\"7%\">№</th>"
            "<th class=\"c\" width=\"8%\">Кол-во</th><th class=\"c\" width=\"11%\">Золото</th>"
            "<th class=\"c\" width=\"11%\">Серебро</th><th>Снаряжение и примечания</th></tr>\n";

    // Counts copies, not rows, in both loops below, so the total includes cards the database does
    // not know.
    int listed = 0;
    // Going through the whole deck once per coin groups the rows and keeps the deck's own order
    // within each group.
    for (const Coin coin : {Coin::Gold, Coin::Silver, Coin::None})
        for (const DeckLine& line : deck.Lines()) {
            if (!line.isCard()) continue;
            // The pointer is used without a null test: a line for which isCard holds must have a
            // key found in the deck's own catalogue.
            const CardInfo& card = *catalog.ByKey(line.key);
            if (card.coin() != coin) continue;
            listed += line.count;
            // The product is for the whole row; a card without a cost gives "X", which shows only
            // if its coin has a column.
            const std::string cost = card.cost ? FormatNumber(*card.cost * line.count, 2) : std::string("X");
            html += "<tr>" + cell(cp1251::toUtf8(card.name)) + cell(cp1251::toUtf8(card.set)) +
                    cell(cp1251::toUtf8(card.number), true) + cell(std::to_string(line.count), true) +
                    cell(coin == Coin::Gold ? cost : "", true) + cell(coin == Coin::Silver ? cost : "", true) +
                    cell(notesOf(card, line.count)) + "</tr>\n";
        }
    for (const DeckLine& line : deck.Lines()) {
        if (!line.isUnknownCard()) continue;
        listed += line.unknownCount;
        // The name and set go in as they are, while a known card's texts are first converted from
        // CP1251 to UTF-8.
        html += "<tr>" + cell(line.unknownName) + cell(line.unknownSet) + cell("", true) +
                cell(std::to_string(line.unknownCount), true) + cell("", true) + cell("", true) +
                cell("нет в базе: цену вписать") + "</tr>\n";
    }

    html += "<tr><th>Итого</th><th></th><th></th><th class=\"c\">" + std::to_string(listed) + "</th><th class=\"c\">" +
            spent(check.gold, check.goldBudget) + "</th><th class=\"c\">" + spent(check.silver, check.silverBudget) +
            "</th><th>" + EscapeHtml(SquadCountsText(check)) + "</th></tr>\n";
    html += "</table>\n</body></html>\n";
    return html;
}

}  // namespace decks
