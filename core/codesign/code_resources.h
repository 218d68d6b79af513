#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tesmo::codesign {

// The folder of a bundle that holds its signature; it and everything in it is not listed.
inline constexpr std::string_view signatureFolder = "Contents/_CodeSignature";
inline constexpr std::string_view manifestPath = "Contents/_CodeSignature/CodeResources";
inline constexpr std::string_view signaturePath = "Contents/_CodeSignature/CodeSignature";

// The manifest lists neither the bundle's own folder nor its signature folder, so their modes
// are fixed instead, as are those of the two signature files: a signed bundle holds nothing
// that its signature does not pin down.
inline constexpr unsigned fixedFolderMode = 0755;
inline constexpr unsigned signatureFileMode = 0644;

// The manifest a signature covers: the signing identifier and every file and folder of the
// bundle outside its signature folder, with the paths relative to the bundle, "/"-separated.
struct CodeResources {
    static constexpr std::int64_t currentFormat = 1;
    static constexpr std::size_t maximumSize = 64 * 1024 * 1024;
    static constexpr std::size_t maximumEntries = 1'000'000;

    struct File {
        std::string path;
        std::uint64_t size = 0;
        std::string sha256; // 64 lower-case hexadecimal digits
        unsigned mode = 0;  // permission bits, & 07777

        friend bool operator==(const File&, const File&) = default;
    };
    struct Folder {
        std::string path;
        unsigned mode = 0;

        friend bool operator==(const Folder&, const Folder&) = default;
    };

    std::string identifier;
    std::vector<File> files;
    std::vector<Folder> folders;

    friend bool operator==(const CodeResources&, const CodeResources&) = default;

    // Reads a manifest strictly: exactly the known keys with their types, the current
    // format, well-formed and distinct paths outside the signature folder, and no more than
    // the limits. Anything else gives nothing.
    static std::optional<CodeResources> parse(std::string_view bytes);
    // The JSON text of this manifest. Throws nlohmann::json's type_error for a path that is
    // not UTF-8.
    std::string serialize() const;
};

// Whether path is the signature folder or lies in it.
bool insideSignatureFolder(std::string_view path);

// A path as the manifest lists it: relative, "/"-separated, no empty, "." or ".." part,
// and outside the signature folder.
bool validResourcePath(std::string_view path);

} // namespace tesmo::codesign
