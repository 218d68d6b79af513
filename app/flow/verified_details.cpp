/*
 * Builds the tooltip of a card's version line and keeps it current as signature checks answer.
 * show() stores what it is given in the app's entry and redraws the tooltip from that entry. Once
 * beginChecks() has run, check() also starts a job, whose delivery returns through the mailbox to
 * finish(), which records the verdict and redraws. The job's thread works from values captured at
 * its start and leaves the entries alone.
 */
#include "flow/verified_details.h"

#include "flow/card_state.h"
#include "view/figures.h"
#include "view/utf8_text.h"

#include <QCoreApplication>
#include <QDateTime>

namespace tesmo {

namespace {

QString signatureLine(InstalledSignature signature) {
    switch (signature) {
    case InstalledSignature::checking:
        return QCoreApplication::translate("VerifiedDetails",
                                           "Installed copy: checking its code signature\u2026");
    case InstalledSignature::verified:
        return QCoreApplication::translate(
            "VerifiedDetails",
            "Installed copy: its code signature verifies now against the maker's certificate.");
    case InstalledSignature::rejected:
        return QCoreApplication::translate(
            "VerifiedDetails", "Installed copy: its code signature does not verify against the "
                               "maker's certificate.");
    }
    // With no default above, a compiler warning can point out an enumerator added later; only a
    // value outside the enum gets here.
    return {};
}

} // namespace

QString verifiedDetails(const std::optional<Catalog>& catalog,
                        const std::optional<Release>& release,
                        const std::optional<Installed>& installed, InstalledSignature signature,
                        const std::string& host) {
    QStringList lines;
    if (catalog) {
        //: %1 is the catalog's revision number, %2 the date and time it expires.
        lines << QCoreApplication::translate("VerifiedDetails",
                                             "Signed catalog revision %1, valid until %2.")
                     .arg(QString::number(catalog->revision),
                          dateTimeText(QDateTime::fromSecsSinceEpoch(catalog->expires, Qt::UTC)));
    } else {
        lines << QCoreApplication::translate("VerifiedDetails", "No verified catalog is cached.");
    }
    // One arg() call substitutes all three values in a single pass, so a version text containing
    // %2 would stay as it is instead of taking the build number.
    if (release) {
        //: %1 is a version, %2 a build number, %3 the number of bytes of its archive.
        lines << QCoreApplication::translate("VerifiedDetails", "Release %1, build %2, %3 bytes.",
                                             nullptr, pluralCount(release->bytes))
                     .arg(utf8Text(release->version), QString::number(release->build),
                          numberText(release->bytes));
        lines << QCoreApplication::translate("VerifiedDetails", "SHA-256 %1")
                     .arg(utf8Text(release->sha256).toLower());
        //: %1 is the release host, a web address.
        lines << QCoreApplication::translate("VerifiedDetails", "From %1").arg(utf8Text(host));
    } else if (catalog) {
        // Said only when there is a catalog; without one, the line above already explains the
        // missing release.
        lines << QCoreApplication::translate("VerifiedDetails",
                                             "The catalog lists no release of this app.");
    }
    lines << (installed ? signatureLine(signature)
                        : QCoreApplication::translate("VerifiedDetails", "Not installed."));
    return lines.join(QLatin1Char('\n'));
}

VerifiedDetails::VerifiedDetails(Mailbox& mailbox, std::string host, std::string certificate)
    : m_mailbox(mailbox), m_host(std::move(host)), m_certificate(std::move(certificate)) {}

void VerifiedDetails::show(Card* card, const std::optional<Catalog>& catalog,
                           const std::optional<Installed>& installed) {
    Entry& entry = m_entries[card->app()];
    entry.catalog = catalog;
    // Compared before the new copy is stored below. A changed copy loses the old verdict and gets
    // a new generation, which makes the answer of a check still running stale. Showing the same
    // copy again keeps its verdict on display while it is checked anew.
    if (entry.installed != installed) {
        entry.signature = InstalledSignature::checking;
        ++entry.generation;
    }
    entry.installed = installed;
    m_cards[card->app()] = card;
    if (m_checking) {
        check(card, entry);
    }
    apply(card, entry);
    // An absent copy is reported here because check() starts nothing for it, so no finish() would
    // report it.
    if (!installed && m_known) {
        m_known(card->app(), installed, entry.signature);
    }
}

InstalledSignature VerifiedDetails::signature(AppID app,
                                              const std::optional<Installed>& installed) const {
    const auto entry = m_entries.find(app);
    // A verdict holds only for the copy it was reached for: a caller that has read a different
    // copy gets checking until show() and a check catch up.
    if (entry == m_entries.end() || entry->second.installed != installed) {
        return InstalledSignature::checking;
    }
    return entry->second.signature;
}

void VerifiedDetails::beginChecks() {
    m_checking = true;
    // show() fills both maps together, so each card here already has its entry.
    for (auto& [app, card] : m_cards) {
        Entry& entry = m_entries[app];
        check(card, entry);
        apply(card, entry);
    }
}

void VerifiedDetails::check(Card* card, Entry& entry) {
    // A job in entry.check means one is running. A copy that changes meanwhile is not lost:
    // finish() sees the newer generation and starts the next check.
    if (!entry.installed || entry.check) {
        return;
    }
    // The signature is read from disk: another program may have changed the copy since.
    entry.check = Job::start(m_mailbox,
                             [this, card, app = card->app(), bundle = entry.installed->url,
                              certificate = m_certificate,
                              generation = entry.generation](std::stop_token) -> Job::Delivery {
                                 bool verified = false;
                                 try {
                                     checkSignature(bundle, app, certificate);
                                     // Reached only when checkSignature returns normally; a
                                     // std::exception, whatever its cause, ends as rejected.
                                     verified = true;
                                 } catch (const std::exception&) {
                                     verified = false;
                                 }
                                 // Runs later on the thread of the mailbox's receiver, through
                                 // plain pointers: this object and the card must still exist then.
                                 return [this, card, generation, verified] {
                                     finish(card, generation, verified);
                                 };
                             });
}

void VerifiedDetails::apply(Card* card, const Entry& entry) const {
    card->version()->setToolTip(verifiedDetails(entry.catalog,
                                                releaseFor(entry.catalog, card->app()),
                                                entry.installed, entry.signature, m_host));
}

void VerifiedDetails::finish(Card* card, int generation, bool verified) {
    Entry& entry = m_entries[card->app()];
    // Must come before the check() below, which would take the finished job for a running one and
    // return.
    entry.check.reset();
    // Example: copy A is shown as generation 1 and its check starts. An update brings copy B,
    // generation 2, while that check runs. Its answer arrives with 1, which differs from 2, so it
    // is dropped and B's check starts with 2. Had the app been removed instead, check() would
    // start nothing.
    if (entry.generation != generation) {
        // An answer about a copy that has been replaced since says nothing about this one:
        // this one is checked now.
        check(card, entry);
        apply(card, entry);
        return;
    }
    entry.signature = verified ? InstalledSignature::verified : InstalledSignature::rejected;
    apply(card, entry);
    if (m_known) {
        m_known(card->app(), entry.installed, entry.signature);
    }
}

} // namespace tesmo
