#include "bundle_fixture.h"
#include "codesign/bundle_signature_service.h"
#include "codesign/bundle_signer.h"
#include "codesign/cms_signature.h"
#include "codesign/code_resources.h"
#include "platform/digest_record.h"
#include "platform/launcher_error.h"
#include "platform/sha256.h"
#include "temporary_directory.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace tesmo::codesign {

namespace fs = std::filesystem;

namespace {

std::string requirementFor(std::string_view identifier,
                           std::string_view hash = test::testIdentity().certificateHash) {
    return "identifier \"" + std::string(identifier) + "\" and certificate leaf = H\"" +
           std::string(hash) + "\"";
}

// The first status that is not a success, running the three operations as a caller does.
SignatureStatus validate(const fs::path& bundle, const std::string& requirementText,
                         unsigned flags = checkAllArchitectures | strictValidate,
                         const DigestRecord* record = nullptr) {
    const BundleSignatureService service(record);
    std::optional<StaticCode> code;
    if (const auto status = service.createStaticCode(bundle, code);
        status != SignatureStatus::success) {
        return status;
    }
    std::optional<Requirement> requirement;
    if (const auto status = service.createRequirement(requirementText, requirement);
        status != SignatureStatus::success) {
        return status;
    }
    return service.checkValidity(*code, flags, *requirement);
}

class BundleSignature : public ::testing::Test {
protected:
    BundleSignature() {
        test::makeBundle(bundle, test::infoFor(test::testRelease(AppID::launcher)));
        fs::create_directories(bundle / "Contents/Resources/Empty.lproj/Nested");
        test::writeFile(bundle / "Contents/Resources/Empty.lproj/Nested/strings.txt", "hello");
    }

    SignatureStatus validate() const {
        return codesign::validate(bundle, requirementFor("dev.tesmo.launcher"));
    }

    test::TemporaryDirectory directory;
    fs::path bundle = directory / "tesmo Apps.app";
};

} // namespace

TEST_F(BundleSignature, ASignedBundlePassesAndItsManifestListsEverythingButTheSignature) {
    EXPECT_EQ(signBundle(bundle, test::testIdentity().keyPem, test::testIdentity().certificatePem),
              "dev.tesmo.launcher");
    EXPECT_EQ(validate(), SignatureStatus::success);

    const auto manifest = CodeResources::parse(test::readFile(bundle / manifestPath));
    ASSERT_TRUE(manifest.has_value());
    EXPECT_EQ(manifest->identifier, "dev.tesmo.launcher");
    std::vector<std::string> files, folders;
    for (const auto& file : manifest->files) {
        files.push_back(file.path);
    }
    for (const auto& folder : manifest->folders) {
        folders.push_back(folder.path);
    }
    EXPECT_EQ(files, (std::vector<std::string>{"Contents/Info.plist", "Contents/MacOS/app",
                                               "Contents/Resources/Empty.lproj/Nested/strings.txt",
                                               "Contents/Resources/readme.txt"}));
    EXPECT_EQ(folders, (std::vector<std::string>{"Contents", "Contents/MacOS", "Contents/Resources",
                                                 "Contents/Resources/Empty.lproj",
                                                 "Contents/Resources/Empty.lproj/Nested"}));
    EXPECT_EQ(manifest->files[1].mode, 0755u);
    EXPECT_EQ(manifest->files[3].size,
              test::readFile(bundle / "Contents/Resources/readme.txt").size());
}

