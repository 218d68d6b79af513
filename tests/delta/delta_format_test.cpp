/*
 * Checks the delta manifest as text: a valid one survives writing and reading, and each single
 * change to it is refused for the expected reason. validManifest supplies the good manifest, a
 * case edits its JSON form, and reading turns the result into a string to search. Only the
 * manifest is read here, so no payload, base or digest has to match real bytes.
 */
#include "delta/delta_format.h"
#include "platform/launcher_error.h"

#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace tesmo {

namespace {

using nlohmann::json;

// The right shape for a SHA-256 digest, 64 lower-case hex digits.
const std::string digest(64, 'a');

// The cases address these entries by index, so their order matters: 0 is Contents, 1 the patched
// file, 2 the MacOS folder, 3 the installed file and 4 the whole file. Each folder stands before
// what it holds, and the three sources show which fields each needs: a patch has a base and a
// payload, an installed file only a base, a whole file only a payload.
DeltaManifest validManifest() {
    DeltaManifest manifest{3, 4, 0755, {}};
    manifest.entries = {
        {"Contents", true, 0755, 0, "", DeltaSource::whole, "", ""},
        {"Contents/Info.plist", false, 0644, 120, digest, DeltaSource::patch, "Contents/Info.plist",
         "0"},
        {"Contents/MacOS", true, 0755, 0, "", DeltaSource::whole, "", ""},
        {"Contents/MacOS/app", false, 0755, 9, digest, DeltaSource::installed, "Contents/MacOS/old",
         ""},
        {"Contents/new.txt", false, 0600, 0, digest, DeltaSource::whole, "", "1"},
    };
    return manifest;
}

// "read", or the detail of the refusal.
std::string reading(const std::string& text) {
    // Only LauncherError is caught, so a JSON library exception that got out of readDeltaManifest
    // would fail the test instead of passing as a refusal.
    try {
        readDeltaManifest(text);
        return "read";
    } catch (const LauncherError& error) {
        EXPECT_EQ(error.message(), deltaFailure);
        return error.detail();
    }
}

} // namespace

TEST(DeltaManifest, ReadsWhatItWrites) {
    const DeltaManifest manifest = validManifest();
    EXPECT_EQ(readDeltaManifest(writeDeltaManifest(manifest)), manifest);
}

