#include "pages/TextBuffer.h"

#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include <cerrno>

#include "platform/FilePath.h"

namespace pages {

void TextBuffer::SetText(const cp1251::Text& whole) {
    const std::string_view text = whole.View();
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
    text_ = cp1251::Text::FromBytes(std::move(out));
}

void TextBuffer::Release() {
    cp1251::Text().swap(text_);
    // Large freed blocks in the middle of the heap stay with the process
    // until trimmed.
    malloc_trim(0);
}

void TextBuffer::SaveToFile(const std::filesystem::path& path) const {
    // One write of the whole text, without a stdio buffer in between.
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (file < 0) throw FileError("Cannot create file " + platform::ShownPath(path));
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
    if (!written) throw FileError("Cannot write file " + platform::ShownPath(path));
}

}  // namespace pages
