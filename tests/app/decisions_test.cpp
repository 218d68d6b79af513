// The window's pure decisions: what a card shows, the provenance cut and the automatic
// check rule.
#include "flow/card_state.h"
#include "flow/check_rule.h"
#include "platform/characters.h"
#include "session/display.h"
#include "terminal/command_line.h"

#include <QTest>

#include <chrono>

using namespace std::chrono_literals;

namespace tesmo {

namespace {

// Passes plain values to the functions that decide what a card shows, when a check is due, how the
// command line is read and which display platform is used, and compares their answers. Clock
// times, environment values and display probes are handed in as arguments, so the test functions
// share no state and can run in any order. Most of them loop over a table whose name column is
// printed when a case fails. release() and installed() build the card inputs, and the expected
// card texts depend on their fixed versions, sizes and single delta.
Release release(AppID app, std::int64_t build, std::string notes = "Notes") {
    Release result;
    result.app = app;
    result.version = "2.0";
    result.build = build;
    result.source = "github-abc";
    result.notes = std::move(notes);
    // Cards show this as "310 MB", counting a megabyte as 1,000,000 bytes. Changing the number
    // means changing the expected texts as well.
    result.bytes = 310'000'000;
    // Build 6 is offered a delta; any other build downloads the archive.
    result.deltas = {{6, "https://example.invalid/d.zip", std::string(64, 'a'), 4'200'000}};
    return result;
}

Installed installed(std::int64_t build, std::string source = "local", std::string version = "1.0") {
    return Installed{"/home/user/Applications/Lettrova Rell.app", std::move(version), build,
                     std::move(source)};
}

} // namespace

class DecisionsTest : public QObject {
    Q_OBJECT

private slots:
    // The builds are compared first. An installed build below the release gets Update, even when
    // its signature is rejected. An equal or greater one is up to date, unless its signature is
    // rejected, which turns the action into Reinstall. A running job disables the action but
    // leaves its title.
    void cardsFollowTheInstalledBuildAndTheRelease() {
        struct Case {
            const char* name;
            std::optional<Installed> installed;
            std::optional<Release> release;
            JobPresence job;
            // The app whose install is running. Empty while a job runs means that the job belongs
            // to no card, as in the row where a running job disables Install.
            std::optional<AppID> active;
            bool openEnabled;
            // Empty means that no new texts are given, so the card keeps those it already shows.
            std::optional<CardTexts> texts;
            // Placed last with a default, so only the rows about a rejected or unfinished
            // signature check need to name it.
            InstalledSignature signature = InstalledSignature::verified;
        };
        // These strings are compared in full, so a change of wording in the cards has to be made
        // here too.
        const std::string damaged = "This copy is damaged: it does not verify. Reinstall "
                                    "replaces it with the verified release and moves it to the "
                                    "Trash.";
        const std::string tooltip = "Download, verify and install Lettrova in ~/Applications. "
                                    "Save prompts are respected.";
        const std::string noRelease = "No verified release is cached. Check for updates.";
        // The delta's 4,200,000 bytes out of the archive's 310,000,000. The notes follow on a new
        // line, and without notes that line break must be missing too.
        const std::string throughDelta = "Update available: 2.0 \u00b7 4.2 MB of 310 MB\nNotes";
        // Build 6 has a delta to release 7 and shows "4.2 MB of 310 MB"; build 5 has none and
        // shows "310 MB". Build 7 equals the release and stays up to date even though its version
        // text is 9.9 against 2.0. The source "0123456789abcdef" has 16 characters and is shown as
        // "0123456789ab".
        const Case cases[] = {
            {"nothing cached or installed", std::nullopt, std::nullopt, JobPresence::none,
             std::nullopt, false,
             CardTexts{"Not installed", noRelease, "Unavailable", false, tooltip}},
            {"installed without a release can still be opened", installed(5, "abc"), std::nullopt,
             JobPresence::none, std::nullopt, true,
             CardTexts{"Installed 1.0 \u00b7 abc", noRelease, "Unavailable", false, tooltip}},
            {"a release that is not installed offers Install", std::nullopt,
             release(AppID::lettrova, 7), JobPresence::none, std::nullopt, false,
             CardTexts{"Not installed", "Notes", "Install", true, tooltip}},
            {"a running job disables Install", std::nullopt, release(AppID::lettrova, 7),
             JobPresence::running, std::nullopt, false,
             CardTexts{"Not installed", "Notes", "Install", false, tooltip}},
            {"an older installed build offers Update and what it downloads", installed(6),
             release(AppID::lettrova, 7), JobPresence::none, std::nullopt, true,
             CardTexts{"Installed 1.0 \u00b7 local", throughDelta, "Update", true, tooltip}},
            {"a build without a delta downloads the archive", installed(5),
             release(AppID::lettrova, 7), JobPresence::none, std::nullopt, true,
             CardTexts{"Installed 1.0 \u00b7 local", "Update available: 2.0 \u00b7 310 MB\nNotes",
                       "Update", true, tooltip}},
            {"an update without notes shows only what it downloads", installed(5),
             release(AppID::lettrova, 7, ""), JobPresence::none, std::nullopt, true,
             CardTexts{"Installed 1.0 \u00b7 local", "Update available: 2.0 \u00b7 310 MB",
                       "Update", true, tooltip}},
            {"an equal build is up to date whatever the version text", installed(7, "local", "9.9"),
             release(AppID::lettrova, 7), JobPresence::none, std::nullopt, true,
             CardTexts{"Installed 9.9 \u00b7 local", "Notes", "Up to date", false, tooltip}},
            {"a greater local build is never downgraded", installed(8), release(AppID::lettrova, 7),
             JobPresence::none, std::nullopt, true,
             CardTexts{"Installed 1.0 \u00b7 local", "Notes", "Up to date", false, tooltip}},
            {"a long source shows its first 12 characters", installed(8, "0123456789abcdef"),
             release(AppID::lettrova, 7, ""), JobPresence::none, std::nullopt, true,
             CardTexts{"Installed 1.0 \u00b7 0123456789ab", "", "Up to date", false, tooltip}},
            {"an empty source keeps the separator", installed(8, ""), std::nullopt,
             JobPresence::none, std::nullopt, true,
             CardTexts{"Installed 1.0 \u00b7 ", noRelease, "Unavailable", false, tooltip}},
            {"another card's install disables Update", installed(6), release(AppID::lettrova, 7),
             JobPresence::running, AppID(AppID::dovrelMail), true,
             CardTexts{"Installed 1.0 \u00b7 local", throughDelta, "Update", false, tooltip}},
            {"the card's own install keeps its texts and closes Open", installed(6),
             release(AppID::lettrova, 7), JobPresence::running, AppID(AppID::lettrova), false,
             std::nullopt},
            {"a greater build that does not verify is damaged, offered the release again",
             installed(999), release(AppID::lettrova, 7), JobPresence::none, std::nullopt, true,
             CardTexts{"Installed 1.0 \u00b7 local", damaged, "Reinstall", true, tooltip},
             InstalledSignature::rejected},
            {"an equal build that does not verify is damaged too", installed(7),
             release(AppID::lettrova, 7), JobPresence::running, std::nullopt, true,
             CardTexts{"Installed 1.0 \u00b7 local", damaged, "Reinstall", false, tooltip},
             InstalledSignature::rejected},
            {"a greater build counts while its signature is being checked", installed(999),
             release(AppID::lettrova, 7), JobPresence::none, std::nullopt, true,
             CardTexts{"Installed 1.0 \u00b7 local", "Notes", "Up to date", false, tooltip},
             InstalledSignature::checking},
            {"an older build that does not verify is offered its update", installed(6),
             release(AppID::lettrova, 7), JobPresence::none, std::nullopt, true,
             CardTexts{"Installed 1.0 \u00b7 local", throughDelta, "Update", true, tooltip},
             InstalledSignature::rejected},
        };
        for (const Case& c : cases) {
            const CardState state =
                cardState(AppID::lettrova, c.installed, c.release, c.signature, c.job, c.active);
            QVERIFY2(state.openEnabled == c.openEnabled, c.name);
            // This has to come before the fields are read: a failed QVERIFY2 leaves the test, so
            // below it state.texts is known to hold a value whenever c.texts does.
            QVERIFY2(state.texts.has_value() == c.texts.has_value(), c.name);
            if (c.texts) {
                // Comparing field by field makes a failure point at the text that differs, which
                // one comparison of the structs would not.
                QVERIFY2(state.texts->version == c.texts->version, c.name);
                QVERIFY2(state.texts->detail == c.texts->detail, c.name);
                QVERIFY2(state.texts->actionTitle == c.texts->actionTitle, c.name);
                QVERIFY2(state.texts->actionEnabled == c.texts->actionEnabled, c.name);
                QVERIFY2(state.texts->actionTooltip == c.texts->actionTooltip, c.name);
            }
        }
    }

