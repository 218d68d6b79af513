#pragma once

#include "platform/localized.h"

#include <map>
#include <string>
#include <utility>

namespace tesmo::test {

// A language of the tests, installed for the life of this object: the English texts it is
// given turn into their translations, every other text is left untranslated (the localizer
// answers with an empty text, as for a language that lacks it).
class TestLocalizer {
public:
    using Translations = std::map<std::pair<std::string, std::string>, std::string>;

    explicit TestLocalizer(Translations translations) {
        setLocalizer([translations = std::move(translations)](
                         const char* context, const char* english, const char*, int) {
            const auto found = translations.find({context, english});
            return found == translations.end() ? std::string() : found->second;
        });
    }
    ~TestLocalizer() { setLocalizer(nullptr); }
    TestLocalizer(const TestLocalizer&) = delete;
    TestLocalizer& operator=(const TestLocalizer&) = delete;
};

} // namespace tesmo::test