TEST(DeltaManifest, RefusesUnsafePathsClashesLinksAndValuesOutOfBounds) {
    struct Case {
        const char* name;
        std::function<void(json&)> change;
        const char* refusal; // a part of the detail, or "read"
    };
    // The return type must be written out: without it the lambda would return a copy of the entry,
    // and the edits would never reach the manifest.
    const auto entry = [](json& m, std::size_t i) -> json& {
        return m["entries"][i];
    };
    // The first case changes nothing and shows that the base manifest is readable. Some limits are
    // passed by exactly one: 3,221,225,473 is 3 GiB plus 1 byte, and the five existing entries
    // plus 19,996 make 20,001. The decomposed letter is an e followed by a combining accent, valid
    // UTF-8 that is still refused as a path.
    const Case cases[] = {
        {"valid", [](json&) {}, "read"},
        {"a parent part", [&](json& m) { entry(m, 4)["path"] = "Contents/../new.txt"; },
         "unsafe path"},
        {"a parent base", [&](json& m) { entry(m, 3)["base"] = "../../etc/passwd"; },
         "unsafe base"},
        {"a parent payload", [&](json& m) { entry(m, 4)["payload"] = "../manifest.json"; },
         "unsafe payload"},
        {"an absolute path", [&](json& m) { entry(m, 4)["path"] = "/Contents/new.txt"; },
         "unsafe path"},
        {"an absolute base", [&](json& m) { entry(m, 3)["base"] = "/etc/passwd"; }, "unsafe base"},
        {"a dot part", [&](json& m) { entry(m, 4)["path"] = "Contents/./new.txt"; }, "unsafe path"},
        {"an empty part", [&](json& m) { entry(m, 4)["path"] = "Contents//new.txt"; },
         "unsafe path"},
        {"a trailing slash", [&](json& m) { entry(m, 2)["path"] = "Contents/MacOS/"; },
         "unsafe path"},
        {"an empty path", [&](json& m) { entry(m, 0)["path"] = ""; }, "unsafe path"},
        {"a backslash", [&](json& m) { entry(m, 4)["path"] = "Contents\\new.txt"; }, "unsafe path"},
        {"a decomposed letter", [&](json& m) { entry(m, 4)["path"] = "Contents/ne\xcc\x81w"; },
         "unsafe path"},
        {"not UTF-8", [&](json& m) { entry(m, 4)["path"] = "Contents/@FF@"; }, "cannot be read"},
        {"a path of 1,100 bytes",
         [&](json& m) { entry(m, 4)["path"] = "Contents/" + std::string(1100, 'x'); },
         "unsafe path"},
        {"a path twice", [&](json& m) { entry(m, 4)["path"] = "Contents/Info.plist"; }, "twice"},
        {"a folder twice", [&](json& m) { entry(m, 2)["path"] = "Contents"; }, "twice"},
        {"a file inside a file",
         [&](json& m) { entry(m, 4)["path"] = "Contents/Info.plist/new.txt"; }, "inside a file"},
        {"a file before its folder", [&](json& m) { std::swap(entry(m, 2), entry(m, 3)); },
         "before its folder"},
        {"a file in a folder not listed",
         [&](json& m) { entry(m, 4)["path"] = "Contents/Frameworks/new.txt"; },
         "before its folder"},
        {"a link", [&](json& m) { entry(m, 4)["kind"] = "link"; }, "the kind \"link\""},
        {"a set-id mode", [&](json& m) { entry(m, 3)["mode"] = 04755; }, "the mode"},
        {"a negative mode", [&](json& m) { entry(m, 3)["mode"] = -1; }, "the mode"},
        {"a negative size", [&](json& m) { entry(m, 1)["size"] = -1; }, "the size"},
        {"a size past the archive limit", [&](json& m) { entry(m, 1)["size"] = 3'221'225'473LL; },
         "the size"},
        {"sizes that add up past the archive limit",
         [&](json& m) {
             // Each size alone is below 3,221,225,472, but together they make 3,300,000,000, so
             // the reader has to check the running total as well as each entry.
             entry(m, 1)["size"] = 3'000'000'000LL;
             entry(m, 3)["size"] = 300'000'000LL;
         },
         "more than"},
        {"an upper-case digest", [&](json& m) { entry(m, 1)["sha256"] = std::string(64, 'A'); },
         "sha256"},
        {"a short digest", [&](json& m) { entry(m, 1)["sha256"] = "ab"; }, "sha256"},
        {"another source", [&](json& m) { entry(m, 1)["source"] = "url"; }, "the source"},
        {"a patch without a base", [&](json& m) { entry(m, 1).erase("base"); }, "cannot be read"},
        {"a patch without a payload", [&](json& m) { entry(m, 1).erase("payload"); },
         "cannot be read"},
        {"another format", [](json& m) { m["format"] = 2; }, "another format"},
        {"no entries member", [](json& m) { m.erase("entries"); }, "cannot be read"},
        {"a size as text", [&](json& m) { entry(m, 1)["size"] = "120"; }, "cannot be read"},
        {"20,001 entries",
         [&](json& m) {
             // Counted before any is read: numbers make the list quick to parse.
             m["entries"].insert(m["entries"].end(), 19'996, json(0));
         },
         "at most 20000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Parsed anew for each case, so no edit carries over to the next.
        json manifest = json::parse(writeDeltaManifest(validManifest()));
        c.change(manifest);
        std::string text = manifest.dump();
        // dump throws on text that is not UTF-8, so the case carries a plain marker, and the byte
        // 0xFF replaces its four characters only after the JSON has been written.
        if (const std::size_t at = text.find("@FF@"); at != std::string::npos) {
            text.replace(at, 4, "\xff");
        }
        const std::string result = reading(text);
        EXPECT_NE(result.find(c.refusal), std::string::npos) << result;
    }
    // Spaces alone are no JSON either, so looking for "at most" shows that the length is checked
    // before parsing.
    EXPECT_NE(reading(std::string(maximumManifestSize + 1, ' ')).find("at most"),
              std::string::npos);
}

} // namespace tesmo
