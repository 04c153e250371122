#pragma once
#include <string>

class wxWindow;

// What a file dialog offers: its title, the directory and name it starts with, the
// filters ("name|patterns" pairs joined by '|') and the filter shown first (from 1).
struct CFileRequest {
    std::string m_strTitle;
    std::string m_strDir;
    std::string m_strName;
    std::string m_strFilter;
    int m_nFilterIndex = 1;
    bool m_bSave = false;  // a name to write; otherwise an existing file to read
};

// What the person chose: the path as bytes and the filter they ended with (from 1).
struct CFileChoice {
    std::string m_strPath;
    int m_nFilterIndex = 1;
};

// The port through which the program asks the person for a file.
class CFileChooser {
public:
    virtual ~CFileChooser() = default;
    // False when the person cancelled.
    virtual bool ChooseFile(wxWindow* parent, const CFileRequest& request, CFileChoice& choice) = 0;
};

// The desktop's own file chooser: the toolkit's file dialog.
class CWxFileChooser : public CFileChooser {
public:
    bool ChooseFile(wxWindow* parent, const CFileRequest& request, CFileChoice& choice) override;
};
