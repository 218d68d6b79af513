#include "catalog_fixture.h"
#include "https_server.h"
#include "platform/cancelled.h"
#include "platform/launcher_error.h"
#include "service/catalog_service.h"
#include "temporary_directory.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>

namespace tesmo {

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

const std::string catalogPath = "/apps/updates/catalog.json";
const std::string refusedMessage =
    "This catalog is expired, older than a trusted catalog, or invalid.";

std::int64_t secondsFromNow(std::chrono::seconds offset) {
    return std::chrono::duration_cast<std::chrono::seconds>(
               (std::chrono::system_clock::now() + offset).time_since_epoch())
        .count();
}

class CatalogServiceTest : public ::testing::Test {
protected:
    test::HttpsServer server;
    test::TemporaryDirectory folder;
    test::CatalogSigner signer;
    fs::path root = folder / "support";
    fs::path seed = folder / "seed.json";

    CatalogServiceTest() { fs::create_directory(root); }

    ReleaseTrust trust() const {
        return ReleaseTrust{server.host(), signer.publicKey(), ReleaseTrust::builtIn().certificate};
    }
    CatalogService service(bool withSeed = false) const {
        return CatalogService(root, withSeed ? std::optional(seed) : std::nullopt, trust(),
                              server.transport());
    }

    // A current catalog; notes tell catalogs of the same revision apart.
    std::string document(std::int64_t revision, const std::string& notes = "",
                         std::chrono::seconds expiresIn = 24h * 30) const {
        Release release = test::validRelease(AppID::lettrova, server.host());
        if (!notes.empty()) {
            release.notes = notes;
        }
        return signer.catalog({release}, revision, secondsFromNow(expiresIn));
    }

    static std::string notesOf(const std::optional<Catalog>& catalog) {
        return catalog && !catalog->releases.empty() ? catalog->releases.front().notes : "";
    }

