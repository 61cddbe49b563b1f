#include "TextBuffer.h"

#include <cstdio>

#include "Cp1251.h"

namespace pages {

void TextBuffer::SetText(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r') {
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
            out += "\r\n";
        } else if (c == '\n') {
            out += "\r\n";
        } else {
            out += c;
        }
    }
    text_ = std::move(out);
}

void TextBuffer::SaveToFile(const std::string& path) const {
    // The file system takes UTF-8 names; the path is Windows-1251 text.
    std::FILE* file = std::fopen(cp1251::toUtf8(path).c_str(), "wb");
    if (!file) throw FileError("Cannot create file " + path);
    bool written = std::fwrite(text_.data(), 1, text_.size(), file) == text_.size();
    if (std::fclose(file) != 0) written = false;
    if (!written) throw FileError("Cannot write file " + path);
}

}  // namespace pages
