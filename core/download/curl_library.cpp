/*
 * Sets up libcurl's global state and turns a failure into a TransportError.
 */
#include "download/curl_library.h"

#include "download/downloader.h"
#include "platform/localized.h"

#include <string>

namespace tesmo {

void CurlLibrary::start() const {
    // The detail keeps the numeric code beside libcurl's text: CURLE_FAILED_INIT starts it with
    // "libcurl error 2".
    if (const CURLcode code = curl_global_init(CURL_GLOBAL_DEFAULT); code != CURLE_OK) {
        throw TransportError(localized("Download", "The download could not be started."),
                             "libcurl error " + std::to_string(static_cast<int>(code)) + " (" +
                                 curl_easy_strerror(code) + ")");
    }
}

} // namespace tesmo
