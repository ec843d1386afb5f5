#include "card/OriginalText.h"

#include <unicode/brkiter.h>
#include <unicode/unistr.h>

#include <memory>

namespace parlivo {

namespace {

constexpr int keptCharacters = 400;

} // namespace

std::string shortenedOriginal(const std::string& original)
{
    const auto text = icu::UnicodeString::fromUTF8(original);
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> characters(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status))
        return original;
    characters->setText(text);
    int end = characters->first();
    for (int counted = 0; counted < keptCharacters; ++counted) {
        end = characters->next();
        if (end == icu::BreakIterator::DONE)
            return original;
    }
    if (characters->next() == icu::BreakIterator::DONE)
        return original;
    std::string shortened;
    text.tempSubString(0, end).toUTF8String(shortened);
    return shortened + "…";
}

} // namespace parlivo
