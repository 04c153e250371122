/*
 * Builds a document's check-box tree and maps node codes back to its selection. Each node's code
 * packs kind (1 header, 2 parameters, 3 data), sub-kind and record index as decimal digits.
 * ReadItemCode splits a code so that PictureForCode and ToggleItem can find the header flag, state
 * or mask character it stands for. ToggleItem writes the '0'/'1' masks and then has the document
 * recompute the tri-states that the branch pictures show.
 */
#include "export/CheckTree.h"

#include "base/NumberFormat.h"
#include "export/DocumentCore.h"

#include <cstdlib>

namespace checktree {
namespace {

// An index outside the mask shows as checked, just as the document treats records past the mask's
// end as selected.
int MaskPicture(const std::string& mask, int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= mask.size())
        return kChecked;
    return mask[static_cast<std::size_t>(index)] == '0' ? kUnchecked : kChecked;
}

// An index outside the mask changes nothing, so a mask never grows here.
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

CTreeNode ParametersBranch(const CDocumentCore& doc)
{
    // A parameter is listed under a group when its group number equals the group's number without
    // sign.
    CTreeNode params{"Parameters", 2, doc.m_nParamState, {}};
    const std::vector<CGroup>& groups = doc.Groups();
    const std::vector<CParam>& all = doc.Params();
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const int group = static_cast<int>(g);
        const int number = std::abs(groups[g].m_nNumber);
        CTreeNode node{groups[g].m_strName, RecordCode(2, 1, group), MaskPicture(doc.m_strGroupSel, group), {}};
        for (std::size_t p = 0; p < all.size(); ++p) {
            const int param = static_cast<int>(p);
            if (all[p].m_nGroup == number)
                node.m_children.push_back(Leaf(all[p].m_strName, RecordCode(2, 2, param), MaskPicture(doc.m_strParamSel, param)));
        }
        params.m_children.push_back(std::move(node));
    }
    return params;
}

// "Analog" (sub-kind 1) with the channels, or "Marker" (sub-kind 2) with the points.
CTreeNode RecordBranch(const CDocumentCore& doc, DataBranch branch)
{
    const bool analog = branch == DataBranch::Analog;
    const int subKind = analog ? 1 : 2;
    const int digits = analog ? doc.Format().m_nChannelDigits : 2;
    const std::string& mask = analog ? doc.m_strAnalogSel : doc.m_strPointSel;
    // Branch codes are 31 for Analog and 32 for Marker, one digit longer than Data's 3.
    CTreeNode node{analog ? "Analog" : "Marker", 30 + subKind, analog ? doc.m_nAnalogState : doc.m_nPointState, {}};
    const std::vector<std::string> labels = analog ? doc.AnalogLabels() : doc.PointLabels();
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const int index = static_cast<int>(i);
        // Channel codes are padded to the descriptor's digit count: with 3 digits, channel 7 gives
        // 31007.
        node.m_children.push_back(Leaf(labels[i], RecordCode(3, subKind, index, digits), MaskPicture(mask, index)));
    }
    return node;
}

CTreeNode DataBranchNode(const CDocumentCore& doc)
{
    CTreeNode data{"Data", 3, doc.m_nDataState, {}};
    for (DataBranch branch : doc.Format().m_dataBranches)
        data.m_children.push_back(RecordBranch(doc, branch));
    return data;
}

// The character a double-click writes: an empty box selects, a full or partial one
// deselects.
char NewCharacter(const CDocumentCore& doc, int32_t code)
{
    // A partial box counts as full, so the first double-click on it clears the whole branch.
    return PictureForCode(doc, code) == kUnchecked ? '1' : '0';
}

}  // namespace

int32_t RecordCode(int kind, int subKind, int index, int digits)
{
    std::string number = numfmt::Int(index);
    if (number.size() < static_cast<std::size_t>(digits))
        number.insert(0, static_cast<std::size_t>(digits) - number.size(), '0');
    // Kind 2, sub-kind 1, index 5 with two digits gives "21" + "05", read back as 2105.
    return numfmt::ParseInt(numfmt::Int(kind) + numfmt::Int(subKind) + number);
}

CItemCode ReadItemCode(int32_t code)
{
    // Read as decimal text so that each digit can be taken apart; code 3 gives kind 3 with no
    // sub-kind, the Data branch.
    const std::string text = numfmt::UInt(static_cast<uint32_t>(code));
    CItemCode item;
    item.m_nKind = text[0] - '0';
    if (text.size() >= 2)
        item.m_nSubKind = text[1] - '0';
    if (text.size() >= 3)
        item.m_nIndex = numfmt::ParseInt(std::string_view(text).substr(2));
    return item;
}

CTreeNode BuildTree(const CDocumentCore& doc, const std::string& title)
{
    CTreeNode root{title, 0, kRootPicture, {}};
    root.m_children.push_back(Leaf("Header Information", 1, PictureForCode(doc, 1)));
    root.m_children.push_back(ParametersBranch(doc));
    root.m_children.push_back(DataBranchNode(doc));
    return root;
}

int PictureForCode(const CDocumentCore& doc, int32_t code)
{
    const CItemCode item = ReadItemCode(code);
    switch (item.m_nKind) {
    case 1:
        // Only 0 and 1 are pictures of a selection; any other stored byte shows as selected.
        return doc.m_bHeaderSel ? kChecked : kUnchecked;
    case 2:
        // Code 2 alone is the Parameters branch, whose state covers groups and parameters.
        if (item.m_nSubKind < 0)
            return doc.m_nParamState;
        return MaskPicture(item.m_nSubKind == 1 ? doc.m_strGroupSel : doc.m_strParamSel, item.m_nIndex);
    case 3:
        if (item.m_nSubKind < 0)
            return doc.m_nDataState;
        // A two-digit code such as 31 or 32 is a data branch and shows that branch's tri-state.
        if (item.m_nIndex < 0)
            return item.m_nSubKind == 1 ? doc.m_nAnalogState : doc.m_nPointState;
        return MaskPicture(item.m_nSubKind == 1 ? doc.m_strAnalogSel : doc.m_strPointSel, item.m_nIndex);
    default:
        return kRootPicture;
    }
}

bool ToggleItem(CDocumentCore& doc, int32_t code)
{
    const CItemCode item = ReadItemCode(code);
    if (item.m_nKind == 1) {
        // Any nonzero header flag turns to 0, and only 0 turns to 1.
        doc.m_bHeaderSel = doc.m_bHeaderSel == 0 ? 1 : 0;
        return true;
    }
    if (item.m_nKind != 2 && item.m_nKind != 3)
        return false;
    // The new character comes from the picture before anything changes, so all masks touched get
    // the same value.
    const char c = NewCharacter(doc, code);
    std::string& first = item.m_nKind == 2 ? doc.m_strGroupSel : doc.m_strAnalogSel;
    std::string& second = item.m_nKind == 2 ? doc.m_strParamSel : doc.m_strPointSel;
    // Parameters (2) or Data (3) fills both of its masks.
    if (item.m_nSubKind < 0) {
        FillMask(first, c);
        FillMask(second, c);
    } else if (item.m_nIndex < 0) {
        // Parameter codes have no two-digit form, so only data branches fill a single mask here.
        if (item.m_nKind == 3)
            FillMask(item.m_nSubKind == 1 ? first : second, c);
    } else {
        SetMask(item.m_nSubKind == 1 ? first : second, item.m_nIndex, c);
    }
    // The tri-states are refreshed after any change to a mask.
    doc.UpdateSelectionState();
    return true;
}

}  // namespace checktree