    void beforeTheFirstReadingNoActionIsOffered() {
        // Whether Install or Update applies depends on what is installed, not known yet.
        const std::string tooltip = "Download, verify and install Lettrova in ~/Applications. "
                                    "Save prompts are respected.";
        const CardState offered =
            uninspectedCardState(AppID::lettrova, release(AppID::lettrova, 7), std::nullopt);
        QVERIFY(!offered.openEnabled);
        // The parentheses around CardTexts keep the preprocessor from taking the commas inside its
        // braces as separators between macro arguments.
        QVERIFY(offered.texts == (CardTexts{"Reading the installed version\u2026", "Notes",
                                            "Checking\u2026", false, tooltip}));
        // Without a release the title can be "Unavailable" at once: whatever the reading finds,
        // there is nothing to install.
        const CardState none = uninspectedCardState(AppID::lettrova, std::nullopt, std::nullopt);
        QVERIFY(none.texts == (CardTexts{"Reading the installed version\u2026",
                                         "No verified release is cached. Check for updates.",
                                         "Unavailable", false, tooltip}));
        // As in cardState(), the app's own running install yields no texts, so those on the card
        // are left alone.
        QVERIFY(!uninspectedCardState(AppID::lettrova, std::nullopt, AppID(AppID::lettrova)).texts);
    }

