#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace parlivo {

// A glossary's entries: the source term and its target term, in file order.
using GlossaryTerms = std::vector<std::pair<std::string, std::string>>;

// DeepL's two entry formats: "source<tab>target" a line, or CSV
// "source,target" with an optional ",source_lang,target_lang", fields quoted
// as CSV quotes them.
enum class EntriesFormat { Tsv, Csv };

// CSV for a file named *.csv, whatever its letter case; TSV otherwise.
EntriesFormat entriesFormatOfFile(std::string_view fileName);

// The most a glossary file may hold: DeepL's limit for a whole glossary.
constexpr std::size_t maxGlossaryFileBytes = std::size_t{10} * 1024 * 1024;

struct GlossaryFile {
    GlossaryTerms entries;
    // Each one "Line 3: …" in the user's language, in line order; the file is
    // usable only when there are none.
    std::vector<std::string> errors;
};

// Reads a glossary file as DeepL would take it for the pair `source` →
// `target` (language codes, compared by their language parts): blank lines
// are skipped; every term is non-empty UTF-8 of at most 1024 bytes, with no
// white space at either end and no control character or line break; no
// source term comes twice; a CSV line's languages, when it names them, are
// the pair's.
GlossaryFile readGlossaryFile(
    std::string_view text, EntriesFormat format, const std::string& source, const std::string& target);

// The entries as DeepL's TSV, the form they are sent in.
std::string glossaryTsv(const GlossaryTerms& entries);

} // namespace parlivo
