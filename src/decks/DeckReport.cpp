#include "DeckReport.h"

#include <cmath>
#include <cstdio>

#include "Cp1251.h"

namespace decks {

std::string FormatNumber(double value, int decimals) {
    if (!std::isfinite(value)) return "—";
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    std::string text = buffer;
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    if (text == "-0") text = "0";
    for (char& c : text)
        if (c == '.') c = ',';
    return text;
}

std::string CostText(const std::optional<double>& cost, bool gold) {
    if (!cost) return "—";
    return FormatNumber(*cost, 2) + (gold ? " зол." : " сер.");
}

std::string GroupHeading(const DeckGroup& group) {
    return (group.type.empty() ? std::string("Без типа") : cp1251::toUtf8(group.type)) + " — " +
           std::to_string(group.total);
}

std::string RowName(const DeckRow& row) {
    std::string name = cp1251::toUtf8(row.name);
    if (row.showSet && !row.set.empty()) name += " [" + cp1251::toUtf8(row.set) + "]";
    return name;
}

std::string SummaryText(const DeckStats& stats) {
    std::string text = "Карт: " + std::to_string(stats.cards) + ".";
    if (stats.averageCost) {
        text += " Средняя цена: " + FormatNumber(*stats.averageCost);
        std::string parts;
        if (stats.averageGold) parts = "золото " + FormatNumber(*stats.averageGold);
        if (stats.averageSilver) parts += (parts.empty() ? "" : "; ") + std::string("серебро ") + FormatNumber(*stats.averageSilver);
        if (!parts.empty()) text += " (" + parts + ")";
        text += ".";
    }
    if (stats.unknownCards) text += " Неизвестных карт: " + std::to_string(stats.unknownCards) + ".";
    return text;
}

std::string EscapeHtml(const std::string& text) {
    std::string out;
    out.reserve(text.size());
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

std::string DeckReportHtml(const Deck& deck, const std::string& curveImage, const std::string& elementsImage) {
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
                    "</td><td class=\"n\">" + EscapeHtml(CostText(row.cost, row.gold)) + "</td></tr>\n";
        html += "</table>\n";
    }
    bool unknownHeading = false;
    for (const DeckLine& line : deck.Lines()) {
        if (!line.isUnknownCard()) continue;
        if (!unknownHeading) html += "<h2>Нет в базе</h2>\n<table cellspacing=\"0\" cellpadding=\"2\">\n";
        unknownHeading = true;
        std::string name = line.unknownName;
        if (!line.unknownSet.empty()) name += " [" + line.unknownSet + "]";
        html += "<tr><td class=\"n\">" + std::to_string(line.unknownCount) + "</td><td>" + EscapeHtml(name) +
                "</td></tr>\n";
    }
    if (unknownHeading) html += "</table>\n";
    html += "<p class=\"sum\">" + EscapeHtml(SummaryText(stats)) + "</p>\n";
    // The two charts side by side, each drawn larger than shown, for a sharp print.
    html += "<table cellspacing=\"0\" cellpadding=\"4\"><tr><td><img src=\"" + EscapeHtml(curveImage) +
            "\" width=\"320\" height=\"240\"></td><td><img src=\"" + EscapeHtml(elementsImage) +
            "\" width=\"320\" height=\"240\"></td></tr></table>\n";
    html += "</body></html>\n";
    return html;
}

}  // namespace decks
