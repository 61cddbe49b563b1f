#pragma once
// The generated files of the HTML folder: the card pages, the full
// catalogue "catalog.htm" and the FAQ book "faq_all.htm", and the path of
// the page that the card view opens.
//
// Every file is one page skeleton around its content:
//     <html>\n
//     \t<head>\n
//     \t\t<LINK REL=STYLESHEET TYPE='text/css' HREF='style.css'>\n
//     \t\t<meta http-equiv='Content-Type' content='text/html; charset=windows-1251'/>\n
//     \t</head>\n
//     \t<body>\n
//     ...content...
//     \t</body>\n
//     </html>                      (no line break after it)
// and reaches its file through a TextBuffer, which writes every line break
// as CR LF.
//
// `htmlDir` is the folder the files go to: HtmlFolder(appDir) for the
// program, any folder for the export.  The folder is never created.
//
// The three commands walk the card list query ADOGlobal itself, First then
// Next, with its notifications on, so a grid and the card view bound to it
// follow the walk.  They stop at the first error, which passes to the
// caller: FileError (TextBuffer.h) when a file cannot be created,
// BadCardKey (CardKey.h) for a card whose key is not a whole number, the
// dataset layer's error for a missing column.

#include <functional>
#include <stdexcept>
#include <filesystem>
#include <string>
#include <string_view>

#include "pages/TextBuffer.h"
#include "platform/Dataset.h"

namespace data { class CardData; }

namespace pages {

// The six head lines and the tail of the page skeleton.
extern const cp1251::Text kPageHead;
extern const cp1251::Text kPageTail;

// Told after each card row a command has dealt with: rows done so far (1
// for the first) and the rows of the list.  For page generation the row's
// page has been written when it is told.  A progress that throws stops the
// command there, as any error does: the pages written before stay, the
// catalogue and the FAQ book are not written.
using Progress = std::function<void(int done, int total)>;

// What a progress throws when the user stops a command.  `done` is the
// last count the progress was told (0 before the first row).
class Cancelled : public std::runtime_error {
public:
    Cancelled(int done, int total) : std::runtime_error("cancelled"), done(done), total(total) {}
    int done;
    int total;
};

// appDir + "HTML/": where the program's generated files lie.
std::filesystem::path HtmlFolder(const std::filesystem::path& appDir);

// The page of a card with this key: htmlDir + key + ".htm".  For a key
// that is not a whole number, the empty key of an empty list included, it
// is htmlDir + ".htm", a file inside the folder that no command writes
// (the page of no card, see WriteNoCardPage).
//   ("/p/HTML/", "1234") -> "/p/HTML/1234.htm"
//   ("/p/HTML/", "")     -> "/p/HTML/.htm"
//   ("/p/HTML/", "../x") -> "/p/HTML/.htm"
std::filesystem::path CardPagePath(const std::filesystem::path& htmlDir, const cp1251::Text& key);

// The page of the current row of the card list (field "cards.card_index"
// read as text), as the card view opens it.
std::filesystem::path CardPagePath(const std::filesystem::path& htmlDir, db::Query& cardList);

// The page of no card, CardPagePath(htmlDir, ""), which the card view opens
// when the card list has no row (a search that finds nothing, blocks that
// leave no card): the page skeleton with nothing in it, so that the view
// is empty rather than a note of a missing page.  The page commands never
// write it; the program's pages folders and the export do.  Returns its
// path.
std::filesystem::path WriteNoCardPage(const std::filesystem::path& htmlDir, TextBuffer& memo);

// Page generation: from the first row of the card list to its end, writes
// each card's page to CardPagePath(htmlDir, key).  Returns the number of
// pages written.  The list is left on its last row; after an error, on the
// card that failed, with the pages written before it in place and no later
// page written.
int GenerateCardPages(data::CardData& dataModule, const std::filesystem::path& htmlDir, TextBuffer& memo,
                      const Progress& progress = {});

// The full catalogue: the fragment of every listed card followed by
// "\t\t<br><br>\n", written to htmlDir + "catalog.htm"; returns that path,
// for the catalogue window to show.  The list is left on its last row.
// After an error no file has been written.
std::filesystem::path WriteCatalog(data::CardData& dataModule, const std::filesystem::path& htmlDir, TextBuffer& memo,
                         const Progress& progress = {});

// The FAQ book: for each listed card that has entries, in list order, its
// name block and entries, skipping a card whose FAQ card_name equals,
// byte for byte, that of the card written just before; written to
// htmlDir + "faq_all.htm"; returns that path, for the FAQ window to show.
// `written` is told the path once the file is written (the FAQ window
// shows it there); then the list is put back on the row that was current
// before.  After an error it stays where the walk stopped.
std::filesystem::path WriteFaqBook(data::CardData& dataModule, const std::filesystem::path& htmlDir, TextBuffer& memo,
                         const Progress& progress = {},
                         const std::function<void(const std::filesystem::path& path)>& written = {});

}  // namespace pages
