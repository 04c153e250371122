#pragma once
#include <cstdint>
#include <string>
#include <vector>

class CDocumentCore;

// A document as a check-box tree: node texts, item codes and pictures, and what a
// double-click on a node changes. The branches below "Data" and the digits of channel
// codes come from the document's descriptor; the tree view only mirrors these nodes.
namespace checktree {

// Picture index of a node; for the selection pictures also the value it shows.
inline constexpr int kUnchecked = 0;
inline constexpr int kChecked = 1;
inline constexpr int kPartial = 2;
inline constexpr int kRootPicture = 3;

// Item code of a record node: the kind and sub-kind digits followed by the record
// index written with at least digits digits ("2105", "31123", "31007"), read as a number.
int32_t RecordCode(int kind, int subKind, int index, int digits = 2);

// An item code read back as text: its first character is the kind, the second the
// sub-kind, all further characters the record index.
struct CItemCode {
    int m_nKind = 0;
    int m_nSubKind = -1;  // -1: a one-digit code
    int m_nIndex = -1;    // -1: a branch code
};
CItemCode ReadItemCode(int32_t code);

struct CTreeNode {
    std::string m_strText;
    int32_t m_nCode = 0;
    int m_nPicture = 0;
    std::vector<CTreeNode> m_children;
};

// The whole tree under a root node showing title: "Header Information", "Parameters"
// with the groups and each group's parameters, "Data" with the format's branches
// ("Analog", and "Marker" where there are points).
CTreeNode BuildTree(const CDocumentCore& doc, const std::string& title);

// The picture a node of this code shows for the document's current selection.
int PictureForCode(const CDocumentCore& doc, int32_t code);

// A double-click on the node: toggles the header, one record, or every record below a
// branch (an empty box selects, a full or partial one deselects), then recomputes the
// tri-states. False when the code changes nothing (the root).
bool ToggleItem(CDocumentCore& doc, int32_t code);

}  // namespace checktree
