// The translation sources read as lrelease reads them: every translation
// keeps its source's placeholders, the finished languages leave nothing
// untranslated, and each catalogue is built into the program.
#include <QFile>
#include <QRegularExpression>
#include <QTranslator>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

struct Message {
    QString context;
    QString source;
    QString translation;
    bool unfinished = false;
};

std::vector<Message> messagesOf(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    std::vector<Message> messages;
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            messages.push_back({context, {}, {}, false});
        } else if (xml.name() == QLatin1String("source")) {
            messages.back().source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            messages.back().unfinished = xml.attributes().value(QLatin1String("type")) == QLatin1String("unfinished");
            messages.back().translation = xml.readElementText();
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return messages;
}

// The %1, %2, … of a text, in order of their numbers.
std::vector<QString> placeholders(const QString& text)
{
    static const QRegularExpression placeholder(QStringLiteral("%[1-9][0-9]?"));
    std::vector<QString> found;
    for (const auto& match : placeholder.globalMatch(text))
        found.push_back(match.captured());
    std::sort(found.begin(), found.end());
    return found;
}

// Every catalogue the program carries.
constexpr const char* languages[] = {"de", "cs", "fr", "es", "it", "pt_BR", "pl", "nl", "ja", "zh_CN"};

QString sourcePath(const char* language)
{
    return QStringLiteral(PARLIVO_TRANSLATIONS_DIR "/parlivo_%1.ts").arg(QLatin1String(language));
}

} // namespace

TEST(Catalogues, EveryTranslationKeepsItsPlaceholders)
{
    for (const char* language : languages) {
        for (const Message& message : messagesOf(sourcePath(language))) {
            if (message.unfinished || message.translation.isEmpty())
                continue;
            EXPECT_EQ(placeholders(message.translation), placeholders(message.source))
                << language << " " << message.context.toStdString() << ": " << message.source.toStdString();
        }
    }
}

TEST(Catalogues, TheFinishedLanguagesTranslateEveryText)
{
    for (const char* language : languages) {
        const auto messages = messagesOf(sourcePath(language));
        EXPECT_GT(messages.size(), 100u) << language;
        for (const Message& message : messages)
            EXPECT_TRUE(!message.unfinished && !message.translation.isEmpty())
                << language << " " << message.context.toStdString() << ": " << message.source.toStdString();
    }
}

TEST(Catalogues, EachIsBuiltIntoTheProgram)
{
    for (const char* language : languages) {
        QTranslator catalogue;
        EXPECT_TRUE(catalogue.load(QStringLiteral(":/translations/parlivo_%1.qm").arg(QLatin1String(language))))
            << language;
    }
    QTranslator german;
    ASSERT_TRUE(german.load(QStringLiteral(":/translations/parlivo_de.qm")));
    EXPECT_EQ(german.translate("StatusMenu", "Quit"), "Beenden");
}
