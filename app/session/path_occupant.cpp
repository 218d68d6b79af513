/*
 * Judges what stands at a path from its lstat data, without opening it, and passes removal and
 * logging on to the platform helpers.
 */
#include "session/path_occupant.h"

#include "platform/own_files.h"
#include "platform/remove_tree.h"

#include <cerrno>
#include <filesystem>

#include <sys/stat.h>
#include <unistd.h>

namespace tesmo {

OwnFile inspectOwnFile(const QString& path, OwnFileKind kind, std::int64_t maxSize) {
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0) {
        // Only a missing entry is absent; another failure, such as EACCES on a parent folder,
        // counts as foreign.
        return errno == ENOENT ? OwnFile::absent : OwnFile::foreign;
    }
    switch (kind) {
    case OwnFileKind::regular:
        return ownFileRefusal(status, static_cast<std::uint64_t>(maxSize)) ? OwnFile::foreign
                                                                           : OwnFile::usable;
    case OwnFileKind::socket:
        // maxSize plays no part for a socket, so callers may pass 0.
        return S_ISSOCK(status.st_mode) && status.st_uid == ::geteuid() ? OwnFile::usable
                                                                        : OwnFile::foreign;
    }
    return OwnFile::foreign;
}

bool clearOwnFile(const QString& path) {
    return removeTree(std::filesystem::path(QFile::encodeName(path).toStdString()));
}

void logOwnFile(const QString& sentence) {
    logLine(sentence.toStdString());
}

} // namespace tesmo
