#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <sys/stat.h>

// The files this program keeps in its own folders (the cached catalog, the revision floor,
// partial downloads, the install root's lock). Another program, or the user's own mistake,
// may have left anything at their names, so each is used only when it is a regular file of
// this user within its size bound; anything else counts as absent and is logged.
namespace tesmo {

// Why what status describes cannot be used as one of the program's own files: it is not a
// regular file, it is another user's, or it holds more than limit bytes. Nothing when it can.
std::optional<std::string> ownFileRefusal(const struct stat& status, std::uint64_t limit);

// The whole of the program's own file at path, opened without following a link at its name
// and without blocking (a FIFO or device there holds nothing up). Nothing when nothing is
// there; nothing as well, with a line in the log naming path, what it should have been
// ("cached catalog") and why it is not, when something else is there or it cannot be read.
std::optional<std::string> readOwnFile(const std::filesystem::path& path, std::size_t limit,
                                       std::string_view what);

// "<path> is not a <what> of this user (<reason>); it is <outcome>." as one line of the log.
void logOwnFileRefusal(const std::filesystem::path& path, std::string_view what,
                       std::string_view reason, std::string_view outcome);

// Writes one line to the log, standard error: the program's name, ": " and sentence.
void logLine(std::string_view sentence);

} // namespace tesmo
