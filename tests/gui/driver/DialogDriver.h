#pragma once
#include <wx/modalhook.h>

#include <string>

class CReport;
class CScriptRunner;
struct CDialogEntry;
struct CScriptQueues;
class wxMessageDialogBase;

// Answers every modal dialog of a driven run as it opens. Message boxes are reported
// and answered without showing ("answer yes|no"; OK boxes need none); the print dialog
// is reported and answered by a "dialog Print" entry (Cancel when none); the toolkit's
// file dialog, shown only for a "file real", is left to the test's keys. Every other
// dialog shows, its texts are reported, and the next "dialog NAME" entry, NAME being the
// dialog's window name, fills its controls and presses a button; an unscripted dialog
// is cancelled.
class CDialogDriver : public wxModalDialogHook {
public:
    CDialogDriver(CReport& report, CScriptQueues& queues, CScriptRunner& runner);

protected:
    int Enter(wxDialog* dialog) override;

private:
    int AnswerMessageBox(const wxMessageDialogBase& box);
    // "box over: NAME", the window name of the box's parent ("main window", "nothing").
    void ReportParent(const wxMessageDialogBase& box);
    int AnswerPrintDialog(wxDialog& dialog);
    void Drive(wxDialog& dialog);
    void Play(wxDialog& dialog, const CDialogEntry& entry);
    void Press(wxDialog& dialog, const std::string& press);

    CReport& m_report;
    CScriptQueues& m_queues;
    CScriptRunner& m_runner;
};
