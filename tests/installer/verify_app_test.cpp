/*
 * Builds signed app bundles in a temporary folder, spoils one property at a time and checks how
 * verifyApp or checkSignature refuses them. The release in the fixture feeds both the bundle's
 * Info.plist and the expectation, so a test that changes it must do so before building the bundle.
 * Refusals are told apart by message: identity, signature, or a program that cannot start, where
 * the detail text is compared as well. Several cases break more than one rule on purpose, which
 * pins the order of the checks: identity and program problems are reported ahead of a bad
 * signature.
 */
#include "bundle_fixture.h"
#include "codesign/bundle_signature_service.h"
#include "codesign/code_resources.h"
#include "deep_property_list.h"
#include "installer/installer.h"
#include "platform/launcher_error.h"
#include "platform/system_info.h"
#include "temporary_directory.h"

#include <fstream>
#include <functional>
#include <gtest/gtest.h>

namespace tesmo {

namespace fs = std::filesystem;

namespace {

// Compared whole with the message of the LauncherError, so rewording a refusal means changing the
// text here too.
constexpr std::string_view identityFailure =
    "App identity/version differs from its signed release.";
constexpr std::string_view signatureFailure = "App signature rejected. Installed app was kept.";

// The message verifyApp fails with, or "" when it passes.
std::string verdict(const std::function<void()>& verify) {
    // Only a LauncherError becomes text. An exception of another type passes through and fails the
    // test, so a refusal that surfaces as a filesystem error does not count as one.
    try {
        verify();
        return "";
    } catch (const LauncherError& error) {
        return error.message();
    }
}

// googletest makes a new fixture for each test, so changes to release or certificate do not carry
// over. Members are initialised in declaration order and bundle is built from directory, so
// directory has to stay above it.
class VerifyApp : public ::testing::Test {
protected:
    std::string verify(const Release& expected) const {
        return verdict([&] { verifyApp(bundle, expected, certificate); });
    }

    test::TemporaryDirectory directory;
    // Just a path: nothing exists there until a test builds the bundle, which the test for a
    // missing Info.plist relies on.
    fs::path bundle = directory / "Lettrova Rell.app";
    Release release = test::testRelease(AppID::lettrova, 42);
    std::string certificate = test::testIdentity().certificateHash;
};

} // namespace

TEST_F(VerifyApp, ASignedBundleOfTheReleasePasses) {
    test::makeSignedApp(bundle, release);
    EXPECT_EQ(verify(release), "");

    // A negative build number is no reason to refuse by itself; bundle and release merely have to
    // agree on it.
    release.build = -1;
    test::makeSignedApp(bundle, release);
    EXPECT_EQ(verify(release), "");
}

TEST_F(VerifyApp, EachInfoKeyMustBeTheReleasesTextBeforeTheSignatureCounts) {
    struct Case {
        const char* name;
        std::function<void(PropertyDictionary&)> change;
    };
    // Each case makes one edit to a dictionary that otherwise matches the release. "042" and "+42"
    // would both parse as 42, and the integer has the same value, yet all three must fail: the key
    // is compared as text, not as a number.
    const Case cases[] = {
        {"build 042",
         [](PropertyDictionary& info) {
             info["TesmoBuild"] = std::string("042");
         }},
        {"build +42",
         [](PropertyDictionary& info) {
             info["TesmoBuild"] = std::string("+42");
         }},
        {"build as an integer",
         [](PropertyDictionary& info) {
             info["TesmoBuild"] = std::uint64_t{42};
         }},
        {"build missing",
         [](PropertyDictionary& info) {
             info.erase("TesmoBuild");
         }},
        {"source missing",
         [](PropertyDictionary& info) {
             info.erase("TesmoSource");
         }},
        {"source differs",
         [](PropertyDictionary& info) {
             info["TesmoSource"] = std::string("Local build");
         }},
        {"version in another case",
         [](PropertyDictionary& info) {
             info["CFBundleShortVersionString"] = std::string("1.2.3A");
         }},
        {"identifier of another app",
         [](PropertyDictionary& info) {
             info["CFBundleIdentifier"] = AppID(AppID::launcher).bundle();
         }},
        {"identifier missing",
         [](PropertyDictionary& info) {
             info.erase("CFBundleIdentifier");
         }},
    };
    // Set before infoFor reads the release. The letter at the end lets one case differ from it by
    // nothing but upper case, 1.2.3a against 1.2.3A.
    release.version = "1.2.3a";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PropertyDictionary info = test::infoFor(release);
        c.change(info);
        fs::remove_all(bundle);
        // Signed as it stands, so that only the identity can fail; then unsigned, where the
        // identity is still what is reported.
        test::makeBundle(bundle, info);
        // The case without an identifier is not signed at all, so both of its expectations look at
        // an unsigned bundle.
        if (info.contains("CFBundleIdentifier")) {
            test::signBundle(bundle);
        }
        EXPECT_EQ(verify(release), identityFailure);
        fs::remove_all(bundle / codesign::signatureFolder);
        EXPECT_EQ(verify(release), identityFailure);
    }
}

