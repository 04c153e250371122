#pragma once
#include "shell/BatchList.h"
#include "shell/gui/TavixDialog.h"

#include <string>

class CBatchDocHost;
class CFileChooser;
class CTavix2App;
class wxListCtrl;
class wxStaticText;

// "Batch File Processing": shows the rows of a batch file and runs them on Export.
class CBatchDlg : public CTavixDialog {
public:
    enum {
        kIdBatchFile = 1014,
        kIdBrowse = 1015,
        kIdList = 1016,
        kIdExport = 1017,
        kIdStatus = 1018,
        kIdHelp = 1023
    };

    CBatchDlg(wxWindow* pParent, CTavix2App& app, CFileChooser& files, CBatchDocHost& host);

private:
    // Browse's work once a file is chosen: shows the path and lists its rows.
    void LoadBatchFile(const std::string& path);
    void ClearLists() { m_rows.ClearLists(); }
    void CreateControls();
    void FillList();
    void ShowStatus(const std::string& text);
    void OnBrowse(wxCommandEvent&);
    void OnExport(wxCommandEvent&);
    void OnOK(wxCommandEvent&);
    void OnCancel(wxCommandEvent&);
    bool ChooseBatchFile(std::string& path);

    CTavix2App& m_app;
    CFileChooser& m_files;
    CBatchDocHost& m_host;
    wxListCtrl* m_list = nullptr;
    wxStaticText* m_batchFileText = nullptr;
    wxStaticText* m_statusText = nullptr;
    std::string m_strBatchFile;
    std::string m_strStatus;
    CBatchList m_rows;
};

// The Batch File command: runs the dialog modally. Rows open in host, the program's
// document windows; Browse asks files for the batch file.
void RunBatchDialog(wxWindow* parent, CTavix2App& app, CFileChooser& files, CBatchDocHost& host);
