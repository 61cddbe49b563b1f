#pragma once
// A folder of pages that opens in any browser by itself: every file a page
// names in a src or href attribute (the style sheet, the symbols, the card
// pictures) is copied in beside the pages.

#include <filesystem>
#include <string>
#include <vector>

#include "platform/Cp1251.h"

namespace desktop {

// The relative references of one page: the values of its src= and href=
// attributes (quoted with ' or "), without a "#..." or "?..." part.
// Absolute paths, URLs with a scheme, and references leaving the folder
// ("..") are left out: they are not files of the folder.
std::vector<cp1251::Text> PageReferences(const cp1251::Text& html);

// For every top-level *.htm of `folder`, copies each file it references
// that the folder lacks from the first of `sources` that has it.  Returns
// the references found in none of them, each once, in the order met
// (Windows-1251, as the pages hold them; a file's name is their UTF-8).
std::vector<cp1251::Text> CopyReferencedFiles(const std::filesystem::path& folder,
                                             const std::vector<std::filesystem::path>& sources);

}  // namespace desktop
