#include "codesign/code_resources.h"

#include <gtest/gtest.h>

namespace tesmo::codesign {

namespace {

const std::string digest(64, 'a');

std::string
document(const std::string& files, const std::string& folders = "[]",
         const std::string& head = R"("formatVersion": 1, "identifier": "dev.tesmo.launcher")") {
    return "{" + head + ", \"files\": " + files + ", \"folders\": " + folders + "}";
}

std::string file(const std::string& path, const std::string& size = "3",
                 const std::string& sha256 = "\"" + digest + "\"",
                 const std::string& mode = "420") {
    return R"({"path": ")" + path + R"(", "size": )" + size + R"(, "sha256": )" + sha256 +
           R"(, "mode": )" + mode + "}";
}

} // namespace

TEST(CodeResources, ReadsWhatItWrites) {
    CodeResources manifest;
    manifest.identifier = "dev.tesmo.launcher";
    manifest.files = {{"Contents/Info.plist", 120, digest, 0644},
                      {"Contents/MacOS/tesmo Apps", 0, std::string(64, '0'), 04755}};
    manifest.folders = {{"Contents", 0755}, {"Contents/MacOS", 0700}};
    EXPECT_EQ(CodeResources::parse(manifest.serialize()), manifest);
}

TEST(CodeResources, AcceptsAWellFormedDocument) {
    const auto manifest = CodeResources::parse(document(
        "[" + file("Contents/Resources/ä b.txt") + "]", R"([{"path": "Contents", "mode": 493}])"));
    ASSERT_TRUE(manifest.has_value());
    ASSERT_EQ(manifest->files.size(), 1u);
    EXPECT_EQ(manifest->files[0].path, "Contents/Resources/ä b.txt");
    EXPECT_EQ(manifest->files[0].size, 3u);
    EXPECT_EQ(manifest->files[0].mode, 0644u);
    EXPECT_EQ(manifest->folders[0].mode, 0755u);
}

TEST(CodeResources, RefusesAnythingMalformed) {
    const std::string folder = R"([{"path": "Contents", "mode": 493}])";
    const std::string cases[] = {
        "",
        "[]",
        "{}",
        document("[" + file("a") + "]").substr(1),
        document("[]") + "x",
        document("[]", "[]", R"("formatVersion": 2, "identifier": "x")"),
        document("[]", "[]", R"("formatVersion": "1", "identifier": "x")"),
        document("[]", "[]", R"("formatVersion": 1.0, "identifier": "x")"),
        document("[]", "[]", R"("formatVersion": 1, "identifier": "")"),
        document("[]", "[]", R"("formatVersion": 1, "identifier": 7)"),
        document("[]", "[]", R"("formatVersion": 1, "identifier": "x", "extra": 1)"),
        document("[]", "[]", R"("formatVersion": 1, "identifier": "x", "identifier": "y")"),
        document("{}"),
        document("[]", "{}"),
        document("[" + file("a", "-1") + "]"),
        document("[" + file("a", "3.5") + "]"),
        document("[" + file("a", "18446744073709551616") + "]"),
        document("[" + file("a", "\"3\"") + "]"),
        document("[" + file("a", "3", "\"" + std::string(64, 'A') + "\"") + "]"),
        document("[" + file("a", "3", "\"" + std::string(63, 'a') + "\"") + "]"),
        document("[" + file("a", "3", "7") + "]"),
        document("[" + file("a", "3", "\"" + digest + "\"", "4096") + "]"),
        document("[" + file("a", "3", "\"" + digest + "\"", "-1") + "]"),
        document(R"([{"path": "a", "size": 3, "sha256": ")" + digest + R"("}])"),
        document(R"([{"path": "a", "size": 3, "sha256": ")" + digest +
                 R"(", "mode": 420, "x": 0}])"),
        document("[" + file("a") + ", " + file("a") + "]"),
        document("[" + file("Contents") + "]", folder),
        document("[" + file("") + "]"),
        document("[" + file("/etc/passwd") + "]"),
        document("[" + file("Contents//a") + "]"),
        document("[" + file("Contents/./a") + "]"),
        document("[" + file("Contents/../a") + "]"),
        document("[" + file("Contents/a/") + "]"),
        document("[" + file("Contents/_CodeSignature/CodeResources") + "]"),
        document("[]", R"([{"path": "Contents/_CodeSignature", "mode": 493}])"),
        document("[]", R"([{"path": "Contents", "mode": 493, "size": 0}])"),
        document("[]", R"([{"path": "Contents"}])"),
        document("[" + file("a\\u0000b") + "]"),
        document("[" + file("\xff") + "]"),
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(CodeResources::parse(text).has_value());
    }
}

TEST(CodeResources, RefusesADocumentBeyondTheSizeLimit) {
    std::string text = document("[]");
    text.append(CodeResources::maximumSize, ' ');
    EXPECT_FALSE(CodeResources::parse(text).has_value());
}

} // namespace tesmo::codesign
