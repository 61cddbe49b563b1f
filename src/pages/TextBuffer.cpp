#include "pages/TextBuffer.h"

#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include <cerrno>

#include "platform/Cp1251.h"

namespace pages {

void TextBuffer::SetText(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    // Runs without a line break are copied whole.
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\r' && c != '\n') continue;
        out.append(text.data() + start, i - start);
        out += "\r\n";
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    out.append(text.data() + start, text.size() - start);
    text_ = std::move(out);
}

void TextBuffer::Release() {
    std::string().swap(text_);
    // Large freed blocks in the middle of the heap stay with the process
    // until trimmed.
    malloc_trim(0);
}

void TextBuffer::SaveToFile(const std::string& path) const {
    // The path is Windows-1251 text naming a file of the file system
    // (cp1251::toFileName).  One write of the whole text, without a stdio
    // buffer in between.
    const int file = ::open(cp1251::toFileName(path).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (file < 0) throw FileError("Cannot create file " + cp1251::displayFileName(path));
    bool written = true;
    for (size_t done = 0; done < text_.size();) {
        const ssize_t n = ::write(file, text_.data() + done, text_.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            written = false;
            break;
        }
        done += static_cast<size_t>(n);
    }
    if (::close(file) != 0) written = false;
    if (!written) throw FileError("Cannot write file " + cp1251::displayFileName(path));
}

}  // namespace pages
