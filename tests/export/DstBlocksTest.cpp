/*
 * Checks the DST block-head, data-head and header-item writers by rendering each into a string
 * sink. Written hands the sink to a lambda and passes the text through Lf, so the expectations use
 * \n.
 */
#include "export/DstBlocks.h"

#include "base/TextSink.h"
#include "support/ExportFiles.h"

#include <gtest/gtest.h>

namespace {

template <class Write>
std::string Written(Write write)
{
    CStringTextSink sink;
    write(sink);
    return Lf(sink.Text());
}

TEST(DstBlocks, BlockAndDataHeadsTurnLineEndsIntoWhatBlanksBecome)
{
    struct Case {
        const char* name;
        const char* replaced;  // with the blank replacement
        const char* kept;      // without it
        const char* data;      // as a data head of kind 3
    };
    // CR and LF each count as one blank, so CR LF becomes two. Block heads keep dashes, while data
    // heads also replace them and append the kind after '-'.
    const Case cases[] = {
        {"A B C", "$A_B_C\n", "$A B C\n", "!A_B_C-3\n"},
        {"A\rB C", "$A_B_C\n", "$A B C\n", "!A_B_C-3\n"},
        {"A\nB\r\nC", "$A_B__C\n", "$A B  C\n", "!A_B__C-3\n"},
        {"EMG-1", "$EMG-1\n", "$EMG-1\n", "!EMG_1-3\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Written([&](CTextSink& s) { WriteDstBlockHead(s, c.name, true); }), c.replaced) << c.name;
        EXPECT_EQ(Written([&](CTextSink& s) { WriteDstBlockHead(s, c.name, false); }), c.kept) << c.name;
        EXPECT_EQ(Written([&](CTextSink& s) { WriteDstDataHead(s, c.name, 3); }), c.data) << c.name;
    }
}

TEST(DstBlocks, HeaderItemsPadTheirLabelToTheirWidthAndEndWithTheirUnit)
{
    struct Case {
        HeaderItem item;
        const char* line;
    };
    // Labels are padded to the width, 27 unless given, and then followed by ': '. A longer label
    // is neither cut nor padded. Precision -1 prints the integer value.
    const Case cases[] = {
        {{"Number of Analog Channels", 16}, "Number of Analog Channels  : 16\n"},
        {{"Sampling Rate", 0, 1000.0, 4, " Hz"}, "Sampling Rate              : 1000.0000 Hz\n"},
        {{"End Time", 0, 12.3456, 3, " sec", 26}, "End Time                  : 12.346 sec\n"},
        {{"A label longer than the column", -3, 0.0, -1, {}, 27}, "A label longer than the column: -3\n"},
        {{"Wide", 1, 0.0, -1, {}, 40}, "Wide                                    : 1\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Written([&](CTextSink& s) { WriteDstHeaderItem(s, c.item); }), c.line) << c.item.m_strLabel;
}

}  // namespace
