/*
 * Checks that bytes are strict UTF-8 and brings such text into NFC through ICU. The two functions
 * share no state, and composed does not check its input itself, so bytes of unknown origin belong
 * through isUTF8 first.
 */
#include "platform/archive_text.h"

#include <stdexcept>
#include <unicode/bytestream.h>
#include <unicode/normalizer2.h>
#include <unicode/stringpiece.h>

namespace tesmo {

bool isUTF8(std::string_view bytes) {
    const auto* s = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t size = bytes.size();
    std::size_t i = 0;
    while (i < size) {
        const unsigned lead = s[i];
        if (lead < 0x80) {
            ++i;
            continue;
        }
        std::size_t length = 0;
        unsigned low = 0x80, high = 0xBF; // the allowed range of the second byte
        // Leads 0xC0 and 0xC1 are left out because they could only encode values below 0x80, which
        // one byte already holds.
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0) {
                // A smaller second byte would be an overlong form of a value below U+0800.
                low = 0xA0;
            } else if (lead == 0xED) {
                // ED A0 would begin the surrogates at U+D800.
                high = 0x9F;
            }
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0) {
                // Below 0x90 the value would fit in three bytes.
                low = 0x90;
            } else if (lead == 0xF4) {
                // F4 90 would already be U+110000.
                high = 0x8F;
            }
        } else {
            return false;
        }
        // The length test comes first, so s[i + 1] is not read past the end of a cut-off sequence.
        if (size - i < length || s[i + 1] < low || s[i + 1] > high) {
            return false;
        }
        for (std::size_t j = 2; j < length; ++j) {
            if (s[i + j] < 0x80 || s[i + j] > 0xBF) {
                return false;
            }
        }
        i += length;
    }
    return true;
}

std::string composed(std::string_view text) {
    // Plain ASCII is its own composition; most names are.
    bool ascii = true;
    for (const char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            ascii = false;
            break;
        }
    }
    if (ascii) {
        return std::string(text);
    }
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    std::string result;
    if (U_SUCCESS(status)) {
        icu::StringByteSink<std::string> sink(&result, static_cast<int32_t>(text.size()));
        nfc->normalizeUTF8(0, icu::StringPiece(text.data(), static_cast<int32_t>(text.size())),
                           sink, nullptr, status);
    }
    // Catches both a failed lookup of the normalizer and a failed normalization, as both report
    // through status.
    if (U_FAILURE(status)) {
        throw std::runtime_error(std::string("Unicode normalization failed: ") +
                                 u_errorName(status));
    }
    return result;
}

} // namespace tesmo
