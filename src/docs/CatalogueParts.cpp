#include "docs/CatalogueParts.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string_view>

#include "platform/FilePath.h"

namespace docs {

namespace {

constexpr std::string_view kBodyOpen = "\t<body>\r\n";
constexpr std::string_view kHeadOpen = "<head>\r\n";
constexpr std::string_view kTail = "\t</body>\r\n</html>";
constexpr std::string_view kSeparator = "\t\t<br><br>\r\n";
constexpr std::string_view kOpening = "\t\t<div class=\"card_cardname\">\r\n";
// Where one card ends and the next begins.
constexpr std::string_view kBetweenCards = "\t\t<br><br>\r\n\t\t<div class=\"card_cardname\">";
constexpr size_t kBlock = 1 << 20;
// The head is the six lines of the page skeleton; more than this is not a
// catalogue's.
constexpr size_t kLongestHead = 4096;

// A file opened for reading or writing, closed when it goes.
class File {
public:
    File(const std::filesystem::path& path, int flags) : fd_(::open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
    ~File() {
        if (fd_ >= 0) ::close(fd_);
    }
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    bool IsOpen() const { return fd_ >= 0; }
    int Fd() const { return fd_; }
    // Closes now; false when the last writes did not reach the file.
    bool Close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

cp1251::Text cannotRead(const std::filesystem::path& path) {
    return cp1251::ru("Не удалось прочитать файл каталога ") + platform::ShownPath(path);
}

// Reads exactly `size` bytes at `offset`; false at the end of the file or on
// an error.
bool readAt(int fd, char* to, size_t size, std::uint64_t offset) {
    while (size > 0) {
        const ssize_t n = ::pread(fd, to, size, static_cast<off_t>(offset));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        to += n;
        size -= static_cast<size_t>(n);
        offset += static_cast<std::uint64_t>(n);
    }
    return true;
}

bool writeAll(int fd, const char* from, size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, from, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        from += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// The name of the card that begins at `at`: the line after its opening,
// without the tabs before it.
//   "\t\t<div class=\"card_cardname\">\r\n\t\t\tИскра\r\n\t\t</div>..."  ->  "Искра"
cp1251::Text nameAt(int fd, std::uint64_t at) {
    constexpr size_t kLongest = 200;
    std::string text(kOpening.size() + 3 + kLongest, '\0');
    ssize_t n;
    do n = ::pread(fd, text.data(), text.size(), static_cast<off_t>(at));
    while (n < 0 && errno == EINTR);
    text.resize(n > 0 ? static_cast<size_t>(n) : 0);
    if (!text.starts_with(kOpening)) return {};
    text.erase(0, kOpening.size());
    text.erase(0, std::min(text.find_first_not_of('\t'), text.size()));
    return cp1251::Text::FromBytes(text.substr(0, std::min({text.find('\r'), text.find('\n'), kLongest})));
}

}  // namespace

CatalogueParts CatalogueParts::Cut(const std::filesystem::path& path, std::uint64_t partBytes) {
    CatalogueParts result;
    result.path_ = path;
    File file(path, O_RDONLY);
    struct stat info {};
    if (!file.IsOpen() || ::fstat(file.Fd(), &info) != 0) throw CatalogueError(cannotRead(path));
    result.size_ = static_cast<std::uint64_t>(info.st_size);
    result.modified_ = info.st_mtim;
    if (result.size_ <= partBytes) return result;

    // The head, up to the body's opening.
    std::string block(std::min<std::uint64_t>(kLongestHead, result.size_), '\0');
    if (!readAt(file.Fd(), block.data(), block.size(), 0)) throw CatalogueError(cannotRead(path));
    const size_t body = block.find(kBodyOpen);
    if (body == std::string::npos || block.find(kHeadOpen) > body) return result;
    const std::uint64_t cardsBegin = body + kBodyOpen.size();
    // The tail, and the separator of the last card before it.
    std::string end(kSeparator.size() + kTail.size(), '\0');
    if (result.size_ < cardsBegin + end.size() ||
        !readAt(file.Fd(), end.data(), end.size(), result.size_ - end.size()))
        return result;
    if (end != std::string(kSeparator) + std::string(kTail)) return result;
    const std::uint64_t cardsEnd = result.size_ - kTail.size();

    // Every card's end, found block by block; a block keeps the last bytes
    // of the one before, so that a boundary across two blocks is found.
    std::vector<Part> parts;
    std::vector<std::uint64_t> lastCards;  // where each part's last card begins
    Part part;
    part.begin = cardsBegin;
    std::uint64_t lastEnd = cardsBegin;
    auto cardEndsAt = [&](std::uint64_t at) {
        if (part.cards > 0 && at - part.begin > partBytes) {
            part.end = lastEnd;
            parts.push_back(part);
            part = Part{part.firstCard + part.cards, 0, lastEnd, 0, {}, {}};
        }
        if (lastCards.size() < parts.size() + 1) lastCards.resize(parts.size() + 1);
        lastCards[parts.size()] = lastEnd;
        ++part.cards;
        lastEnd = at;
    };
    const size_t keep = kBetweenCards.size() - 1;
    block.assign(kBlock + keep, '\0');
    size_t held = 0;                  // bytes of the block carried over
    std::uint64_t blockAt = cardsBegin;  // file offset of block[0]
    for (std::uint64_t at = cardsBegin; at < cardsEnd;) {
        const size_t n = static_cast<size_t>(std::min<std::uint64_t>(kBlock, cardsEnd - at));
        if (!readAt(file.Fd(), block.data() + held, n, at)) throw CatalogueError(cannotRead(path));
        const std::string_view text(block.data(), held + n);
        for (size_t found = text.find(kBetweenCards); found != std::string_view::npos;
             found = text.find(kBetweenCards, found + 1))
            cardEndsAt(blockAt + found + kSeparator.size());
        at += n;
        held = std::min(keep, text.size());
        std::memmove(block.data(), text.data() + text.size() - held, held);
        blockAt = at - held;
    }
    cardEndsAt(cardsEnd);
    part.end = cardsEnd;
    parts.push_back(part);

    for (size_t i = 0; i < parts.size(); ++i) {
        parts[i].firstName = nameAt(file.Fd(), parts[i].begin);
        parts[i].lastName = nameAt(file.Fd(), lastCards[i]);
    }

    std::string head(cardsBegin, '\0');
    if (!readAt(file.Fd(), head.data(), head.size(), 0)) throw CatalogueError(cannotRead(path));
    result.head_ = std::move(head);
    result.cards_ = part.firstCard + part.cards;
    result.parts_ = std::move(parts);
    return result;
}

void CatalogueParts::WritePart(size_t index, const std::filesystem::path& out, const std::string& baseHref) const {
    const Part& part = parts_.at(index);
    File catalogue(path_, O_RDONLY);
    struct stat info {};
    if (!catalogue.IsOpen() || ::fstat(catalogue.Fd(), &info) != 0) throw CatalogueError(cannotRead(path_));
    if (static_cast<std::uint64_t>(info.st_size) != size_ || info.st_mtim.tv_sec != modified_.tv_sec ||
        info.st_mtim.tv_nsec != modified_.tv_nsec)
        throw CatalogueError(cp1251::ru("Файл каталога ") + platform::ShownPath(path_) +
                             cp1251::ru(" изменился после того, как был показан; выберите «Полный каталог» ещё раз"));

    const cp1251::Text cannotWrite = cp1251::ru("Не удалось записать часть каталога в файл ") + platform::ShownPath(out);
    File page(out, O_WRONLY | O_CREAT | O_TRUNC);
    if (!page.IsOpen()) throw CatalogueError(cannotWrite);
    // The <base> goes first in the head, so that the style sheet's link
    // after it is resolved against the catalogue's folder.
    const size_t headOpen = head_.find(kHeadOpen) + kHeadOpen.size();
    std::string text = head_.substr(0, headOpen);
    text += "\t\t<base href=\"";
    for (const char c : baseHref) {
        // Only characters that are plain in an attribute's value.
        if (c == '"') text += "%22";
        else if (c == '&') text += "%26";
        else if (c == '<') text += "%3C";
        else if (c == '>') text += "%3E";
        else text += c;
    }
    text += "\">\r\n";
    text.append(head_, headOpen);
    if (!writeAll(page.Fd(), text.data(), text.size())) throw CatalogueError(cannotWrite);
    std::string block(kBlock, '\0');
    for (std::uint64_t at = part.begin; at < part.end;) {
        const size_t n = static_cast<size_t>(std::min<std::uint64_t>(kBlock, part.end - at));
        if (!readAt(catalogue.Fd(), block.data(), n, at)) throw CatalogueError(cannotRead(path_));
        if (!writeAll(page.Fd(), block.data(), n)) throw CatalogueError(cannotWrite);
        at += n;
    }
    if (!writeAll(page.Fd(), kTail.data(), kTail.size()) || !page.Close()) throw CatalogueError(cannotWrite);
}

}  // namespace docs
