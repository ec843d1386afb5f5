#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace parlivo {

// A picture of part of the screen in device pixels, one 32-bit value a pixel
// as 0xAARRGGBB in the machine's byte order (QImage's RGB32 layout).
struct ScreenImage {
    int width = 0;
    int height = 0;
    int bytesPerLine = 0;
    std::vector<std::uint8_t> pixels;
    double devicePixelRatio = 1.0; // device pixels per logical pixel on that output
};

// Reads the text in a picture of the screen (OCR).
class TextRecognizer {
public:
    // How long one reading may take from the call, the wait for earlier ones included.
    static constexpr std::chrono::seconds timeLimit{5};

    enum class Status {
        Read, // `text` holds what was read
        NoText, // nothing readable in the picture
        NoLanguageData, // not even English can be read: `missingPackages` says what to install
        TimedOut, // cut at timeLimit
        Failed, // the engine could not start or the picture is unusable
    };

    struct Result {
        Status status = Status::Failed;
        std::string text; // UTF-8, one paragraph a line
        // The Debian packages of the languages asked for whose data is not
        // installed ("tesseract-ocr-deu"); the text was read without them.
        std::vector<std::string> missingPackages;
    };
    using Completion = std::function<void(Result)>;

    virtual ~TextRecognizer() = default;

    // Reads `image` in `languages` (lower-case ISO 639 codes, "de", "zh-hant";
    // English is always added) on a thread of the recognizer's own, one
    // reading after another. `completion` runs once, on that thread, within
    // timeLimit (and the moment a reading in progress takes to stop). Any thread.
    virtual void recognize(ScreenImage image, std::vector<std::string> languages, Completion completion) = 0;
};

} // namespace parlivo