    void store(const std::string& name, const std::string& bytes) const {
        test::writeFile(root / name, bytes);
    }
    std::optional<std::string> stored(const std::string& name) const {
        if (!fs::exists(root / name)) {
            return std::nullopt;
        }
        return test::readFile(root / name);
    }
    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(root)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(CatalogServiceTest, CachedReturnsTheNewestVerifiableOfCacheAndSeed) {
    // Trailing blanks keep a catalog valid JSON while making it as long as needed.
    const auto padded = [](std::string text, std::size_t size) {
        text.resize(size, ' ');
        return text;
    };
    test::CatalogSigner stranger;
    const std::string strangers = stranger.catalog(
        {test::validRelease(AppID::lettrova, server.host())}, 50, secondsFromNow(24h));
    struct Case {
        const char* name;
        std::optional<std::string> cache;
        std::optional<std::string> seed;
        std::string expectedNotes; // empty: absent
    };
    const Case cases[] = {
        {"neither", std::nullopt, std::nullopt, ""},
        {"only the cache", document(3, "cache"), std::nullopt, "cache"},
        {"only the seed", std::nullopt, document(3, "seed"), "seed"},
        {"same revision: the cache wins", document(3, "cache"), document(3, "seed"), "cache"},
        {"higher seed", document(3, "cache"), document(4, "seed"), "seed"},
        {"higher cache", document(5, "cache"), document(4, "seed"), "cache"},
        {"expired cache", document(5, "cache", -1h), document(4, "seed"), "seed"},
        {"both expired", document(5, "cache", -1h), document(4, "seed", -1h), ""},
        {"cache of the largest size", padded(document(5, "cache"), Catalog::maximumSize),
         document(4, "seed"), "cache"},
        {"cache one byte too long", padded(document(5, "cache"), Catalog::maximumSize + 1),
         document(4, "seed"), "seed"},
        {"cache signed by another key", strangers, document(4, "seed"), "seed"},
        {"cache that is not JSON", std::string("{"), document(4, "seed"), "seed"},
        {"cache that is empty", std::string(), std::nullopt, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(root / "catalog.json");
        fs::remove(seed);
        if (c.cache) {
            store("catalog.json", *c.cache);
        }
        if (c.seed) {
            test::writeFile(seed, *c.seed);
        }
        EXPECT_EQ(notesOf(service(true).cached()), c.expectedNotes);
    }
}

TEST_F(CatalogServiceTest, CachedSkipsFoldersAndAnAbsentRoot) {
    fs::create_directory(root / "catalog.json");
    test::writeFile(seed, document(2, "seed"));
    EXPECT_EQ(notesOf(service(true).cached()), "seed");
    EXPECT_EQ(CatalogService(folder / "absent", std::nullopt, trust(), server.transport()).cached(),
              std::nullopt);
}

TEST_F(CatalogServiceTest, ACheckStoresTheBodyByteForByteAndItsRevision) {
    const std::string body = document(7, "fresh");
    server.serve(catalogPath, body);
    const Catalog catalog = service().check({});
    EXPECT_EQ(catalog.revision, 7);
    EXPECT_EQ(catalog.releases.front().notes, "fresh");
    EXPECT_EQ(stored("catalog.json"), body);
    EXPECT_EQ(stored("revision"), "7");
    EXPECT_EQ(test::permissions(root / "catalog.json"), 0600u);
    EXPECT_EQ(test::permissions(root / "revision"), 0600u);
    EXPECT_EQ(entries(), (std::vector<std::string>{"catalog.json", "revision"}));
    EXPECT_EQ(notesOf(service().cached()), "fresh");
}

TEST_F(CatalogServiceTest, TheStoredFloorIsReadStrictly) {
    struct Case {
        std::optional<std::string> text;
        std::int64_t downloaded;
        bool accepted;
    };
    const Case cases[] = {
        {std::nullopt, 0, true},
        {std::nullopt, -1, false},
        {"", 0, true},
        {"12", 11, false},
        {"12", 12, true},
        {"+12", 11, false},
        // Without a cached catalog the trusted revision is 0, which a negative floor
        // cannot lower; a floor read without its sign would refuse 1.
        {"-3", 1, true},
        {"-3", -1, false},
        {"12\n", 1, true},
        {" 12", 1, true},
        {"1 2", 1, true},
        {"+-12", 1, true},
        {"+", 1, true},
        {"0x20", 1, true},
        {"99999999999999999999", 1, true},
        {"9223372036854775807", 9'223'372'036'854'775'806, false},
        // Longer than any revision the program writes: not read, so not a floor.
        {std::string(5000, '0') + "12", 11, true},
        {std::string(62, '0') + "12", 11, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.value_or("(missing)") + " then " + std::to_string(c.downloaded));
        fs::remove(root / "revision");
        if (c.text) {
            store("revision", *c.text);
        }
        const std::string body = document(c.downloaded);
        server.serve(catalogPath, body);
        if (c.accepted) {
            try {
                EXPECT_EQ(service().check({}).revision, c.downloaded);
            } catch (const LauncherError& error) {
                ADD_FAILURE() << error.what();
            }
            EXPECT_EQ(stored("revision"), std::to_string(c.downloaded));
        } else {
            try {
                service().check({});
                ADD_FAILURE() << "an older catalog was accepted";
            } catch (const LauncherError& error) {
                EXPECT_EQ(error.message(), refusedMessage);
            }
            EXPECT_EQ(stored("revision"), c.text);
        }
        fs::remove(root / "catalog.json");
    }
}

TEST_F(CatalogServiceTest, WhatIsNotARegularFileOfThisUserCountsAsAbsentAndIsReplaced) {
    // Each kind is planted under each of the two names. Under "revision" it could raise the
    // floor to 9; under "catalog.json" it could hold a catalog of revision 9. Counted as
    // absent, the other file keeps the floor at 5.
    const fs::path elsewhere = folder / "elsewhere";
    struct Kind {
        const char* name;
        std::function<void(const fs::path& at, const std::string& bytes)> plant;
    };
    std::vector<Kind> kinds = {
        {"a FIFO",
         [](const fs::path& at, const std::string&) {
             ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0);
         }},
        {"a link to an endless device",
         [](const fs::path& at, const std::string&) {
             fs::create_symlink("/dev/zero", at);
         }},
        {"a link to a file",
         [&](const fs::path& at, const std::string& bytes) {
             test::writeFile(elsewhere, bytes);
             fs::create_symlink(elsewhere, at);
         }},
        {"a folder",
         [](const fs::path& at, const std::string& bytes) {
             fs::create_directory(at);
             test::writeFile(at / "inside", bytes);
         }},
        {"a file too large",
         [](const fs::path& at, const std::string& bytes) {
             test::writeFile(at, std::string(Catalog::maximumSize + 1 - bytes.size(), '0') + bytes);
         }},
    };
    if (::geteuid() == 0) {
        kinds.push_back({"another user's file", [](const fs::path& at, const std::string& bytes) {
                             test::writeFile(at, bytes);
                             ASSERT_EQ(::chown(at.c_str(), 65534, 65534), 0);
                         }});
    }
    for (const std::string name : {"revision", "catalog.json"}) {
        for (const Kind& kind : kinds) {
            SCOPED_TRACE(kind.name + (" as " + name));
            fs::remove_all(root);
            fs::remove(elsewhere);
            fs::create_directory(root);
            const bool revision = name == "revision";
            const std::string planted = revision ? "9" : document(9, "planted");
            if (revision) {
                store("catalog.json", document(5, "cache"));
            } else {
                store("revision", "5");
            }
            kind.plant(root / name, planted);

            ::testing::internal::CaptureStderr();
            EXPECT_EQ(notesOf(service().cached()), revision ? "cache" : "");
            server.serve(catalogPath, document(4, "older"));
            EXPECT_THROW(service().check({}), LauncherError);
            const std::string body = document(6, "fresh");
            server.serve(catalogPath, body);
            try {
                EXPECT_EQ(service().check({}).revision, 6);
            } catch (const std::exception& error) {
                ADD_FAILURE() << error.what();
            }
            const std::string log = ::testing::internal::GetCapturedStderr();
            EXPECT_NE(log.find((root / name).string() + " is not a " +
                               (revision ? "revision file" : "cached catalog") + " of this user ("),
                      std::string::npos)
                << log;

            // Written anew as a regular file of ours, never through the link.
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(root / name)));
            EXPECT_EQ(stored(name), revision ? "6" : body);
            EXPECT_EQ(notesOf(service().cached()), "fresh");
            if (fs::exists(elsewhere)) {
                EXPECT_EQ(test::readFile(elsewhere), planted);
            }
        }
    }
}

