/*
 * Checks CByteReader, which reads words, reals, bytes and text from a memory buffer in a chosen
 * processor format, with a failure that stays set until cleared.
 */
#include "base/ByteReader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>

namespace {

TEST(ByteReader, DecodesWordsAndRealsInTheChosenFormat)
{
    // 0x1234, then the real 1.0 as each processor stores it.
    const uint8_t intel[] = {0x34, 0x12, 0x00, 0x00, 0x80, 0x3F};
    const uint8_t dec[] = {0x34, 0x12, 0x80, 0x40, 0x00, 0x00};
    const uint8_t mips[] = {0x12, 0x34, 0x3F, 0x80, 0x00, 0x00};
    const std::pair<const uint8_t*, ProcessorFormat> cases[] = {
        {intel, ProcessorFormat::Intel}, {dec, ProcessorFormat::Dec}, {mips, ProcessorFormat::Mips}};
    // The stream reader and the static Decode functions must agree for each format; six bytes hold
    // exactly one word and one real, so the reader stays good.
    for (const auto& [bytes, format] : cases) {
        CByteReader in(bytes, 6, format);
        EXPECT_EQ(in.ReadWord(), 0x1234);
        EXPECT_EQ(in.ReadReal(), 1.0f);
        EXPECT_TRUE(in.Good());
        int16_t word = 0;
        float real = 0.0f;
        CByteReader::DecodeWords(format, bytes, &word, 1);
        CByteReader::DecodeReals(format, bytes + 2, &real, 1);
        EXPECT_EQ(word, 0x1234);
        EXPECT_EQ(real, 1.0f);
    }
}

TEST(ByteReader, FailureIsStickyAndReadsZeros)
{
    const uint8_t bytes[] = {1, 2, 3};
    CByteReader in(bytes, sizeof bytes);
    // Without a format argument the first two bytes decode low byte first, as 0x0201.
    EXPECT_EQ(in.ReadWord(), 0x0201);
    EXPECT_EQ(in.ReadWord(), 0);  // one byte left: fails
    EXPECT_TRUE(in.Failed());
    // A failed read leaves the offset at the end; Seek still works, but reads give zero until
    // ClearFailure.
    EXPECT_EQ(in.Offset(), 3u);
    EXPECT_TRUE(in.Seek(0));
    EXPECT_EQ(in.ReadByte(), 0);  // still failed
    in.ClearFailure();
    in.Seek(1);
    EXPECT_EQ(in.ReadByte(), 2);
    EXPECT_FALSE(in.Seek(4));
    in.ClearFailure();
    uint8_t copied[4] = {7, 7, 7, 7};
    in.Seek(0);
    EXPECT_FALSE(in.ReadBytes(copied, 4));
    EXPECT_EQ(copied[0], 7);  // nothing copied on failure
    in.ClearFailure();
    in.Seek(0);
    // A huge skip fails instead of wrapping the offset.
    EXPECT_FALSE(in.Skip(UINT64_MAX));
}

TEST(ByteReader, TextEndsAtANul)
{
    const uint8_t bytes[] = {'A', 'B', 0, 'C', 'D', 'E'};
    CByteReader in(bytes, sizeof bytes);
    // ReadText consumes its full count, four bytes here, but returns only the text before the NUL;
    // a read past the end gives empty text and a failure.
    EXPECT_EQ(in.ReadText(4), "AB");
    EXPECT_EQ(in.ReadText(2), "DE");
    EXPECT_EQ(in.ReadText(1), "");
    EXPECT_TRUE(in.Failed());
}

}  // namespace
