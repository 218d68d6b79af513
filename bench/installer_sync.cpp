// Times the two ways of putting a staged copy on disk before the installer's exchange:
// fsync of every file and folder, or syncfs of the file system. Like an installation, it
// first writes the bundle into a workspace without syncing it (as extraction does), then
// copies the workspace to the staging name and syncs; the time of the copy and the sync is
// printed in seconds.
#include "installer/file_operations.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string_view>

int main(int argc, char** argv) {
    if (argc != 4 ||
        (std::string_view(argv[1]) != "fsync" && std::string_view(argv[1]) != "syncfs")) {
        std::fprintf(stderr, "usage: installer_sync fsync|syncfs BUNDLE WORK\n");
        return 2;
    }
    try {
        const std::filesystem::path work = argv[3];
        const std::filesystem::path workspace = work / "workspace";
        const std::filesystem::path staging = work / ".tesmo-stage";
        const tesmo::FileOperations& files = tesmo::FileOperations::system();
        files.copyTree(argv[2], workspace, nullptr);
        const auto start = std::chrono::steady_clock::now();
        files.copyTree(workspace, staging, nullptr);
        if (std::string_view(argv[1]) == "fsync") {
            tesmo::syncEachFile(staging);
        } else {
            tesmo::syncFileSystem(staging);
        }
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        std::printf("%.6f\n", elapsed.count());
        files.removeTree(staging);
        files.removeTree(workspace);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
