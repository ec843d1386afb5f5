#include "translation/LongTextSplit.h"

#include <QString>
#include <QTextBoundaryFinder>

#include <optional>

namespace parlivo {

namespace {

enum class Level { Paragraph, Line, Sentence, Word, Character };

struct Range {
    std::size_t begin;
    std::size_t end;
};

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

std::size_t escapedBytes(unsigned char c)
{
    switch (c) {
    case '"':
    case '\\':
    case '\b':
    case '\f':
    case '\n':
    case '\r':
    case '\t':
        return 2;
    default:
        return c < 0x20 ? 6 : 1; // \u00XX
    }
}

std::size_t costOf(std::string_view text, Range range)
{
    return jsonStringBytes(text.substr(range.begin, range.end - range.begin));
}

std::size_t codePointBytes(unsigned char lead)
{
    if (lead >= 0xF0)
        return 4;
    if (lead >= 0xE0)
        return 3;
    if (lead >= 0xC0)
        return 2;
    return 1;
}

// The parts of `range` between runs of white space that hold at least
// `lineBreaks` line breaks (any run when it is 0).
std::vector<Range> cutAtBlankRuns(std::string_view text, Range range, int lineBreaks)
{
    std::vector<Range> parts;
    std::size_t partBegin = range.begin;
    std::size_t i = range.begin;
    while (i < range.end) {
        if (!isBlank(text[i])) {
            ++i;
            continue;
        }
        std::size_t runEnd = i;
        int breaks = 0;
        while (runEnd < range.end && isBlank(text[runEnd]))
            breaks += text[runEnd++] == '\n' ? 1 : 0;
        if (breaks >= lineBreaks) {
            if (i > partBegin)
                parts.push_back({partBegin, i});
            partBegin = runEnd;
        }
        i = runEnd;
    }
    if (range.end > partBegin)
        parts.push_back({partBegin, range.end});
    return parts;
}

// Unicode's sentences (UAX #29), without the white space around them.
std::vector<Range> cutAtSentences(std::string_view text, Range range)
{
    const std::string_view part = text.substr(range.begin, range.end - range.begin);
    const QString wide = QString::fromUtf8(part.data(), static_cast<qsizetype>(part.size()));
    QTextBoundaryFinder finder(QTextBoundaryFinder::Sentence, wide);
    std::vector<Range> sentences;
    // UTF-16 positions become byte offsets as the walk passes them.
    qsizetype unit = 0;
    std::size_t byte = range.begin;
    std::size_t sentenceBegin = range.begin;
    for (qsizetype boundary = finder.toNextBoundary(); boundary > 0; boundary = finder.toNextBoundary()) {
        while (unit < boundary && byte < range.end) {
            const std::size_t bytes = codePointBytes(static_cast<unsigned char>(text[byte]));
            byte += bytes;
            unit += bytes == 4 ? 2 : 1;
        }
        std::size_t begin = sentenceBegin;
        std::size_t end = std::min(byte, range.end);
        while (begin < end && isBlank(text[begin]))
            ++begin;
        while (end > begin && isBlank(text[end - 1]))
            --end;
        if (end > begin)
            sentences.push_back({begin, end});
        sentenceBegin = std::min(byte, range.end);
    }
    return sentences;
}

std::vector<Range> cut(std::string_view text, Range range, Level level)
{
    switch (level) {
    case Level::Paragraph:
        return cutAtBlankRuns(text, range, 2);
    case Level::Line:
        return cutAtBlankRuns(text, range, 1);
    case Level::Sentence:
        return cutAtSentences(text, range);
    case Level::Word:
    case Level::Character:
        break;
    }
    return cutAtBlankRuns(text, range, 0);
}

// As many whole characters as fit, then the next ones.
void cutAtCharacters(std::string_view text, Range range, std::size_t budget, std::vector<TextPiece>& pieces)
{
    std::size_t begin = range.begin;
    std::size_t cost = 0;
    for (std::size_t i = range.begin; i < range.end;) {
        const std::size_t bytes = std::min(codePointBytes(static_cast<unsigned char>(text[i])), range.end - i);
        const std::size_t charCost = costOf(text, {i, i + bytes});
        if (cost + charCost > budget && i > begin) {
            pieces.push_back({begin, i - begin});
            begin = i;
            cost = 0;
        }
        cost += charCost;
        i += bytes;
    }
    if (range.end > begin)
        pieces.push_back({begin, range.end - begin});
}

// Parts that fit go together while they fit; a part that does not is cut at the next level.
void split(std::string_view text, Range range, Level level, std::size_t budget, std::vector<TextPiece>& pieces)
{
    if (level == Level::Character) {
        cutAtCharacters(text, range, budget, pieces);
        return;
    }
    std::optional<Range> run;
    std::size_t runCost = 0;
    auto flush = [&] {
        if (run)
            pieces.push_back({run->begin, run->end - run->begin});
        run.reset();
    };
    for (const Range& part : cut(text, range, level)) {
        const std::size_t cost = costOf(text, part);
        if (cost > budget) {
            flush();
            split(text, part, static_cast<Level>(static_cast<int>(level) + 1), budget, pieces);
            continue;
        }
        if (run) {
            const std::size_t joined = runCost + costOf(text, {run->end, part.begin}) + cost;
            if (joined <= budget) {
                run->end = part.end;
                runCost = joined;
                continue;
            }
        }
        flush();
        run = part;
        runCost = cost;
    }
    flush();
}

} // namespace

std::size_t jsonStringBytes(std::string_view text)
{
    std::size_t bytes = 0;
    for (const char c : text)
        bytes += escapedBytes(static_cast<unsigned char>(c));
    return bytes;
}

std::vector<PieceBatch> splitIntoRequests(std::string_view text, const RequestBounds& bounds)
{
    constexpr std::size_t quotes = 2;
    constexpr std::size_t comma = 1;
    const std::size_t budget = bounds.maxBodyBytes - bounds.fixedBodyBytes - quotes;
    std::vector<TextPiece> pieces;
    split(text, {0, text.size()}, Level::Paragraph, budget, pieces);

    std::vector<PieceBatch> batches;
    std::size_t bodyBytes = bounds.fixedBodyBytes;
    for (const TextPiece& piece : pieces) {
        const std::size_t cost = jsonStringBytes(text.substr(piece.offset, piece.length)) + quotes;
        if (batches.empty() || batches.back().size() == bounds.maxTexts
            || bodyBytes + comma + cost > bounds.maxBodyBytes) {
            batches.emplace_back();
            bodyBytes = bounds.fixedBodyBytes - comma;
        }
        batches.back().push_back(piece);
        bodyBytes += comma + cost;
    }
    return batches;
}

} // namespace parlivo
