#pragma once
// HTML tables read as text: those of the tournament rules that ship with
// the program (app/HTML/Rules, Windows-1251), so that tests hold the
// formats, the rules check and the registration form to them, and those
// the program writes.

#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "platform/Cp1251.h"

namespace rules_document {

using Table = std::vector<std::vector<std::string>>;  // rows of cells' texts, UTF-8

// The rows of the first table of `html` (UTF-8) from `from` on, each cell's
// text (th or td) without its tags, blanks and &nbsp; made one blank, the
// other entities left as they are.
inline Table TableRows(const std::string& html, std::size_t from = 0) {
    const std::size_t start = html.find("<table", from);
    const std::size_t end = start == std::string::npos ? start : html.find("</table>", start);
    if (end == std::string::npos) throw std::runtime_error("no table");
    const std::string table = html.substr(start, end - start);
    static const std::regex row("<tr>([\\s\\S]*?)</tr>"), cell("<t[dh][^>]*>([\\s\\S]*?)</t[dh]>"), tag("<[^>]*>"),
        blanks("&nbsp;|\\s+");
    Table rows;
    for (std::sregex_iterator r(table.begin(), table.end(), row), none; r != none; ++r) {
        const std::string inside = (*r)[1];
        std::vector<std::string> cells;
        for (std::sregex_iterator c(inside.begin(), inside.end(), cell); c != none; ++c)
            cells.push_back(std::regex_replace(std::regex_replace((*c)[1].str(), tag, ""), blanks, " "));
        rows.push_back(std::move(cells));
    }
    return rows;
}

// The rows of the first table after the anchor `<a name="...">` in the
// tournament rules; the heading row left out when `skipHeading`.
inline Table TableAfter(const std::string& anchor, bool skipHeading) {
    const std::string html = cp1251::toUtf8(cp1251::Text::FromBytes(
        testing_support::readFile(RALDORIA_SOURCE_DIR "/app/HTML/Rules/0_Tournament_RulesHTML.htm")));
    const std::size_t at = html.find("<a name=\"" + anchor + "\">");
    if (at == std::string::npos) throw std::runtime_error("no anchor " + anchor);
    Table rows = TableRows(html, at);
    if (skipHeading && !rows.empty()) rows.erase(rows.begin());
    return rows;
}

}  // namespace rules_document
