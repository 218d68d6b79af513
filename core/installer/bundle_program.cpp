/*
 * Decides whether the program that an app bundle names can be started on one of the given
 * architectures, and puts the first obstacle found into one sentence. bundleProgramRefusal takes
 * the name from the property list, opens the folders down to Contents/MacOS one inside the other
 * and hands the last descriptor to programRefusal, which checks kind and mode before it reads the
 * first bytes. contentRefusal then sorts those bytes into ELF, script or neither. An empty
 * optional means no objection, while a failure of the system leaves as an exception.
 * checkBundleProgram turns a sentence into a LauncherError.
 */
#include "installer/bundle_program.h"

#include "platform/file_descriptor.h"
#include "platform/file_io.h"
#include "platform/file_system.h"
#include "platform/launcher_error.h"
#include "platform/localized.h"
#include "platform/system_error.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <elf.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace tesmo {

namespace {

std::string programFailure() {
    return localized("Install", "App program cannot start. Installed app was kept.");
}

// The kernel reads this much of a program to decide how to run it; a "#!" line longer than
// that cannot name its interpreter whole.
constexpr std::size_t programHeadSize = 256;

// Why a folder on the way to the program could not be opened, in a maker's words: it is not
// there, or something else than a folder is. A failure of the system goes on as itself.
std::string folderRefusal(const std::string& path, const FileError& error) {
    if (!isAbsentOrOtherKind(error.code())) {
        throw error;
    }
    if (error.code() == std::errc::no_such_file_or_directory) {
        return filled(localized("Install", "%1 is missing"), {path});
    }
    return filled(localized("Install", "%1 is not a folder"), {path});
}

std::string octal(mode_t mode) {
    char text[8];
    // The mask drops the file type, so 0100644 becomes "0644". At most four digits remain, which
    // fit the buffer with their terminator.
    std::snprintf(text, sizeof text, "%04o", static_cast<unsigned>(mode & 07777));
    return text;
}

std::string listed(const std::vector<std::string>& architectures) {
    if (architectures.empty()) {
        return {};
    }
    std::string names = architectures.front();
    // The loop leaves out the last name, which the pattern below joins on: three names a, b and c
    // become "a, b or c", two become "a or b", and a single one stays as it is.
    for (std::size_t i = 1; i + 1 < architectures.size(); ++i) {
        names += ", " + architectures[i];
    }
    if (architectures.size() > 1) {
        names = filled(localized("Install", "%1 or %2"), {names, architectures.back()});
    }
    return names;
}

// The architecture of an ELF file as the catalog names it, or a description of one that no
// catalog names.
std::string elfArchitecture(const unsigned char* head) {
    // The caller must have checked that 20 bytes are there and that class and byte order hold
    // known values; only then does "not little" mean big-endian and "not wide" mean 32-bit.
    const bool little = head[EI_DATA] == ELFDATA2LSB;
    // The machine number is in bytes 18 and 19, in the file's own byte order. A little-endian 3E
    // 00 gives 0x3E, that is 62 or EM_X86_64; a big-endian file holds the same number as 00 3E.
    const unsigned low = little ? head[18] : head[19];
    const unsigned high = little ? head[19] : head[18];
    const unsigned machine = low | (high << 8);
    const bool wide = head[EI_CLASS] == ELFCLASS64;
    if (little && wide && machine == EM_X86_64) {
        return "x86_64";
    }
    if (little && wide && machine == EM_AARCH64) {
        return "arm64";
    }
    // These names always get the width and byte order added below. A 32-bit file for EM_X86_64
    // thus becomes "x86_64 (32-bit, little-endian)", which does not equal the plain "x86_64" that
    // a 64-bit one gets.
    const char* name = machine == EM_386       ? "i386"
                       : machine == EM_ARM     ? "arm"
                       : machine == EM_X86_64  ? "x86_64"
                       : machine == EM_AARCH64 ? "arm64"
                       : machine == EM_RISCV   ? "riscv"
                       : machine == EM_PPC64   ? "ppc64"
                       : machine == EM_S390    ? "s390"
                                               : nullptr;
    const std::string described =
        name ? name : filled(localized("Install", "machine %1"), {std::to_string(machine)});
    const std::string pattern = wide ? little ? localized("Install", "%1 (64-bit, little-endian)")
                                              : localized("Install", "%1 (64-bit, big-endian)")
                                : little ? localized("Install", "%1 (32-bit, little-endian)")
                                         : localized("Install", "%1 (32-bit, big-endian)");
    return filled(pattern, {described});
}

// What an ELF file is, when it is not a program for one of architectures.
std::optional<std::string> elfRefusal(const std::string& program, const unsigned char* head,
                                      std::size_t size,
                                      const std::vector<std::string>& architectures) {
    // Twenty bytes reach to the end of the machine number, the last field read from the header.
    // The size is tested first, so a shorter head is refused before its class and byte order are
    // looked at.
    if (size < 20 || (head[EI_CLASS] != ELFCLASS32 && head[EI_CLASS] != ELFCLASS64) ||
        (head[EI_DATA] != ELFDATA2LSB && head[EI_DATA] != ELFDATA2MSB)) {
        return filled(localized("Install", "%1 is a damaged ELF file, not a program"), {program});
    }
    const bool little = head[EI_DATA] == ELFDATA2LSB;
    const unsigned typeLow = little ? head[16] : head[17];
    const unsigned typeHigh = little ? head[17] : head[16];
    const unsigned type = typeLow | (typeHigh << 8);
    if (type == ET_REL) {
        return filled(localized("Install", "%1 is an ELF object file, not a program"), {program});
    }
    if (type == ET_CORE) {
        return filled(localized("Install", "%1 is an ELF core dump, not a program"), {program});
    }
    // ET_DYN passes along with ET_EXEC because position-independent executables carry that type.
    if (type != ET_EXEC && type != ET_DYN) {
        return filled(localized("Install", "%1 is an ELF file of type %2, not a program"),
                      {program, std::to_string(type)});
    }
    const std::string architecture = elfArchitecture(head);
    // The names must match exactly, and an empty list refuses any ELF file.
    if (std::find(architectures.begin(), architectures.end(), architecture) ==
        architectures.end()) {
        return filled(localized("Install", "%1 is an ELF executable for %2, expected one for %3"),
                      {program, architecture, listed(architectures)});
    }
    return std::nullopt;
}

// What a "#!" script is, when its first line names no absolute interpreter.
std::optional<std::string> scriptRefusal(const std::string& program, std::string_view head,
                                         bool whole) {
    // The search begins behind the "#!" and skips blanks but not a line end. For "#! /bin/sh -e"
    // start is 3 and end is 10, which leaves "/bin/sh"; for "#!" followed directly by a line end,
    // start is that line end and the script is refused.
    const std::size_t start = head.find_first_not_of(" \t", 2);
    const std::size_t end = start == std::string_view::npos ? std::string_view::npos
                                                            : head.find_first_of(" \t\n", start);
    if (start == std::string_view::npos || head[start] == '\n') {
        return filled(localized("Install",
                                "%1 is a script whose #! line names no interpreter, not a program"),
                      {program});
    }
    // Without a blank or line end after it, the interpreter's name is complete only if the file
    // ends there too; otherwise the rest of it may lie beyond the bytes read.
    if (end == std::string_view::npos && !whole) {
        return filled(
            localized("Install",
                      "%1 is a script whose #! line is longer than %2 bytes, not a program"),
            {program, std::to_string(programHeadSize)});
    }
    // When end is npos, the difference is still larger than what is left, and substr stops at the
    // end of head. The view cannot be empty, since start is at a character that is neither blank
    // nor line end, so front is allowed.
    const std::string_view interpreter = head.substr(start, end - start);
    if (interpreter.front() != '/') {
        return filled(
            localized(
                "Install",
                "%1 is a script whose #! line names \"%2\", not an absolute interpreter path"),
            {program, interpreter});
    }
    return std::nullopt;
}

// What the first bytes of the program say it is, when the system cannot run it.
std::optional<std::string> contentRefusal(const std::string& program, std::string_view head,
                                          bool whole,
                                          const std::vector<std::string>& architectures) {
    if (head.empty()) {
        return filled(localized("Install", "%1 is an empty file, not a program"), {program});
    }
    if (head.starts_with(ELFMAG)) {
        // The bytes go on as unsigned char because plain char may be signed: the 0xB7 of
        // EM_AARCH64 would turn negative and spoil the number put together from two bytes.
        return elfRefusal(program, reinterpret_cast<const unsigned char*>(head.data()), head.size(),
                          architectures);
    }
    if (head.starts_with("#!")) {
        return scriptRefusal(program, head, whole);
    }
    // A zero byte only decides the wording here, as both remaining cases are refused. The view
    // ends at the last byte read, so the zeros that fill up the caller's array do not count.
    if (head.find('\0') == std::string_view::npos) {
        return filled(localized("Install", "%1 is a text file without a #! line, not a program"),
                      {program});
    }
    return filled(
        localized("Install",
                  "%1 is neither an ELF executable nor a script with a #! line, not a program"),
        {program});
}

// Why the entry name of the folder open at programs cannot be run, if it cannot.
std::optional<std::string> programRefusal(int programs, const std::string& name,
                                          const std::filesystem::path& bundle,
                                          const std::vector<std::string>& architectures) {
    const std::string program = "Contents/MacOS/" + name;
    struct stat status {};
    // The entry itself is examined, not what a link leads to; otherwise the test for a symbolic
    // link below could not succeed.
    if (::fstatat(programs, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno == ENOENT) {
            return filled(localized("Install", "%1 is missing"), {program});
        }
        throwSystemError(FileOperation::readStatus, bundle / program);
    }
    if (S_ISLNK(status.st_mode)) {
        return filled(localized("Install", "%1 is a symbolic link, expected a regular file"),
                      {program});
    }
    if (S_ISDIR(status.st_mode)) {
        return filled(localized("Install", "%1 is a folder, expected a regular file"), {program});
    }
    // Pipes, sockets and devices are refused before the open below, since opening a pipe for
    // reading can wait for a writer.
    if (!S_ISREG(status.st_mode)) {
        return filled(localized("Install", "%1 is a special file, expected a regular file"),
                      {program});
    }
    // The app is started as the user who owns the installed copy, so the owner's bit counts.
    if ((status.st_mode & S_IXUSR) == 0) {
        return filled(
            localized("Install", "%1 has mode %2, expected one with the owner's execute bit"),
            {program, octal(status.st_mode)});
    }
    std::array<char, programHeadSize> head{};
    std::size_t size = 0;
    try {
        const FileDescriptor file =
            openAt(programs, name.c_str(), FileKind::file, bundle / program);
        size = readAll(file.get(), head.data(), head.size(), bundle / program);
    } catch (const FileError& error) {
        // Replaced since it was looked at: a link or a folder is not the program any more.
        if (!isAbsentOrOtherKind(error.code())) {
            throw;
        }
        // The answer is given here because bundleProgramRefusal also catches FileError: passed on,
        // this one would be reported as a fault of the folder Contents/MacOS.
        return filled(localized("Install", "%1 cannot be read: %2"),
                      {program, std::strerror(error.code().value())});
    }
    // Fewer than 256 bytes read means that the file ended within the head. A file of exactly 256
    // bytes counts as possibly longer.
    return contentRefusal(program, std::string_view(head.data(), size), size < head.size(),
                          architectures);
}

} // namespace

