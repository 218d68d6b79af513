#include "catalog/catalog.h"
#include "catalog/release_trust.h"
#include "platform/characters.h"
#include "platform/uri_reference.h"

#include <gtest/gtest.h>

namespace tesmo {

TEST(URIReference, SplitsAnAddressIntoItsComponentsAsWritten) {
    const auto uri = URIReference::parse("https://me:secret@tesmo.dev:0443/apps/%41?q=1#top");
    ASSERT_TRUE(uri);
    EXPECT_EQ(uri->scheme, "https");
    EXPECT_EQ(uri->userInfo, "me:secret");
    EXPECT_EQ(uri->host, "tesmo.dev");
    EXPECT_EQ(uri->port, "0443");
    EXPECT_EQ(uri->path, "/apps/%41");
    EXPECT_EQ(uri->query, "q=1");
    EXPECT_EQ(uri->fragment, "top");

    const auto relative = URIReference::parse("a.zip");
    ASSERT_TRUE(relative);
    EXPECT_FALSE(relative->scheme);
    EXPECT_FALSE(relative->host);
    EXPECT_EQ(relative->path, "a.zip");

    const auto empty = URIReference::parse("https://tesmo.dev?#");
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->path, "");
    EXPECT_EQ(empty->query, "");
    EXPECT_EQ(empty->fragment, "");
}

TEST(URIReference, ParsesOnlyTheRfc3986Grammar) {
    struct Case {
        const char* text;
        bool parses;
    };
    const Case cases[] = {
        {"", true},
        {"/apps/releases/a.zip", true},
        {"//tesmo.dev/a", true},
        {"?q", true},
        {"#f", true},
        {"mailto:someone@tesmo.dev", true},
        {"https://[::1]:8443/a", true},
        {"https://[::ffff:1.2.3.4]/a", true},
        {"https://[v7.a:b]/a", true},
        {"https://h:/a", true},
        {"https://1.2.3.4/a", true},
        {"https://h/a:b@c;d=e!$&'()*+,", true},
        {"https://h/a b", false},
        {"https://h/caf\xc3\xa9", false},
        {"https://h/a\\b", false},
        {"https://h/a<b>", false},
        {"https://h/a{b}", false},
        {"https://h/a|b", false},
        {"https://h/a\"b", false},
        {"https://h/a#b#c", false},
        {"https://h/%4", false},
        {"https://h/%zz", false},
        {"https://h/%", false},
        {":x", false},
        {"1https://h/", false},
        {"ht tp://h/", false},
        {"a:b/c:d", true},
        {"https://[::1/a", false},
        {"https://[zz]/a", false},
        {"https://[::1]x/a", false},
        {"https://h:44a/", false},
        {"https://u@v@h/", false},
        {"https://h\x01/", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(URIReference::parse(c.text).has_value(), c.parses);
    }
}

TEST(SafeReleaseURL, AcceptsOnlyPlainHttpsAddressesBelowTheReleaseAreaOfTheHost) {
    struct Case {
        const char* url;
        bool accepted;
    };
    const Case cases[] = {
        {"https://tesmo.dev/apps/releases/a.zip", true},
        {"https://tesmo.dev:443/apps/releases/a.zip", true},
        {"https://tesmo.dev:0443/apps/releases/a.zip", true},
        {"https://tesmo.dev:/apps/releases/a.zip", true},
        {"https://tesmo.dev/apps/releases/sub/", true},
        {"https://tesmo.dev/apps/releases/./a.zip", true},
        {"https://tesmo.dev/apps/releases/..a.zip", true},
        {"https://tesmo.dev:8443/apps/releases/a.zip", false},
        {"https://tesmo.dev:4430/apps/releases/a.zip", false},
        {"http://tesmo.dev/apps/releases/a.zip", false},
        {"HTTPS://tesmo.dev/apps/releases/a.zip", false},
        {"https://tesmo.dev/apps/releases/a.zip?x=1", false},
        {"https://tesmo.dev/apps/releases/a.zip?", false},
        {"https://tesmo.dev/apps/releases/a.zip#x", false},
        {"https://tesmo.dev/apps/releases/a.zip#", false},
        {"https://user@tesmo.dev/apps/releases/a.zip", false},
        {"https://user:pw@tesmo.dev/apps/releases/a.zip", false},
        {"https://:pw@tesmo.dev/apps/releases/a.zip", false},
        {"https://@tesmo.dev/apps/releases/a.zip", false},
        {"https://tesmo.dev/apps/releases/../a.zip", false},
        {"https://tesmo.dev/apps/releases/a/../../b.zip", false},
        {"https://tesmo.dev/apps/releases/a/..", false},
        {"https://tesmo.dev/apps/release/a.zip", false},
        {"https://tesmo.dev/apps/releases/", false},
        {"https://tesmo.dev/apps/releases", false},
        {"https://tesmo.dev/APPS/releases/a.zip", false},
        {"https://tesmo.dev/apps/releases/a%20b.zip", false},
        {"https://tesmo.dev/apps/releases/%61.zip", false},
        {"https://tesm%6F.dev/apps/releases/a.zip", false},
        {"https://example.org/apps/releases/a.zip", false},
        {"https://TESMO.dev/apps/releases/a.zip", false},
        {"https://tesmo.dev.example.org/apps/releases/a.zip", false},
        {"https://[::1]/apps/releases/a.zip", false},
        {"https:///apps/releases/a.zip", false},
        {"https:/apps/releases/a.zip", false},
        {"//tesmo.dev/apps/releases/a.zip", false},
        {"/apps/releases/a.zip", false},
        {"https://tesmo.dev/apps/releases/a b.zip", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(Catalog::safeReleaseURL(c.url, "tesmo.dev"), c.accepted);
    }
}

TEST(SafeReleaseURL, UsesTheBuiltInReleaseHostUnlessGivenOne) {
    const std::string builtIn = "https://" + ReleaseTrust::builtIn().host + "/apps/releases/a.zip";
    EXPECT_TRUE(Catalog::safeReleaseURL(builtIn));
    EXPECT_FALSE(Catalog::safeReleaseURL("https://127.0.0.1/apps/releases/a.zip"));
    EXPECT_TRUE(Catalog::safeReleaseURL("https://127.0.0.1/apps/releases/a.zip", "127.0.0.1"));
    EXPECT_FALSE(Catalog::safeReleaseURL(builtIn, "127.0.0.1"));
}

TEST(GraphemeCount, CountsUserPerceivedCharacters) {
    struct Case {
        const char* text;
        std::size_t count;
    };
    const Case cases[] = {
        {"", 0},
        {"1.2.0", 5},
        {"e\xcc\x81", 1}, // e + combining acute
        {"\xf0\x9f\x91\xa8\xe2\x80\x8d\xf0\x9f\x91\xa9\xe2\x80\x8d\xf0\x9f\x91\xa7", 1}, // family
        {"\xf0\x9f\x87\xa9\xf0\x9f\x87\xaa", 1}, // a flag: two regional indicators
        {"\r\n", 1},
        {"\xef\xbc\x91", 1},             // full-width digit one
        {"\xe1\x84\x80\xe1\x85\xa1", 1}, // Hangul jamo forming one syllable
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(graphemeCount(c.text, 100), c.count);
    }
}

TEST(GraphemeCount, StopsCountingOnePastTheLimit) {
    const std::string text(10'000, 'a');
    EXPECT_EQ(graphemeCount(text, 4), 5u);
    EXPECT_TRUE(fitsInCharacters(text, 10'000));
    EXPECT_FALSE(fitsInCharacters(text, 9'999));
}

} // namespace tesmo
