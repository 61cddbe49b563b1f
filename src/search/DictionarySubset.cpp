#include "search/DictionarySubset.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string_view>

namespace search {

namespace {

// Directives that change nothing in how a lower-case word is checked or
// stemmed: the encoding, and what only suggestions use.
const std::set<std::string, std::less<>> kHarmless = {"SET", "TRY", "KEY", "REP", "MAP", "NAME", "VERSION", "HOME", "WORDCHARS",
                                                      "SFX"};

std::size_t cut(std::size_t length, std::size_t by) { return length > by ? length - by : 0; }

// Whether `key` is the start of one of the sorted `words`.
bool startsSome(const std::vector<std::string>& words, std::string_view key) {
    auto it = std::lower_bound(words.begin(), words.end(), key,
                               [](const std::string& w, std::string_view k) { return std::string_view(w) < k; });
    return it != words.end() && std::string_view(*it).substr(0, key.size()) == key;
}

// An unnamed file in memory where the system has them, else one in the
// temporary folder; removed when closed.
class TemporaryFile : public DictionarySubset::File {
public:
    TemporaryFile() {
#if defined(__linux__)
        fd_ = memfd_create("raldoria-dictionary", MFD_CLOEXEC);
        if (fd_ >= 0) {
            path_ = "/proc/self/fd/" + std::to_string(fd_);
            return;
        }
#endif
        std::error_code ec;
        std::string pattern = (std::filesystem::temp_directory_path(ec) / "raldoria-dictionary-XXXXXX").string();
        if (ec) return;
        fd_ = mkstemp(pattern.data());
        if (fd_ >= 0) {
            path_ = pattern;
            removeOnClose_ = true;
        }
    }
    ~TemporaryFile() override {
        if (fd_ >= 0) close(fd_);
        if (removeOnClose_) unlink(path_.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    bool Open() const { return fd_ >= 0; }
    const std::string& Path() const override { return path_; }
    bool WriteAll(const std::string& text) {
        std::size_t done = 0;
        while (done < text.size()) {
            const ssize_t n = ::write(fd_, text.data() + done, text.size() - done);
            if (n <= 0) return false;
            done += static_cast<std::size_t>(n);
        }
        return true;
    }

private:
    int fd_ = -1;
    std::string path_;
    bool removeOnClose_ = false;
};

}  // namespace

DictionarySubset::DictionarySubset(const std::string& affix, const std::string& dictionary, std::size_t slack)
    : dictionary_(dictionary), slack_(slack) {
    std::ifstream in(affix, std::ios::binary);
    if (!in) return;
    std::map<char, std::set<std::string>> strips;
    std::string line;
    bool understood = true, seenSuffix = false;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::istringstream fields(line);
        std::string directive;
        if (!(fields >> directive) || directive[0] == '#') continue;
        if (directive == "SET") fields >> encoding_;
        // Anything that changes how a word is checked: the whole dictionary.
        if (!kHarmless.count(directive)) understood = false;
        if (directive != "SFX") continue;
        std::string flag, strip, append, condition;
        if (!(fields >> flag >> strip >> append) || flag.size() != 1) {  // flags of one byte only
            understood = false;
            continue;
        }
        if (!(fields >> condition)) continue;  // a header: "SFX flag Y count"
        if (append.find('/') != std::string::npos) understood = false;  // continuation classes
        strips[flag[0]].insert(strip == "0" ? std::string() : strip);
        seenSuffix = true;
    }
    if (!understood || !seenSuffix) return;
    for (auto& [flag, set] : strips) {
        const auto f = static_cast<unsigned char>(flag);
        strips_[f] = {set.begin(), set.end()};
        for (const std::string& strip : set) maxStrip_[f] = std::max(maxStrip_[f], strip.size());
    }
    usable_ = true;
}

std::unique_ptr<DictionarySubset::File> DictionarySubset::Write(const std::vector<std::string>& words) const {
    if (!usable_) return nullptr;
    std::string text;
    {
        std::ifstream in(dictionary_, std::ios::binary | std::ios::ate);
        if (!in) return nullptr;
        text.resize(static_cast<std::size_t>(in.tellg()));
        in.seekg(0);
        if (!in.read(text.data(), static_cast<std::streamsize>(text.size()))) return nullptr;
    }
    std::string kept;
    std::size_t lines = 0;
    std::size_t at = text.find('\n');  // past the count of lines
    while (at != std::string::npos && at < text.size()) {
        const std::size_t begin = at + 1;
        std::size_t end = text.find('\n', begin);
        at = end;
        if (end == std::string::npos) end = text.size();
        std::string_view entry(text.data() + begin, end - begin);
        if (!entry.empty() && entry.back() == '\r') entry.remove_suffix(1);
        if (entry.empty()) continue;
        if (keeps(entry, words)) {
            kept.append(entry).push_back('\n');
            ++lines;
        }
    }
    auto file = std::make_unique<TemporaryFile>();
    if (!file->Open() || !file->WriteAll(std::to_string(lines) + "\n" + kept)) return nullptr;
    file->lines = lines;
    return file;
}

bool DictionarySubset::keeps(std::string_view entry, const std::vector<std::string>& words) const {
    // A root with an escaped slash or a morphological field is kept as it
    // stands: it is rare, and reading it rightly is Hunspell's job.
    for (char c : entry)
        if (c == '\\' || c == ' ' || c == '\t') return true;
    const std::size_t slash = entry.find('/');
    const std::string_view root = entry.substr(0, slash);
    const std::string_view flags = slash == std::string_view::npos ? std::string_view() : entry.substr(slash + 1);
    auto meets = [&](std::size_t keyLength) { return startsSome(words, root.substr(0, cut(keyLength, slack_))); };
    // Every key starts with the shortest one a rule could leave: most lines
    // are passed over on that alone.
    std::size_t longestStrip = 0;
    for (char flag : flags) longestStrip = std::max(longestStrip, maxStrip_[static_cast<unsigned char>(flag)]);
    if (!meets(cut(root.size(), longestStrip))) return false;
    if (meets(root.size())) return true;
    for (char flag : flags)
        for (const std::string& strip : strips_[static_cast<unsigned char>(flag)])
            if (!strip.empty() && root.size() >= strip.size() && root.substr(root.size() - strip.size()) == strip &&
                meets(root.size() - strip.size()))
                return true;
    return false;
}

bool DictionarySubset::Covers(const std::vector<std::string>& words, std::string_view word) const {
    return startsSome(words, word.substr(0, cut(word.size(), slack_)));
}

}  // namespace search
