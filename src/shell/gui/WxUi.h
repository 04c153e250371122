#pragma once
#include "base/Ui.h"

class wxWindow;
class CStatusGauge;
class wxFrame;

// The Ui port on wx: message boxes captioned "Tavix2" over the window in front, the
// main window's status pane, its progress gauge and the busy cursor. Without a main
// window (conversion mode) only the boxes and the cursor remain.
class CWxUi : public Ui {
public:
    void AttachFrame(wxFrame* frame, CStatusGauge* gauge);

    void ShowMessage(const std::string& text) override;
    void ShowWarning(const std::string& text) override;
    bool AskYesNo(const std::string& text) override;
    Answer AskYesNoAll(const std::string& text) override;

    void BeginProgress(uint32_t steps) override;
    void StepProgress() override;
    void EndProgress() override;

    void SetStatusText(const std::string& text) override;
    // The status pane; standard error when there is no main window (conversion mode).
    void ShowNotice(const std::string& text) override;

    void BeginBusy() override;
    void EndBusy() override;

private:
    wxWindow* Parent() const;

    wxFrame* m_pFrame = nullptr;
    CStatusGauge* m_pGauge = nullptr;
};
