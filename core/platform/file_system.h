#pragma once

#include "platform/file_descriptor.h"

#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <sys/types.h>
#include <system_error>
#include <vector>

// The one way this program opens, lists and compares files. Every open is close-on-exec,
// never follows a link at the name it opens (ELOOP), never blocks on a FIFO or a device,
// and checks with fstat that it found what it asked for. Failures throw FileError with the
// operation and the path given for the sentence.
namespace tesmo {

// What an open must find.
enum class FileKind { file, folder, fileOrFolder };

// Whether an open by path follows a link at the path's last part. A path's inner parts
// are always followed: they are the caller's, not outside input.
enum class LastLink { refuse, follow };

// The code of an open that found something that is neither a regular file nor a folder
// ("it is a device, pipe or socket"). A folder where a file was asked for is EISDIR, a file
// where a folder was asked for ENOTDIR.
std::error_code specialFileError();

// Whether a failed open says what is, or is not, at the path: nothing, a link where none is
// followed, or something of another kind. Only such a failure is an answer about the files;
// any other (an input/output error, no memory, too many open files, no permission) says that
// the system could not look, and goes on as itself.
bool isAbsentOrOtherKind(std::error_code code);

// Opens the folder or the regular file at path for reading.
FileDescriptor openFolder(const std::filesystem::path& path, LastLink link = LastLink::refuse);
FileDescriptor openFile(const std::filesystem::path& path, LastLink link = LastLink::refuse);

// Opens name below the folder open at parent for reading; path names it in errors. When
// status is given, it receives fstat of what was opened.
FileDescriptor openAt(int parent, const char* name, FileKind kind,
                      const std::filesystem::path& path, struct stat* status = nullptr);

// Creates the regular file name below parent (never replacing anything) and opens it for
// writing; mode is given to the kernel, which applies the umask.
FileDescriptor createFileAt(int parent, const char* name, mode_t mode,
                            const std::filesystem::path& path);

// Creates the folder name below parent, private (0700), and opens it.
FileDescriptor createFolderAt(int parent, const char* name, const std::filesystem::path& path);

// Gives the open regular file a second name, name below the folder open at parent (never
// replacing anything), so that both names are one file on disk and copying it costs nothing.
// False, with nothing made, where the file cannot be linked there: another file system, one
// without links, too many links already, or a file the system does not let this user link.
// Any other failure throws.
bool linkFileAt(int file, int parent, const char* name, const std::filesystem::path& path);

// The status of name below parent itself, a link included (never followed).
struct stat statusAt(int parent, const char* name, const std::filesystem::path& path);
// The status of an open file.
struct stat statusOf(int fd, const std::filesystem::path& path);

// The names in the folder open at folder, without "." and "..", in the order the file system
// gives them. Every call lists the whole folder, also a second one through the same
// descriptor; an error of the listing throws rather than ending it early.
std::vector<std::string> namesIn(int folder, const std::filesystem::path& path);

// Whether two statuses are of the same file (device and inode).
bool sameFile(const struct stat& first, const struct stat& second) noexcept;

// Puts an open file's or folder's data on disk.
void syncOpen(int fd, const std::filesystem::path& path);

// The few path calls of std::filesystem that this program makes, failing with a FileError that
// names what was being done, so that no sentence is guessed from the library's words.
// Creates the folder at path and the missing folders above it.
void createFolders(const std::filesystem::path& path);
// Creates the folder at path; false when a folder is there already.
bool createFolder(const std::filesystem::path& path);
// Removes the file, link or empty folder at path; false when nothing was there.
bool removeFile(const std::filesystem::path& path);
// The size of the regular file at path, following links.
std::uintmax_t fileSize(const std::filesystem::path& path);
// The kind of what is at path itself, a link not followed; not_found when nothing is there.
std::filesystem::file_type linkType(const std::filesystem::path& path);

} // namespace tesmo
