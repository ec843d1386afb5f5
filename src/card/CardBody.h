#pragma once

#include <QString>
#include <QTextOption>

namespace parlivo {

// The translation as the card's body shows it. Laying text out costs more
// the longer it is, and far more where no line may break (a hash, an address,
// a script written without spaces): a very long body shows its beginning,
// cut between two user-perceived characters and followed by "…", and a body
// with a long run that cannot break wraps anywhere instead of between words.
// Copy and Replace never read this: they carry the whole translation.
struct CardBody {
    QString text;
    QTextOption::WrapMode wrapMode;
};

// UTF-16 code units the body shows at most, the "…" not counted.
inline constexpr qsizetype shownBodyLength = 8192;

// A body with more UTF-16 code units than this from one line-break
// opportunity to the next (the space after a word counted) wraps anywhere.
inline constexpr qsizetype longestUnbrokenRun = 1000;

CardBody cardBody(const QString& translation);

} // namespace parlivo
