/*
 * Drives the batch dialog. Browse picks a text file, reads its rows into m_rows and shows them in
 * the list as parallel columns. Export hands those rows, the batch file's path and a status
 * callback to RunBatch, which opens them through the document host. The rows live in m_rows; the
 * list control only mirrors them. OK and Cancel both clear the rows before closing, so nothing
 * from a run outlives the dialog.
 */
#include "shell/gui/BatchDlg.h"

#include "shell/BatchRun.h"
#include "shell/Tavix2App.h"
#include "shell/gui/FileChooser.h"
#include "shell/gui/WxText.h"

#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

CBatchDlg::CBatchDlg(wxWindow* pParent, CTavix2App& app, CFileChooser& files, CBatchDocHost& host)
    : CTavixDialog(pParent, "Batch File Processing", "Batch", "batch.html"), m_app(app), m_files(files), m_host(host)
{
    // Adds a resize border so the list can be enlarged.
    SetWindowStyle(GetWindowStyle() | wxRESIZE_BORDER);
    CreateControls();
    Bind(wxEVT_BUTTON, &CBatchDlg::OnBrowse, this, kIdBrowse);
    Bind(wxEVT_BUTTON, &CBatchDlg::OnExport, this, kIdExport);
    Bind(wxEVT_BUTTON, &CBatchDlg::OnOK, this, wxID_OK);
    Bind(wxEVT_BUTTON, &CBatchDlg::OnCancel, this, wxID_CANCEL);
}

void CBatchDlg::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    auto* fileRow = new wxBoxSizer(wxHORIZONTAL);
    fileRow->Add(new wxStaticText(this, wxID_ANY, "Text File:"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    m_batchFileText = new wxStaticText(this, kIdBatchFile, "", wxDefaultPosition, wxDefaultSize,
                                       wxST_ELLIPSIZE_MIDDLE | wxST_NO_AUTORESIZE, "batchfile");
    fileRow->Add(m_batchFileText, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    fileRow->Add(new wxButton(this, kIdBrowse, "Browse", wxDefaultPosition, wxDefaultSize, 0,
                              wxDefaultValidator, "browse"));
    top->Add(fileRow, 0, wxEXPAND | wxALL, 8);

    m_list = new wxListCtrl(this, kIdList, wxDefaultPosition, wxSize(580, 240),
                            wxLC_REPORT | wxLC_HRULES, wxDefaultValidator, "list");
    m_list->AppendColumn("Input File", wxLIST_FORMAT_LEFT, 200);
    m_list->AppendColumn("Output File", wxLIST_FORMAT_LEFT, 200);
    m_list->AppendColumn("Start Frame", wxLIST_FORMAT_LEFT, 80);
    m_list->AppendColumn("End Frame", wxLIST_FORMAT_LEFT, 80);
    // Proportion 1 with wxEXPAND lets the list take the extra height and width when the dialog is
    // resized.
    top->Add(m_list, 1, wxEXPAND | wxLEFT | wxRIGHT, 8);

    auto* exportRow = new wxBoxSizer(wxHORIZONTAL);
    exportRow->Add(new wxButton(this, kIdExport, "Export", wxDefaultPosition, wxDefaultSize, 0,
                                wxDefaultValidator, "export"), 0, wxRIGHT, 8);
    exportRow->Add(new wxStaticText(this, wxID_ANY, "Files to Export"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    m_statusText = new wxStaticText(this, kIdStatus, "", wxDefaultPosition, wxDefaultSize,
                                    wxST_ELLIPSIZE_MIDDLE | wxST_NO_AUTORESIZE, "status");
    exportRow->Add(m_statusText, 1, wxALIGN_CENTER_VERTICAL);
    top->Add(exportRow, 0, wxEXPAND | wxALL, 8);

    top->Add(CreateButtonRow(true, kIdHelp), 0, wxALIGN_RIGHT | wxALL, 4);
    SetSizerAndFit(top);
    CentreOnParent();
}

void CBatchDlg::LoadBatchFile(const std::string& path)
{
    m_strBatchFile = path;
    m_batchFileText->SetLabel(FromBytes(m_strBatchFile));
    // Both the list and the rows are emptied before reading. A failed read therefore leaves an
    // empty list and no rows, so a later Export has nothing to run; the failed path stays shown
    // and stored.
    m_list->DeleteAllItems();
    ClearLists();
    if (!ReadBatchFile(m_strBatchFile, m_rows)) {
        ShowMessage("Unable to Open the selected file");
        return;
    }
    FillList();
}

void CBatchDlg::FillList()
{
    // Row i of the list shows entry i of each of the four parallel arrays, so list positions match
    // row indices.
    for (std::size_t i = 0; i < m_rows.GetCount(); ++i) {
        const long item = m_list->InsertItem(static_cast<long>(i), FromBytes(m_rows.m_arrInput[i]));
        m_list->SetItem(item, 1, FromBytes(m_rows.m_arrOutput[i]));
        m_list->SetItem(item, 2, FromBytes(m_rows.m_arrStartFrame[i]));
        m_list->SetItem(item, 3, FromBytes(m_rows.m_arrEndFrame[i]));
    }
}

void CBatchDlg::ShowStatus(const std::string& text)
{
    m_strStatus = text;
    m_statusText->SetLabel(FromBytes(m_strStatus));
    // Repaints the label at once; RunBatch runs inside the Export click, so without it the text
    // would show only after the whole run returns.
    m_statusText->Update();
}

bool CBatchDlg::ChooseBatchFile(std::string& path)
{
    CFileRequest request;
    request.m_strTitle = "Open";
    request.m_strFilter = "Text Files|*.txt;*.TXT|All Files|*";
    CFileChoice choice;
    if (!m_files.ChooseFile(this, request, choice))
        return false;
    path = choice.m_strPath;
    return true;
}

void CBatchDlg::OnBrowse(wxCommandEvent&)
{
    std::string path;
    if (ChooseBatchFile(path))
        LoadBatchFile(path);
}

void CBatchDlg::OnExport(wxCommandEvent&)
{
    // Runs to the end before returning; each status line the batch reports is written to the label
    // through ShowStatus.
    RunBatch(m_app, m_host, m_rows, m_strBatchFile,
             [this](const std::string& text) { ShowStatus(text); });
}

void CBatchDlg::OnOK(wxCommandEvent&)
{
    // Clears the rows before closing; Cancel below does the same.
    ClearLists();
    EndModal(wxID_OK);
}

void CBatchDlg::OnCancel(wxCommandEvent&)
{
    ClearLists();
    EndModal(wxID_CANCEL);
}

void RunBatchDialog(wxWindow* parent, CTavix2App& app, CFileChooser& files, CBatchDocHost& host)
{
    CBatchDlg dlg(parent, app, files, host);
    dlg.ShowModal();
}
