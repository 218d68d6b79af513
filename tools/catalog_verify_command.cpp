#include "commands.h"

#include "catalog/catalog.h"
#include "catalog/release_trust.h"
#include "platform/decimal.h"
#include "platform/read_file.h"

#include <chrono>
#include <ctime>
#include <iostream>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

namespace tesmo::tool {

namespace {

// Seconds since 1970 with an optional fraction, such as 1700000000.9, read exactly to the
// nanosecond so that no rounding moves an instant across a whole second.
std::chrono::system_clock::time_point parseInstant(const std::string& text) {
    const std::size_t dot = text.find('.');
    const std::string whole = text.substr(0, dot);
    const std::string fraction = dot == std::string::npos ? "" : text.substr(dot + 1);
    const bool negative = whole.starts_with('-');
    const std::string digits = negative ? whole.substr(1) : whole;
    const auto isDigits = [](const std::string& part) {
        return !part.empty() && part.find_first_not_of("0123456789") == std::string::npos;
    };
    if (!isDigits(digits) || (dot != std::string::npos && !isDigits(fraction))) {
        throw UsageError("--now takes seconds since 1970, such as 1700000000.9: " + text);
    }
    const std::optional<std::int64_t> parsed = parseDecimal(digits, PlusSign::refused);
    // The clock counts nanoseconds in 64 bits, about 292 years either side of 1970.
    constexpr std::int64_t largest = std::numeric_limits<std::int64_t>::max() / 1'000'000'000 - 1;
    if (!parsed || *parsed > largest) {
        throw UsageError("--now is out of range: " + text);
    }
    const std::int64_t seconds = *parsed;
    std::int64_t nanoseconds = 0;
    for (std::size_t i = 0; i < 9; ++i) {
        nanoseconds = nanoseconds * 10 + (i < fraction.size() ? fraction[i] - '0' : 0);
    }
    std::chrono::nanoseconds sinceEpoch =
        std::chrono::seconds(seconds) + std::chrono::nanoseconds(nanoseconds);
    return std::chrono::system_clock::time_point(
        std::chrono::duration_cast<std::chrono::system_clock::duration>(negative ? -sinceEpoch
                                                                                 : sinceEpoch));
}

} // namespace

std::string utcDate(std::int64_t seconds) {
    // Years of four digits: a date outside them would read as something else.
    constexpr std::int64_t first = -62'167'219'200; // 0000-01-01
    constexpr std::int64_t last = 253'402'300'799;  // 9999-12-31 23:59:59
    const std::time_t time = static_cast<std::time_t>(seconds);
    std::tm parts{};
    char text[32];
    if (seconds < first || seconds > last || ::gmtime_r(&time, &parts) == nullptr ||
        std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S UTC", &parts) == 0) {
        return std::to_string(seconds);
    }
    return text;
}

void printCatalog(std::ostream& out, const Catalog& catalog) {
    out << "revision: " << catalog.revision << '\n'
        << "expires: " << catalog.expires << " (" << utcDate(catalog.expires) << ")\n";
    for (const Release& release : catalog.releases) {
        // Texts are quoted as JSON strings so that no signed text can break the lines.
        out << "release: " << release.app.rawValue() << ' '
            << nlohmann::json(release.version).dump() << " build " << release.build << ' '
            << release.bytes << " bytes " << release.url << '\n';
    }
}

int catalogVerifyCommand(Arguments& arguments) {
    // Each --key adds a trusted key; without any, the build's own keys are trusted.
    std::vector<std::string> keys;
    while (auto key = arguments.option("--key")) {
        keys.push_back(std::move(*key));
    }
    const CatalogKeys trusted =
        keys.empty() ? ReleaseTrust::builtIn().publicKeys : CatalogKeys(std::move(keys));
    const auto nowText = arguments.option("--now");
    const auto minimumText = arguments.option("--minimum");
    const std::string path = arguments.positional("CATALOG.json");
    arguments.finish();
    const auto now = nowText ? parseInstant(*nowText) : std::chrono::system_clock::now();
    const std::int64_t minimum = minimumText ? parseWholeNumber(*minimumText, "--minimum") : 0;

    // One byte past the limit is enough for verify to refuse a longer document.
    const std::string data = readAtMost(path, Catalog::maximumSize + 1);
    const Catalog catalog = Catalog::verify(data, trusted, now, minimum);
    printCatalog(std::cout, catalog);
    return 0;
}

} // namespace tesmo::tool
