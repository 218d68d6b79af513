// Makes a bundle folder for the archive benchmark: FILES files in folders of 50, about
// BYTES bytes in all, three in four of them text-like (they deflate to about a third) and
// the rest random (they are stored). The same arguments always give the same bytes.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct Random {
    std::uint64_t state;
    std::uint64_t next() {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return state;
    }
};

std::string content(Random& random, std::size_t size, bool text) {
    static const std::vector<std::string> words = {
        "window", "catalog",  "release", "archive", "bundle", "folder",  "signature",
        "mail",   "calendar", "letter",  "theme",   "update", "install", "verify",
        "digest", "progress", "{",       "}",       "=",      ";",       "\n",
        "    ",   "0x",       "return",  "const",   "value",  "index",   "name"};
    std::string bytes;
    bytes.reserve(size + 16);
    if (text) {
        while (bytes.size() < size) {
            const std::uint64_t r = random.next();
            bytes += words[r % words.size()];
            bytes += (r >> 32) % 5 == 0 ? std::to_string((r >> 40) % 1000) : " ";
        }
    } else {
        while (bytes.size() < size) {
            const std::uint64_t r = random.next();
            bytes.append(reinterpret_cast<const char*>(&r), sizeof r);
        }
    }
    bytes.resize(size);
    return bytes;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: archive_bundle DIR FILES BYTES\n");
        return 2;
    }
    const std::filesystem::path bundle = argv[1];
    const std::size_t files = std::strtoull(argv[2], nullptr, 10);
    const std::size_t bytes = std::strtoull(argv[3], nullptr, 10);
    Random random{0x9E3779B97F4A7C15ull};
    const std::size_t average = files > 0 ? bytes / files : 0;
    for (std::size_t i = 0; i < files; ++i) {
        const std::filesystem::path folder =
            bundle / "Contents" / "Resources" / ("Group" + std::to_string(i / 50));
        std::filesystem::create_directories(folder);
        // Sizes from a tenth to nearly twice the average.
        const std::size_t size = average / 10 + random.next() % (average * 18 / 10 + 1);
        std::ofstream out(folder / ("item" + std::to_string(i)), std::ios::binary);
        const std::string data = content(random, size, i % 4 != 3);
        out.write(data.data(), static_cast<std::streamsize>(data.size()));
        if (!out) {
            std::fprintf(stderr, "cannot write %s\n", folder.c_str());
            return 1;
        }
    }
    return 0;
}
