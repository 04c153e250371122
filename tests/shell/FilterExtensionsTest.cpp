#include "shell/FilterExtensions.h"

#include <gtest/gtest.h>

// The names a save dialog offers and rewrites as the person picks filters; the dialog
// itself is tested through the program (tests/gui/GuiSaveAsTest.cpp).
namespace {

const std::vector<std::string> kSaveAs = {"dst", "txt", "c3d"};

// A name before, the filter shown or picked (from 0), the name after.
struct NameCase {
    const char* before;
    std::size_t filter;
    const char* after;
};

TEST(FilterExtensionsTest, EachEntryGivesItsFirstPatternsFixedExtension)
{
    EXPECT_EQ(FilterExtensions("DST Files (*.dst)|*.dst;*.DST|Text Files (*.txt)|*.txt;*.TXT"),
              (std::vector<std::string>{"dst", "txt"}));
    EXPECT_EQ(FilterExtensions("Text Files|*.txt;*.TXT|All Files|*"), (std::vector<std::string>{"txt", ""}));
    EXPECT_EQ(FilterExtensions("Odd|*.d?t|Any|*.*|Bare|dst"), (std::vector<std::string>{"", "", ""}));
    EXPECT_TRUE(FilterExtensions("").empty());
    // A VAD document's Save As filter, as the document core builds it.
    EXPECT_EQ(FilterExtensions(
                  "DST Files (*.dst)|*.dst;*.DST|Text Files (*.txt)|*.txt;*.TXT|C3d Files (*.c3d)|*.c3d;*.C3D"),
              kSaveAs);
}

TEST(FilterExtensionsTest, TheOfferedNameCarriesTheShownFiltersExtension)
{
    const NameCase cases[] = {
        {"Eb015pi", 0, "Eb015pi.dst"}, {"Eb015pi", 1, "Eb015pi.txt"}, {"walk01", 2, "walk01.c3d"},
        {"walk.v2", 1, "walk.v2.txt"},  // a dot in the title is no extension to replace
        {"walk", 7, "walk"},            // no such filter
        {"", 0, ""},
    };
    for (const NameCase& c : cases)
        EXPECT_EQ(OfferedSaveName(c.before, kSaveAs, c.filter), c.after) << c.before << " " << c.filter;
    EXPECT_EQ(OfferedSaveName("list", {"txt", ""}, 1), "list");
}

TEST(FilterExtensionsTest, APickedFilterRenamesOnlyANameEndingInOneOfTheDialogsExtensions)
{
    const NameCase cases[] = {
        {"walk.dst", 1, "walk.txt"},   {"walk.txt", 0, "walk.dst"},     {"walk.dst", 2, "walk.c3d"},
        {"walk.DST", 1, "walk.txt"},   {"walk.Txt", 0, "walk.dst"},     {"walk.txt", 1, "walk.txt"},
        {"walk", 1, "walk"},           {"walk.dat", 1, "walk.dat"},     {"walk.dst.bak", 1, "walk.dst.bak"},
        {"a.b.dst", 1, "a.b.txt"},     {"walk.", 1, "walk."},           {"walk.dst", 9, "walk.dst"},
        {"", 1, ""},
    };
    for (const NameCase& c : cases)
        EXPECT_EQ(NameForPickedFilter(c.before, kSaveAs, c.filter), c.after) << c.before << " " << c.filter;
    // A filter without a fixed extension leaves the name as typed.
    EXPECT_EQ(NameForPickedFilter("list.txt", {"txt", ""}, 1), "list.txt");
}

}  // namespace
