#pragma once

#include <QString>
#include <QStringList>

namespace parlivo {

// The form a history search compares: case folded, without accents (a search
// for "kun" finds "Kůň"), so that a word typed on any keyboard finds what
// the person remembers.
QString searchForm(const QString& text);

// The words of a search, in that form; a search without words matches all.
QStringList searchWords(const QString& query);

// Whether every word occurs somewhere in `searched` (already in search form).
bool matchesAll(const QString& searched, const QStringList& words);

} // namespace parlivo
