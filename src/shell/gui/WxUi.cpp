/*
 * Implements the Ui port on wx. Messages and questions become message boxes or the yes/no/all
 * dialog, parented to the window in front. Progress goes to the status gauge, and status text to
 * the main frame's first status pane. With no frame or gauge attached through AttachFrame,
 * progress calls do nothing, status text is dropped, and notices go to standard error.
 */
#include "shell/gui/WxUi.h"

#include "shell/gui/StatusGauge.h"
#include "shell/gui/WxText.h"
#include "shell/gui/YesNoAllDlg.h"

#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/msgdlg.h>
#include <wx/statusbr.h>
#include <wx/utils.h>

#include <iostream>

namespace {

const char* const kCaption = "Tavix2";

}  // namespace

void CWxUi::AttachFrame(wxFrame* frame, CStatusGauge* gauge)
{
    m_pFrame = frame;
    m_pGauge = gauge;
}

// The window the person works in: the innermost modal dialog (a property sheet, the
// batch dialog, the Enter Value box), else the main window, so a box never opens
// behind the dialog it speaks about.
wxWindow* CWxUi::Parent() const
{
    // A hidden main window is not used as a parent. The loop keeps the last shown modal dialog in
    // wxTopLevelWindows order, and with neither present the box opens with no parent.
    wxWindow* front = m_pFrame && m_pFrame->IsShown() ? m_pFrame : nullptr;
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* dialog = wxDynamicCast(window, wxDialog); dialog && dialog->IsModal() && dialog->IsShown())
            front = dialog;
    return front;
}

void CWxUi::ShowMessage(const std::string& text)
{
    wxMessageBox(FromBytes(text), kCaption, wxOK, Parent());
}

void CWxUi::ShowWarning(const std::string& text)
{
    wxMessageBox(FromBytes(text), kCaption, wxOK | wxICON_EXCLAMATION, Parent());
}

bool CWxUi::AskYesNo(const std::string& text)
{
    // Any result other than Yes gives false.
    return wxMessageBox(FromBytes(text), kCaption, wxYES_NO, Parent()) == wxYES;
}

Ui::Answer CWxUi::AskYesNoAll(const std::string& text)
{
    return RunYesNoAllDialog(Parent(), text);
}

void CWxUi::BeginProgress(uint32_t steps)
{
    if (m_pGauge)
        m_pGauge->Begin(steps);
}

void CWxUi::StepProgress()
{
    if (m_pGauge)
        m_pGauge->Step();
}

void CWxUi::EndProgress()
{
    if (m_pGauge)
        m_pGauge->End();
}

void CWxUi::SetStatusText(const std::string& text)
{
    if (!m_pFrame || !m_pFrame->GetStatusBar())
        return;
    m_pFrame->SetStatusText(FromBytes(text), 0);
    // Update repaints the status bar at once, so the text shows even during work that does not
    // return to the event loop.
    m_pFrame->GetStatusBar()->Update();
}

void CWxUi::BeginBusy()
{
    // wx counts nested busy-cursor calls, so each BeginBusy needs one matching EndBusy.
    wxBeginBusyCursor();
}

void CWxUi::EndBusy()
{
    wxEndBusyCursor();
}

void CWxUi::ShowNotice(const std::string& text)
{
    if (m_pFrame && m_pFrame->GetStatusBar())
        SetStatusText(text);
    else
        std::cerr << "tavix2: " << text << '\n' << std::flush;
}
