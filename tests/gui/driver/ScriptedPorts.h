#pragma once
#include "shell/gui/DesktopServices.h"
#include "shell/gui/FileChooser.h"

class CReport;
struct CScriptQueues;

// The file chooser of a driven run: reports what the dialog would offer and answers
// with the next queued "file"; a "file real" shows the toolkit's dialog and reports
// what the person chose in it.
class CScriptedFileChooser : public CFileChooser {
public:
    CScriptedFileChooser(CReport& report, CScriptQueues& queues) : m_report(report), m_queues(queues) {}

    bool ChooseFile(wxWindow* parent, const CFileRequest& request, CFileChoice& choice) override;

private:
    bool ChooseInTheToolkitsDialog(wxWindow* parent, const CFileRequest& request, CFileChoice& choice);

    CReport& m_report;
    CScriptQueues& m_queues;
    CWxFileChooser m_real;
};

// The desktop services of a driven run: the web page and prints are reported (a
// queued "print real" sends the next print down the real print path, "web real" the
// next web page to the desktop's browser), pop-up menus are answered with the next
// queued "answer".
class CScriptedDesktopServices : public CDesktopServices {
public:
    CScriptedDesktopServices(CReport& report, CScriptQueues& queues) : m_report(report), m_queues(queues) {}

    void OpenWebPage(const std::string& address) override;
    void Print(wxView& view) override;
    int ChooseFromMenu(wxWindow& window, const std::vector<std::string>& labels) override;

private:
    CReport& m_report;
    CScriptQueues& m_queues;
    CWxDesktopServices m_real;
};
