/*
 * Classifies a path by what lies at it, its owner and its size, and also removes such a path and
 * writes messages to standard error.
 */
#include "own_file.h"

#include "platform/remove_tree.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include <sys/stat.h>
#include <unistd.h>

namespace tesmo {

OwnFile inspectOwnFile(const QString& path, OwnFileKind kind, std::int64_t maxSize) {
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0) {
        // Only a missing entry is absent; one that cannot be examined, say for lack of search
        // permission, is foreign.
        return errno == ENOENT ? OwnFile::absent : OwnFile::foreign;
    }
    if (status.st_uid != ::geteuid()) {
        return OwnFile::foreign;
    }
    // lstat describes a symbolic link itself, so a link matches neither kind, even when its target
    // would.
    switch (kind) {
    case OwnFileKind::regular:
        return S_ISREG(status.st_mode) && status.st_size <= maxSize ? OwnFile::usable
                                                                    : OwnFile::foreign;
    case OwnFileKind::socket:
        return S_ISSOCK(status.st_mode) ? OwnFile::usable : OwnFile::foreign;
    }
    return OwnFile::foreign;
}

bool clearOwnFile(const QString& path) {
    return removeTree(std::filesystem::path(QFile::encodeName(path).toStdString()));
}

void logOwnFile(const QString& sentence) {
    std::fprintf(stderr, "tesmo-apps: %s\n", sentence.toLocal8Bit().constData());
}

} // namespace tesmo
