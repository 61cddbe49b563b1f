#include "search/ContentHash.h"

#include <cstring>
#include <fstream>
#include <vector>

namespace search {

namespace {

constexpr std::uint64_t kPrime1 = 0x9E3779B185EBCA87ull;
constexpr std::uint64_t kPrime2 = 0xC2B2AE3D27D4EB4Full;
constexpr std::uint64_t kPrime3 = 0x165667B19E3779F9ull;

std::uint64_t rotl(std::uint64_t x, int r) { return (x << r) | (x >> (64 - r)); }

std::uint64_t load64(const unsigned char* p) {
    std::uint64_t v;
    std::memcpy(&v, p, 8);
    return v;  // the machine's byte order: the hash is only ever compared on one machine
}

std::uint64_t lane(std::uint64_t acc, std::uint64_t word) { return rotl(acc + word * kPrime2, 31) * kPrime1; }

std::uint64_t mix(std::uint64_t h) {
    h ^= h >> 33;
    h *= kPrime2;
    h ^= h >> 29;
    h *= kPrime3;
    h ^= h >> 32;
    return h;
}

}  // namespace

void ContentHash::round(const unsigned char* block) {
    for (int i = 0; i < 4; ++i) lanes_[i] = lane(lanes_[i], load64(block + 8 * i));
}

void ContentHash::Add(std::string_view bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    std::size_t n = bytes.size();
    total_ += n;
    if (pendingSize_ > 0) {
        const std::size_t take = std::min(n, sizeof pending_ - pendingSize_);
        std::memcpy(pending_ + pendingSize_, p, take);
        pendingSize_ += take;
        p += take;
        n -= take;
        if (pendingSize_ < sizeof pending_) return;
        round(pending_);
        pendingSize_ = 0;
    }
    for (; n >= sizeof pending_; p += sizeof pending_, n -= sizeof pending_) round(p);
    std::memcpy(pending_, p, n);
    pendingSize_ = n;
}

void ContentHash::Add(std::int64_t value) {
    unsigned char bytes[8];
    for (int i = 0; i < 8; ++i) bytes[i] = static_cast<unsigned char>(static_cast<std::uint64_t>(value) >> (8 * i));
    Add(std::string_view(reinterpret_cast<const char*>(bytes), 8));
}

std::uint64_t ContentHash::Value() const {
    std::uint64_t h = rotl(lanes_[0], 1) + rotl(lanes_[1], 7) + rotl(lanes_[2], 12) + rotl(lanes_[3], 18);
    for (std::uint64_t l : lanes_) h = (h ^ lane(0, l)) * kPrime1 + kPrime3;
    h += total_;
    // The bytes short of a whole block, each at its place.
    for (std::size_t i = 0; i < pendingSize_; ++i) h = rotl(h ^ (pending_[i] * kPrime3), 11) * kPrime1;
    return mix(h);
}

std::string ContentHash::Hex() const {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::uint64_t v = Value();
    std::string hex(16, '0');
    for (int i = 15; i >= 0; --i, v >>= 4) hex[static_cast<std::size_t>(i)] = kDigits[v & 0xF];
    return hex;
}

std::optional<std::uint64_t> HashFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    ContentHash hash;
    // A small buffer: the file is read once, in order, and the system's
    // read-ahead keeps the disk busy; a larger one would only add to the
    // program's memory while it hashes an index of tens of megabytes.
    std::vector<char> buffer(64 << 10);
    while (in) {
        in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        hash.Add(std::string_view(buffer.data(), static_cast<std::size_t>(in.gcount())));
    }
    if (in.bad()) return std::nullopt;
    return hash.Value();
}

}  // namespace search
