#pragma once
#include <string>

class wxFileDialog;

// Runs a file dialog from filter filterIndex (counted from 1); on OK gives the chosen
// path as bytes and the filter the user ended with.
bool RunFileDialog(wxFileDialog& dialog, std::string& path, int& filterIndex);
