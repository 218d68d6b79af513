#pragma once

#include <QFile>
#include <QString>

#include <cstdint>

namespace tesmo {

// What stands at a path where the program keeps one of its own files (settings, the
// single-instance lock and socket). Another program, or the user's own mistake, may have
// left anything there.
enum class OwnFile {
    // Nothing is there.
    absent,
    // What the caller asked for: a regular file (or a socket) of this user, not a link,
    // within the size bound.
    usable,
    // Anything else: a link, FIFO, device, folder, another user's file, one too large.
    foreign,
};

enum class OwnFileKind { regular, socket };

// Looks at path without following a link and without opening it, so that nothing there
// can block the caller. A regular file counts as usable up to maxSize bytes.
OwnFile inspectOwnFile(const QString& path, OwnFileKind kind, std::int64_t maxSize);

// Removes whatever stands at path (a folder with all it holds; a link itself, never what it
// points to) and answers whether the path is free now.
bool clearOwnFile(const QString& path);

// Writes one line to the log (standard error): "tesmo-apps: " and the sentence.
void logOwnFile(const QString& sentence);

} // namespace tesmo
