/*
 * Turns a deck's groups, rows and totals into Russian UTF-8 text and assembles that text into one
 * printable HTML page. The small formatters feed the larger ones: numbers go into costs, costs and
 * card counts into the summary, and DeckReportHtml places the results. Catalogue names are
 * converted from Windows-1251 here, while the deck's title and the names of unknown cards are used
 * as they stand. Text helpers return plain text, and escaping happens once, where that text enters
 * the markup.
 */
#include "decks/DeckReport.h"

#include <cmath>
#include <cstdio>

#include "platform/Cp1251.h"

namespace decks {

std::string FormatNumber(double value, int decimals) {
    if (!std::isfinite(value)) return "—";
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    std::string text = buffer;
    // Only digits after a point may be stripped: with decimals at 0, "20" has no point and would
    // otherwise shrink to "2". With two decimals, 3 goes from "3.00" to "3." and then to "3".
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    // A small negative value rounds to a signed zero: -0.04 at one decimal prints "-0.0", which
    // the stripping leaves as "-0".
    if (text == "-0") text = "0";
    // The comma goes in last, because the stripping above looks for a point.
    for (char& c : text)
        if (c == '.') c = ',';
    return text;
}

std::string CostText(const std::optional<double>& cost, Coin coin) {
    if (!cost) return "—";
    const std::string number = FormatNumber(*cost, 2);
    switch (coin) {
    case Coin::Gold: return number + " зол.";
    case Coin::Silver: return number + " сер.";
    case Coin::None: break;
    }
    return number;
}

std::string CountText(int count, const char* one, const char* few, const char* many) {
    // The last two digits decide first, since 11 to 14 take `many` whatever their last digit: 12
    // keeps `many`, while 22 passes the test and takes `few` by its 2. A negative count gives
    // negative remainders, so it also keeps `many`.
    const int lastTwo = count % 100, last = count % 10;
    const char* word = many;
    if (lastTwo < 11 || lastTwo > 14) {
        if (last == 1)
            word = one;
        else if (last >= 2 && last <= 4)
            word = few;
    }
    return std::to_string(count) + " " + word;
}

std::string CardsText(int count) { return CountText(count, "карта", "карты", "карт"); }

std::string GroupHeading(const DeckGroup& group) {
    return (group.type.empty() ? std::string("Без типа") : cp1251::toUtf8(group.type)) + " — " +
           std::to_string(group.total);
}

std::string RowName(const DeckRow& row) {
    std::string name = cp1251::toUtf8(row.name);
    if (row.showSet && !row.set.empty()) name += " [" + cp1251::toUtf8(row.set) + "]";
    return name;
}

std::string UnknownHeading(int unknownCards) { return "Нет в базе — " + std::to_string(unknownCards); }

std::string ElementName(const ElementCount& element) {
    return element.element.empty() ? std::string("без стихии") : cp1251::toUtf8(element.element);
}

std::string SummaryText(const DeckStats& stats) {
    std::string text = "Карт: " + std::to_string(stats.cards) + ".";
    if (stats.unknownCards) text += " Неизвестных карт: " + std::to_string(stats.unknownCards) + ".";
    auto coin = [&](const char* name, const CoinTotals& totals, Coin which) {
        // Besides dropping the line, this return keeps an absent average from being dereferenced
        // below; the code relies on average holding a value whenever cards is not zero.
        if (!totals.cards) return;
        // The total keeps up to two decimals, the average only the default one: 15 over 4 cards is
        // 3.75 and shows as "3,8".
        text += std::string("\n") + name + ": " + CardsText(totals.cards) + ", всего " + CostText(totals.total, which) +
                ", в среднем " + FormatNumber(*totals.average) + (which == Coin::Gold ? " зол." : " сер.");
    };
    coin("Золото", stats.gold, Coin::Gold);
    coin("Серебро", stats.silver, Coin::Silver);
    if (stats.unpriced) text += "\nБез цены: " + CardsText(stats.unpriced) + ".";
    return text;
}

std::string ElementLegendHtml(const DeckStats& stats, const std::vector<std::string>& colours) {
    if (stats.elements.empty()) return {};
    std::string html = "<table cellspacing=\"0\" cellpadding=\"2\">\n";
    for (std::size_t i = 0; i < stats.elements.size(); ++i) {
        // A colour list shorter than the elements is tolerated: the rest get grey squares instead
        // of an out-of-range read.
        const std::string colour = i < colours.size() ? colours[i] : std::string("#808080");
        html += "<tr><td width=\"14\" bgcolor=\"" + EscapeHtml(colour) + "\">&nbsp;</td><td>" +
                EscapeHtml(ElementName(stats.elements[i])) + "</td><td align=\"right\">" +
                std::to_string(stats.elements[i].count) + "</td></tr>\n";
    }
    return html + "</table>\n";
}

std::string EscapeHtml(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    // Going byte by byte is sound for UTF-8, as the bytes of a multi-byte character never equal
    // these ASCII signs. The single pass also keeps the & of an inserted entity from being escaped
    // again.
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

std::string DeckReportHtml(const Deck& deck, const std::string& curveImage, const std::string& elementsImage,
                           const std::vector<std::string>& elementColours) {
    const DeckStats stats = deck.Stats();
    std::string html =
        "<html><head><meta charset=\"utf-8\"><style>"
        "h1{font-size:18pt;margin-bottom:4pt} h2{font-size:12pt;margin:10pt 0 2pt 0}"
        "td.n{text-align:right} p.sum{font-size:11pt;font-weight:bold}"
        "</style></head><body>\n";
    html += "<h1>" + EscapeHtml(deck.title.empty() ? std::string("Колода") : deck.title) + "</h1>\n";
    for (const DeckGroup& group : deck.Groups()) {
        html += "<h2>" + EscapeHtml(GroupHeading(group)) + "</h2>\n<table cellspacing=\"0\" cellpadding=\"2\">\n";
        for (const DeckRow& row : group.rows)
            html += "<tr><td class=\"n\">" + std::to_string(row.count) + "</td><td>" + EscapeHtml(RowName(row)) +
                    "</td><td class=\"n\">" + EscapeHtml(CostText(row.cost, row.coin)) + "</td></tr>\n";
        html += "</table>\n";
    }
    // The heading and table are opened at the first unknown card, so a deck without any prints
    // neither. The same flag decides whether the table is closed after the loop.
    bool unknownHeading = false;
    for (const DeckLine& line : deck.Lines()) {
        if (!line.isUnknownCard()) continue;
        if (!unknownHeading)
            html += "<h2>" + EscapeHtml(UnknownHeading(stats.unknownCards)) +
                    "</h2>\n<table cellspacing=\"0\" cellpadding=\"2\">\n";
        unknownHeading = true;
        std::string name = line.unknownName;
        if (!line.unknownSet.empty()) name += " [" + line.unknownSet + "]";
        html += "<tr><td class=\"n\">" + std::to_string(line.unknownCount) + "</td><td>" + EscapeHtml(name) +
                "</td></tr>\n";
    }
    if (unknownHeading) html += "</table>\n";
    // The totals a line each.
    std::string summary = EscapeHtml(SummaryText(stats));
    // Breaks are put in after escaping, or the tags would print as text. Searching again from the
    // same position is enough, since the inserted tag contains no newline.
    for (std::size_t at = summary.find('\n'); at != std::string::npos; at = summary.find('\n', at))
        summary.replace(at, 1, "<br>");
    html += "<p class=\"sum\">" + summary + "</p>\n";
    // The two charts side by side, each drawn larger than shown, for a sharp
    // print; the elements' legend under their pie.
    html += "<table cellspacing=\"0\" cellpadding=\"4\"><tr><td valign=\"top\"><img src=\"" +
            EscapeHtml(curveImage) + "\" width=\"320\" height=\"240\"></td><td valign=\"top\"><img src=\"" +
            EscapeHtml(elementsImage) + "\" width=\"320\" height=\"240\">\n" +
            ElementLegendHtml(stats, elementColours) + "</td></tr></table>\n";
    html += "</body></html>\n";
    return html;
}

}  // namespace decks
