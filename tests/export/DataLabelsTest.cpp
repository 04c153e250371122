/*
 * Checks the two label helpers. DstDataLabel trims a head and turns blanks, dashes, CR and LF into
 * '_'. BuildDataLabels fills in the labels the file lacks.
 */
#include "export/DataLabels.h"

#include <gtest/gtest.h>

namespace {

TEST(DataLabelsTest, HeadsAreTrimmedWithBlanksAndDashesReplaced)
{
    const std::pair<const char*, const char*> cases[] = {
        {" EMG-L 1 ", "EMG_L_1"}, {"HEEL STRIKE", "HEEL_STRIKE"}, {"Channel 05", "Channel_05"},
        {"\tX\t", "X"}, {"   ", ""}, {"a--b", "a__b"},
        // CR and LF are blanks of the head, so they get the blank's '_'.
        {"A\rB C", "A_B_C"}, {"A\r\nB", "A__B"}, {"\r\nA\n", "A"}, {"\n", ""},
    };
    for (const auto& [label, head] : cases)
        EXPECT_EQ(DstDataLabel(label), head) << '"' << label << '"';
}

TEST(DataLabelsTest, MissingFileLabelsAreNumberedFromOne)
{
    const std::vector<std::string> file = {"A", "B", "C"};
    // There are only two file labels for four channels, so the rest are named by their 1-based
    // place padded to two digits: 3 becomes 03.
    EXPECT_EQ(BuildDataLabels(std::span(file).first(2), 4, "Channel ", 2),
              (std::vector<std::string>{"A", "B", "Channel 03", "Channel 04"}));
    EXPECT_EQ(BuildDataLabels(file, 2, "Channel ", 3), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(BuildDataLabels({}, 1, "Channel ", 3), std::vector<std::string>{"Channel 001"});
    // The digit count is a minimum, so 101 keeps all three of its digits.
    EXPECT_EQ(BuildDataLabels({}, 101, "Marker ", 2).back(), "Marker 101");
}

}  // namespace
