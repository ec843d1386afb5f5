#include "platform/core/Cld2Recognizer.h"

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <utility>
#include <vector>

// WORKAROUND: compact_lang_det.h uses FILE without including <cstdio>.
#include <cstdio>

#include <cld2/public/compact_lang_det.h>
#include <cld2/public/encodings.h>
#include <unicode/utf8.h>

namespace parlivo {

namespace {

// CLD2 judges the text in pieces of at most this size. Its per-language byte
// counts overflow somewhere past 16 MB (24 MB of German came back as
// Norwegian), and it takes the length as an int.
constexpr std::size_t pieceBytes = std::size_t{1} << 20;

// CLD2's codes where ICU and the DeepL catalogue expect another tag. Every
// other code CLD2 reports already is one: ISO 639-1 where there is one, else
// ISO 639-2/3 ("chr", "haw"), and "zh-Hant", "sr-ME".
struct Rename {
    std::string_view cld2;
    std::string_view tag;
};
constexpr Rename renames[] = {
    {"iw", "he"}, // withdrawn code of Hebrew
    {"jw", "jv"}, // withdrawn code of Javanese
    {"no", "nb"}, // CLD2's Norwegian is Bokmål; it reports Nynorsk as "nn"
    {"zh", "zh-Hans"}, // CLD2 tells the scripts apart and calls the traditional one "zh-Hant"
};

std::optional<std::string> tagOf(CLD2::Language language)
{
    if (language == CLD2::UNKNOWN_LANGUAGE || language == CLD2::TG_UNKNOWN_LANGUAGE)
        return std::nullopt;
    // The X_ entries are scripts without a language ("xx-Runr") and joke
    // languages (Pig Latin, Klingon, Bork): nothing DeepL could translate from.
    if (std::string_view(CLD2::LanguageName(language)).starts_with("X_"))
        return std::nullopt;
    const std::string_view code = CLD2::LanguageCode(language);
    if (code.empty())
        return std::nullopt;
    for (const Rename& rename : renames) {
        if (rename.cld2 == code)
            return std::string(rename.tag);
    }
    return std::string(code);
}

// What CLD2's UTF-8 check refuses besides malformed bytes, found by trying
// every code point: C0 controls other than tab, LF, FF and CR, DEL, C1
// controls and the noncharacters.
bool refusedByCld2(UChar32 c)
{
    return (c < 0x20 && c != '\t' && c != '\n' && c != '\f' && c != '\r') || (c >= 0x7F && c <= 0x9F)
        || (c >= 0xFDD0 && c <= 0xFDEF) || (c & 0xFFFE) == 0xFFFE;
}

// CLD2 stops at the first refused byte and then leaves its outputs unwritten.
// A space in its place keeps the words on both sides apart.
void copyAcceptable(std::string_view bytes, std::string& out)
{
    out.clear();
    out.reserve(bytes.size());
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    const auto length = static_cast<std::int32_t>(bytes.size());
    for (std::int32_t next = 0; next < length;) {
        const std::int32_t start = next;
        UChar32 c = 0;
        U8_NEXT(data, next, length, c); // c < 0: ill-formed, overlong, a surrogate, cut short
        if (c < 0 || refusedByCld2(c))
            out += ' ';
        else
            out.append(bytes.data() + start, static_cast<std::size_t>(next - start));
    }
}

// The end of the piece that starts at begin, never inside a character.
std::size_t pieceEnd(std::string_view text, std::size_t begin)
{
    if (text.size() - begin <= pieceBytes)
        return text.size();
    const std::size_t end = begin + pieceBytes;
    for (std::size_t back = 0; back < 4; ++back) {
        if (!U8_IS_TRAIL(text[end - back]))
            return end - back;
    }
    return end; // a run of stray continuation bytes: no character to keep whole
}

// CLD2's three largest languages in a piece, with their shares in percent.
struct Judgement {
    CLD2::Language top3[3] = {CLD2::UNKNOWN_LANGUAGE, CLD2::UNKNOWN_LANGUAGE, CLD2::UNKNOWN_LANGUAGE};
    int percent3[3] = {0, 0, 0};
    int textBytes = 0; // the letters judged, without spaces, digits and punctuation
};

Judgement judge(const std::string& piece)
{
    const CLD2::CLDHints noHints = {nullptr, nullptr, CLD2::UNKNOWN_ENCODING, CLD2::UNKNOWN_LANGUAGE};
    Judgement judgement;
    double score3[3] = {0, 0, 0};
    bool reliable = false;
    int validPrefix = 0;
    {
        // CLD2 keeps its working state on the stack, except one global for its
        // debug output that every call resets: helgrind reports a race on it.
        static std::mutex cld2Global;
        const std::lock_guard lock(cld2Global);
        // The summary language it returns is not used: it takes a second
        // language over English whenever that has about a sixth of the text,
        // reading the English as a web page's boilerplate.
        CLD2::ExtDetectLanguageSummaryCheckUTF8(piece.data(), static_cast<int>(piece.size()), true, &noHints,
            CLD2::kCLDFlagBestEffort, judgement.top3, judgement.percent3, score3, nullptr, &judgement.textBytes,
            &reliable, &validPrefix);
    }
    if (validPrefix != static_cast<int>(piece.size()))
        return {}; // not read to the end: the outputs may not be this text's
    return judgement;
}

// Text bytes per language, in the order the languages were first seen.
using Shares = std::vector<std::pair<std::string, std::int64_t>>;

void addShares(const Judgement& judgement, Shares& shares)
{
    for (int i = 0; i < 3; ++i) {
        const std::optional<std::string> tag = tagOf(judgement.top3[i]);
        if (!tag)
            continue;
        const std::int64_t bytes = std::int64_t{judgement.percent3[i]} * judgement.textBytes / 100;
        auto found = std::find_if(shares.begin(), shares.end(), [&](const auto& share) { return share.first == *tag; });
        if (found == shares.end())
            shares.emplace_back(*tag, bytes);
        else
            found->second += bytes;
    }
}

} // namespace

std::optional<std::string> Cld2Recognizer::dominantLanguage(std::string_view utf8Text)
{
    Shares shares;
    std::string piece;
    for (std::size_t begin = 0; begin < utf8Text.size();) {
        const std::size_t end = pieceEnd(utf8Text, begin);
        copyAcceptable(utf8Text.substr(begin, end - begin), piece);
        addShares(judge(piece), shares);
        begin = end;
    }
    if (shares.empty())
        return std::nullopt;
    // The first of equal shares wins, which is CLD2's own first choice.
    auto largest = std::max_element(
        shares.begin(), shares.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    return largest->first;
}

} // namespace parlivo
