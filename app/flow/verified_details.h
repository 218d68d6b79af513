#pragma once

#include "catalog/catalog.h"
#include "flow/job.h"
#include "installer/installer.h"
#include "view/card.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

namespace tesmo {

// Whether the installed copy's code signature verifies now against the maker's certificate.
enum class InstalledSignature { checking, verified, rejected };

// The tooltip of a card's version line: what the window has verified and what it rests on.
// The catalog's revision and expiry, the release's version, build, size and SHA-256, the
// release host, and the state of the installed copy's signature.
QString verifiedDetails(const std::optional<Catalog>& catalog,
                        const std::optional<Release>& release,
                        const std::optional<Installed>& installed, InstalledSignature signature,
                        const std::string& host);

// Keeps the version line's tooltip of every card. Each show() reads the installed copy and,
// once checks have begun, starts at most one check of its code signature, on a background
// thread of the mailbox; while one runs for a card, no other starts. The answer updates the
// tooltip on the main thread. Visible texts and frames are never touched.
class VerifiedDetails {
public:
    // Told on the main thread what is known of an app's installed copy: none installed, or
    // the answer of its signature check, whenever one arrives for the copy that is there.
    using Known = std::function<void(AppID app, const std::optional<Installed>& installed,
                                     InstalledSignature signature)>;

    VerifiedDetails(Mailbox& mailbox, std::string host, std::string certificate);

    void setKnown(Known known) { m_known = std::move(known); }

    // Sets card's tooltip from catalog and the installed copy, and checks that copy's
    // signature unless a check for it runs already.
    void show(Card* card, const std::optional<Catalog>& catalog,
              const std::optional<Installed>& installed);
    // From now on installed copies are checked: those shown so far, and each one shown later.
    // Until then the tooltips say the check is pending; a preview never begins them.
    void beginChecks();

private:
    struct Entry {
        std::optional<Catalog> catalog;
        std::optional<Installed> installed;
        InstalledSignature signature = InstalledSignature::checking;
        // Counts the changes of the installed copy, so that an answer about an earlier one
        // is not shown for it.
        int generation = 0;
        std::unique_ptr<Job> check;
    };
    void check(Card* card, Entry& entry);
    void apply(Card* card, const Entry& entry) const;
    void finish(Card* card, int generation, bool verified);

    Mailbox& m_mailbox;
    std::string m_host;
    std::string m_certificate;
    std::unordered_map<AppID, Entry> m_entries;
    std::unordered_map<AppID, Card*> m_cards;
    bool m_checking = false;
    Known m_known;
};

} // namespace tesmo
