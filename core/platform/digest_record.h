#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unordered_map>

namespace tesmo {

// The SHA-256 of files that this program has just written itself, so that checking them
// again soon after need not read them again. A digest is found only while the file's
// device, inode, size, modification and change times are all as they were when it was
// noted: a write, a truncation, a change of mode or owner, or a replacement moves at least
// one of them (the change time in particular cannot be set back by an ordinary program), and
// the file is then hashed again. Kept in memory only, for one preparation and its
// installation. Safe to use from several threads.
class DigestRecord {
public:
    // Notes the digest (64 lower-case hexadecimal digits) of the file that status describes,
    // as taken right after its last change.
    void note(const struct stat& status, std::string sha256);
    // The digest noted for the file that status describes, if it has not changed since.
    std::optional<std::string> find(const struct stat& status) const;
    std::size_t size() const;

private:
    struct Key {
        std::uint64_t device = 0;
        std::uint64_t inode = 0;
        std::int64_t size = 0;
        std::int64_t modifiedSeconds = 0;
        std::int64_t modifiedNanoseconds = 0;
        std::int64_t changedSeconds = 0;
        std::int64_t changedNanoseconds = 0;

        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    static Key keyOf(const struct stat& status);

    mutable std::mutex m_mutex;
    std::unordered_map<Key, std::string, KeyHash> m_digests;
};

} // namespace tesmo
