#include "desktop/RecentDatabases.h"

#include <algorithm>

#include "platform/Cp1251.h"

namespace desktop {

namespace {

cp1251::Text valueName(size_t i) { return "File" + cp1251::Text::Number(static_cast<long long>(i + 1)); }

}  // namespace

cp1251::Text RecentDatabases::Encode(const std::string& path) { return platform::TextForStore(path); }

std::string RecentDatabases::Decode(const cp1251::Text& stored) { return platform::TextFromStore(stored); }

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
