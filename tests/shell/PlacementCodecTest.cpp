/*
 * Tests the text form of a window placement and the helpers around it. ReadWindowPlacement parses
 * ten comma-separated integers into a CWindowPlacement, and WriteWindowPlacement writes the same
 * ten back. HasUsableRect judges the normal rectangle. PlacementForStart and FitOntoDisplays
 * adjust a stored placement for the displays present at start, and PlacementAtClose builds a
 * placement from a closing window. Most tests run a table of inputs against the expected result.
 */
#include "shell/PlacementCodec.h"

#include <gtest/gtest.h>

namespace {

TEST(PlacementCodecTest, ReadsOnlyTenNumbers)
{
    struct Case {
        const char* text;
        bool ok;
    };
    // The ten numbers are, in order: flags, show command, the minimised X and Y, the maximised X
    // and Y, and the normal rectangle's left, top, right and bottom, as the round-trip test below
    // shows. A trailing comma with nothing after it still leaves only nine numbers, so the read
    // fails.
    const Case cases[] = {
        {"0,1,-1,-1,-1,-1,10,20,810,620", true},
        {"2,3,-1,-1,-1,-1,10,20,810,620,junk", true},  // the scan stops after the tenth
        {" 0, 1,-1,-1,-1,-1,10,20,810,620", true},      // blanks before a number are skipped
        {"0,1,-1,-1,-1,-1,10,20,810", false},            // nine numbers
        {"", false},
        {"left,top", false},
        {"0,1,-1,-1,-1,-1,10,20,810,", false},
        {"0 ,1,-1,-1,-1,-1,10,20,810,620", false},       // a blank before the comma ends the scan
    };
    for (const Case& c : cases) {
        CWindowPlacement p;
        EXPECT_EQ(ReadWindowPlacement(c.text, p), c.ok) << c.text;
    }
}

TEST(PlacementCodecTest, RectangleWithoutAreaIsNotUsable)
{
    struct Case {
        const char* text;
        bool usable;
    };
    // In the second case left and right are both 10, giving zero width. In the third case top 620
    // lies below bottom 20, giving negative height. Both texts read fine, but neither rectangle is
    // usable.
    const Case cases[] = {{"0,1,-1,-1,-1,-1,10,20,810,620", true},
                          {"0,1,-1,-1,-1,-1,10,20,10,620", false},
                          {"0,1,-1,-1,-1,-1,10,620,810,20", false}};
    for (const Case& c : cases) {
        CWindowPlacement p;
        ASSERT_TRUE(ReadWindowPlacement(c.text, p));
        EXPECT_EQ(HasUsableRect(p), c.usable) << c.text;
    }
}

TEST(PlacementCodecTest, RoundTripsEveryField)
{
    CWindowPlacement p;
    p.m_nFlags = 2;
    p.m_nShowCmd = 3;
    p.m_nMinX = -32000;
    p.m_nMinY = -32000;
    p.m_nMaxX = -1;
    p.m_nMaxY = -8;
    // Negative coordinates and the -32000 minimised position must survive the trip, and the
    // written text must match exactly, with no blanks after the commas.
    p.m_rcNormal = {-5, 22, 1605, 1222};
    const std::string text = WriteWindowPlacement(p);
    EXPECT_EQ(text, "2,3,-32000,-32000,-1,-8,-5,22,1605,1222");
    CWindowPlacement back;
    ASSERT_TRUE(ReadWindowPlacement(text, back));
    EXPECT_EQ(WriteWindowPlacement(back), text);
}

TEST(PlacementCodecTest, StartShowCommandAndMends)
{
    const std::vector<CRectI> displays = {{0, 0, 1920, 1080}, {1920, 0, 3840, 1080}};
    CWindowPlacement stored;
    stored.m_nShowCmd = kSwShowNormal;
    stored.m_rcNormal = {100, 100, 900, 700};
    struct Case {
        uint32_t storedShow;
        uint32_t startShow;
        uint32_t expected;
    };
    // The last case uses the bare stored value 6, which is not one of the named commands; with a
    // normal start it also comes back as normal.
    const Case cases[] = {
        {kSwShowNormal, kSwShowNormal, kSwShowNormal},
        {kSwShowMaximized, kSwShowNormal, kSwShowMaximized},  // a normal start keeps the stored command
        {kSwShowNormal, kSwShowMaximized, kSwShowMaximized},  // any other start command replaces it
        {kSwShowMinimized, kSwShowNormal, kSwShowNormal},     // never come back minimised
        {kSwHide, kSwShowNormal, kSwShowNormal},               // or hidden
        {6, kSwShowNormal, kSwShowNormal},
    };
    for (const Case& c : cases) {
        stored.m_nShowCmd = c.storedShow;
        EXPECT_EQ(PlacementForStart(stored, c.startShow, displays).m_nShowCmd, c.expected) << c.storedShow;
    }
}

TEST(PlacementCodecTest, RectangleOffEveryDisplayMovesOntoTheFirst)
{
    const std::vector<CRectI> displays = {{0, 0, 1920, 1080}, {1920, 0, 3840, 1080}};
    const CRectI onSecond{2000, 100, 2800, 700};
    const CRectI straddling{1800, 100, 2600, 700};
    auto same = [](const CRectI& a, const CRectI& b) {
        return a.m_nLeft == b.m_nLeft && a.m_nTop == b.m_nTop && a.m_nRight == b.m_nRight && a.m_nBottom == b.m_nBottom;
    };
    // A rectangle lying wholly on the second display comes back unchanged, and so does one
    // straddling both displays.
    EXPECT_TRUE(same(FitOntoDisplays(onSecond, displays), onSecond));
    EXPECT_TRUE(same(FitOntoDisplays(straddling, displays), straddling));

    const CRectI gone{5000, 3000, 5800, 3600};  // a display that was unplugged
    // The size is kept and the rectangle moves to the first display's top-left corner: 5800-5000
    // gives 800 and 3600-3000 gives 600, so the result is {0,0,800,600}.
    EXPECT_TRUE(same(FitOntoDisplays(gone, displays), CRectI{0, 0, 800, 600}));
    const CRectI huge{-9000, -9000, -1000, -100};
    // This rectangle is 8000 by 8900, larger than the first display, so it is cut down to the
    // whole 1920 by 1080 display. With no displays at all, the rectangle is returned as it was.
    EXPECT_TRUE(same(FitOntoDisplays(huge, displays), CRectI{0, 0, 1920, 1080}));
    EXPECT_TRUE(same(FitOntoDisplays(gone, {}), gone));
}

TEST(PlacementCodecTest, CloseRecordsMaximisedAndMinimised)
{
    const CRectI rc{10, 20, 810, 620};
    // The second and third arguments mark the window as maximised or minimised. Maximised sets the
    // restore-to-maximised flag and keeps the normal rectangle; with neither set, the flags stay
    // zero.
    const CWindowPlacement max = PlacementAtClose(rc, true, false);
    EXPECT_EQ(max.m_nShowCmd, kSwShowMaximized);
    EXPECT_EQ(max.m_nFlags, kWpfRestoreToMaximized);
    EXPECT_EQ(max.m_rcNormal.m_nRight, 810);  // the normal rectangle is kept for restoring
    EXPECT_EQ(PlacementAtClose(rc, false, true).m_nShowCmd, kSwShowMinimized);
    EXPECT_EQ(PlacementAtClose(rc, false, false).m_nFlags, 0u);
}

}  // namespace