std::optional<std::string> bundleProgramRefusal(const std::filesystem::path& bundle,
                                                const PropertyList& info,
                                                const std::vector<std::string>& architectures) {
    const std::optional<std::string> name = info.text("CFBundleExecutable");
    if (!name) {
        return filled(localized("Install", "Info.plist lacks %1"), {"CFBundleExecutable"});
    }
    // The length 2 puts the zero byte into the set, where a plain literal would end before it. A
    // slash would lead out of the folder, and a zero byte would cut the name short at c_str(), so
    // that a different file would be checked.
    if (name->empty() || *name == "." || *name == ".." ||
        name->find_first_of(std::string("/\0", 2)) != std::string::npos) {
        return filled(
            localized("Install", "CFBundleExecutable \"%1\" is not a file name in Contents/MacOS"),
            {*name});
    }
    // Each folder on the way is opened without following a link, so the refusal names the
    // first one that is not a folder.
    std::string step = bundle.filename().string();
    try {
        // Opening by descriptor ties each step to the folder opened before it, even if a path is
        // exchanged meanwhile. step is set ahead of each open, so that the handler knows which one
        // failed.
        const FileDescriptor top = openFolder(bundle);
        step = "Contents";
        const FileDescriptor contents =
            openAt(top.get(), "Contents", FileKind::folder, bundle / "Contents");
        step = "Contents/MacOS";
        const FileDescriptor programs =
            openAt(contents.get(), "MacOS", FileKind::folder, bundle / "Contents" / "MacOS");
        return programRefusal(programs.get(), *name, bundle, architectures);
    } catch (const FileError& error) {
        return folderRefusal(step, error);
    }
}

void checkBundleProgram(const std::filesystem::path& bundle, const PropertyList& info,
                        const std::vector<std::string>& architectures) {
    // The general sentence comes first and the particular reason second; without a refusal the
    // function simply returns.
    if (std::optional<std::string> refused = bundleProgramRefusal(bundle, info, architectures)) {
        throw LauncherError(programFailure(), *refused);
    }
}

} // namespace tesmo
