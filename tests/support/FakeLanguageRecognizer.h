#pragma once

#include "platform/api/LanguageRecognizer.h"

#include <map>
#include <vector>

namespace parlivo::test {

// Answers from a table of texts, with one answer for every other text.
class FakeLanguageRecognizer final : public LanguageRecognizer {
public:
    std::optional<std::string> dominantLanguage(std::string_view utf8Text) override
    {
        texts.emplace_back(utf8Text);
        if (auto found = answers.find(std::string(utf8Text)); found != answers.end())
            return found->second;
        return otherwise;
    }

    std::map<std::string, std::optional<std::string>> answers;
    std::optional<std::string> otherwise;
    std::vector<std::string> texts; // every text asked about, in order
};

} // namespace parlivo::test
