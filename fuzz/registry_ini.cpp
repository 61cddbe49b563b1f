// The settings store's reader of its INI file, on any file: opening a key,
// reading, writing and removing a value never fail but with the store's
// own error, and a value written is read back as written (in
// Windows-1251: the one byte without a character, 0x98, reads back as
// '?'), without changing the lines the store does not understand.
//
// The input is the file, the key, the value's name and the value, parted
// by zero bytes (the parts missing are empty).

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "Checks.h"
#include "platform/Registry.h"

namespace {

const std::filesystem::path& storeFile() {
    static const std::filesystem::path file = [] {
        auto folder = std::filesystem::temp_directory_path() / ("raldoria-fuzz-registry-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
        return folder / "registry.ini";
    }();
    return file;
}

cp1251::Text readBack(std::string text) {
    for (char& c : text)
        if (static_cast<unsigned char>(c) == 0x98) c = '?';
    return cp1251::Text::FromBytes(std::move(text));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    auto part = [&] {
        const size_t zero = input.find('\0');
        const std::string_view text = input.substr(0, zero);
        input.remove_prefix(zero == std::string_view::npos ? input.size() : zero + 1);
        return text;
    };
    const std::string file(part());
    // The key, the name and the value are Windows-1251 text, any bytes.
    const cp1251::Text key = cp1251::Text::FromBytes(part());
    const cp1251::Text name = cp1251::Text::FromBytes(part());
    const std::string valueBytes(part());
    const cp1251::Text value = cp1251::Text::FromBytes(valueBytes);
    {
        std::ofstream out(storeFile(), std::ios::binary | std::ios::trunc);
        out << file;
    }
    platform::Registry store(storeFile());
    try {
        if (!store.OpenKey(key, true)) return 0;
        const bool existed = store.ValueExists(name);
        const cp1251::Text before = store.ReadString(name);
        FUZZ_CHECK(existed || before.empty());
        store.WriteString(name, value);
        FUZZ_CHECK(store.ValueExists(name));
        FUZZ_CHECK(store.ReadString(name) == readBack(valueBytes));
        if (!existed) {
            FUZZ_CHECK(store.DeleteValue(name));
            FUZZ_CHECK(!store.ValueExists(name));
            FUZZ_CHECK(!store.DeleteValue(name));
        }
        // Another store on the same file sees the same.
        platform::Registry again(storeFile());
        FUZZ_CHECK(again.OpenKey(key, false));
    } catch (const platform::RegistryError&) {
    }
    return 0;
}
