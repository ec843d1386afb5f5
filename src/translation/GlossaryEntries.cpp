#include "translation/GlossaryEntries.h"

#include "translation/DeepLRequest.h"

#include <QCoreApplication>
#include <QString>

#include <map>

namespace parlivo {

namespace {

constexpr std::size_t maxTermBytes = 1024;

std::string lineError(std::size_t line, const char* source, const QString& first = {}, const QString& second = {})
{
    QString text = QCoreApplication::translate("GlossaryEntries", source);
    if (text.contains(QLatin1String("%3")))
        text = text.arg(line).arg(first, second);
    else if (text.contains(QLatin1String("%2")))
        text = text.arg(line).arg(first);
    else
        text = text.arg(line);
    return text.toStdString();
}

bool isLineBreakOrControl(QChar c)
{
    return c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

// What is wrong with one term, or nothing.
const char* termProblem(const std::string& term)
{
    if (term.empty())
        return QT_TRANSLATE_NOOP("GlossaryEntries", "Line %1: a term is empty.");
    if (term.size() > maxTermBytes)
        return QT_TRANSLATE_NOOP("GlossaryEntries", "Line %1: a term is longer than 1024 bytes.");
    const QString text = QString::fromStdString(term);
    for (QChar c : text) {
        if (isLineBreakOrControl(c))
            return QT_TRANSLATE_NOOP(
                "GlossaryEntries", "Line %1: a term holds a tab, a line break or another control character.");
    }
    if (text.front().isSpace() || text.back().isSpace())
        return QT_TRANSLATE_NOOP("GlossaryEntries", "Line %1: a term begins or ends with a space.");
    return nullptr;
}

// The fields of one CSV line, or nothing when a quote is left open or
// something other than a comma follows a closing quote.
std::optional<std::vector<std::string>> csvFields(std::string_view line)
{
    std::vector<std::string> fields;
    std::size_t at = 0;
    while (true) {
        std::string field;
        if (at < line.size() && line[at] == '"') {
            for (++at;; ++at) {
                if (at >= line.size())
                    return std::nullopt;
                if (line[at] == '"') {
                    if (at + 1 < line.size() && line[at + 1] == '"') {
                        field += '"';
                        ++at;
                        continue;
                    }
                    ++at;
                    break;
                }
                field += line[at];
            }
            if (at < line.size() && line[at] != ',')
                return std::nullopt;
        } else {
            while (at < line.size() && line[at] != ',')
                field += line[at++];
        }
        fields.push_back(std::move(field));
        if (at >= line.size())
            return fields;
        ++at; // the comma
    }
}

} // namespace

EntriesFormat entriesFormatOfFile(std::string_view fileName)
{
    const QString name = QString::fromUtf8(fileName.data(), static_cast<qsizetype>(fileName.size()));
    return name.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive) ? EntriesFormat::Csv : EntriesFormat::Tsv;
}

GlossaryFile readGlossaryFile(
    std::string_view text, EntriesFormat format, const std::string& source, const std::string& target)
{
    GlossaryFile file;
    if (text.size() > maxGlossaryFileBytes) {
        file.errors.push_back(QCoreApplication::translate(
            "GlossaryEntries", "The file is larger than 10 MB, DeepL's limit for a glossary.")
                                  .toStdString());
        return file;
    }
    // A byte order mark is how some editors begin UTF-8.
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    std::map<std::string, std::size_t> lineOfSource;
    std::size_t number = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++number;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        const QString decoded = QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
        if (decoded.toUtf8() != QByteArray(line.data(), static_cast<qsizetype>(line.size()))) {
            file.errors.push_back(
                lineError(number, QT_TRANSLATE_NOOP("GlossaryEntries", "Line %1: this is not UTF-8 text.")));
            continue;
        }
        if (decoded.trimmed().isEmpty())
            continue;
        std::vector<std::string> fields;
        if (format == EntriesFormat::Tsv) {
            const std::size_t tab = line.find('\t');
            if (tab == std::string_view::npos) {
                file.errors.push_back(lineError(
                    number, QT_TRANSLATE_NOOP("GlossaryEntries", "Line %1: there is no tab between the two terms.")));
                continue;
            }
            if (line.find('\t', tab + 1) != std::string_view::npos) {
                file.errors.push_back(lineError(number,
                    QT_TRANSLATE_NOOP(
                        "GlossaryEntries", "Line %1: there is more than one tab; an entry is two terms.")));
                continue;
            }
            fields = {std::string(line.substr(0, tab)), std::string(line.substr(tab + 1))};
        } else {
            auto parsed = csvFields(line);
            if (!parsed) {
                file.errors.push_back(lineError(number,
                    QT_TRANSLATE_NOOP("GlossaryEntries", "Line %1: a quoted term is not closed as CSV closes it.")));
                continue;
            }
            if (parsed->size() != 2 && parsed->size() != 4) {
                //: %2 is how many fields the line has.
                file.errors.push_back(lineError(number,
                    QT_TRANSLATE_NOOP("GlossaryEntries",
                        "Line %1: %2 fields; an entry is two terms, optionally followed by their two languages."),
                    QString::number(parsed->size())));
                continue;
            }
            if (parsed->size() == 4) {
                const std::string pair = deeplSourceCode(source) + "," + deeplSourceCode(target);
                const std::string named = deeplSourceCode((*parsed)[2]) + "," + deeplSourceCode((*parsed)[3]);
                if (named != pair) {
                    //: %2 are the languages the line names, %3 the glossary's, both as "EN,DE".
                    file.errors.push_back(lineError(number,
                        QT_TRANSLATE_NOOP("GlossaryEntries", "Line %1: the languages %2 are not the glossary's %3."),
                        QString::fromStdString(named), QString::fromStdString(pair)));
                    continue;
                }
                parsed->resize(2);
            }
            fields = std::move(*parsed);
        }
        const char* problem = termProblem(fields[0]);
        if (!problem)
            problem = termProblem(fields[1]);
        if (problem) {
            file.errors.push_back(lineError(number, problem));
            continue;
        }
        const auto [earlier, added] = lineOfSource.emplace(fields[0], number);
        if (!added) {
            //: %2 is the source term, %3 the number of the line it first came on.
            file.errors.push_back(
                lineError(number, QT_TRANSLATE_NOOP("GlossaryEntries", "Line %1: “%2” is already on line %3."),
                    QString::fromStdString(fields[0]), QString::number(earlier->second)));
            continue;
        }
        file.entries.emplace_back(std::move(fields[0]), std::move(fields[1]));
    }
    if (file.entries.empty() && file.errors.empty())
        file.errors.push_back(QCoreApplication::translate("GlossaryEntries", "The file has no entries.").toStdString());
    return file;
}

std::string glossaryTsv(const GlossaryTerms& entries)
{
    std::string tsv;
    for (const auto& [from, to] : entries)
        tsv += from + '\t' + to + '\n';
    return tsv;
}

} // namespace parlivo
