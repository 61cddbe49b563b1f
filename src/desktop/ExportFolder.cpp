/*
 * Makes a folder of pages complete by copying in the files its top-level .htm pages name.
 * CopyReferencedFiles reads a page whole, gets its references from PageReferences and looks each
 * one up in the folder first, then in the sources in order. References stay Windows-1251 text and
 * become UTF-8 where a file name is built from them. One set of references spans all the pages, so
 * a style sheet shared by many of them is handled once.
 */
#include "desktop/ExportFolder.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "platform/FilePath.h"

namespace desktop {

namespace fs = std::filesystem;

namespace {

// An empty value is what "#top" leaves once its fragment is cut. A colon marks a scheme such as
// "http:". Testing whole path parts refuses "x/../y" but lets "a..b.png" through.
bool usable(const std::string& reference) {
    if (reference.empty() || reference.front() == '/' || reference.find(':') != std::string::npos ||
        reference.find('\\') != std::string::npos)
        return false;
    for (const fs::path& part : fs::path(reference))
        if (part == "..") return false;
    return true;
}

}  // namespace

std::vector<cp1251::Text> PageReferences(const cp1251::Text& page) {
    const std::string& html = page.Bytes();  // searched byte by byte: only ASCII is looked for
    std::vector<cp1251::Text> references;
    // The lowered copy has the same length as the page, so an offset found in it holds in html,
    // from which the value is taken with its case kept.
    std::string lower(html.size(), '\0');
    std::transform(html.begin(), html.end(), lower.begin(),
                   [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
    // All src values come before all href values, whatever their order in the page. Repeats are
    // kept here; CopyReferencedFiles drops them.
    for (const char* attribute : {"src=", "href="}) {
        const size_t length = std::char_traits<char>::length(attribute);
        for (size_t at = lower.find(attribute); at != std::string::npos; at = lower.find(attribute, at + length)) {
            // The attribute name stands alone: "data-src=" is not it.
            if (at > 0 && (std::isalnum(static_cast<unsigned char>(lower[at - 1])) || lower[at - 1] == '-')) continue;
            const size_t open = at + length;
            if (open >= html.size() || (html[open] != '\'' && html[open] != '"')) continue;
            // The value ends at the same kind of quote that opened it, so the other kind may stand
            // inside.
            const size_t close = html.find(html[open], open + 1);
            if (close == std::string::npos) continue;
            std::string reference = html.substr(open + 1, close - open - 1);
            reference = reference.substr(0, reference.find_first_of("#?"));
            if (usable(reference)) references.push_back(cp1251::Text::FromBytes(std::move(reference)));
        }
    }
    return references;
}

std::vector<cp1251::Text> CopyReferencedFiles(const fs::path& folder, const std::vector<fs::path>& sources) {
    std::set<cp1251::Text> seen;
    std::vector<cp1251::Text> missing;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".htm") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        for (const cp1251::Text& cp1251Reference : PageReferences(cp1251::Text::FromBytes(text.str()))) {
            // Noted before any lookup, so a reference that is found nowhere is also reported once.
            if (!seen.insert(cp1251Reference).second) continue;
            // The page is Windows-1251 text; a browser asks for the name in
            // UTF-8, as the file system has it.
            const std::string reference = cp1251::toUtf8(cp1251Reference);
            std::error_code ec;
            const fs::path target = folder / reference;
            // What the folder already has is left as it is, even where a source holds a different
            // file of that name.
            if (fs::exists(target, ec)) continue;
            bool found = false;
            for (const fs::path& source : sources) {
                if (!fs::is_regular_file(source / reference, ec)) continue;
                // An error here needs no test of its own: without the parent folder copy_file
                // fails too, and its error is thrown.
                fs::create_directories(target.parent_path(), ec);
                fs::copy_file(source / reference, target, ec);
                if (ec)
                    throw cp1251::Error("Cannot create file " + platform::ShownPath(target) + ": " +
                                        cp1251::fromUtf8(ec.message()));
                found = true;
                break;
            }
            if (!found) missing.push_back(cp1251Reference);
        }
    }
    return missing;
}

}  // namespace desktop
