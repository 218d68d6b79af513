#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

namespace tesmo {

// Turns a sentence of the program into the user's language: given the area the sentence
// belongs to, its English text, an optional note that tells two equal English texts apart, and
// the count of a plural form (-1 for none), it returns the translation with %n filled in, or the
// English text when it has none.
using Localizer = std::function<std::string(const char* context, const char* english,
                                            const char* disambiguation, int count)>;

// Installs the localizer that localized() asks from now on; an empty one restores English.
// The program installs it once at start-up, before any thread is started, and never again
// while threads run: localized() may then be called from every thread, provided the localizer
// itself may. Each call reads the localizer installed last, so replacing it never races.
void setLocalizer(Localizer localizer);

// The English text, or its translation once a localizer is installed; %n becomes count, as
// the translation tools do in English. Call it with string literals for context and english
// (the translation tools read the source for them): localized("Files", "Cannot read %1: %2.").
std::string localized(const char* context, const char* english,
                      const char* disambiguation = nullptr, int count = -1);

// The pattern with each %1 to %9 replaced by the argument of that number, in one pass, so
// that an argument is never read for placeholders itself. A placeholder without an argument,
// and a percent sign followed by any other number ("%10"), stay as they are.
std::string filled(std::string_view pattern, std::initializer_list<std::string_view> arguments);

} // namespace tesmo
