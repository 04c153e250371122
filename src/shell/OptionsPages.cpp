/*
 * Builds the options sheet's pages. Each constructor registers one row per option through the
 * COptionsPage helpers and binds that row by reference to a member of a settings block, so editing
 * a row changes the block directly. The SelectionFields overloads collect pointers into one
 * format's selection block. CPropSelection turns them into rows and adds the marker and scale rows
 * only where a pointer is set.
 */
#include "shell/OptionsPages.h"

#include <algorithm>

namespace {

const std::array<std::string, 2> kOptionColumns = {"OPTION", "VALUE"};
const std::vector<std::string> kLexiconNames = {"KSV", "VDO", "Pellion"};

}  // namespace

CPropExport::CPropExport(DstExportSettings& s) : COptionsPage("DST Export", kOptionColumns)
{
    AddFlag("Analogue Data Scaled", s.m_bAnalogScaled);
    AddFlag("Video Data Scaled", s.m_bVideoScaled);
    AddFlag("Show Residual", s.m_bShowResid);
    AddFlag("Show Mask", s.m_bShowMask);
    AddWholeNumber("Output Precision", s.m_nPrecision, 0, 8);
    AddChoice("Lexicon", s.m_nLexicon, kLexiconNames);
}

CPropExportT::CPropExportT(TextExportSettings& s, const std::vector<std::string>& delimiterNames)
    : COptionsPage("Text Export", kOptionColumns)
{
    AddFlag("Analogue Data Scaled", s.m_bAnalogScaled);
    AddFlag("Analogue Column Names", s.m_bAnalogColNames);
    AddFlag("Video Data Scaled", s.m_bVideoScaled);
    AddFlag("Video Column Names", s.m_bVideoColNames);
    AddFlag("Show Residual", s.m_bShowResid);
    AddFlag("Show Mask", s.m_bShowMask);
    AddWholeNumber("Output Precision", s.m_nPrecision, 0, 8);
    AddChoice("Delimiter", s.m_nDelimiter, delimiterNames);
    AddFlag("Samples by Frame/Time", s.m_bSamplesByFrame, "Frame", "Time");
    AddFlag("Start Frames at 1", s.m_bStartAtZero);
    AddFlag("Double Delimit Trajectory", s.m_bDoubleLimitTrajectory);
    AddWholeNumber("Column Width", s.m_nColumnWidth, 1, 40);
    AddFlag("Delimit Column Names", s.m_bDelimitColNames);
    AddFlag("Mean & Standard Dev.", s.m_bMeanStdDev);
}

CPropAdcParam::CPropAdcParam(float& genScale, uint8_t& rateIndex, const std::array<float, 4>& rates)
    : COptionsPage("ADC Parameters", {"Parameter", "Value"})
{
    // The rate texts are held in a member, so they live as long as the page whose Video Rate row
    // lists them; the stored index picks one of the four.
    for (float rate : rates)
        m_rateTexts.push_back(numfmt::Fixed(rate, 2));
    CEnterValueRequest request;
    request.m_strPrompt = "Enter a value for Gen_Scale";
    request.m_bCheckRange = true;
    request.m_fMinValue = -100000.0f;
    request.m_fMaxValue = 100000.0f;
    AddDecimal("Gen_Scale", genScale, request);
    AddChoice("Video Rate", rateIndex, m_rateTexts);
}

CSelectionFields SelectionFields(SelectionSettings& s)
{
    // The positional order follows CSelectionFields: header, analog data, no video, no scale,
    // count, names, flags. The derived overloads fill in the two null pointers.
    return {&s.m_bHeader, &s.m_bAnalogData, nullptr, nullptr, s.m_nNumPar, &s.m_arrParName, &s.m_arrParSel};
}

CSelectionFields SelectionFields(C3dSelectionSettings& s)
{
    // The cast selects the base overload. Without it the call would resolve to this same overload
    // and recurse without end.
    CSelectionFields fields = SelectionFields(static_cast<SelectionSettings&>(s));
    fields.m_pVideoData = &s.m_bVideoData;
    return fields;
}

CSelectionFields SelectionFields(MacSelectionSettings& s)
{
    CSelectionFields fields = SelectionFields(static_cast<SelectionSettings&>(s));
    fields.m_pScale = &s.m_fScale;
    return fields;
}

CPropSelection::CPropSelection(std::string title, const CSelectionFields& f)
    : COptionsPage(std::move(title), {"File Element", "Output?"})
{
    AddFlag("Header", *f.m_pHeader);
    AddFlag("Analog Data", *f.m_pAnalogData);
    // Header, analog and both array pointers are set by every SelectionFields overload. Only the
    // C3D and MAC blocks add the marker and scale rows.
    if (f.m_pVideoData)
        AddFlag("Marker Data", *f.m_pVideoData);
    if (f.m_pScale) {
        CEnterValueRequest request;
        request.m_strPrompt = "Enter value for the scale factor";
        request.m_bFiniteFloat = true;
        AddDecimal("Scale factor for Pellion Output", *f.m_pScale, request);
    }
    // Group rows follow the smallest of the count (a negative count taken as 0) and both array
    // sizes, so mismatched data never indexes past an array. For example, a count of 3 with 2
    // names gives 2 group rows.
    const std::size_t groups = std::min({static_cast<std::size_t>(std::max(f.m_nNumPar, 0)), f.m_pParName->size(),
                                         f.m_pParSel->size()});
    for (std::size_t i = 0; i < groups; ++i)
        AddFlag((*f.m_pParName)[i], (*f.m_pParSel)[i]);
}