TEST_F(VerifyApp, AMissingOrUnreadableInfoIsAnIdentityFailure) {
    EXPECT_EQ(verify(release), identityFailure);
    test::makeSignedApp(bundle, release);
    // Overwriting the file after signing breaks the signature as well, but the identity must still
    // be what is reported.
    test::writeFile(bundle / "Contents/Info.plist", "not a property list");
    EXPECT_EQ(verify(release), identityFailure);
    // This one is a well-formed property list, but its root is an array, so there are no keys to
    // look up.
    test::writeFile(bundle / "Contents/Info.plist", "<plist><array/></plist>");
    EXPECT_EQ(verify(release), identityFailure);
    // Both encodings get the same extreme depth. The reader has to end in an ordinary refusal,
    // because running out of stack would take the whole test program down.
    for (const PropertyListFormat format : {PropertyListFormat::xml, PropertyListFormat::binary}) {
        test::writeFile(bundle / "Contents/Info.plist",
                        test::deepPropertyList(format, 100'000, release.app.bundle()));
        EXPECT_EQ(verify(release), identityFailure);
    }
}

TEST_F(VerifyApp, ABundleWithoutAValidSignatureFromTheCertificateIsRejected) {
    // One bundle goes through four states in order: unsigned, signed by another identity, signed
    // by the right one, and altered after signing.
    test::makeBundle(bundle, test::infoFor(release));
    EXPECT_EQ(verify(release), signatureFailure);

    test::signBundle(bundle, codesign::makeSigningIdentity("Someone Else"));
    EXPECT_EQ(verify(release), signatureFailure);

    // This pass shows that the two refusals before it came from the signature and not from the
    // rest of the bundle.
    test::signBundle(bundle);
    EXPECT_EQ(verify(release), "");
    // The new content is still a script with an absolute interpreter, so the program check has no
    // objection and the refusal must come from the signature.
    test::writeFile(bundle / "Contents/MacOS/app", "#!/bin/sh\nexit 1\n");
    EXPECT_EQ(verify(release), signatureFailure);
}

TEST_F(VerifyApp, ARequirementThatDoesNotCompileOrNoServiceRejectsEveryBundle) {
    test::makeSignedApp(bundle, release);
    // The bundle is correctly signed in every round, so the refusal can come from nothing but the
    // certificate text, such as a hash one character short or one too long.
    for (const std::string& broken : {certificate.substr(1), certificate + "0", std::string("")}) {
        SCOPED_TRACE(broken);
        EXPECT_EQ(verdict([&] { verifyApp(bundle, release, broken); }), signatureFailure);
    }
    // With a null service the signature cannot be judged, and that must count as a refusal, not as
    // a skipped check.
    EXPECT_EQ(verdict([&] { verifyApp(bundle, release, certificate, nullptr); }), signatureFailure);

    // The hash is accepted in lower case too. The cast to unsigned char is needed because
    // std::tolower is undefined for negative values other than EOF.
    std::string lower = certificate;
    for (char& c : lower) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    EXPECT_EQ(verdict([&] { verifyApp(bundle, release, lower); }), "");
}

TEST_F(VerifyApp, TheSignatureHalfJudgesABundleOnItsOwn) {
    // The legacy copy of the word processor may have any version: only its signature counts.
    PropertyDictionary info = test::infoFor(release);
    info["CFBundleShortVersionString"] = std::string("0.9");
    info.erase("TesmoSource");
    test::makeBundle(bundle, info);
    test::signBundle(bundle);
    EXPECT_NO_THROW(checkSignature(bundle, AppID::lettrova, certificate));
    // The same bundle and certificate fail under another app's ID, so a good signature does not
    // let one app stand in for another.
    EXPECT_EQ(verdict([&] { checkSignature(bundle, AppID::launcher, certificate); }),
              signatureFailure);
    const codesign::BundleSignatureService service;
    EXPECT_EQ(verdict([&] { checkSignature(bundle, AppID::lettrova, certificate, nullptr); }),
              signatureFailure);
    EXPECT_NO_THROW(checkSignature(bundle, AppID::lettrova, certificate, &service));
    // A file that has gone since signing invalidates the bundle just as altered content does.
    fs::remove(bundle / "Contents/Resources/readme.txt");
    EXPECT_EQ(verdict([&] { checkSignature(bundle, AppID::lettrova, certificate); }),
              signatureFailure);
}

} // namespace tesmo

namespace tesmo {

// The changes are made after signing, and some, such as removing the program, spoil the signature
// too. The program rule must still be the one reported, so verifyApp has to check it before the
// signature.
TEST_F(VerifyApp, RefusesABundleWhoseProgramCannotStartAndNamesTheRule) {
    using Change = std::function<void(const fs::path& program)>;
    PropertyDictionary noProgramKey = test::infoFor(release);
    noProgramKey.erase("CFBundleExecutable");
    PropertyDictionary pathAsProgram = test::infoFor(release);
    // From Contents/MacOS this path leads back to the real program, so the refusal is for the form
    // of the value and not for a missing file.
    pathAsProgram["CFBundleExecutable"] = std::string("../MacOS/app");
    struct Case {
        const char* name;
        PropertyDictionary info;
        Change change;
        std::string detail;
    };
    // Modes are judged by the owner's digit: 0644 and 0645 both start with 6, read and write
    // without execute. The final 5 in 0645 lets others run the file, which is not enough.
    const Case cases[] = {
        {"no CFBundleExecutable", noProgramKey, {}, "Info.plist lacks CFBundleExecutable"},
        {"a path in CFBundleExecutable",
         pathAsProgram,
         {},
         "CFBundleExecutable \"../MacOS/app\" is not a file name in Contents/MacOS"},
        {"a missing program", test::infoFor(release),
         [](const fs::path& program) { fs::remove(program); }, "Contents/MacOS/app is missing"},
        {"a program without an execute bit", test::infoFor(release),
         [](const fs::path& program) { fs::permissions(program, fs::perms(0644)); },
         "Contents/MacOS/app has mode 0644, expected one with the owner's execute bit"},
        {"a program that others alone may run", test::infoFor(release),
         [](const fs::path& program) { fs::permissions(program, fs::perms(0645)); },
         "Contents/MacOS/app has mode 0645, expected one with the owner's execute bit"},
        {"a link to a program", test::infoFor(release),
         [](const fs::path& program) {
             // The old file has to go first, since create_symlink fails on an existing path. The
             // target is a real program, so the link itself is what is refused.
             fs::remove(program);
             fs::create_symlink("/bin/sh", program);
         },
         "Contents/MacOS/app is a symbolic link, expected a regular file"},
        {"a folder as program", test::infoFor(release),
         [](const fs::path& program) {
             fs::remove(program);
             fs::create_directory(program);
         },
         "Contents/MacOS/app is a folder, expected a regular file"},
        {"a link as the program folder", test::infoFor(release),
         [](const fs::path& program) {
             // The folder moves to Contents/Real and a relative link takes its place, so
             // Contents/MacOS/app still resolves to an intact program. Only a check of the folder
             // itself can notice.
             fs::rename(program.parent_path(), program.parent_path().parent_path() / "Real");
             fs::create_directory_symlink("Real", program.parent_path());
         },
         "Contents/MacOS is not a folder"},
    };
    int count = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A numbered folder per case keeps the bundles apart while the app keeps the file name of
        // its release.
        const fs::path app = directory / std::to_string(++count) / release.app.fileName();
        test::makeBundle(app, c.info);
        test::signBundle(app);
        // Cases that differ only in Info.plist have no change, and calling an empty std::function
        // would throw std::bad_function_call.
        if (c.change) {
            c.change(app / "Contents/MacOS/app");
        }
        try {
            verifyApp(app, release, certificate);
            // Without this an accepted bundle would pass unnoticed, as the expectations sit in the
            // catch block. It does not end the test, so the remaining cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const LauncherError& error) {
            EXPECT_EQ(error.message(), "App program cannot start. Installed app was kept.");
            EXPECT_EQ(error.detail(), c.detail);
        }
    }
}

} // namespace tesmo

