#include "desktop/ExportFolder.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "platform/Cp1251.h"

namespace desktop {

namespace fs = std::filesystem;

namespace {

bool usable(const std::string& reference) {
    if (reference.empty() || reference.front() == '/' || reference.find(':') != std::string::npos ||
        reference.find('\\') != std::string::npos)
        return false;
    for (const fs::path& part : fs::path(reference))
        if (part == "..") return false;
    return true;
}

}  // namespace

std::vector<std::string> PageReferences(const std::string& html) {
    std::vector<std::string> references;
    std::string lower(html.size(), '\0');
    std::transform(html.begin(), html.end(), lower.begin(),
                   [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
    for (const char* attribute : {"src=", "href="}) {
        const size_t length = std::char_traits<char>::length(attribute);
        for (size_t at = lower.find(attribute); at != std::string::npos; at = lower.find(attribute, at + length)) {
            // The attribute name stands alone: "data-src=" is not it.
            if (at > 0 && (std::isalnum(static_cast<unsigned char>(lower[at - 1])) || lower[at - 1] == '-')) continue;
            const size_t open = at + length;
            if (open >= html.size() || (html[open] != '\'' && html[open] != '"')) continue;
            const size_t close = html.find(html[open], open + 1);
            if (close == std::string::npos) continue;
            std::string reference = html.substr(open + 1, close - open - 1);
            reference = reference.substr(0, reference.find_first_of("#?"));
            if (usable(reference)) references.push_back(reference);
        }
    }
    return references;
}

std::vector<std::string> CopyReferencedFiles(const fs::path& folder, const std::vector<fs::path>& sources) {
    std::set<std::string> seen;
    std::vector<std::string> missing;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".htm") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        for (const std::string& cp1251Reference : PageReferences(text.str())) {
            if (!seen.insert(cp1251Reference).second) continue;
            // The page is Windows-1251 text; a browser asks for the name in
            // UTF-8, as the file system has it.
            const std::string reference = cp1251::toUtf8(cp1251Reference);
            std::error_code ec;
            const fs::path target = folder / reference;
            if (fs::exists(target, ec)) continue;
            bool found = false;
            for (const fs::path& source : sources) {
                if (!fs::is_regular_file(source / reference, ec)) continue;
                fs::create_directories(target.parent_path(), ec);
                fs::copy_file(source / reference, target, ec);
                if (ec)
                    throw std::runtime_error("Cannot create file " + cp1251::fromUtf8(target.string()) + ": " +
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
