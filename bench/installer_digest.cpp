// Prints the SHA-256 of a file as the installer computes it, for the installer benchmark.
#include "installer/installer.h"

#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: installer_digest FILE\n");
        return 2;
    }
    try {
        std::printf("%s\n", tesmo::Installer::digest(argv[1]).c_str());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