TEST_F(CatalogServiceTest, AnOlderCatalogIsRefusedAndNothingChanges) {
    // The floor (12) is above the cache (10): the floor decides.
    const std::string cache = document(10, "cache");
    store("catalog.json", cache);
    store("revision", "12");
    server.serve(catalogPath, document(11, "download"));
    try {
        service().check({});
        ADD_FAILURE() << "an older catalog was accepted";
    } catch (const LauncherError& error) {
        EXPECT_EQ(error.message(), refusedMessage);
    }
    EXPECT_EQ(stored("catalog.json"), cache);
    EXPECT_EQ(stored("revision"), "12");
    EXPECT_EQ(entries(), (std::vector<std::string>{"catalog.json", "revision"}));
}

TEST_F(CatalogServiceTest, TheFloorSurvivesTheLossOfEitherFile) {
    server.serve(catalogPath, document(7));
    service().check({});
    server.serve(catalogPath, document(6));

    fs::remove(root / "catalog.json");
    EXPECT_THROW(service().check({}), LauncherError) << "the floor file alone";

    server.serve(catalogPath, document(7));
    service().check({});
    server.serve(catalogPath, document(6));
    fs::remove(root / "revision");
    EXPECT_THROW(service().check({}), LauncherError) << "the cached catalog alone";

    fs::remove(root / "catalog.json");
    test::writeFile(seed, document(7, "seed"));
    EXPECT_THROW(service(true).check({}), LauncherError) << "the seed alone";
    EXPECT_EQ(entries(), std::vector<std::string>{});
}

TEST_F(CatalogServiceTest, ACatalogOfTheTrustedRevisionReplacesTheCache) {
    store("catalog.json", document(5, "old"));
    store("revision", "5");
    const std::string body = document(5, "new");
    server.serve(catalogPath, body);
    EXPECT_EQ(service().check({}).releases.front().notes, "new");
    EXPECT_EQ(stored("catalog.json"), body);
    EXPECT_EQ(stored("revision"), "5");
}

