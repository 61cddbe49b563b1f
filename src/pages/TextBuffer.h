#pragma once
// The hidden text buffer through which every generated file is written.
//
// SetText takes Windows-1251 text and stores it with every line break, a
// lone line feed, a lone carriage return or a carriage return and line
// feed, turned into one carriage return and line feed.  SaveToFile writes
// the stored bytes as they are: no byte-order mark, nothing added at the
// end (a text ending in "</html>" gives a file ending in "</html>").
//
//   "a\nb\rc\r\nd"  ->  "a\r\nb\r\nc\r\nd"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/Cp1251.h"

namespace pages {

// A file could not be created or written.  The message is Windows-1251
// text naming the full path: "Cannot create file /path".
class FileError : public cp1251::Error {
public:
    using cp1251::Error::Error;
};

class TextBuffer {
public:
    // Replaces the whole text.
    void SetText(const cp1251::Text& text);
    const cp1251::Text& Text() const { return text_; }
    // Empties the buffer and lets go of the memory its text took (the text
    // of a whole catalogue is tens of megabytes); the heap then gives its
    // free pages back to the system, this text's and those freed before.
    void Release();

    // Creates the file, or replaces an existing one whole, and writes the
    // text.  No folder is ever created.
    // Throws FileError "Cannot create file %s" when the file cannot be
    // opened for writing (folder missing, file read-only, a folder of that
    // name), "Cannot write file %s" when writing it fails.
    void SaveToFile(const std::filesystem::path& path) const;

private:
    cp1251::Text text_;
};

}  // namespace pages
