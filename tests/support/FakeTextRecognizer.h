#pragma once

#include "platform/api/TextRecognizer.h"

#include <deque>
#include <vector>

namespace parlivo::test {

// Reads nothing: answers each reading with the next of `answers` (Failed when
// none is left), within the call, and keeps what it was asked. The real one
// answers on a thread of its own; callers hop to the main queue either way.
class FakeTextRecognizer final : public TextRecognizer {
public:
    struct Asked {
        ScreenImage image;
        std::vector<std::string> languages;
    };

    void recognize(ScreenImage image, std::vector<std::string> languages, Completion completion) override
    {
        asked.push_back({std::move(image), std::move(languages)});
        Result result;
        if (!answers.empty()) {
            result = std::move(answers.front());
            answers.pop_front();
        }
        completion(std::move(result));
    }

    std::deque<Result> answers;
    std::vector<Asked> asked;
};

} // namespace parlivo::test
