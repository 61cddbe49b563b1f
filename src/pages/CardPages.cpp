/*
 * Turns the rows of the card list into HTML files: a page for each card, a catalogue, or a FAQ
 * book. Each command walks the shared card query from First to Eof, sets its text between the same
 * head and tail, and hands the whole to the caller's TextBuffer, which is filled by SetText before
 * SaveToFile. The walk moves the query's current row for everyone who uses it, and the FAQ query
 * is refiltered card by card along the way.
 */
#include "pages/CardPages.h"

#include "data/CardData.h"
#include "pages/CardHtml.h"
#include "pages/CardKey.h"
#include "platform/Cp1251.h"
#include "platform/FilePath.h"

namespace pages {

const cp1251::Text kPageHead =
    "<html>\n"
    "\t<head>\n"
    "\t\t<LINK REL=STYLESHEET TYPE='text/css' HREF='style.css'>\n"
    "\t\t<meta http-equiv='Content-Type' content='text/html; charset=windows-1251'/>\n"
    "\t</head>\n"
    "\t<body>\n";
const cp1251::Text kPageTail =
    "\t</body>\n"
    "</html>";

std::filesystem::path HtmlFolder(const std::filesystem::path& appDir) { return appDir / "HTML/"; }

std::filesystem::path CardPagePath(const std::filesystem::path& htmlDir, const cp1251::Text& key) {
    // Only a whole number (ASCII digits) becomes part of the name.
    return platform::FileIn(htmlDir, (IsWholeNumberKey(key) ? key : cp1251::Text()) + ".htm");
}

std::filesystem::path CardPagePath(const std::filesystem::path& htmlDir, db::Query& cardList) {
    // With no row in the list the field reads as empty text, so the path is that of the page of no
    // card, ".htm".
    return CardPagePath(htmlDir, cardList.FieldByName("cards.card_index").AsString());
}

std::filesystem::path WriteNoCardPage(const std::filesystem::path& htmlDir, TextBuffer& memo) {
    const std::filesystem::path path = CardPagePath(htmlDir, cp1251::Text());
    memo.SetText(kPageHead + kPageTail);
    memo.SaveToFile(path);
    return path;
}

int GenerateCardPages(data::CardData& dataModule, const std::filesystem::path& htmlDir, TextBuffer& memo,
                      const Progress& progress) {
    db::Query& cards = dataModule.ADOGlobal;
    const int total = cards.RecordCount();
    int written = 0;
    // Kept outside the loop so that the strings' storage can serve again for the next card.
    cp1251::Text page, fragment;
    // Next on the last row only sets Eof and leaves that row current, which is why the list ends
    // on its last row.
    for (cards.First(); !cards.Eof(); cards.Next()) {
        BuildCardHtml(cards, dataModule.ADOFAQ, fragment);
        page = kPageHead;
        page += fragment;
        page += kPageTail;
        memo.SetText(page);
        // BuildCardHtml has checked the key already; CardKeyOf checks it
        // again so that no path is ever formed from another key.
        memo.SaveToFile(CardPagePath(htmlDir, CardKeyOf(cards)));
        // Counted even without a progress, because it is also the return value.
        ++written;
        if (progress) progress(written, total);
    }
    return written;
}

std::filesystem::path WriteCatalog(data::CardData& dataModule, const std::filesystem::path& htmlDir, TextBuffer& memo,
                         const Progress& progress) {
    db::Query& cards = dataModule.ADOGlobal;
    const int total = cards.RecordCount();
    int done = 0;
    cp1251::Text text = kPageHead, fragment;
    for (cards.First(); !cards.Eof(); cards.Next()) {
        BuildCardHtml(cards, dataModule.ADOFAQ, fragment);
        text += fragment;
        text += "\t\t<br><br>\n";
        if (progress) progress(++done, total);
    }
    text += kPageTail;
    // The file is opened only after the whole walk, so an error on some card leaves an earlier
    // catalogue as it was.
    const std::filesystem::path path = htmlDir / "catalog.htm";
    memo.SetText(text);
    memo.SaveToFile(path);
    return path;
}

std::filesystem::path WriteFaqBook(data::CardData& dataModule, const std::filesystem::path& htmlDir, TextBuffer& memo,
                                   const Progress& progress,
                                   const std::function<void(const std::filesystem::path& path)>& written) {
    db::Query& cards = dataModule.ADOGlobal;
    db::Query& faq = dataModule.ADOFAQ;
    // RecNo is -1 for an empty list; SetRecNo then returns at once, so the value needs no test.
    const int savedRecNo = cards.RecNo();
    const int total = cards.RecordCount();
    int done = 0;

    cp1251::Text text = kPageHead;
    text += "\t\t<center><H1><b>" + cp1251::ru("ЧАВО") + "</b></H1></center>\n";
    text += "\t\t<br>\n";
    text += "\t\t<table width='100%'>\n";  // never closed, holds no rows
    cp1251::Text lastName;
    for (cards.First(); !cards.Eof(); cards.Next()) {
        faq.SetFilter("cards.card_index=" + CardKeyOf(cards));
        faq.First();
        if (faq.RecordCount() > 0) {
            // The name printed is the FAQ query's; a card named exactly as
            // the card written just before it is left out.  The empty name
            // is "written" before any card is.
            cp1251::Text name = faq.FieldByName("card_name").AsString();
            // Only neighbours are compared: names A, A, B print A once, while A, B, A print A
            // twice. The entries of a skipped card are left out with its name.
            if (name != lastName) {
                lastName = name;
                text += "\t\t<div class='faq_cardname'>\n\t\t\t" + name + "\n\t\t</div>\n";
                for (; !faq.Eof(); faq.Next()) {
                    text += "\t\t<div class='faq_ask'>\n" + faq.FieldByName("ask").AsString() + "\n\t\t</div>\n";
                    text += "\t\t<div class='faq_ans'>\n" + faq.FieldByName("ans").AsString() + "\n\t\t</div>\n";
                }
            }
        }
        if (progress) progress(++done, total);
    }
    text += kPageTail;
    const std::filesystem::path path = htmlDir / "faq_all.htm";
    memo.SetText(text);
    memo.SaveToFile(path);
    // Told before the list is put back, because SetRecNo notifies the query's watchers when it
    // moves the row.
    if (written) written(path);
    cards.SetRecNo(savedRecNo);
    return path;
}

}  // namespace pages