    void theFirstReleaseOfAnAppCounts() {
        Catalog catalog;
        // Lettrova appears twice, with build 3 before build 9. The expected "first" shows that
        // position in the catalog decides and not the greater build.
        catalog.releases = {release(AppID::dovrelMail, 1), release(AppID::lettrova, 3, "first"),
                            release(AppID::lettrova, 9, "second")};
        QCOMPARE(releaseFor(catalog, AppID::lettrova)->notes, std::string("first"));
        QVERIFY(!releaseFor(catalog, AppID::launcher));
        // No catalog at all gives the same empty answer as a catalog without the app, so callers
        // need no separate check.
        QVERIFY(!releaseFor(std::nullopt, AppID::lettrova));
    }

    // The limit counts grapheme clusters, neither bytes nor code points. Cutting by either of
    // those could separate an accent from its letter or split a flag in half.
    void theSourceIsCutAtUserPerceivedCharacters() {
        struct Case {
            const char* name;
            std::string text;
            std::string expected;
        };
        // The accented row holds 13 pairs of e and U+0301 and keeps 12 of them, which is 24 code
        // points or 36 bytes. In the flag row four regional indicators make 2 characters, leaving
        // room for the 10 letters a to j. CR LF takes one place, leaving room for 11 letters.
        const Case cases[] = {
            {"ASCII", "0123456789abcdef", "0123456789ab"},
            {"shorter text is whole", "abc", "abc"},
            {"exactly twelve", "0123456789ab", "0123456789ab"},
            {"empty", "", ""},
            // e + combining acute is one character; so is a flag of two regional indicators.
            {"combining marks",
             "e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e"
             "\u0301",
             "e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e"
             "\u0301"},
            {"flags", "\U0001F1E9\U0001F1EA\U0001F1EB\U0001F1F7abcdefghijkl",
             "\U0001F1E9\U0001F1EA\U0001F1EB\U0001F1F7abcdefghij"},
            {"CR LF is one character", "\r\nabcdefghijklmn", "\r\nabcdefghijk"},
        };
        for (const Case& c : cases) {
            QVERIFY2(firstCharacters(c.text, 12) == c.expected, c.name);
        }
        // Ill-formed bytes are not a reason to fail; the cut stays inside the text.
        const std::string broken = "\xff\xfe"
                                   "abcdefghijklmnop";
        // The text has 18 bytes: two ill-formed ones and 16 letters. A result of 12 bytes means
        // that each bad byte used up one place, just as a letter does.
        QCOMPARE(firstCharacters(broken, 12).size(), std::size_t{12});
    }