TEST_F(CatalogServiceTest, AFailedCheckChangesNoFileAndLeavesNoDownload) {
    const std::string cache = document(5, "cache");
    test::CatalogSigner stranger;
    test::Reply tooLong;
    tooLong.body = std::string(Catalog::maximumSize + 1, ' ');
    test::Reply missing;
    missing.status = 404;
    struct Case {
        const char* name;
        test::Reply reply;
        std::string message; // empty: not a LauncherError
    };
    test::Reply foreign;
    foreign.body = stranger.catalog({test::validRelease(AppID::lettrova, server.host())}, 9,
                                    secondsFromNow(24h));
    test::Reply notJSON;
    notJSON.body = "not a catalog";
    const Case cases[] = {
        {"status 404", missing,
         "Download failed or exceeded its limit. Try checking for updates again."},
        {"longer than a catalog may be", tooLong,
         "Download failed or exceeded its limit. Try checking for updates again."},
        {"signed by another key", foreign, "Update signature rejected. Installed apps were kept."},
        {"not JSON", notJSON, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store("catalog.json", cache);
        store("revision", "5");
        server.serve(catalogPath, c.reply);
        try {
            service().check({});
            ADD_FAILURE() << "the check succeeded";
        } catch (const LauncherError& error) {
            EXPECT_EQ(error.message(), c.message);
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(c.message, "") << error.what();
        }
        EXPECT_EQ(stored("catalog.json"), cache);
        EXPECT_EQ(stored("revision"), "5");
        EXPECT_EQ(entries(), (std::vector<std::string>{"catalog.json", "revision"}));
    }
}

TEST_F(CatalogServiceTest, ACancelledCheckChangesNoFileAndLeavesNoDownload) {
    const std::string cache = document(5, "cache");
    store("catalog.json", cache);
    store("revision", "5");
    test::Reply held;
    held.body = "{\"payload\":";
    held.framing = test::Reply::Framing::chunked;
    held.holdAfterBody = true;
    server.serve(catalogPath, held);
    std::stop_source stop;
    std::jthread canceller([&] {
        while (server.requests(catalogPath) == 0) {
            std::this_thread::sleep_for(5ms);
        }
        std::this_thread::sleep_for(200ms);
        stop.request_stop();
    });
    EXPECT_THROW(service().check(stop.get_token()), Cancelled);
    EXPECT_EQ(stored("catalog.json"), cache);
    EXPECT_EQ(stored("revision"), "5");
    EXPECT_EQ(entries(), (std::vector<std::string>{"catalog.json", "revision"}));

    std::stop_source early;
    early.request_stop();
    EXPECT_THROW(service().check(early.get_token()), Cancelled);
    EXPECT_EQ(server.requests(catalogPath), 1);
    EXPECT_EQ(entries(), (std::vector<std::string>{"catalog.json", "revision"}));
}

TEST_F(CatalogServiceTest, AMissingSupportFolderIsCreatedPrivateWithItsParents) {
    const fs::path home = folder / "home";
    fs::create_directory(home);
    fs::permissions(home, fs::perms(0755));
    const fs::path support = home / ".local" / "share" / "tesmo Apps";
    server.serve(catalogPath, document(1));
    const mode_t previous = ::umask(022);
    CatalogService(support, std::nullopt, trust(), server.transport()).check({});
    ::umask(previous);
    EXPECT_EQ(test::permissions(home), 0755u) << "an existing folder is used as it is";
    EXPECT_EQ(test::permissions(home / ".local"), 0700u);
    EXPECT_EQ(test::permissions(home / ".local" / "share"), 0700u);
    EXPECT_EQ(test::permissions(support), 0700u);
    EXPECT_TRUE(fs::is_regular_file(support / "catalog.json"));
}

TEST_F(CatalogServiceTest, ASupportFolderThatCannotBeMadeFailsWithTheFileSystemError) {
    test::writeFile(folder / "file", "in the way");
    server.serve(catalogPath, document(1));
    EXPECT_THROW(
        CatalogService(folder / "file" / "support", std::nullopt, trust(), server.transport())
            .check({}),
        fs::filesystem_error);
    EXPECT_EQ(server.requests(catalogPath), 0);
}

} // namespace

} // namespace tesmo
