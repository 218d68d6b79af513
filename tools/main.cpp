/*
 * Runs the command-line tool: it looks up the first word in a table of commands, hands the
 * remaining words to that command's function and turns the outcome into an exit status. The same
 * table feeds the help text, so what is listed and what can be called stay together. Commands
 * report trouble by throwing, and the handlers in run are where usage errors part from refusals.
 * Help that was asked for goes to standard output with status 0, while help shown because of a
 * mistake goes to standard error with status 2.
 */
#include "commands.h"

#include "catalog/app_id.h"
#include "platform/failure_description.h"

#include <exception>
#include <iostream>
#include <string>
#include <vector>

namespace tesmo::tool {

namespace {

// Keep this table sorted by name; --help prints it as it stands.
const Command table[] = {
    {"app-verify", "app-verify BUNDLE --release RELEASE.json [--certificate HEX]",
     "check an app bundle against a catalog release and its code signature, as the installer "
     "does",
     appVerifyCommand},
    {"catalog-keygen", "catalog-keygen --out KEY.pem",
     "make a new Ed25519 catalog signing key (PKCS#8 PEM, mode 0600) and print its public key",
     catalogKeygenCommand},
    {"catalog-payload",
     "catalog-payload --revision N --expires-in-days D --out PAYLOAD.json ENTRY.json...",
     "assemble a catalog payload from release entries, refusing what the launcher would refuse",
     catalogPayloadCommand},
    {"catalog-sign", "catalog-sign --key KEY.pem PAYLOAD.json --out CATALOG.json",
     "sign the exact bytes of a catalog payload and write the catalog document",
     catalogSignCommand},
    {"catalog-verify",
     "catalog-verify CATALOG.json [--key BASE64]... [--now SECONDS] [--minimum N]",
     "verify a catalog document as the program does (signed under any given key, or under a key "
     "built in) and list its releases",
     catalogVerifyCommand},
    {"codesign", "codesign --key KEY.pem --cert CERT.pem BUNDLE",
     "sign an app bundle under its own CFBundleIdentifier, replacing an older signature",
     codesignCommand},
    {"codesign-keygen", "codesign-keygen --key-out KEY.pem --cert-out CERT.pem [--subject NAME]",
     "make a code-signing key and self-signed certificate; print its SHA-1", codesignKeygenCommand},
    {"delta", "delta OLD.app NEW.app -o FILE",
     "make the delta that turns the old build of a bundle into the new one, verified by applying "
     "it to the old build; prints its size and sha256",
     deltaCommand},
    {"fetch",
     "fetch URL --out FILE --limit N [--ca-file PEM] [--connect-to HOST:PORT:ADDR:PORT] "
     "[--resume --sha256 HEX [--partial-folder DIR]]",
     "download one file as the launcher does (status 200, no redirect, at most N bytes) and "
     "print its size and SHA-256; with --resume, continue what an earlier fetch of the file of "
     "exactly N bytes and this digest left, as the launcher continues a release",
     fetchCommand},
    {"install",
     "install ARCHIVE (--release RELEASE.json | --catalog CATALOG.json [--key BASE64]...) "
     "--root DIR [--certificate HEX]",
     "prepare a release archive as the launcher does and install its app into DIR, with the "
     "same refusals, downgrade rule and rollback; the release is the given one, or the one of "
     "the archive in a catalog that verifies (under any given key, or under a key built in)",
     installCommand},
    {"package", "package BUNDLE_DIR --out ARCHIVE.zip",
     "write a deterministic release archive of a bundle folder; prints its sha256 and bytes",
     packageCommand},
    {"publish",
     "publish SITE --catalog-key KEY.pem --expires-in-days N [--codesign-key K --codesign-cert C] "
     "[--notes APP=FILE]... [--minimum-os N] [--arch A[,B]] [--deltas N] [--allow-untrusted] "
     "[BUNDLE...]",
     "sign (with a code-signing key) a copy of each bundle, package and describe it, keep the "
     "site's other releases, make a delta to each from the last N builds that the site holds "
     "(default 2, 0 for none; each verified by applying it, kept when clearly smaller than the "
     "archive), and write the archives and deltas into SITE/apps/releases/ and then the next "
     "signed catalog into SITE/apps/updates/catalog.json (without a bundle, sign the site's "
     "releases again); refuses a certificate or catalog key that this build does not trust "
     "(--allow-untrusted only warns, for a site of another build) and a build not higher than "
     "the site's; one publish to a SITE at a time; nothing in SITE or the bundles changes when "
     "anything is refused",
     publishCommand},
    {"recover", "recover --root DIR [--certificate HEX]",
     "finish or undo what an installation into DIR left when it was cut short, printing one "
     "line per action",
     recoverCommand},
    {"release-entry",
     "release-entry ARCHIVE --app APP --url URL --minimum-os N --arch A[,B] [--notes-file F] "
     "[--certificate HEX]",
     "check a release archive as the launcher does and print its catalog release object",
     releaseEntryCommand},
    {"trust", "trust", "print the release host, catalog keys and certificate built in",
     trustCommand},
    {"url-check", "url-check URL",
     "print accepted when a release archive may be fetched from URL, else refused",
     urlCheckCommand},
    {"zip-check", "zip-check ARCHIVE --root NAME [--extract-to DIR]",
     "validate a release archive as the launcher does and optionally extract it into DIR",
     zipCheckCommand},
};

// The stream is the caller's choice, because the same text serves as an answer and as part of an
// error.
void printHelp(std::ostream& out) {
    out << "usage: tesmo-release COMMAND [ARGUMENTS]\n\n"
           "The maker's tool for publishing apps to tesmo Apps.\n\ncommands:\n";
    // A new row in the table appears here and becomes callable in run with no other change.
    for (const Command& command : table) {
        out << "  " << command.usage << "\n      " << command.summary << '\n';
    }
    out << "\napps (APP) and the bundle each is published from:\n";
    for (const AppID app : AppID::allCases) {
        const std::string raw = app.rawValue();
        // Pads the raw value to 16 columns: a name of 5 characters gets 11 spaces. One of 16 or
        // more still gets a single space, which also keeps the unsigned subtraction from wrapping
        // around.
        out << "  " << raw << std::string(raw.size() < 16 ? 16 - raw.size() : 1, ' ') << '"'
            << app.fileName() << "\" with CFBundleIdentifier " << app.bundle() << '\n';
    }
    out << "\nExit status: 0 success, 1 refused (the reason on standard error), 2 usage error.\n";
}

// Returns the exit status instead of ending the process, so that local objects are destroyed on
// the way out.
int run(int argc, char** argv) {
    // Skips argv[0], the program's own name, so the first word is the command.
    std::vector<std::string> words(argv + 1, argv + argc);
    // Has to come before the calls of front() below, which are undefined on an empty vector.
    if (words.empty()) {
        printHelp(std::cerr);
        return 2;
    }
    if (words.front() == "--help" || words.front() == "-h" || words.front() == "help") {
        printHelp(std::cout);
        return 0;
    }
    for (const Command& command : table) {
        // Names must match whole and in the same case: "codesign" does not pick "codesign-keygen",
        // and "Fetch" finds nothing.
        if (command.name != words.front()) {
            continue;
        }
        // Drops the command's name, so that its function sees only its own options and
        // positionals. Each path from here on returns, so the message after the loop still finds
        // the unknown name at the front.
        words.erase(words.begin());
        // Help for one command is given only when the flag stands alone, as in "fetch --help";
        // next to other words it is left to the command's own parsing.
        if (words.size() == 1 && (words.front() == "--help" || words.front() == "-h")) {
            std::cout << "usage: tesmo-release " << command.usage << "\n  " << command.summary
                      << '\n';
            return 0;
        }
        // The words are moved away here, so nothing below in this block may read them; the
        // messages take the name from command instead.
        Arguments arguments(std::move(words));
        try {
            // The command's own status passes through unchanged, so a check can answer 1 without
            // throwing.
            return command.run(arguments);
        } catch (const UsageError& error) {
            // This handler stands ahead of the one for std::exception so that misuse exits 2 and
            // shows the usage line, rather than being reported as a refusal with status 1.
            std::cerr << "tesmo-release " << command.name << ": " << error.what()
                      << "\nusage: tesmo-release " << command.usage << '\n';
            return 2;
        } catch (const std::exception& error) {
            // The sentence alone on the first line; what lies behind it on the lines after.
            std::cerr << failureReport(describeFailure(error));
            return 1;
        }
    }
    // Reached only when no row matched. The message comes before the long help text, so the first
    // line of output names the mistake.
    std::cerr << "tesmo-release: unknown command: " << words.front() << '\n';
    printHelp(std::cerr);
    return 2;
}

} // namespace

} // namespace tesmo::tool

// What run returns becomes the process's exit status, by which a script can tell a refusal from a
// wrong call.
int main(int argc, char** argv) {
    return tesmo::tool::run(argc, argv);
}
