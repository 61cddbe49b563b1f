#include "desktop/RecentDatabases.h"

#include <algorithm>

#include "platform/Cp1251.h"

namespace desktop {

namespace {

std::string valueName(size_t i) { return "File" + std::to_string(i + 1); }

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

constexpr char kHex[] = "0123456789ABCDEF";
constexpr char kFileNameEscape = '\x98';  // cp1251::fromFileName's escape

}  // namespace

std::string RecentDatabases::Encode(const std::string& path) {
    // Every character Windows-1251 holds stays readable in the store; a
    // byte of any other character, '%', a control character and a space at
    // either end are written %HH.
    const std::string core = cp1251::fromFileName(path);
    std::string text;
    for (size_t i = 0; i < core.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(core[i]);
        if (core[i] == kFileNameEscape && i + 2 < core.size()) {
            text += '%';
            text += core.substr(i + 1, 2);
            i += 2;
        } else if (c == '%' || c < 0x20 || c == 0x7F || (c == ' ' && (i == 0 || i + 1 == core.size()))) {
            text += '%';
            text += kHex[c >> 4];
            text += kHex[c & 0xF];
        } else {
            text += static_cast<char>(c);
        }
    }
    return text;
}

std::string RecentDatabases::Decode(const std::string& text) {
    std::string path;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 && hexValue(text[i + 2]) >= 0) {
            path += static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
            i += 2;
        } else {
            path += cp1251::toUtf8(std::string_view(&text[i], 1));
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