    // The limit itself counts as due: at 5 h 59 min 59 s the answer is no, at exactly 6 h it is
    // yes. Low-power mode overrides everything, even when no check was ever made.
    void theAutomaticCheckRunsSixHoursAfterTheLastOne() {
        using Clock = std::chrono::system_clock;
        // A fixed moment instead of the real clock keeps the one-second boundary cases exact on
        // every run.
        const Clock::time_point now = Clock::time_point(1'700'000'000s);
        struct Case {
            const char* name;
            std::optional<Clock::time_point> lastCheck;
            PowerMode power;
            bool due;
        };
        // A last check in the future gives a negative age, which is below six hours and so not
        // due. That keeps a clock that was set back from causing a check at each opportunity.
        const Case cases[] = {
            {"never checked", std::nullopt, PowerMode::normal, true},
            {"checked just under six hours ago", now - 6h + 1s, PowerMode::normal, false},
            {"checked exactly six hours ago", now - 6h, PowerMode::normal, true},
            {"checked a day ago", now - 24h, PowerMode::normal, true},
            {"low-power mode, never checked", std::nullopt, PowerMode::lowPower, false},
            {"low-power mode, checked a day ago", now - 24h, PowerMode::lowPower, false},
            {"last check an hour in the future", now + 1h, PowerMode::normal, false},
            {"last check a day in the future", now + 24h, PowerMode::normal, false},
        };
        for (const Case& c : cases) {
            QVERIFY2(checkDue(c.lastCheck, now, c.power) == c.due, c.name);
        }
        // After the clock was turned back, checks resume once it passes the recorded time
        // by six hours.
        const Clock::time_point future = now + 24h;
        // The recorded time lies 24 hours after now, so the next check is due 30 hours after now
        // and not one second sooner.
        QVERIFY(!checkDue(future, future + 6h - 1s, PowerMode::normal));
        QVERIFY(checkDue(future, future + 6h, PowerMode::normal));
    }

    // snapshotPath() looks for the exact flag and returns the argument after it, and ignores the
    // rest. It skips "-v" here, whereas parseCommandLine() refuses the same arguments; the two
    // must not be taken for equal checks.
    void aSnapshotIsTakenOnlyWhenAPathFollowsTheFlag() {
        using Arguments = std::vector<std::string>;
        QCOMPARE(snapshotPath(Arguments{"--snapshot", "out.png"}),
                 std::optional<std::string>("out.png"));
        QCOMPARE(snapshotPath(Arguments{"-v", "--snapshot", "a.png", "--snapshot", "b.png"}),
                 std::optional<std::string>("a.png"));
        // The flag stands last with nothing after it. The earlier "out.png" must not be taken as
        // its path.
        QCOMPARE(snapshotPath(Arguments{"out.png", "--snapshot"}), std::nullopt);
        QCOMPARE(snapshotPath(Arguments{}), std::nullopt);
        QCOMPARE(snapshotPath(Arguments{"--snapshot=out.png"}), std::nullopt);
    }

    // One unknown option or stray argument refuses the entire line, wherever it stands. Among
    // accepted options a snapshot with a path comes first, then help, then version, and with none
    // of them the program simply runs.
    void theCommandLineIsReadAsAWhole() {
        using Kind = Command::Kind;
        struct Case {
            const char* name;
            std::vector<std::string> arguments;
            Kind kind;
            // Holds the expected path for a snapshot and the expected message for the other kinds,
            // where empty means that no problem is reported.
            std::string detail;
        };
        // The argument after --snapshot is consumed as its path before it can be read as an
        // option, so "--help" there is a file name. In the last row the ESC byte and the two-byte
        // U+009B each become one question mark, giving "--?[2J?", so the message cannot send
        // control sequences to the terminal that prints it.
        const Case cases[] = {
            {"nothing", {}, Kind::run, ""},
            {"snapshot", {"--snapshot", "out.png"}, Kind::snapshot, "out.png"},
            {"a path that looks like an option",
             {"--snapshot", "--help"},
             Kind::snapshot,
             "--help"},
            {"the first snapshot counts",
             {"--snapshot", "a.png", "--snapshot", "b.png"},
             Kind::snapshot,
             "a.png"},
            {"a snapshot without a path", {"--snapshot"}, Kind::run, ""},
            {"a snapshot wins over help",
             {"--help", "--snapshot", "a.png"},
             Kind::snapshot,
             "a.png"},
            {"help", {"--help"}, Kind::help, ""},
            {"short help", {"-h"}, Kind::help, ""},
            {"help wins over version", {"--version", "--help"}, Kind::help, ""},
            {"version", {"--version"}, Kind::version, ""},
            {"unknown option",
             {"--verbose"},
             Kind::refused,
             "tesmo-apps: unknown option '--verbose'"},
            {"unknown option next to help",
             {"--help", "-x"},
             Kind::refused,
             "tesmo-apps: unknown option '-x'"},
            {"an option glued to its path",
             {"--snapshot=out.png"},
             Kind::refused,
             "tesmo-apps: unknown option '--snapshot=out.png'"},
            {"unknown option before a snapshot",
             {"-v", "--snapshot", "a.png"},
             Kind::refused,
             "tesmo-apps: unknown option '-v'"},
            {"an argument",
             {"out.png"},
             Kind::refused,
             "tesmo-apps: unexpected argument 'out.png'"},
            {"a lone dash", {"-"}, Kind::refused, "tesmo-apps: unexpected argument '-'"},
            {"escapes in an option",
             {"--\x1b[2J\xc2\x9b"},
             Kind::refused,
             "tesmo-apps: unknown option '--?[2J?'"},
        };
        for (const Case& c : cases) {
            const Command command = parseCommandLine(c.arguments);
            QVERIFY2(command.kind == c.kind, c.name);
            // Run, help and version also go through problem, which checks that an accepted command
            // line leaves it empty.
            const std::string& detail =
                c.kind == Kind::snapshot ? command.snapshot : command.problem;
            QVERIFY2(detail == c.detail, c.name);
        }
        QVERIFY(usageText().starts_with("Usage: tesmo-apps [--snapshot PATH]\n"));
        // The help has to begin with the same usage text, so the two cannot drift apart unnoticed.
        QVERIFY(helpText("example.org").starts_with(usageText()));
    }

    // --install, --update and --remove each need the raw value of an app as their next argument.
    // --check modifies an action instead of being one: alone it means a list after a check, and
    // together with --update it keeps the update and sets the flag.
    void terminalCommandsAreReadWithTheirAppOrRefused() {
        using Action = TerminalRequest::Action;
        struct Case {
            const char* name;
            std::vector<std::string> arguments;
            Command::Kind kind;
            // Action, check and app are compared only for terminal commands. In the help, snapshot
            // and refused rows they merely fill the columns.
            Action action;
            bool check;
            std::optional<AppID> app;
            // Compared in every row, so an accepted command must also leave its message empty.
            std::string problem;
        };
        // Order matters for --snapshot: in "--snapshot --list" the second word is the path, while
        // "--list --snapshot a.png" mixes a command with a snapshot and is refused. The launcher
        // has an AppID but is missing from the apps offered, so naming it gives the same refusal
        // as an unknown name. In the escape row both control bytes turn into question marks:
        // "?]0;x?".
        const Case cases[] = {
            {"list", {"--list"}, Command::Kind::terminal, Action::list, false, std::nullopt, ""},
            {"check alone lists",
             {"--check"},
             Command::Kind::terminal,
             Action::list,
             true,
             std::nullopt,
             ""},
            {"check before an update",
             {"--check", "--update", "dovrelmail"},
             Command::Kind::terminal,
             Action::update,
             true,
             AppID::dovrelMail,
             ""},
            {"install by raw value",
             {"--install", "lettrova-rell"},
             Command::Kind::terminal,
             Action::install,
             false,
             AppID::lettrova,
             ""},
            {"remove",
             {"--remove", "dovrelmail"},
             Command::Kind::terminal,
             Action::remove,
             false,
             AppID::dovrelMail,
             ""},
            {"update all",
             {"--update-all"},
             Command::Kind::terminal,
             Action::updateAll,
             false,
             std::nullopt,
             ""},
            {"background",
             {"--background"},
             Command::Kind::terminal,
             Action::background,
             false,
             std::nullopt,
             ""},
            {"help wins",
             {"--list", "--help"},
             Command::Kind::help,
             Action::list,
             false,
             std::nullopt,
             ""},
            {"a snapshot path that looks like a command",
             {"--snapshot", "--list"},
             Command::Kind::snapshot,
             Action::list,
             false,
             std::nullopt,
             ""},
            {"an app is needed",
             {"--install"},
             Command::Kind::refused,
             Action::list,
             false,
             std::nullopt,
             "tesmo-apps: --install needs an app: dovrelmail, lettrova-rell"},
            {"the title is not the raw value",
             {"--update", "Dovrel Mail"},
             Command::Kind::refused,
             Action::list,
             false,
             std::nullopt,
             "tesmo-apps: unknown app 'Dovrel Mail'; apps: dovrelmail, lettrova-rell"},
            {"an id with terminal escapes is shown printable",
             {"--install", "\x1b]0;x\x07"},
             Command::Kind::refused,
             Action::list,
             false,
             std::nullopt,
             "tesmo-apps: unknown app '?]0;x?'; apps: dovrelmail, lettrova-rell"},
            {"the launcher never replaces itself",
             {"--update", "launcher"},
             Command::Kind::refused,
             Action::list,
             false,
             std::nullopt,
             "tesmo-apps: unknown app 'launcher'; apps: dovrelmail, lettrova-rell"},
            {"two actions",
             {"--list", "--update-all"},
             Command::Kind::refused,
             Action::list,
             false,
             std::nullopt,
             "tesmo-apps: --list and --update-all cannot be combined"},
            {"a command and a snapshot",
             {"--list", "--snapshot", "a.png"},
             Command::Kind::refused,
             Action::list,
             false,
             std::nullopt,
             "tesmo-apps: unknown option '--snapshot' with a command"},
            {"a stray argument",
             {"--update-all", "dovrelmail"},
             Command::Kind::refused,
             Action::list,
             false,
             std::nullopt,
             "tesmo-apps: unexpected argument 'dovrelmail'"},
            {"the background run checks by itself",
             {"--background", "--check"},
             Command::Kind::refused,
             Action::list,
             false,
             std::nullopt,
             "tesmo-apps: --background checks by itself; it takes no --check"},
        };
        for (const Case& c : cases) {
            const Command command = parseCommandLine(c.arguments);
            QVERIFY2(command.kind == c.kind, c.name);
            QVERIFY2(command.problem == c.problem, c.name);
            if (c.kind == Command::Kind::terminal) {
                // These fields are read only after the kind has been confirmed as terminal, since
                // the other rows make no promise about them.
                QVERIFY2(command.terminal.action == c.action, c.name);
                QVERIFY2(command.terminal.check == c.check, c.name);
                QVERIFY2(command.terminal.app == c.app, c.name);
            }
        }
    }

    // Each platform in the wanted list is kept only if the display it needs answers, and the order
    // of the list is preserved. If none is left the result is empty, so the caller can report that
    // before Qt tries to start without a display.
    void thePlatformIsOneWhoseDisplayAnswers() {
        using Value = std::optional<std::string>;
        // Stands for a variable that is not set. The second row shows that variables set to empty
        // text must lead to the same result.
        const Value unset;
        // ":0" and "wayland-0" answer; ":1" and "wayland-1" are named but nobody serves them.
        const DisplayProbes probes{
            .x11 = [](const std::string& display) { return display == ":0"; },
            .wayland =
                [](const std::string& display) {
                    return display == "wayland-0";
                }};
        struct Case {
            const char* name;
            // The rows fill this in the order of requested platform, X11 display and Wayland
            // display.
            DisplayEnvironment environment;
            Value platform;
        };
        // With no platform requested the list is Wayland, then X11: ":0" and "wayland-0" give
        // "wayland;xcb", and replacing the latter with "wayland-1" leaves "xcb". A requested
        // platform is not swapped for another, so "xcb" with only a Wayland display gives nothing.
        // "offscreen" and "vnc" need no display and pass unchanged, options included.
        const Case cases[] = {
            {"nothing set", {unset, unset, unset}, unset},
            {"empty values", {Value(""), Value(""), Value("")}, unset},
            {"X11", {unset, Value(":0"), unset}, Value("xcb")},
            {"Wayland", {unset, unset, Value("wayland-0")}, Value("wayland")},
            {"Wayland first, X11 behind it",
             {unset, Value(":0"), Value("wayland-0")},
             Value("wayland;xcb")},
            {"a Wayland display that does not answer",
             {unset, Value(":0"), Value("wayland-1")},
             Value("xcb")},
            {"neither answers", {unset, Value(":1"), Value("wayland-1")}, unset},
            {"offscreen needs none", {Value("offscreen"), unset, unset}, Value("offscreen")},
            {"a platform with options",
             {Value("vnc:size=800x600"), unset, unset},
             Value("vnc:size=800x600")},
            {"xcb without DISPLAY", {Value("xcb"), unset, Value("wayland-0")}, unset},
            {"wayland without its display", {Value("wayland"), Value(":0"), unset}, unset},
            {"wayland-egl",
             {Value("wayland-egl"), unset, Value("wayland-0")},
             Value("wayland-egl")},
            {"a list keeps what answers",
             {Value("wayland;xcb"), Value(":0"), Value("wayland-1")},
             Value("xcb")},
            {"a list in its own order",
             {Value("xcb;wayland"), Value(":0"), Value("wayland-0")},
             Value("xcb;wayland")},
            {"a list with nothing to reach", {Value("wayland;xcb"), unset, unset}, unset},
        };
        for (const Case& c : cases) {
            QVERIFY2(choosePlatform(c.environment, probes) == c.platform, c.name);
        }
    }
};

} // namespace tesmo

// The guiless main creates a QCoreApplication, so these tests need no display. A test added here
// must therefore not create widgets.
QTEST_GUILESS_MAIN(tesmo::DecisionsTest)
#include "decisions_test.moc"
