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
// half a file.  Writes take a lock on registry.ini.lock beside it, so that
// two programs writing at once never lose each other's change.  Lines the
// store does not understand are kept as they are.
//
// A value that every running copy of the program forces (ForceString,
// ReleaseString) is recorded under a private key of ours:
//
//   [Software\Raldoria\Forced\Software\Microsoft\Internet Explorer\Main\Display Inline Images]
//   Original=no            the value before the first copy forced it (no line: absent)
//   Forced=yes             the value the copies force
//   Copies=4711:81234 4790:81377    the copies forcing it: process id:start time

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/Cp1251.h"

namespace platform {

// The embedded HTML view's settings key, from the root of the current
// user's keys, and its value that turns pictures on ("yes") or off ("no").
inline constexpr cp1251::Ascii kBrowserMainKey = "\\Software\\Microsoft\\Internet Explorer\\Main\\";
inline constexpr cp1251::Ascii kDisplayInlineImages = "Display Inline Images";

class RegistryError : public cp1251::Error {
public:
    using cp1251::Error::Error;
};

// A running copy of the program, as the store records it: its process id
// and the time its process started (clock ticks after the system's boot),
// so that a process that later gets the same id is not taken for it.
struct ProgramCopy {
    long pid = 0;
    unsigned long long started = 0;

    // This process.
    static ProgramCopy Current();
    // The process `pid` as it runs now; nullopt when there is none.
    static std::optional<ProgramCopy> Of(long pid);
    // Whether the copy still runs: its process exists, has not ended, and
    // is the one that started at `started`.
    bool Alive() const;

    // "4711:81234", and back (nullopt for anything else).
    std::string Text() const;
    static std::optional<ProgramCopy> FromText(std::string_view text);

    bool operator==(const ProgramCopy&) const = default;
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
    bool OpenKey(const cp1251::Text& key, bool canCreate);
    void CloseKey();
    bool KeyOpen() const { return !key_.empty(); }

    // Reads a string value of the open key; the empty text when it is
    // absent or no key is open.
    cp1251::Text ReadString(const cp1251::Text& name) const;
    bool ValueExists(const cp1251::Text& name) const;
    // Writes a string value of the open key.  Throws RegistryError when no
    // key is open or the file cannot be written.
    void WriteString(const cp1251::Text& name, const cp1251::Text& value);
    // Removes a value of the open key; false when it did not exist.
    bool DeleteValue(const cp1251::Text& name);

    // Forces value `name` of the open key to `value` for `copy`, among all
    // the copies of the program that run at once.  The first copy to force
    // it (no live copy forces it yet) records the value as it stands; a
    // copy that finds only copies that died without putting it back keeps
    // their record, unless the value has changed since they forced it.
    // Returns the recorded original (nullopt: the value was absent).
    // Throws RegistryError as WriteString does.
    std::optional<cp1251::Text> ForceString(const cp1251::Text& name, const cp1251::Text& value,
                                            const ProgramCopy& copy = ProgramCopy::Current());
    // Ends `copy`'s forcing of `name`.  When no other live copy forces it,
    // puts the recorded original back (removes a value that was absent)
    // and forgets the record; the result tells whether it did.  Without a
    // record the store is left alone.
    bool ReleaseString(const cp1251::Text& name, const ProgramCopy& copy = ProgramCopy::Current());

private:
    std::filesystem::path file_;
    std::string key_;  // the open key, normalised; empty when none is open
};

// UTF-8 text (a path, a query) as a value of the store, which holds
// Windows-1251: every character Windows-1251 holds stays readable; a byte
// of any other character (or of broken UTF-8), '%', a control character
// and a space at either end are written %HH.  TextFromStore gives the
// UTF-8 back.
cp1251::Text TextForStore(std::string_view utf8);
std::string TextFromStore(const cp1251::Text& stored);

}  // namespace platform