TEST_F(BundleSignature, AnyChangeAfterSigningIsRejected) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> change;
        SignatureStatus expected;
    };
    const auto readme = [](const fs::path& app) {
        return app / "Contents/Resources/readme.txt";
    };
    const Case cases[] = {
        {"a byte changed, same size",
         [&](const fs::path& app) {
             test::writeFile(readme(app), "A small app made by a tesT.\n");
         },
         SignatureStatus::resourceModified},
        {"a file grown",
         [&](const fs::path& app) {
             test::writeFile(readme(app), test::readFile(readme(app)) + "more");
         },
         SignatureStatus::resourceModified},
        {"a file added",
         [](const fs::path& app) { test::writeFile(app / "Contents/Resources/extra.txt", ""); },
         SignatureStatus::resourceAdded},
        {"a file added at the top",
         [](const fs::path& app) { test::writeFile(app / "extra", "x"); },
         SignatureStatus::resourceAdded},
        {"a file removed", [&](const fs::path& app) { fs::remove(readme(app)); },
         SignatureStatus::resourceMissing},
        {"a folder removed",
         [](const fs::path& app) { fs::remove_all(app / "Contents/Resources/Empty.lproj"); },
         SignatureStatus::resourceMissing},
        {"an empty folder added",
         [](const fs::path& app) { fs::create_directory(app / "Contents/Plugins"); },
         SignatureStatus::resourceAdded},
        {"a file's mode changed",
         [&](const fs::path& app) { fs::permissions(readme(app), fs::perms(0600)); },
         SignatureStatus::resourceModified},
        {"the executable's bit taken away",
         [](const fs::path& app) { fs::permissions(app / "Contents/MacOS/app", fs::perms(0644)); },
         SignatureStatus::resourceModified},
        {"a folder's mode changed",
         [](const fs::path& app) { fs::permissions(app / "Contents/Resources", fs::perms(0700)); },
         SignatureStatus::resourceModified},
        {"a file replaced by a folder",
         [&](const fs::path& app) {
             fs::remove(readme(app));
             fs::create_directory(readme(app));
         },
         SignatureStatus::resourceModified},
        {"a symbolic link added",
         [](const fs::path& app) {
             fs::create_symlink("readme.txt", app / "Contents/Resources/link.txt");
         },
         SignatureStatus::forbiddenEntry},
        {"a file replaced by a link to the same bytes",
         [&](const fs::path& app) {
             fs::rename(readme(app), app / "readme.txt");
             fs::create_symlink("../../readme.txt", readme(app));
         },
         SignatureStatus::forbiddenEntry},
        {"a FIFO added",
         [](const fs::path& app) {
             ASSERT_EQ(::mkfifo((app / "Contents/Resources/fifo").c_str(), 0644), 0);
         },
         SignatureStatus::forbiddenEntry},
        {"a link inside the signature folder",
         [](const fs::path& app) {
             fs::create_symlink("/etc/passwd", app / "Contents/_CodeSignature/extra");
         },
         SignatureStatus::forbiddenEntry},
        {"a file added to the signature folder",
         [](const fs::path& app) {
             test::writeFile(app / signatureFolder / "CodeRequirements", "");
         },
         SignatureStatus::resourceAdded},
        {"a set-user-ID program added to the signature folder",
         [](const fs::path& app) {
             test::writeFile(app / signatureFolder / "tool", "#!/bin/sh\n");
             fs::permissions(app / signatureFolder / "tool", fs::perms(04755));
         },
         SignatureStatus::resourceAdded},
        {"a folder added to the signature folder",
         [](const fs::path& app) { fs::create_directory(app / signatureFolder / "More"); },
         SignatureStatus::resourceAdded},
        {"the bundle's folder made private",
         [](const fs::path& app) { fs::permissions(app, fs::perms(0700)); },
         SignatureStatus::resourceModified},
        {"the signature folder opened to everyone",
         [](const fs::path& app) { fs::permissions(app / signatureFolder, fs::perms(0777)); },
         SignatureStatus::resourceModified},
        {"the manifest made executable",
         [](const fs::path& app) { fs::permissions(app / manifestPath, fs::perms(0755)); },
         SignatureStatus::resourceModified},
        {"the manifest edited",
         [](const fs::path& app) {
             std::string manifest = test::readFile(app / manifestPath);
             manifest.insert(manifest.find("readme.txt"), "x");
             test::writeFile(app / manifestPath, manifest);
         },
         SignatureStatus::invalidSignature},
        {"the signature truncated",
         [](const fs::path& app) {
             const std::string signature = test::readFile(app / signaturePath);
             test::writeFile(app / signaturePath, signature.substr(0, signature.size() - 1));
         },
         SignatureStatus::invalidSignature},
        {"the signature emptied",
         [](const fs::path& app) { test::writeFile(app / signaturePath, ""); },
         SignatureStatus::invalidSignature},
        {"the signature removed", [](const fs::path& app) { fs::remove(app / signaturePath); },
         SignatureStatus::notSigned},
        {"the manifest replaced by a folder",
         [](const fs::path& app) {
             fs::remove(app / manifestPath);
             fs::create_directory(app / manifestPath);
         },
         SignatureStatus::invalidSignatureFile},
        {"the signature folder replaced by a link to a copy",
         [](const fs::path& app) {
             fs::rename(app / signatureFolder, app / "signature");
             fs::create_symlink("../signature", app / signatureFolder);
         },
         SignatureStatus::invalidSignatureFile},
    };
    signBundle(bundle, test::testIdentity().keyPem, test::testIdentity().certificatePem);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path copy = directory / "copy.app";
        fs::copy(bundle, copy, fs::copy_options::recursive);
        c.change(copy);
        const SignatureStatus status =
            codesign::validate(copy, requirementFor("dev.tesmo.launcher"));
        EXPECT_EQ(status, c.expected) << toString(status);
        fs::remove_all(copy);
        fs::remove_all(directory / "readme.txt");
        fs::remove_all(directory / "signature");
    }
}

