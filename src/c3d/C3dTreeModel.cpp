/*
 * Builds the document's selection tree and maps clicks on it back to the document's selection
 * masks. Each node carries a decimal code made of a kind digit, a sub-kind digit and an index, and
 * PictureForCode and ToggleItem split a code again to find the mask character or branch state
 * behind a node. Masks hold one character per group, parameter, channel or point, with '0' meaning
 * unselected. ToggleItem has the document update its selection state after editing them.
 */
#include "c3d/C3dTreeModel.h"

#include "base/NumberFormat.h"
#include "c3d/C3dDoc.h"

#include <cstdlib>

namespace c3dtree {
namespace {

// An index outside the mask shows as checked, so a short or empty mask leaves its items looking
// selected.
int MaskPicture(const std::string& mask, int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= mask.size())
        return kChecked;
    return mask[static_cast<std::size_t>(index)] == '0' ? kUnchecked : kChecked;
}

// Indices outside the mask are ignored, so a mask never grows.
void SetMask(std::string& mask, int index, char c)
{
    if (index >= 0 && static_cast<std::size_t>(index) < mask.size())
        mask[static_cast<std::size_t>(index)] = c;
}

void FillMask(std::string& mask, char c)
{
    mask.assign(mask.size(), c);
}

CTreeNode Leaf(const std::string& text, int32_t code, int picture)
{
    return CTreeNode{text, code, picture, {}};
}

CTreeNode ParametersBranch(const CC3dDoc& doc)
{
    const CC3d& reader = doc.m_reader;
    CTreeNode params{"Parameters", 2, doc.m_nParamState, {}};
    for (int g = 0; g < reader.m_nGroups && static_cast<std::size_t>(g) < reader.m_groups.size(); ++g) {
        const CGroup& group = reader.m_groups[static_cast<std::size_t>(g)];
        // The absolute value lets a group stored with a negative number still collect the
        // parameters that name it as positive.
        const int number = std::abs(group.m_nNumber);
        CTreeNode node{group.m_strName, RecordCode(2, 1, g), MaskPicture(doc.m_strGroupSel, g), {}};
        for (int p = 0; p < reader.m_nParams && static_cast<std::size_t>(p) < reader.m_params.size(); ++p) {
            const CParam& param = reader.m_params[static_cast<std::size_t>(p)];
            if (param.m_nGroup == number)
                node.m_children.push_back(Leaf(param.m_strName, RecordCode(2, 2, p), MaskPicture(doc.m_strParamSel, p)));
        }
        params.m_children.push_back(std::move(node));
    }
    return params;
}

CTreeNode DataBranch(const CC3dDoc& doc)
{
    CTreeNode data{"Data", 3, doc.m_nDataState, {}};
    CTreeNode analog{"Analog", 31, doc.m_nAnalogState, {}};
    const std::vector<std::string> channels = doc.AnalogLabels();
    for (std::size_t i = 0; i < channels.size(); ++i) {
        const int index = static_cast<int>(i);
        analog.m_children.push_back(Leaf(channels[i], RecordCode(3, 1, index), MaskPicture(doc.m_strAnalogSel, index)));
    }
    CTreeNode marker{"Marker", 32, doc.m_nPointState, {}};
    const std::vector<std::string> points = doc.PointLabels();
    for (std::size_t i = 0; i < points.size(); ++i) {
        const int index = static_cast<int>(i);
        marker.m_children.push_back(Leaf(points[i], RecordCode(3, 2, index), MaskPicture(doc.m_strPointSel, index)));
    }
    data.m_children.push_back(std::move(analog));
    data.m_children.push_back(std::move(marker));
    return data;
}

// The character a double-click writes: an empty box selects, a full or partial one
// deselects.
char NewCharacter(const CC3dDoc& doc, int32_t code)
{
    return PictureForCode(doc, code) == kUnchecked ? '1' : '0';
}

}  // namespace