namespace tesmo {

namespace {

// The first bytes of this test program, an ELF executable for this computer, with its
// machine field (little-endian, at byte 18) and its type (at byte 16) changed as asked.
std::string elfHead(std::uint16_t machine, std::uint16_t type) {
    std::ifstream self("/proc/self/exe", std::ios::binary);
    std::string head(256, '\0');
    self.read(head.data(), static_cast<std::streamsize>(head.size()));
    // Low byte first: arm64's 183 is 0x00b7, so byte 18 becomes 0xb7 and byte 19 becomes 0.
    head[16] = static_cast<char>(type & 0xff);
    head[17] = static_cast<char>(type >> 8);
    head[18] = static_cast<char>(machine & 0xff);
    head[19] = static_cast<char>(machine >> 8);
    return head;
}

constexpr std::uint16_t x86_64Machine = 62;
constexpr std::uint16_t arm64Machine = 183;
constexpr std::uint16_t executableType = 2;
// Position-independent executables carry the same type as shared libraries, so type 3 has to be
// accepted as a program.
constexpr std::uint16_t sharedType = 3;
constexpr std::uint16_t objectType = 1;

} // namespace

TEST_F(VerifyApp, RefusesAProgramTheSystemCannotRunAndSaysWhatTheFileIs) {
    // Own and other swap with the computer, so the same table holds on both machines; a build that
    // is not arm64 is taken to be x86_64.
    const bool onArm = std::string_view(buildArchitecture()) == "arm64";
    const std::uint16_t own = onArm ? arm64Machine : x86_64Machine;
    const std::uint16_t other = onArm ? x86_64Machine : arm64Machine;
    const std::string otherName = onArm ? "x86_64" : "arm64";
    const std::string ownName(buildArchitecture());
    // Strings with a zero byte need an explicit length, or they would end there: the binary case
    // would shrink from 4 bytes to 2. The ELF literal is split after \x7f because the E that
    // follows would be read as another hex digit.
    const struct {
        const char* name;
        std::string program;
        std::string detail; // empty when the program runs here
    } cases[] = {
        {"a text file", "Dovrel Mail\nwas here\n",
         "Contents/MacOS/app is a text file without a #! line, not a program"},
        {"an empty file", "", "Contents/MacOS/app is an empty file, not a program"},
        {"binary data", std::string("\x01\x02\x00\x03", 4),
         "Contents/MacOS/app is neither an ELF executable nor a script with a #! line, not a "
         "program"},
        {"a relative interpreter", "#!sh\necho\n",
         "Contents/MacOS/app is a script whose #! line names \"sh\", not an absolute "
         "interpreter path"},
        {"a #! line naming nothing", "#! \necho\n",
         "Contents/MacOS/app is a script whose #! line names no interpreter, not a program"},
        {"a #! line longer than the kernel reads", "#!/" + std::string(300, 'b'),
         "Contents/MacOS/app is a script whose #! line is longer than 256 bytes, not a program"},
        {"an ELF executable of another machine", elfHead(other, executableType),
         "Contents/MacOS/app is an ELF executable for " + otherName + ", expected one for " +
             ownName},
        {"an ELF object file", elfHead(own, objectType),
         "Contents/MacOS/app is an ELF object file, not a program"},
        {"a truncated ELF header",
         std::string("\x7f"
                     "ELF\x02\x01",
                     6),
         "Contents/MacOS/app is a damaged ELF file, not a program"},
        {"a script with an absolute interpreter", "#!/bin/sh\nexit 0\n", ""},
        {"a script with blanks before its interpreter", "#! \t/usr/bin/env sh\n", ""},
        {"an ELF executable of this computer", elfHead(own, executableType), ""},
        {"a position-independent ELF executable", elfHead(own, sharedType), ""},
    };
    int count = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path app = directory / std::to_string(++count) / release.app.fileName();
        test::makeBundle(app, test::infoFor(release), c.program);
        // The program is in place before signing, so the signature is good and the cases that
        // should run can pass the whole of verifyApp.
        test::signBundle(app);
        try {
            verifyApp(app, release, certificate);
            // Reaching this point means the bundle was accepted, which is right only for cases
            // with no detail; the catch block covers the opposite mistake.
            EXPECT_EQ(c.detail, "") << "accepted";
        } catch (const LauncherError& error) {
            EXPECT_EQ(error.message(), "App program cannot start. Installed app was kept.");
            EXPECT_EQ(error.detail(), c.detail);
        }
    }

    // A maker publishes for the machines the release lists, which may be others than the
    // publishing computer's.
    const fs::path app = directory / "listed" / release.app.fileName();
    test::makeBundle(app, test::infoFor(release), elfHead(other, executableType));
    test::signBundle(app);
    // The bundle stays the same for both calls and only the release's list changes: the foreign
    // program passes when its machine is listed and fails when the list names just this
    // computer's.
    Release forOther = release;
    forOther.architectures = {otherName};
    EXPECT_NO_THROW(verifyApp(app, forOther, certificate, ProgramArchitecture::listedByRelease));
    forOther.architectures = {ownName};
    EXPECT_EQ(verdict([&] {
                  verifyApp(app, forOther, certificate, ProgramArchitecture::listedByRelease);
              }),
              "App program cannot start. Installed app was kept.");
}

} // namespace tesmo