TEST_F(BundleSignature, OnlyTheRequiredCertificateAndIdentifierPass) {
    const SigningIdentity other = makeSigningIdentity("Someone Else");
    signBundle(bundle, other.keyPem, other.certificatePem);
    EXPECT_EQ(validate(), SignatureStatus::requirementNotMet);
    EXPECT_EQ(
        codesign::validate(bundle, requirementFor("dev.tesmo.launcher", other.certificateHash)),
        SignatureStatus::success);

    test::signBundle(bundle);
    EXPECT_EQ(validate(), SignatureStatus::success);
    EXPECT_EQ(codesign::validate(bundle, requirementFor("dev.tesmo.lettrova")),
              SignatureStatus::requirementNotMet);
}

TEST_F(BundleSignature, UnsignedMissingOrLinkedBundlesAndBadRequestsFail) {
    EXPECT_EQ(validate(), SignatureStatus::notSigned);
    test::signBundle(bundle);
    EXPECT_EQ(codesign::validate(directory / "missing.app", requirementFor("dev.tesmo.launcher")),
              SignatureStatus::bundleUnreadable);
    fs::create_directory_symlink(bundle, directory / "link.app");
    EXPECT_EQ(codesign::validate(directory / "link.app", requirementFor("dev.tesmo.launcher")),
              SignatureStatus::bundleUnreadable);
    EXPECT_EQ(codesign::validate(bundle, "identifier \"dev.tesmo.launcher\""),
              SignatureStatus::invalidRequirement);
    EXPECT_EQ(codesign::validate(bundle, requirementFor("dev.tesmo.launcher"), 1u << 8),
              SignatureStatus::invalidFlags);
    EXPECT_EQ(codesign::validate(bundle, requirementFor("dev.tesmo.launcher"), 0),
              SignatureStatus::success);
}

TEST_F(BundleSignature, AMalformedManifestUnderAValidSignatureFailsWithoutACrash) {
    test::signBundle(bundle);
    const std::string manifests[] = {
        "",
        "{",
        "null",
        R"({"formatVersion": 1, "identifier": "dev.tesmo.launcher", "files": [{}], "folders": []})",
        std::string(100000, '['),
    };
    for (const std::string& manifest : manifests) {
        SCOPED_TRACE(manifest.substr(0, 80));
        test::writeFile(bundle / manifestPath, manifest);
        test::writeFile(bundle / signaturePath, signManifest(manifest, test::testIdentity().keyPem,
                                                             test::testIdentity().certificatePem));
        const SignatureStatus status = validate();
        EXPECT_EQ(status, SignatureStatus::invalidManifest) << toString(status);
    }
}

TEST_F(BundleSignature, ResigningReplacesTheOlderSignature) {
    test::signBundle(bundle);
    test::writeFile(bundle / "Contents/Resources/readme.txt", "changed");
    ASSERT_EQ(validate(), SignatureStatus::resourceModified);
    test::signBundle(bundle);
    EXPECT_EQ(validate(), SignatureStatus::success);
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(bundle / signatureFolder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"CodeResources", "CodeSignature"}));
}

TEST_F(BundleSignature, TheSignerWritesTheModesTheVerifierExpects) {
    // A maker's umask or tools may leave other modes; the signer sets the fixed ones.
    fs::permissions(bundle, fs::perms(0700));
    fs::create_directories(bundle / signatureFolder);
    fs::permissions(bundle / signatureFolder, fs::perms(0700));
    test::signBundle(bundle);
    EXPECT_EQ(test::permissions(bundle), 0755u);
    EXPECT_EQ(test::permissions(bundle / signatureFolder), 0755u);
    EXPECT_EQ(test::permissions(bundle / manifestPath), 0644u);
    EXPECT_EQ(test::permissions(bundle / signaturePath), 0644u);
    EXPECT_EQ(validate(), SignatureStatus::success);
}

