#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace parlivo {

// A byte range of the text that goes to DeepL as one `text` entry.
struct TextPiece {
    std::size_t offset = 0;
    std::size_t length = 0;

    bool operator==(const TextPiece&) const = default;
};

// The entries of one request, in the text's order.
using PieceBatch = std::vector<TextPiece>;

// What one request may carry.
struct RequestBounds {
    std::size_t maxBodyBytes; // the whole JSON body
    std::size_t fixedBodyBytes; // the body with an empty "text" array
    std::size_t maxTexts; // entries of the "text" array
};

// The bytes `text` takes inside a JSON string, quotes not counted. `text` is
// valid UTF-8.
std::size_t jsonStringBytes(std::string_view text);

// Cuts a text too long for one request into pieces, at paragraphs (blank
// lines) first, then lines, sentences, words and, for a run without any of
// them, characters, and packs the pieces in order into requests within
// `bounds`. Whole paragraphs share a piece while it fits. What lies between
// pieces (the white space at a cut) is in no piece: it stays as it is when
// the translations are joined. `text` is valid UTF-8; every request holds at
// least one piece.
std::vector<PieceBatch> splitIntoRequests(std::string_view text, const RequestBounds& bounds);

} // namespace parlivo
