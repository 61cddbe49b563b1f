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

void escape(std::string& out, unsigned char c) {
    out += '%';
    out += kHex[c >> 4];
    out += kHex[c & 0xF];
}

// The length of the well-formed UTF-8 character at `text`'s start, 0 when
// its bytes are not one.
std::size_t characterLength(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return 0;
    return length;
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

}  // namespace

cp1251::Text SearchHistory::Encode(std::string_view query) {
    // Every character Windows-1251 holds stays itself; each byte of any
    // other (or of malformed UTF-8), '%' and the control characters are
    // written %HH.
    std::string text;
    for (std::size_t i = 0; i < query.size();) {
        const std::size_t length = characterLength(query.substr(i));
        if (length == 0) {
            escape(text, static_cast<unsigned char>(query[i++]));
            continue;
        }
        const std::string_view character = query.substr(i, length);
        i += length;
        if (length == 1) {
            const auto c = static_cast<unsigned char>(character[0]);
            if (c == '%' || c < 0x20 || c == 0x7F) escape(text, c);
            else text += character[0];
            continue;
        }
        const cp1251::Text converted = cp1251::fromUtf8(character);
        if (converted.size() == 1 && converted.View() != "?" && cp1251::toUtf8(converted) == character) {
            text += converted.View();
        } else {
            for (char c : character) escape(text, static_cast<unsigned char>(c));
        }
    }
    return cp1251::Text::FromBytes(std::move(text));
}

std::string SearchHistory::Decode(const cp1251::Text& stored) {
    const std::string_view text = stored.View();
    std::string query;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 && hexValue(text[i + 2]) >= 0) {
            query += static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
            i += 2;
        } else {
            query += cp1251::toUtf8(cp1251::Text::FromBytes(text.substr(i, 1)));
        }
    }
    return query;
}

std::vector<std::string> SearchHistory::List() const {
    std::vector<std::string> list;
    platform::Registry registry(registry_.File());
    if (!registry.OpenKey(kKey, false)) return list;
    const cp1251::Text stored = registry.ReadString(kValue);
    const std::string_view value = stored.View();
    for (std::size_t begin = 0, end; begin < value.size() && list.size() < kMax; begin = end + 1) {
        end = value.find('\t', begin);
        if (end == std::string::npos) end = value.size();
        const std::string query = Decode(cp1251::Text::FromBytes(value.substr(begin, end - begin)));
        if (!trimmed(query).empty() && std::find(list.begin(), list.end(), query) == list.end()) list.push_back(query);
    }
    return list;
}

void SearchHistory::store(const std::vector<std::string>& list) {
    platform::Registry registry(registry_.File());
    registry.OpenKey(kKey, true);
    cp1251::Text value;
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
