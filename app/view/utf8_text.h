#pragma once

#include <QString>

#include <string_view>

namespace tesmo {

// The UTF-8 text of the core (titles, sentences, names) as the window shows it.
inline QString utf8Text(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

} // namespace tesmo
