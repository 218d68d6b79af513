#include "catalog/catalog.h"
#include "catalog/release_trust.h"
#include "file_tree.h"
#include "installer/installer.h"
#include "process.h"
#include "temporary_directory.h"

#include <arpa/inet.h>
#include <chrono>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <regex>
#include <sys/socket.h>
#include <unistd.h>

namespace tesmo {

namespace {

// The shell blocks of the maker's guide that a maker runs in their own folder, in order: each
// is a fenced sh block right after a "maker-steps" marker. The blocks that build with cmake
// are left unmarked; this test's own build stands in for them.
std::vector<std::string> makerSteps() {
    const std::string readme =
        test::readFile(std::filesystem::path(TESMO_SOURCE_DIR) / "docs/making-a-site.md");
    const std::regex block("<!-- maker-steps -->\n```sh\n([^`]*)```\n");
    std::vector<std::string> steps;
    for (auto it = std::sregex_iterator(readme.begin(), readme.end(), block);
         it != std::sregex_iterator(); ++it) {
        steps.push_back((*it)[1].str());
    }
    return steps;
}

// Every placeholder in text replaced by its stand-in.
std::string replaced(std::string text, const std::string& placeholder, const std::string& standIn) {
    for (std::size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + standIn.size())) {
        text.replace(at, placeholder.size(), standIn);
    }
    return text;
}

// A port of 127.0.0.1 that nothing listens on now, for the guide's local release host.
std::string freePort() {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    EXPECT_EQ(::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    EXPECT_EQ(::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length), 0);
    ::close(socket);
    return std::to_string(ntohs(address.sin_port));
}

} // namespace

TEST(MakerGuide, StepsRunAsWrittenEndInAVerifiedCatalogAndASiteTree) {
    const std::vector<std::string> steps = makerSteps();
    // Keys, bundles, notes, publishing, a later release and the single commands.
    ASSERT_GE(steps.size(), 5u);
    // The local release host that the steps start ends with the script, also when a step
    // fails.
    std::string script = "set -euo pipefail\ntrap 'kill $(jobs -p) 2>/dev/null || true' EXIT\n";
    for (const std::string& step : steps) {
        EXPECT_EQ(step.find("cmake"), std::string::npos) << step;
        script += step;
    }
    // This build's release host stands in for the guide's, a free port for its port, and
    // this build, which trusts the maker's new identity only when told to, for theirs.
    const std::string host = ReleaseTrust::builtIn().host;
    script = replaced(script, "apps.example.org", host);
    script = replaced(script, ":8443", ":" + freePort());
    script = replaced(script, "tesmo-release publish site",
                      "tesmo-release publish site --allow-untrusted");

    // A throwaway home: the steps make their folder and a new identity there.
    const test::TemporaryDirectory home;
    const std::string tools = std::filesystem::path(TESMO_RELEASE_TOOL).parent_path().string();
    const test::ProcessResult result =
        test::runProcess({"env", "HOME=" + home.path().string(), "PATH=" + tools + ":/usr/bin:/bin",
                          "bash", "-c", script});
    ASSERT_EQ(result.exitCode, 0) << result.out << result.err;

    const std::filesystem::path maker = home / "tesmo-maker";
    const std::filesystem::path site = maker / "site";
    std::vector<std::string> names;
    for (const auto& [name, item] : test::readTree(site)) {
        names.push_back(name + (item.type == 'd' ? "/" : ""));
    }
    EXPECT_EQ(names, (std::vector<std::string>{".tesmo-publish-lock", "apps/", "apps/releases/",
                                               "apps/releases/dovrelmail-1.1-110.zip",
                                               "apps/releases/dovrelmail-1.2-120.zip",
                                               "apps/releases/lettrova-rell-2.4-240.zip",
                                               "apps/updates/", "apps/updates/catalog.json"}));

    // Published twice and renewed once; the later release of one app kept the other's.
    const std::string publicKey = test::readFile(maker / "catalog-public-key").substr(0, 44);
    const auto now = std::chrono::system_clock::now();
    const Catalog catalog =
        Catalog::verify(test::readFile(site / "apps/updates/catalog.json"), publicKey, now, 3);
    EXPECT_EQ(catalog.revision, 3);
    ASSERT_EQ(catalog.releases.size(), 2u);
    EXPECT_EQ(catalog.releases[0].app, AppID::dovrelMail);
    EXPECT_EQ(catalog.releases[0].version, "1.2");
    EXPECT_EQ(catalog.releases[0].build, 120);
    EXPECT_EQ(catalog.releases[0].notes, "Faster search.\nA week view in the calendar.\n");
    EXPECT_EQ(catalog.releases[1].app, AppID::lettrova);
    EXPECT_EQ(catalog.releases[1].build, 240);
    EXPECT_EQ(catalog.releases[1].notes, "Two new themes.\n");
    for (const Release& release : catalog.releases) {
        SCOPED_TRACE(release.url);
        const std::string prefix = "https://" + host + "/";
        ASSERT_TRUE(release.url.starts_with(prefix));
        const std::filesystem::path archive = site / release.url.substr(prefix.size());
        EXPECT_EQ(Installer::digest(archive), release.sha256);
        EXPECT_EQ(static_cast<std::int64_t>(std::filesystem::file_size(archive)), release.bytes);
    }

    // The single commands for scripts end in a catalog of their own, whose archive is the
    // one they packaged.
    const Catalog scripted =
        Catalog::verify(test::readFile(maker / "scripted/catalog.json"), publicKey, now, 3);
    ASSERT_EQ(scripted.releases.size(), 1u);
    EXPECT_EQ(scripted.releases[0].url,
              "https://" + host + "/apps/releases/lettrova-rell-2.4-240.zip");
    EXPECT_EQ(scripted.releases[0].sha256,
              Installer::digest(maker / "scripted/lettrova-rell-2.4-240.zip"));

    // Tried before uploading: fetched from the local host and installed into a scratch root,
    // where the program runs.
    const std::filesystem::path installed = maker / "try/Applications/Dovrel Mail.app";
    EXPECT_EQ(test::readFile(maker / "try/dovrelmail.zip"),
              test::readFile(site / "apps/releases/dovrelmail-1.2-120.zip"));
    EXPECT_TRUE(std::filesystem::is_regular_file(installed / "Contents/MacOS/DovrelMail"));
    EXPECT_NE(result.out.find("expires: "), std::string::npos);
    EXPECT_NE(result.out.find(" UTC)\n"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("installed dovrelmail \"1.2\" build 120 at try/Applications/"),
              std::string::npos)
        << result.out;
    EXPECT_NE(result.out.find("\nDovrel Mail\n"), std::string::npos) << result.out;
}

} // namespace tesmo
