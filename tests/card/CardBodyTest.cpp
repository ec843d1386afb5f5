#include "card/CardBody.h"

#include <gtest/gtest.h>

using parlivo::cardBody;
using parlivo::longestUnbrokenRun;
using parlivo::shownBodyLength;

namespace {

QString repeated(const QString& piece, qsizetype length)
{
    QString text;
    while (text.size() < length)
        text += piece;
    return text.left(length);
}

const QString ellipsis = QStringLiteral("…");
const QString czechFlag = QString::fromUtf8("\U0001F1E8\U0001F1FF"); // four UTF-16 units, one character

} // namespace

TEST(CardBody, AVeryLongBodyShowsItsBeginningCutBetweenCharacters)
{
    struct Case {
        const char* name;
        QString translation;
        QString shown;
    };
    const QString words = repeated(QStringLiteral("lorem ipsum "), shownBodyLength);
    // A flag across the cut: it goes whole or not at all.
    const QString flagAcross = QString(shownBodyLength - 2, 'a') + czechFlag + "tail";
    const Case cases[] = {
        {"short", QStringLiteral("Good morning"), QStringLiteral("Good morning")},
        {"empty", QString(), QString()},
        {"exactly the length shown", words, words},
        {"one unit more", words + "x", words + ellipsis},
        {"a megabyte", repeated(QStringLiteral("x"), 1 << 20), QString(shownBodyLength, 'x') + ellipsis},
        {"a flag across the cut", flagAcross, QString(shownBodyLength - 2, 'a') + ellipsis},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(cardBody(c.translation).text, c.shown);
    }
}

TEST(CardBody, ALongRunThatCannotBreakWrapsAnywhereAndProseBetweenWords)
{
    struct Case {
        const char* name;
        QString translation;
        QTextOption::WrapMode mode;
    };
    const Case cases[] = {
        {"prose", repeated(QStringLiteral("Guten Morgen, Welt. "), 10000), QTextOption::WrapAtWordBoundaryOrAnywhere},
        {"a long word", QString(longestUnbrokenRun - 1, 'w') + " end", QTextOption::WrapAtWordBoundaryOrAnywhere},
        {"a run one longer", QString(longestUnbrokenRun, 'w') + " end", QTextOption::WrapAnywhere},
        {"prose, then a hash", repeated(QStringLiteral("word "), 500) + QString(5000, 'f'), QTextOption::WrapAnywhere},
        {"a megabyte without a space", QString(1 << 20, 'x'), QTextOption::WrapAnywhere},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(cardBody(c.translation).wrapMode, c.mode);
    }
}
