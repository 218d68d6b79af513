/*
 * Reads a file of this user's own after checking what was opened, and logs a line when something
 * else stands at its name. readOwnFile opens the file, passes the status of the open descriptor to
 * ownFileRefusal, then reads within the same limit. A refusal and a missing file both come back as
 * nothing, but only the refusal is logged.
 */
#include "platform/own_files.h"

#include "platform/characters.h"
#include "platform/file_descriptor.h"
#include "platform/file_system.h"
#include "platform/read_file.h"
#include "platform/system_error.h"

#include <cerrno>
#include <cstdio>
#include <unistd.h>

namespace tesmo {

std::optional<std::string> ownFileRefusal(const struct stat& status, std::uint64_t limit) {
    if (S_ISDIR(status.st_mode)) {
        return "it is a folder";
    }
    if (S_ISLNK(status.st_mode)) {
        return "it is a symbolic link";
    }
    if (!S_ISREG(status.st_mode)) {
        return "it is a device, pipe or socket";
    }
    if (status.st_uid != ::geteuid()) {
        return "it belongs to user " + std::to_string(status.st_uid);
    }
    // The bound is inclusive: with a limit of 4096, a file of 4096 bytes passes and one of 4097 is
    // refused.
    if (static_cast<std::uint64_t>(status.st_size) > limit) {
        return "it holds " + std::to_string(status.st_size) + " bytes, at most " +
               std::to_string(limit);
    }
    return std::nullopt;
}

std::optional<std::string> readOwnFile(const std::filesystem::path& path, std::size_t limit,
                                       std::string_view what) {
    const auto refused = [&](const std::string& reason) -> std::optional<std::string> {
        logOwnFileRefusal(path, what, reason, "not read");
        return std::nullopt;
    };
    try {
        FileDescriptor file;
        try {
            file = openFile(path);
        } catch (const FileError& error) {
            // A missing file is an ordinary answer, so this returns before refused can log a line.
            if (error.code() == std::errc::no_such_file_or_directory) {
                return std::nullopt;
            }
            return refused(plainReason(error.code()));
        }
        if (const auto refusal = ownFileRefusal(statusOf(file.get(), path), limit)) {
            return refused(*refusal);
        }
        // The size checked above can be out of date by now, as a writer may still append, so the
        // limit is applied to the read too.
        std::optional<std::string> bytes = readFileWithin(file.get(), limit, path);
        if (!bytes) {
            return refused("it grew past " + std::to_string(limit) + " bytes");
        }
        return bytes;
    } catch (const FileError& error) {
        return refused(plainReason(error.code()));
    }
}

void logOwnFileRefusal(const std::filesystem::path& path, std::string_view what,
                       std::string_view reason, std::string_view outcome) {
    logLine(path.string() + " is not a " + std::string(what) + " of this user (" +
            std::string(reason) + "); it is " + std::string(outcome) + ".");
}

void logLine(std::string_view sentence) {
    // One write per line, so that lines of several threads do not interleave.
    const std::string line =
        std::string(program_invocation_short_name) + ": " + printableText(sentence) + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
}

} // namespace tesmo
