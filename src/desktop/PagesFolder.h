#pragma once
// The folder of a card database's pages.
//
// The program folder's own MyRald.mdb keeps the program folder's HTML/
// when that folder may be written (the portable layout).  Every other
// database, and every database of a system install, has a folder of its
// own under the per-user data folder:
//     $XDG_DATA_HOME/raldoria/pages/<stem>-<16 hex digits>/
// named after the database file and a hash of its canonical path, so that
// two databases never share one (a folder records the database it belongs
// to in ".raldoria-database"; a hash that meets another database's folder
// takes the next free suffix).
//
// Such a folder holds the pages written for the database and links to the
// files the pages show: the style sheet, the symbols and the card
// pictures, each looked for first in the HTML folder beside the database
// and then in the program's HTML/.  Nothing is written beside the database
// nor into a program folder that may not be written.
//
// The pages are written again when they are missing or the database file
// has changed since they were written: ".raldoria-pages" records the
// database's size and modification time and the program's version once all
// pages have been written.
//
// Paths are file-system bytes.  Errors are std::runtime_error with a
// Windows-1251 message naming the path.

#include <filesystem>
#include <string>

#include "CardPages.h"

class TDataModule2;

namespace desktop {

// $XDG_DATA_HOME when absolute, else $HOME/.local/share.
std::filesystem::path DataHome();

// Whether the program folder may hold the pages of its own database: not a
// system install (under /usr/ or /opt/) and writable by this user.
bool ProgramFolderWritable(const std::filesystem::path& programFolder);

struct PagesLocation {
    std::filesystem::path folder;  // no trailing separator
    bool inProgramFolder = false;  // the program folder's HTML/
};

// Where the pages of `database` lie.  Creates the per-user folder (not the
// program folder's) when it is missing.
PagesLocation LocatePages(const std::filesystem::path& database, const std::filesystem::path& programFolder,
                          bool programFolderWritable, const std::filesystem::path& dataHome);

// The per-user folder `database` is first offered (LocatePages may take
// another when that one belongs to another database); nothing is created.
std::filesystem::path PerUserFolder(const std::filesystem::path& database, const std::filesystem::path& dataHome);

// The readable part of a per-user folder's name: the database's stem,
// shortened to at most 40 bytes on a character boundary, with characters
// other than letters, digits, '-' and '_' (ASCII) or any non-ASCII letter
// turned into '_'.
std::string FolderStem(const std::filesystem::path& database);

// Links in `folder`, for every file of the program's HTML/ and of the HTML
// folder beside the database (sub-folders included; not the top-level
// pages *.htm, the Rules/ folder or hidden files), to the one beside the
// database when it is there, else the program's.  A link already right is
// left alone; a file that is not a link is never replaced.
void LinkSupportFiles(const std::filesystem::path& folder, const std::filesystem::path& database,
                      const std::filesystem::path& programHtml);

bool PagesStale(const std::filesystem::path& folder, const std::filesystem::path& database);
void MarkPagesWritten(const std::filesystem::path& folder, const std::filesystem::path& database);

// Writes the page of every card of `database` into `folder`, through a
// connection and card list of its own (unfiltered, by name), exactly as
// "Генерация карт" writes them.  Returns the number of pages written.
int WriteCardPages(const std::string& database, const std::filesystem::path& folder, const pages::Progress& progress);
// The same over a data module already open (its card list is composed
// afresh).
int WriteCardPages(TDataModule2& dataModule, const std::filesystem::path& folder, const pages::Progress& progress);

// The folder as the page commands take it: a core path with its '/'.
std::string CorePath(const std::filesystem::path& folder);

}  // namespace desktop
