#pragma once

#include <QDateTime>
#include <QString>

#include <chrono>
#include <cstddef>
#include <cstdint>

namespace tesmo {

// Dates, sizes and numbers as the reader writes them: in the locale of the chosen language
// once its translation is installed, otherwise in the system's locale. Every figure the
// window, the commands and the notices show is written here.

// A moment in local time, short date and time ("Checked …").
QString dateTimeText(std::chrono::system_clock::time_point when);
QString dateTimeText(const QDateTime& when);

// A number of bytes in decimal units: one decimal below a hundred units ("4.2 MB"), none from
// there on ("310 MB").
QString dataSizeText(std::int64_t bytes);

// A whole number.
QString numberText(std::int64_t value);

// The count that picks the plural form of a text about value things: value itself when it
// fits, otherwise a smaller one that every language's plural rules treat alike (the same
// last six digits, and above a million).
int pluralCount(std::int64_t value);
inline int pluralCount(std::size_t value) {
    return pluralCount(static_cast<std::int64_t>(value));
}

} // namespace tesmo