TEST_F(BundleSignature, TheSignerRefusesWhatTheVerifierWouldFindInTheSignatureFolder) {
    test::signBundle(bundle);
    test::writeFile(bundle / signatureFolder / "CodeRequirements", "left by another tool");
    ASSERT_EQ(validate(), SignatureStatus::resourceAdded);
    try {
        test::signBundle(bundle);
        ADD_FAILURE() << "signed a bundle whose signature folder holds another file";
    } catch (const LauncherError& error) {
        EXPECT_EQ(error.message(), "The bundle's signature folder holds something other than its "
                                   "signature, which cannot be signed: "
                                   "Contents/_CodeSignature/CodeRequirements");
    }
}

TEST_F(BundleSignature, ManyFilesAreHashedAndOneChangeAmongThemIsFound) {
    // More files than the hashing threads' work list holds at once.
    for (int folder = 0; folder < 8; ++folder) {
        const fs::path path = bundle / "Contents/Resources" / ("set" + std::to_string(folder));
        fs::create_directory(path);
        for (int file = 0; file < 40; ++file) {
            test::writeFile(path / ("file" + std::to_string(file)),
                            std::string(static_cast<std::size_t>(file * 1000 + folder), 'x'));
        }
    }
    test::writeFile(bundle / "Contents/Resources/large", std::string(3 * 1024 * 1024 + 7, 'L'));
    test::signBundle(bundle);
    EXPECT_EQ(validate(), SignatureStatus::success);

    test::writeFile(bundle / "Contents/Resources/set5/file33", std::string(33005, 'y'));
    EXPECT_EQ(validate(), SignatureStatus::resourceModified);
}

TEST_F(BundleSignature, TheSignerRefusesLinksAndSpecialFilesAndWritesNothing) {
    fs::create_symlink("readme.txt", bundle / "Contents/Resources/link.txt");
    try {
        test::signBundle(bundle);
        ADD_FAILURE() << "signed a bundle holding a link";
    } catch (const LauncherError& error) {
        EXPECT_EQ(error.message(), "The bundle holds a symbolic link, which cannot be signed: "
                                   "Contents/Resources/link.txt");
    }
    fs::remove(bundle / "Contents/Resources/link.txt");
    ASSERT_EQ(::mkfifo((bundle / "Contents/fifo").c_str(), 0644), 0);
    EXPECT_THROW(test::signBundle(bundle), LauncherError);
    EXPECT_FALSE(fs::exists(bundle / signatureFolder));
}

TEST_F(BundleSignature, TheSignerNeedsTheBundlesOwnIdentifier) {
    test::writeFile(bundle / "Contents/Info.plist",
                    writePropertyList({{"CFBundleIdentifier", std::uint64_t{7}}}));
    EXPECT_THROW(test::signBundle(bundle), LauncherError);
    EXPECT_FALSE(fs::exists(bundle / signatureFolder));
}

TEST_F(BundleSignature, ARecordedDigestStandsInForReadingOnlyWhileTheFileIsUnchanged) {
    signBundle(bundle, test::testIdentity().keyPem, test::testIdentity().certificatePem);
    const fs::path readme = bundle / "Contents/Resources/readme.txt";
    const auto statusOf = [](const fs::path& path) {
        struct stat status {};
        EXPECT_EQ(::lstat(path.c_str(), &status), 0);
        return status;
    };
    const auto validateWith = [&](const DigestRecord& record) {
        return codesign::validate(bundle, requirementFor("dev.tesmo.launcher"),
                                  checkAllArchitectures | strictValidate, &record);
    };

    // A digest noted for the file as it is now is believed without reading the file: a
    // wrong one is caught against the manifest, the right one passes.
    DigestRecord wrong;
    wrong.note(statusOf(readme), std::string(64, '0'));
    EXPECT_EQ(validateWith(wrong), SignatureStatus::resourceModified);
    DigestRecord right;
    right.note(statusOf(readme), sha256File(readme));
    EXPECT_EQ(validateWith(right), SignatureStatus::success);

    // Rewritten in place with as many bytes: the change time moved, so the file is read
    // again and the change is found.
    std::string text = test::readFile(readme);
    text[0] = text[0] == 'x' ? 'y' : 'x';
    test::writeFile(readme, text);
    EXPECT_EQ(validateWith(right), SignatureStatus::resourceModified);
}

} // namespace tesmo::codesign
