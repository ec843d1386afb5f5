#pragma once

#include <optional>
#include <string>
#include <vector>

namespace parlivo {

// Tesseract's name of a language's data ("deu") for a lower-case ISO 639 code
// with an optional script or region ("de", "zh-hant", "pt-br"); nothing for a
// language Tesseract has no data for.
std::optional<std::string> tesseractLanguage(const std::string& code);

// The Debian package that brings a language's data ("tesseract-ocr-chi-sim").
std::string tesseractPackage(const std::string& tesseractName);

// The folder the language data is read from: $TESSDATA_PREFIX when it is set,
// else the first of the folders Debian's releases put it in that holds any.
// Empty when none does.
std::string tessdataFolder();

// What a reading in `codes` (plus English, always) uses: the Tesseract names
// whose data lies in `folder`, joined by "+" as Tesseract takes them, English
// last, and the packages of the ones whose data is missing.
struct TesseractLanguageChoice {
    std::string languages; // empty when no data is there at all
    std::vector<std::string> missingPackages;
};
TesseractLanguageChoice chooseTesseractLanguages(const std::vector<std::string>& codes, const std::string& folder);

} // namespace parlivo