int32_t RecordCode(int kind, int subKind, int index)
{
    // Example: (2, 1, 5) gives "2105" and (3, 2, 12) gives "3212"; the padding zero keeps
    // one-digit indices two wide, and ReadItemCode takes everything after the second digit as the
    // index.
    const std::string text = numfmt::Int(kind) + numfmt::Int(subKind) + (index < 10 ? "0" : "") + numfmt::Int(index);
    return numfmt::ParseInt(text);
}

CItemCode ReadItemCode(int32_t code)
{
    const std::string text = numfmt::UInt(static_cast<uint32_t>(code));
    CItemCode item;
    // The top nodes 1, 2 and 3 have one digit and 31 and 32 have two, so their sub-kind or index
    // keeps CItemCode's defaults.
    item.m_nKind = text[0] - '0';
    if (text.size() >= 2)
        item.m_nSubKind = text[1] - '0';
    if (text.size() >= 3)
        item.m_nIndex = numfmt::ParseInt(std::string_view(text).substr(2));
    return item;
}

CTreeNode BuildTree(const CC3dDoc& doc, const std::string& title)
{
    CTreeNode root{title, 0, kRootPicture, {}};
    root.m_children.push_back(Leaf("Header Information", 1, PictureForCode(doc, 1)));
    root.m_children.push_back(ParametersBranch(doc));
    root.m_children.push_back(DataBranch(doc));
    return root;
}

int PictureForCode(const CC3dDoc& doc, int32_t code)
{
    const CItemCode item = ReadItemCode(code);
    switch (item.m_nKind) {
    case 1:
        // Only 0 and 1 are pictures of a selection; any other stored byte shows as selected.
        return doc.m_bHeaderSel ? kChecked : kUnchecked;
    case 2:
        // A negative sub-kind stands for the whole branch and shows its stored state rather than a
        // mask character.
        if (item.m_nSubKind < 0)
            return doc.m_nParamState;
        return MaskPicture(item.m_nSubKind == 1 ? doc.m_strGroupSel : doc.m_strParamSel, item.m_nIndex);
    case 3:
        if (item.m_nSubKind < 0)
            return doc.m_nDataState;
        if (item.m_nIndex < 0)
            return item.m_nSubKind == 1 ? doc.m_nAnalogState : doc.m_nPointState;
        return MaskPicture(item.m_nSubKind == 1 ? doc.m_strAnalogSel : doc.m_strPointSel, item.m_nIndex);
    default:
        return kRootPicture;
    }
}

bool ToggleItem(CC3dDoc& doc, int32_t code)
{
    const CItemCode item = ReadItemCode(code);
    if (item.m_nKind == 1) {
        doc.m_bHeaderSel = doc.m_bHeaderSel == 0 ? 1 : 0;
        return true;
    }
    // The root, code 0, and any unknown kind change nothing.
    if (item.m_nKind != 2 && item.m_nKind != 3)
        return false;
    // The new character is chosen from the picture before any mask changes.
    const char c = NewCharacter(doc, code);
    std::string& first = item.m_nKind == 2 ? doc.m_strGroupSel : doc.m_strAnalogSel;
    std::string& second = item.m_nKind == 2 ? doc.m_strParamSel : doc.m_strPointSel;
    // A negative sub-kind means the whole branch: both of the kind's masks get the character, e.g.
    // '1' in both analog and point masks when Data shows unchecked.
    if (item.m_nSubKind < 0) {
        FillMask(first, c);
        FillMask(second, c);
    } else if (item.m_nIndex < 0) {
        // Only Analog and Marker have index-less codes here; a kind-2 code of that shape changes
        // no mask.
        if (item.m_nKind == 3)
            FillMask(item.m_nSubKind == 1 ? first : second, c);
    } else {
        SetMask(item.m_nSubKind == 1 ? first : second, item.m_nIndex, c);
    }
    doc.UpdateSelectionState();
    return true;
}

}  // namespace c3dtree
