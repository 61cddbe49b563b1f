#include "desktop/RecentDatabases.h"

#include <algorithm>

#include "platform/Cp1251.h"

namespace desktop {

namespace {

cp1251::Text valueName(size_t i) { return "File" + cp1251::Text::Number(static_cast<long long>(i + 1)); }

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

constexpr char kHex[] = "0123456789ABCDEF";

// The length of the UTF-8 sequence at `p`, 0 for a byte that begins none
// or a sequence cut short or broken.
size_t sequenceLength(std::string_view in, size_t p) {
    const unsigned char c = static_cast<unsigned char>(in[p]);
    const size_t length = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
    if (length == 0 || p + length > in.size()) return 0;
    for (size_t i = 1; i < length; ++i)
        if ((static_cast<unsigned char>(in[p + i]) & 0xC0) != 0x80) return 0;
    return length;
}

void appendEscaped(std::string& text, unsigned char c) {
    text += '%';
    text += kHex[c >> 4];
    text += kHex[c & 0xF];
}

}  // namespace

cp1251::Text RecentDatabases::Encode(const std::string& path) {
    // Every character Windows-1251 holds stays readable in the store; a
    // byte of any other character (or of broken UTF-8), '%', a control
    // character and a space at either end are written %HH.
    std::string text;
    for (size_t p = 0; p < path.size();) {
        const size_t length = sequenceLength(path, p);
        if (length > 0) {
            const std::string_view sequence = std::string_view(path).substr(p, length);
            const cp1251::Text byte = cp1251::fromUtf8(sequence);
            // Kept as its byte only when the byte reads back as the same
            // character ('?' for an unknown one does not; 0x98 is none).
            if (byte.size() == 1 && static_cast<unsigned char>(byte[0]) != 0x98 && cp1251::toUtf8(byte) == sequence) {
                const unsigned char c = static_cast<unsigned char>(byte[0]);
                if (c == '%' || c < 0x20 || c == 0x7F || (c == ' ' && (p == 0 || p + 1 == path.size())))
                    appendEscaped(text, c);
                else
                    text += static_cast<char>(c);
                p += length;
                continue;
            }
        }
        const size_t bytes = length > 0 ? length : 1;
        for (size_t i = 0; i < bytes; ++i) appendEscaped(text, static_cast<unsigned char>(path[p + i]));
        p += bytes;
    }
    return cp1251::Text::FromBytes(std::move(text));
}

std::string RecentDatabases::Decode(const cp1251::Text& stored) {
    const std::string_view text = stored.View();
    std::string path;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 && hexValue(text[i + 2]) >= 0) {
            path += static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
            i += 2;
        } else {
            path += cp1251::toUtf8(stored.substr(i, 1));
        }
    }
    return path;
}

std::vector<std::string> RecentDatabases::List() const {
    std::vector<std::string> list;
    platform::Registry registry(registry_.File());
    if (!registry.OpenKey(kKey, false)) return list;
    for (size_t i = 0; i < kMax; ++i) {
        std::string path = Decode(registry.ReadString(valueName(i)));
        if (!path.empty() && std::find(list.begin(), list.end(), path) == list.end()) list.push_back(path);
    }
    return list;
}

void RecentDatabases::store(const std::vector<std::string>& list) {
    platform::Registry registry(registry_.File());
    registry.OpenKey(kKey, true);
    for (size_t i = 0; i < kMax; ++i) {
        if (i < list.size())
            registry.WriteString(valueName(i), Encode(list[i]));
        else
            registry.DeleteValue(valueName(i));
    }
}

void RecentDatabases::Add(const std::string& path) {
    std::vector<std::string> list = List();
    list.erase(std::remove(list.begin(), list.end(), path), list.end());
    list.insert(list.begin(), path);
    if (list.size() > kMax) list.resize(kMax);
    store(list);
}

bool RecentDatabases::Remove(const std::string& path) {
    std::vector<std::string> list = List();
    auto end = std::remove(list.begin(), list.end(), path);
    if (end == list.end()) return false;
    list.erase(end, list.end());
    store(list);
    return true;
}

}  // namespace desktop
