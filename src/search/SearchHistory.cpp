#include "search/SearchHistory.h"

#include <algorithm>

#include "platform/Cp1251.h"

namespace search {

namespace {

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

constexpr char kHex[] = "0123456789ABCDEF";
constexpr char kFileNameEscape = '\x98';  // cp1251::fromFileName's escape of a byte it cannot hold

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

}  // namespace

std::string SearchHistory::Encode(std::string_view query) {
    // fromFileName keeps every character Windows-1251 holds and writes each
    // byte of any other (or of malformed UTF-8) as 0x98 and two hex digits.
    const std::string core = cp1251::fromFileName(query);
    std::string text;
    for (std::size_t i = 0; i < core.size(); ++i) {
        const auto c = static_cast<unsigned char>(core[i]);
        if (core[i] == kFileNameEscape && i + 2 < core.size()) {
            text += '%';
            text += core.substr(i + 1, 2);
            i += 2;
        } else if (c == '%' || c < 0x20 || c == 0x7F) {
            text += '%';
            text += kHex[c >> 4];
            text += kHex[c & 0xF];
        } else {
            text += static_cast<char>(c);
        }
    }
    return text;
}

std::string SearchHistory::Decode(std::string_view text) {
    std::string query;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 && hexValue(text[i + 2]) >= 0) {
            query += static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
            i += 2;
        } else {
            query += cp1251::toUtf8(text.substr(i, 1));
        }
    }
    return query;
}

std::vector<std::string> SearchHistory::List() const {
    std::vector<std::string> list;
    platform::Registry registry(registry_.File());
    if (!registry.OpenKey(kKey, false)) return list;
    const std::string value = registry.ReadString(kValue);
    for (std::size_t begin = 0, end; begin < value.size() && list.size() < kMax; begin = end + 1) {
        end = value.find('\t', begin);
        if (end == std::string::npos) end = value.size();
        const std::string query = Decode(std::string_view(value).substr(begin, end - begin));
        if (!trimmed(query).empty() && std::find(list.begin(), list.end(), query) == list.end()) list.push_back(query);
    }
    return list;
}

void SearchHistory::store(const std::vector<std::string>& list) {
    platform::Registry registry(registry_.File());
    registry.OpenKey(kKey, true);
    std::string value;
    for (const std::string& query : list) value += Encode(query) + '\t';
    registry.WriteString(kValue, value);
}

void SearchHistory::Add(std::string_view query) {
    const std::string entry(trimmed(query));
    if (entry.empty()) return;
    std::vector<std::string> list = List();
    if (!list.empty() && list.front() == entry) return;
    list.erase(std::remove(list.begin(), list.end(), entry), list.end());
    list.insert(list.begin(), entry);
    if (list.size() > kMax) list.resize(kMax);
    store(list);
}

void SearchHistory::Clear() {
    platform::Registry registry(registry_.File());
    if (registry.OpenKey(kKey, false)) registry.DeleteValue(kValue);
}

}  // namespace search
