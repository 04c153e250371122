#pragma once
#include "shell/VdoPages.h"

#include <memory>
#include <string>

class CTavix2App;

// One run of the VDO information sheet: its pages work on the application's lists
// directly; for a C3D document the Channel Selection page works on a copy of the
// document's force-plate mask.
class CVdoInfoSession {
public:
    // plateSel: the document's mask, or null when the sheet is opened without a document.
    CVdoInfoSession(CTavix2App& app, std::string* plateSel);

    CPageVdoLabels& Labels() { return m_labels; }
    CPageVdoExtra& Extra() { return m_extra; }
    // Null without a document.
    CPageVdoSelect* Select() { return m_select.get(); }

    // The sheet has closed, however it closed: the mask goes back to the document, and
    // tavix2.ini is rewritten when a list changed (a mere look keeps the file as it
    // is). False when the file could not be written.
    bool Finish();

private:
    CTavix2App& m_app;
    std::string* m_pPlateSel;
    CPageVdoLabels m_labels;
    CPageVdoExtra m_extra;
    std::unique_ptr<CPageVdoSelect> m_select;
};
