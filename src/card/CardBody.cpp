#include "card/CardBody.h"

#include <QTextBoundaryFinder>

namespace parlivo {

namespace {

QString beginningOf(const QString& text)
{
    if (text.size() <= shownBodyLength)
        return text;
    // The boundary at the cut depends on the character after it, so the
    // finder sees that one too (two units, if it is a surrogate pair); it never
    // reads the megabytes beyond.
    const QString head = text.left(shownBodyLength + 2);
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, head);
    characters.setPosition(shownBodyLength);
    if (!characters.isAtBoundary())
        characters.toPreviousBoundary();
    return head.left(characters.position()) + QStringLiteral("…");
}

bool hasLongUnbrokenRun(const QString& text)
{
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    qsizetype previous = 0;
    for (qsizetype next = breaks.toNextBoundary(); next != -1; next = breaks.toNextBoundary()) {
        if (next - previous > longestUnbrokenRun)
            return true;
        previous = next;
    }
    return false;
}

} // namespace

CardBody cardBody(const QString& translation)
{
    QString shown = beginningOf(translation);
    const auto mode = hasLongUnbrokenRun(shown) ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere;
    return {std::move(shown), mode};
}

} // namespace parlivo
