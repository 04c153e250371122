#pragma once
#include "shell/gui/TavixDialog.h"

#include <string>

class wxTextCtrl;
class wxStaticText;

// "Enter Value": one value with a prompt and an optional range, both ends included.
class CEnterValueDlg : public CTavixDialog {
public:
    enum { kIdValue = 1002, kIdPrompt = 1003 };

    explicit CEnterValueDlg(wxWindow* parent);

    void SetPrompt(const std::string& prompt, bool checkRange, float minValue, float maxValue);
    bool TransferDataToWindow() override;

    bool m_bCheckRange = false;
    float m_fMinValue = 0.0f;
    float m_fMaxValue = 0.0f;
    bool m_bFiniteFloat = false;  // OK also needs a reading that is a finite float
    std::string m_strValue;
    std::string m_strPrompt;

private:
    void OnOK(wxCommandEvent&);

    wxTextCtrl* m_pValue = nullptr;
    wxStaticText* m_pPrompt = nullptr;
};
