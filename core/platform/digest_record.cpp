#include "platform/digest_record.h"

#include <functional>

namespace tesmo {

DigestRecord::Key DigestRecord::keyOf(const struct stat& status) {
    return Key{static_cast<std::uint64_t>(status.st_dev),
               static_cast<std::uint64_t>(status.st_ino),
               static_cast<std::int64_t>(status.st_size),
               static_cast<std::int64_t>(status.st_mtim.tv_sec),
               static_cast<std::int64_t>(status.st_mtim.tv_nsec),
               static_cast<std::int64_t>(status.st_ctim.tv_sec),
               static_cast<std::int64_t>(status.st_ctim.tv_nsec)};
}

std::size_t DigestRecord::KeyHash::operator()(const Key& key) const {
    std::size_t hash = std::hash<std::uint64_t>{}(key.inode);
    for (const std::uint64_t part : {key.device, static_cast<std::uint64_t>(key.size),
                                     static_cast<std::uint64_t>(key.changedNanoseconds)}) {
        hash = hash * 1'000'003 ^ std::hash<std::uint64_t>{}(part);
    }
    return hash;
}

void DigestRecord::note(const struct stat& status, std::string sha256) {
    const std::lock_guard lock(m_mutex);
    m_digests.insert_or_assign(keyOf(status), std::move(sha256));
}

std::optional<std::string> DigestRecord::find(const struct stat& status) const {
    const std::lock_guard lock(m_mutex);
    const auto found = m_digests.find(keyOf(status));
    if (found == m_digests.end()) {
        return std::nullopt;
    }
    return found->second;
}

std::size_t DigestRecord::size() const {
    const std::lock_guard lock(m_mutex);
    return m_digests.size();
}

} // namespace tesmo
