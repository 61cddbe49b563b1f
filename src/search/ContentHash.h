#pragma once
// A 64-bit hash of a stream of bytes, for telling whether a file or a
// database has changed: four lanes of multiply-rotate rounds over 8-byte
// words, each lane chained on its own previous value, so that every byte
// counts at its position (two blocks swapped give another hash).  Not for
// adversaries; a change made by chance goes unnoticed once in 2^64.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace search {

class ContentHash {
public:
    void Add(std::string_view bytes);
    void Add(std::int64_t value);
    // The hash of everything added so far (more may be added after).
    std::uint64_t Value() const;
    // Value() as 16 lower-case hex digits.
    std::string Hex() const;

private:
    void round(const unsigned char* block);

    std::uint64_t lanes_[4] = {0x9E3779B185EBCA87ull, 0xC2B2AE3D27D4EB4Full, 0x165667B19E3779F9ull,
                               0x85EBCA77C2B2AE63ull};
    unsigned char pending_[32] = {};
    std::size_t pendingSize_ = 0;
    std::uint64_t total_ = 0;
};

// The hash of a whole file, read in pieces; nullopt when it cannot be read.
std::optional<std::uint64_t> HashFile(const std::filesystem::path& file);

}  // namespace search
