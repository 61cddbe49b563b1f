#include "pages/CardHtml.h"

#include "data/CardData.h"
#include "pages/CardKey.h"
#include "platform/Cp1251.h"

namespace pages {

namespace {

// The ability flags in the order their marks are written.
struct AbilityMark {
    const char* flag;
    cp1251::Ascii mark;
};
constexpr AbilityMark kAbilityMarks[] = {
    {"U", "<img src='sym-cro.gif' align='absmiddle'>&nbsp"},
    {"DA", "<img src='sym-nap.gif' align='absmiddle'>&nbsp"},
    {"DoS", "<img src='sym-par.gif' align='absmiddle'>&nbsp"},
    {"UoR", "<img src='sym-lng.gif' align='absmiddle'>&nbsp"},
    {"DoM", "<img src='sym-mag.gif' align='absmiddle'>&nbsp"},
    {"DoT", "<img src='sym-poi.gif' align='absmiddle'>&nbsp"},
};

// The five detail lines: opening literal, then the column's value.
struct DetailLine {
    cp1251::Ascii opening;
    const char* column;
};
constexpr DetailLine kDetailLines[] = {
    {"\t\t\t\t\t<br><div class='card_number'><img src='h-num.gif' align='absmiddle'>", "card_number"},
    {"\t\t\t\t\t<div class='card_rar'><img src='h-rar.gif' align='absmiddle'>", "rar_name"},
    {"\t\t\t\t\t<div class='card_author'><img src='h-artist.gif' align='absmiddle'>", "author_name"},
    {"\t\t\t\t\t<div class='card_elem'><img src='h-realm.gif' align='absmiddle'>", "elem_name"},
    // The set line opens a bold element that the fragment never closes.
    {"\t\t\t\t\t<div class='card_set'><img src='h-set.gif' align='absmiddle'><b>", "set_name"},
};

}  // namespace

void BuildCardHtml(db::Query& cardData, db::Query& faq, cp1251::Text& html) {
    auto text = [&](const char* column) { return cardData.FieldByName(column).AsString(); };
    auto number = [&](const char* column) { return cardData.FieldByName(column).AsInteger(); };

    // Name block and picture.
    cp1251::Text h = "\t\t<div class=\"card_cardname\">\n";
    h += "\t\t\t" + text("card_name") + "\n";
    h += "\t\t</div><br>\n\t\t<table>\n\t\t\t<tr>\n\t\t\t\t<td>\n";
    h += "\t\t\t\t\t<img src='" + text("image") + "' align='absmiddle'>\n";
    h += "\t\t\t\t</td>\n\t\t\t\t<td>\n";

    // Base parameters: cost, then life, moves and hits, or the artefact or
    // terrain mark in their place.
    h += "\t\t\t\t\t<div class='card_baseparam'>\t\t\t\t\t<img src='";
    h += number("card_type") == 2 ? cp1251::Ascii("sym-gld.gif") : cp1251::Ascii("sym-sil.gif");
    h += "' align='absmiddle'>&nbsp;" + text("CostStr") + ".&nbsp;\n";
    if (number("area") == -1) {
        h += "\t\t\t\t\t<img src='sym-lif.gif' align='absmiddle'>&nbsp;" + text("Life") + ".&nbsp;\n";
        if (number("artefact") == -1) {
            switch (number("Move")) {
            case -2:
                h += "\t\t\t\t\t<img src='sym-fly.gif' align='absmiddle'>.&nbsp;&nbsp;\n";
                break;
            case -1:
                h += "\t\t\t\t\t<img src='sym-mov.gif' align='absmiddle'>&nbsp;x.\n";
                break;
            default:
                h += "\t\t\t\t\t<img src='sym-mov.gif' align='absmiddle'>&nbsp;" + text("Move") + ".&nbsp;\n";
            }
            // The hit line ends without a line break: the block's closing
            // stands on it.
            h += "\t\t\t\t\t<img src='sym-hit.gif' align='absmiddle'>&nbsp;";
            const char* hits[] = {"LD", "AD", "SD"};
            for (int i = 0; i < 3; ++i) {
                h += number(hits[i]) == -1 ? cp1251::Text("x") : text(hits[i]);
                if (i < 2) h += "-";
            }
            h += ".";
        } else {
            h += "\t\t\t\t\t&nbsp;&nbsp;<b class='card_artef'>" + cp1251::ru("Артефакт") + "</b>\n";
        }
    } else {
        h += "\t\t\t\t\t<b class='card_area'>" + cp1251::ru("Местность") + "</b>\n";
    }
    h += "\t\t\t\t\t</div>\n";

    // Description: the ability marks and the R mark share one line.
    h += "\t\t\t\t\t<div class='card_desc'>\n";
    for (const AbilityMark& m : kAbilityMarks)
        if (number(m.flag) == 1) h += m.mark;
    // With no mark the text still ends in "card_desc'>\n", whose fourth
    // character from the end is 'c'; after a mark it is the 'n' of "&nbsp".
    // A run of marks ends in a full stop instead of its last "&nbsp".
    if (h[h.size() - 4] != 'c') {
        h.truncate(h.size() - 5);
        h += ".";
    }
    if (number("R") != 0) {
        if (h.back() == '.') h += "&nbsp";
        h += "<img src='sym-reg.gif' align='absmiddle'>-" + text("R") + ".";
    }
    h += "\n" + text("Desc") + "\n\t\t\t\t\t</div>\n";

    // Card text and details.
    h += "\t\t\t\t\t<div class='card_text'>\n" + text("Text") + "\n\t\t\t\t\t</div>\n";
    for (const DetailLine& d : kDetailLines) h += d.opening + text(d.column) + "\t\t\t\t\t</div>\n";
    h += "\t\t\t\t</td>\n\t\t\t</tr>\n\t\t</table>\n";

    // The card's questions and answers.
    faq.SetFilter("cards.card_index=" + CardKeyOf(cardData));
    faq.First();
    if (faq.RecordCount() > 0) {
        h += "\t\t<center><img src='h-faq.gif' alt='" + cp1251::ru("Частые вопросы") + "'></center>\n";
        for (; !faq.Eof(); faq.Next()) {
            h += "\t\t<div class='faq_ask'>\n" + faq.FieldByName("ask").AsString() + "\n\t\t</div>\n";
            h += "\t\t<div class='faq_ans'>\n" + faq.FieldByName("ans").AsString() + "\n\t\t</div><br>\n";
        }
    }
    faq.SetFilter("");
    html = std::move(h);
}

cp1251::Text BuildCardHtml(data::CardData& dataModule) {
    cp1251::Text html;
    BuildCardHtml(dataModule.ADOGlobal, dataModule.ADOFAQ, html);
    return html;
}

}  // namespace pages
