#pragma once

#include <filesystem>
#include <fstream>

namespace tesmo::test {

// Writes an app bundle at root/location whose Info.plist holds these texts: what the window
// reads of an installed app.
inline void installBundle(const std::filesystem::path& root, const char* location,
                          const char* identifier, const char* version, const char* build,
                          const char* source) {
    const std::filesystem::path contents = root / location / "Contents";
    std::filesystem::create_directories(contents);
    std::ofstream(contents / "Info.plist")
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\"><dict>"
        << "<key>CFBundleIdentifier</key><string>" << identifier << "</string>"
        << "<key>CFBundleShortVersionString</key><string>" << version << "</string>"
        << "<key>TesmoBuild</key><string>" << build << "</string>"
        << "<key>TesmoSource</key><string>" << source << "</string>"
        << "</dict></plist>\n";
}

} // namespace tesmo::test
