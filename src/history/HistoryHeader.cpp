#include "history/HistoryHeader.h"

#include "translation/LanguageName.h"
#include "translation/OutcomeCard.h"

namespace parlivo {

std::string historyHeader(const HistoryEntry& entry)
{
    return translationHeader(
        entry.sourceCode.empty() ? entry.sourceName : languageName(entry.sourceCode), entry.targetCode);
}

} // namespace parlivo
