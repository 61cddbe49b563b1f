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
// has changed since they were written.  ".raldoria-pages", the folder's
// stamp, says whose pages the folder holds:
//     raldoria-pages=2
//     database=../MyRald.mdb          the database, relative to the folder
//     size=126976                     its size in bytes
//     hash=0123456789abcdef           a 64-bit hash of its bytes
//     modified=1734300000000000000    its modification time (the program's
//                                     stamp only, not the export's)
//     version=65536.0                 the program's version
//     complete=yes                    "no" while pages are being written
// The database is one file however it is reached: the same path, or the
// same size and bytes (a copy of the folder with its database, as the
// install makes of the shipped pages, keeps its stamp).  The export's stamp
// leaves out the time, so the shipped folder is the same in every build.
// A stamp of the older format (database=<absolute path>, size, modified,
// version) is read as a complete stamp without a hash.
//
// A per-user folder whose database has been gone for 30 days is removed:
// the start that first finds the database gone writes the time into
// ".raldoria-gone" in the folder, a start that finds it back removes that
// file, and the first start 30 days after that time removes the folder.
//
// Paths are file-system bytes.  Errors are cp1251::Error, a message
// naming the path.

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "pages/CardPages.h"

namespace data { class CardData; }

namespace desktop {

// $XDG_DATA_HOME when absolute, else $HOME/.local/share.
std::filesystem::path DataHome();

// Whether the program folder may hold the pages of its own database: not a
// system install (under /usr/ or /opt/) and writable by this user.
bool ProgramFolderWritable(const std::filesystem::path& programFolder);

struct PagesLocation {
    std::filesystem::path folder;  // no trailing separator
    bool inProgramFolder = false;  // the program folder's HTML/
    // The folders LocatePages made for it, outermost first (the per-user
    // data folder's "raldoria", "pages" when they were missing, then the
    // pages folder itself); empty when the folder was there already.
    std::vector<std::filesystem::path> created;
};

// Where the pages of `database` lie.  Creates the per-user folder (not the
// program folder's) when it is missing.
PagesLocation LocatePages(const std::filesystem::path& database, const std::filesystem::path& programFolder,
                          bool programFolderWritable, const std::filesystem::path& dataHome);

// Takes back what LocatePages made, for a database that then failed to
// open: the new pages folder with whatever was put into it since (links
// are removed, never followed), and the folders above it that it made,
// when nothing else has come into them.  A folder that was there before is
// left alone.  Errors are ignored.
void RemoveNewPagesFolder(const PagesLocation& location);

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

// Whether the pages of `folder` must be written again for `database`: no
// stamp, a stamp of pages not all written, of another version of the
// program, or of another database or of this one as it was before.  On the
// same path the size and time decide (a database touched is written
// again); elsewhere the size and the bytes.
bool PagesStale(const std::filesystem::path& folder, const std::filesystem::path& database);

// What the stamp records of the database.
enum class StampTime {
    Recorded,  // the program's: a later start sees an unchanged file by its time
    LeftOut,   // the export's: the stamp depends on the database's bytes alone
};

// Stamps the folder's pages as all written for `database`.
void MarkPagesWritten(const std::filesystem::path& folder, const std::filesystem::path& database,
                      StampTime time = StampTime::Recorded);

// Stamps the folder as being written for `database`: its pages are stale
// until MarkPagesWritten, and it belongs to `database` from now on.
void ClaimPagesFolder(const std::filesystem::path& folder, const std::filesystem::path& database,
                      StampTime time = StampTime::Recorded);

// Whose pages a folder holds, as the export asks before it writes.
struct PagesOwner {
    enum Kind {
        None,     // no stamp and no page (*.htm at the top): new or empty
        Same,     // stamped for this database (its path, or its bytes)
        Other,    // stamped for another database
        Unknown,  // pages without a stamp
    } kind = None;
    // Other: the database the stamp names, when that file is there.
    std::filesystem::path database;
};
PagesOwner OwnerOfPages(const std::filesystem::path& folder, const std::filesystem::path& database);

// Removes the per-user pages folders (under dataHome/raldoria/pages/) whose
// database has been gone for 30 days at `now`, and notes the time in each
// folder whose database has just gone (see above).  Only real folders with
// a ".raldoria-database" that names an absolute path are looked at; a link
// is never followed out of the pages folder, and a folder that holds the
// program folder's HTML/ is never removed.  Returns the folders removed.
// Errors leave the folder concerned as it is.
std::vector<std::filesystem::path> RemoveForgottenPagesFolders(const std::filesystem::path& dataHome,
                                                               const std::filesystem::path& programFolder,
                                                               std::chrono::system_clock::time_point now);

inline constexpr std::chrono::hours kForgetGoneDatabaseAfter{24 * 30};

// Writes the page of every card of `database` into `folder`, through a
// connection and card list of its own (unfiltered, by name), exactly as
// "Генерация карт" writes them, and the page of no card (".htm", what the
// card view shows of an empty list).  Returns the number of card pages
// written.
int WriteCardPages(const std::string& database, const std::filesystem::path& folder, const pages::Progress& progress);
// The same over a data module already open (its card list is composed
// afresh).
int WriteCardPages(data::CardData& dataModule, const std::filesystem::path& folder, const pages::Progress& progress);

// Writes the page of no card into `folder` when it is not there (a folder
// written by an older program lacks it).
void EnsureNoCardPage(const std::filesystem::path& folder);

}  // namespace desktop
