/*
 * Stands in for the program's file dialog and desktop services during a driven run. Each request
 * is reported, and it is answered from the script's queues in FIFO order. The real toolkit chooser
 * and services are kept as members and used only when a "real" entry or counter asks for them.
 */
#include "ScriptedPorts.h"

#include "Report.h"
#include "ScriptQueues.h"

#include "base/NumberFormat.h"
#include "shell/gui/WxText.h"

#include <wx/docview.h>

bool CScriptedFileChooser::ChooseFile(wxWindow* parent, const CFileRequest& request, CFileChoice& choice)
{
    m_report.Line("file dialog: " + request.m_strTitle + " filter " + numfmt::Int(request.m_nFilterIndex) + " dir [" +
                  request.m_strDir + "] name [" + request.m_strName + "]");
    // A "file real" entry is checked first and consumed before the toolkit's dialog opens.
    if (!m_queues.m_files.empty() && m_queues.m_files.front().m_bReal) {
        m_queues.m_files.pop_front();
        return ChooseInTheToolkitsDialog(parent, request, choice);
    }
    // An empty queue counts as a cancel without consuming anything; a queued cancel is consumed.
    if (m_queues.m_files.empty() || m_queues.m_files.front().m_bCancel) {
        if (!m_queues.m_files.empty())
            m_queues.m_files.pop_front();
        m_report.Line("file dialog cancelled");
        return false;
    }
    const CFileAnswer answer = m_queues.m_files.front();
    m_queues.m_files.pop_front();
    choice.m_strPath = answer.m_strPath;
    // A filter index of 0 keeps the one the request offered, so "file a.c3d" leaves the dialog's
    // filter as it was.
    choice.m_nFilterIndex = answer.m_nFilterIndex > 0 ? answer.m_nFilterIndex : request.m_nFilterIndex;
    return true;
}

bool CScriptedFileChooser::ChooseInTheToolkitsDialog(wxWindow* parent, const CFileRequest& request,
                                                     CFileChoice& choice)
{
    if (!m_real.ChooseFile(parent, request, choice)) {
        m_report.Line("file dialog cancelled");
        return false;
    }
    m_report.Line("file dialog chose: " + choice.m_strPath + " filter " + numfmt::Int(choice.m_nFilterIndex));
    return true;
}

void CScriptedDesktopServices::OpenWebPage(const std::string& address)
{
    m_report.Line("web: " + address);
    // The address is always reported; it reaches the browser only while "web real" counts remain,
    // each use taking one.
    if (m_queues.m_nRealWebPages == 0)
        return;
    --m_queues.m_nRealWebPages;
    m_real.OpenWebPage(address);
}

void CScriptedDesktopServices::Print(wxView& view)
{
    const std::string title = ToBytes(view.GetDocument()->GetUserReadableName());
    // With no "print real" left, the print is only reported; otherwise one count is used and the
    // view goes down the real print path.
    if (m_queues.m_nRealPrints == 0) {
        m_report.Line("print: " + title);
        return;
    }
    --m_queues.m_nRealPrints;
    m_report.Line("print through the printer: " + title);
    m_real.Print(view);
}

int CScriptedDesktopServices::ChooseFromMenu(wxWindow&, const std::vector<std::string>& labels)
{
    std::string shown = "popup menu:";
    for (const std::string& label : labels)
        shown += " [" + label + "]";
    m_report.Line(shown);
    // Each label is reported in brackets, and the next queued answer is parsed as the index
    // returned.
    return numfmt::ParseInt(m_queues.TakeAnswer());
}
