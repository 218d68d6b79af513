#include "installer/download_integrity.h"

#include "platform/file_system.h"
#include "platform/launcher_error.h"
#include "platform/sha256.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace tesmo {

void checkDownloadIntegrity(const std::filesystem::path& file, std::int64_t bytes,
                            std::string_view sha256, const std::string& sentence,
                            std::string_view what, std::string_view source) {
    const std::string says = ", " + std::string(source) + " says ";
    // The file module's error says which operation failed on which file, as data.
    const auto size = statusOf(openFile(file, LastLink::follow).get(), file).st_size;
    if (bytes < 0 || size != bytes) {
        throw LauncherError(sentence, std::string(what) + " has " + std::to_string(size) +
                                          " bytes" + says + std::to_string(bytes));
    }
    std::string expected(sha256);
    std::transform(expected.begin(), expected.end(), expected.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (const std::string found = sha256File(file); found != expected) {
        throw LauncherError(sentence, std::string(what) + "'s SHA-256 is " + found + says +
                                          std::string(sha256));
    }
}

} // namespace tesmo
