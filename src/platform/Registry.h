#pragma once
// The per-user registry store: the keys of the current user, kept in one
// INI-style file, $XDG_CONFIG_HOME/raldoria/registry.ini (~/.config when
// XDG_CONFIG_HOME is unset or not absolute).
//
//   [Software\Microsoft\Internet Explorer\Main]
//   Display Inline Images=yes
//
// Key paths are compared without regard to ASCII case and without their
// leading and trailing backslashes.  The keys of the embedded HTML view
// ("Software\Microsoft\Internet Explorer\Main" and its parents) always
// exist, as they do on a system that has the view installed.  Names and
// values are Windows-1251 text here and UTF-8 in the file.
//
// Every read loads the file afresh and every write replaces it whole
// (written beside it, then renamed over it), so two programs never see
// half a file.  Lines the store does not understand are kept as they are.

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

// The embedded HTML view's settings key, from the root of the current
// user's keys, and its value that turns pictures on ("yes") or off ("no").
inline constexpr const char* kBrowserMainKey = "\\Software\\Microsoft\\Internet Explorer\\Main\\";
inline constexpr const char* kDisplayInlineImages = "Display Inline Images";

class RegistryError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Registry {
public:
    // The store of the current user.
    Registry();
    // A store kept in the given file, for tests.
    explicit Registry(std::filesystem::path file);

    // The file the store is kept in.
    static std::filesystem::path DefaultFile();
    const std::filesystem::path& File() const { return file_; }

    // Opens a key; without canCreate a key that does not exist is not
    // opened and the result is false.  A created key is written at once.
    bool OpenKey(std::string_view key, bool canCreate);
    void CloseKey();
    bool KeyOpen() const { return !key_.empty(); }

    // Reads a string value of the open key; the empty text when it is
    // absent or no key is open.
    std::string ReadString(std::string_view name) const;
    bool ValueExists(std::string_view name) const;
    // Writes a string value of the open key.  Throws RegistryError when no
    // key is open or the file cannot be written.
    void WriteString(std::string_view name, std::string_view value);
    // Removes a value of the open key; false when it did not exist.
    bool DeleteValue(std::string_view name);

private:
    std::filesystem::path file_;
    std::string key_;  // the open key, normalised; empty when none is open
};

}  // namespace platform
