#include "translation/LongTextSplit.h"

#include "translation/DeepLRequest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using parlivo::PieceBatch;
using parlivo::RequestBounds;
using parlivo::TextPiece;

namespace {

parlivo::Config hosts()
{
    parlivo::Config config;
    config.deeplFreeHost = "free.example";
    return config;
}

std::vector<std::string> textsOf(const std::string& text, const PieceBatch& batch)
{
    std::vector<std::string> texts;
    for (const TextPiece& piece : batch)
        texts.push_back(text.substr(piece.offset, piece.length));
    return texts;
}

// Bounds as small as a test can read, with the real body's fixed part.
RequestBounds boundsOf(std::size_t maxBodyBytes, std::size_t maxTexts = 50)
{
    const auto empty = parlivo::buildTranslateRequest("k:fx", std::vector<std::string>{}, "DE", hosts());
    return {maxBodyBytes, empty.body.size(), maxTexts};
}

// What holds for every split: the pieces and what lies between them give the
// text back, only white space lies between them, no piece is empty, and each
// request, built as it is sent, stays within its bounds.
void expectSoundSplit(const std::string& text, const std::vector<PieceBatch>& batches, const RequestBounds& bounds)
{
    std::string rebuilt;
    std::size_t end = 0;
    for (const PieceBatch& batch : batches) {
        ASSERT_FALSE(batch.empty());
        EXPECT_LE(batch.size(), bounds.maxTexts);
        const auto request = parlivo::buildTranslateRequest("k:fx", textsOf(text, batch), "DE", hosts());
        EXPECT_LE(request.body.size(), bounds.maxBodyBytes);
        for (const TextPiece& piece : batch) {
            ASSERT_GE(piece.offset, end);
            ASSERT_GT(piece.length, 0u);
            const std::string between = text.substr(end, piece.offset - end);
            EXPECT_TRUE(std::all_of(between.begin(), between.end(), [](unsigned char c) { return std::isspace(c); }))
                << "between pieces: \"" << between << "\"";
            rebuilt += between + text.substr(piece.offset, piece.length);
            end = piece.offset + piece.length;
        }
    }
    rebuilt += text.substr(end);
    EXPECT_EQ(rebuilt, text);
}

std::vector<std::string> allPieces(const std::string& text, const std::vector<PieceBatch>& batches)
{
    std::vector<std::string> pieces;
    for (const PieceBatch& batch : batches) {
        for (const std::string& piece : textsOf(text, batch))
            pieces.push_back(piece);
    }
    return pieces;
}

} // namespace

TEST(LongTextSplitTest, CountsTheBytesOfTheJsonString)
{
    EXPECT_EQ(parlivo::jsonStringBytes("plain"), 5u);
    EXPECT_EQ(parlivo::jsonStringBytes("\"\\\n\t"), 8u);
    EXPECT_EQ(parlivo::jsonStringBytes(std::string("\x01\x1f", 2)), 12u);
    EXPECT_EQ(parlivo::jsonStringBytes("ž€😀"), 9u);
}

TEST(LongTextSplitTest, WholeParagraphsShareAPieceWhileTheyFit)
{
    const std::string paragraph(30, 'a');
    const std::string text = paragraph + "\n\n" + paragraph + "\n \n" + paragraph + "\n\n\n" + paragraph;
    const RequestBounds bounds = boundsOf(boundsOf(0).fixedBodyBytes + 2 + 66);
    const auto batches = parlivo::splitIntoRequests(text, bounds);
    expectSoundSplit(text, batches, bounds);
    // A blank line takes 4 bytes in JSON, "\n \n" 5 and "\n\n\n" 6: the budget is 66.
    EXPECT_EQ(allPieces(text, batches),
        (std::vector<std::string>{paragraph + "\n\n" + paragraph, paragraph + "\n\n\n" + paragraph}));
}

TEST(LongTextSplitTest, CutsALongParagraphAtLinesThenSentencesThenWordsThenCharacters)
{
    const RequestBounds bounds = boundsOf(boundsOf(0).fixedBodyBytes + 2 + 40);
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> pieces;
    };
    const Case cases[] = {
        {"lines", "The first line is short.\nThe second line is short too.",
            {"The first line is short.", "The second line is short too."}},
        {"sentences", "One sentence that ends here. Another one, which asks? A third!",
            {"One sentence that ends here.", "Another one, which asks? A third!"}},
        {"words", "words without any full stop that go on and on and on",
            {"words without any full stop that go on", "and on and on"}},
        {"characters of several bytes", std::string(15, 'x') + std::string("žžžžžžžžžžžžžžž"),
            {std::string(15, 'x') + "žžžžžžžžžžžž", "žžž"}},
        {"escapes count as they are sent", std::string(19, '"') + std::string(5, '"'),
            {std::string(20, '"'), std::string(4, '"')}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto batches = parlivo::splitIntoRequests(c.text, bounds);
        expectSoundSplit(c.text, batches, bounds);
        EXPECT_EQ(allPieces(c.text, batches), c.pieces);
    }
}

TEST(LongTextSplitTest, PacksPiecesIntoRequestsInOrderWithinTheBodyAndTheNumberOfTexts)
{
    // A long paragraph cut at its sentences leaves a short last piece, which
    // shares its request with the short paragraph after it.
    const std::string sentence = std::string(30, 's') + ".";
    const std::string last(70, 'p');
    const std::string text = sentence + " " + sentence + " " + sentence + "\n\nShort one.\n\n" + last;
    const RequestBounds bounds = boundsOf(boundsOf(0).fixedBodyBytes + 2 + 76);
    const auto batches = parlivo::splitIntoRequests(text, bounds);
    expectSoundSplit(text, batches, bounds);
    ASSERT_EQ(batches.size(), 3u);
    EXPECT_EQ(textsOf(text, batches[0]), (std::vector<std::string>{sentence + " " + sentence}));
    EXPECT_EQ(textsOf(text, batches[1]), (std::vector<std::string>{sentence, "Short one."}));
    EXPECT_EQ(textsOf(text, batches[2]), (std::vector<std::string>{last}));

    const RequestBounds oneText = {bounds.maxBodyBytes, bounds.fixedBodyBytes, 1};
    const auto single = parlivo::splitIntoRequests(text, oneText);
    expectSoundSplit(text, single, oneText);
    EXPECT_EQ(single.size(), 4u);
}

TEST(LongTextSplitTest, AMegabyteOfProseFitsDeepLsRequests)
{
    std::string text;
    for (int paragraph = 0; text.size() < 1024 * 1024; ++paragraph) {
        for (int i = 0; i < 5; ++i)
            text += "Sentence " + std::to_string(i) + " of paragraph " + std::to_string(paragraph) + " says \"so\". ";
        text += "\n\n";
    }
    const RequestBounds bounds = parlivo::translateRequestBounds("DE", std::nullopt);
    EXPECT_LE(bounds.maxBodyBytes, 128u * 1024);
    const auto batches = parlivo::splitIntoRequests(text, bounds);
    expectSoundSplit(text, batches, bounds);
    EXPECT_LE(batches.size(), 10u);
}
