#include "history/HistorySearch.h"

namespace parlivo {

QString searchForm(const QString& text)
{
    const QString decomposed = text.toCaseFolded().normalized(QString::NormalizationForm_KD);
    QString folded;
    folded.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.category() != QChar::Mark_NonSpacing)
            folded += c;
    }
    return folded;
}

QStringList searchWords(const QString& query)
{
    return searchForm(query).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

bool matchesAll(const QString& searched, const QStringList& words)
{
    for (const QString& word : words) {
        if (!searched.contains(word))
            return false;
    }
    return true;
}

} // namespace parlivo
