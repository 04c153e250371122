/*
 * Converts the main window's placement to and from its stored text and adjusts it for start-up and
 * close. ReadWindowPlacement parses ten comma-separated numbers with ScanNumber, the first two as
 * unsigned, and WriteWindowPlacement writes them in the same order. PlacementForStart merges the
 * stored placement with the requested show command and uses FitOntoDisplays to move a lost
 * rectangle onto a display. PlacementAtClose builds the placement to store.
 */
#include "shell/PlacementCodec.h"

#include "base/NumberFormat.h"

#include <algorithm>
#include <cctype>
#include <limits>

namespace {

// One scanf-style number: leading white space, an optional sign, at least one digit.
// Out-of-range values saturate; %u of a negative number wraps as scanf's does.
bool ScanNumber(const std::string& text, std::size_t& pos, bool isUnsigned, int64_t& value)
{
    while (pos < text.size() && std::isspace(static_cast<unsigned char>(text[pos])))
        ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
        negative = text[pos++] == '-';
    const std::size_t digitsStart = pos;
    int64_t magnitude = 0;
    // Digits accumulate only up to limit + 1, so a long digit run cannot overflow int64 and the
    // signed case can still reach INT32_MIN. For example, "-2147483648" gives -2147483648, and
    // "99999999999" saturates to 2147483647.
    const int64_t limit = isUnsigned ? std::numeric_limits<uint32_t>::max() : std::numeric_limits<int32_t>::max();
    while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos]))) {
        magnitude = std::min<int64_t>(magnitude * 10 + (text[pos] - '0'), limit + 1);
        ++pos;
    }
    if (pos == digitsStart)
        return false;
    if (isUnsigned) {
        const uint32_t u = static_cast<uint32_t>(std::min<int64_t>(magnitude, limit));
        // A negative unsigned value wraps modulo 2^32: "-5" gives 4294967291.
        value = negative ? static_cast<uint32_t>(0u - u) : u;
    } else {
        value = negative ? -std::min<int64_t>(magnitude, limit + 1) : std::min<int64_t>(magnitude, limit);
    }
    return true;
}

bool Overlaps(const CRectI& a, const CRectI& b)
{
    // The comparisons are strict, so rectangles that only share an edge do not overlap. A window
    // whose left edge sits exactly on a display's right edge counts as off it.
    return a.m_nLeft < b.m_nRight && b.m_nLeft < a.m_nRight && a.m_nTop < b.m_nBottom && b.m_nTop < a.m_nBottom;
}

bool HidesOrMinimises(uint32_t showCmd)
{
    // SW_HIDE, SW_SHOWMINIMIZED, SW_MINIMIZE, SW_SHOWMINNOACTIVE, SW_FORCEMINIMIZE
    return showCmd == kSwHide || showCmd == kSwShowMinimized || showCmd == 6 || showCmd == 7 || showCmd == 11;
}

}  // namespace

bool ReadWindowPlacement(const std::string& text, CWindowPlacement& placement)
{
    int64_t v[10];
    std::size_t pos = 0;
    for (int i = 0; i < 10; ++i) {
        if (i > 0) {
            // The comma must follow the number at once; white space is skipped only before a
            // number, inside ScanNumber.
            if (pos >= text.size() || text[pos] != ',')
                return false;
            ++pos;
        }
        if (!ScanNumber(text, pos, i < 2, v[i]))
            return false;
    }
    placement.m_nFlags = static_cast<uint32_t>(v[0]);
    placement.m_nShowCmd = static_cast<uint32_t>(v[1]);
    placement.m_nMinX = static_cast<int32_t>(v[2]);
    placement.m_nMinY = static_cast<int32_t>(v[3]);
    placement.m_nMaxX = static_cast<int32_t>(v[4]);
    placement.m_nMaxY = static_cast<int32_t>(v[5]);
    placement.m_rcNormal = {static_cast<int32_t>(v[6]), static_cast<int32_t>(v[7]), static_cast<int32_t>(v[8]),
                            static_cast<int32_t>(v[9])};
    return true;
}

std::string WriteWindowPlacement(const CWindowPlacement& p)
{
    return numfmt::UInt(p.m_nFlags) + "," + numfmt::UInt(p.m_nShowCmd) + "," + numfmt::Int(p.m_nMinX) + "," +
           numfmt::Int(p.m_nMinY) + "," + numfmt::Int(p.m_nMaxX) + "," + numfmt::Int(p.m_nMaxY) + "," +
           numfmt::Int(p.m_rcNormal.m_nLeft) + "," + numfmt::Int(p.m_rcNormal.m_nTop) + "," +
           numfmt::Int(p.m_rcNormal.m_nRight) + "," + numfmt::Int(p.m_rcNormal.m_nBottom);
}

bool HasUsableRect(const CWindowPlacement& placement)
{
    const CRectI& r = placement.m_rcNormal;
    return r.m_nRight > r.m_nLeft && r.m_nBottom > r.m_nTop;
}

CRectI FitOntoDisplays(const CRectI& rect, const std::vector<CRectI>& displays)
{
    if (displays.empty())
        return rect;
    for (const CRectI& d : displays)
        if (Overlaps(rect, d))
            return rect;
    const CRectI& d = displays.front();
    // Width and height are clamped between 1 and the first display's size and placed at its
    // top-left corner; the arithmetic is done in int64, so a wide span of int32 coordinates does
    // not overflow. For example, {5000,5000,5800,5600} on display {0,0,1920,1080} becomes
    // {0,0,800,600}, and a zero-width rectangle gets width 1.
    const int64_t width = std::clamp<int64_t>(int64_t{rect.m_nRight} - rect.m_nLeft, 1,
                                              int64_t{d.m_nRight} - d.m_nLeft);
    const int64_t height = std::clamp<int64_t>(int64_t{rect.m_nBottom} - rect.m_nTop, 1,
                                               int64_t{d.m_nBottom} - d.m_nTop);
    return {d.m_nLeft, d.m_nTop, static_cast<int32_t>(d.m_nLeft + width), static_cast<int32_t>(d.m_nTop + height)};
}

uint32_t ShowCmdForStart(uint32_t showCmd)
{
    return HidesOrMinimises(showCmd) ? kSwShowNormal : showCmd;
}

CWindowPlacement PlacementForStart(CWindowPlacement stored, uint32_t startShowCmd,
                                   const std::vector<CRectI>& displays)
{
    // The start command wins only when it is not the normal one, and the result then passes
    // through ShowCmdForStart. A stored maximised window started normally stays maximised, while a
    // minimised start becomes normal.
    if (startShowCmd != kSwShowNormal)
        stored.m_nShowCmd = startShowCmd;
    stored.m_nShowCmd = ShowCmdForStart(stored.m_nShowCmd);
    stored.m_rcNormal = FitOntoDisplays(stored.m_rcNormal, displays);
    return stored;
}

CWindowPlacement PlacementAtClose(const CRectI& normalRect, bool maximised, bool minimised)
{
    CWindowPlacement p;
    // Minimised wins over maximised for the show command, but the restore-to-maximised flag still
    // follows maximised, so a window minimised from maximised restores maximised. The minimised
    // and maximised positions are stored as -1.
    p.m_nShowCmd = minimised ? kSwShowMinimized : maximised ? kSwShowMaximized : kSwShowNormal;
    p.m_nFlags = maximised ? kWpfRestoreToMaximized : 0;
    p.m_nMinX = p.m_nMinY = p.m_nMaxX = p.m_nMaxY = -1;
    p.m_rcNormal = normalRect;
    return p;
}
