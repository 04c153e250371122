#pragma once
#include <string>

class wxDialog;

// Test-only driver of the running program. When TAVIX2_TEST_SCRIPT names a file, the
// program runs its actions one by one through the same handlers as the menus, answers
// message boxes and file dialogs from it, writes what happened to TAVIX2_TEST_REPORT
// and ends with the script. Without the variable none of this is active.
namespace testhook {

bool IsActive();
void Start();
void Stop();

// Appends one line to the report.
void Record(const std::string& line);
// Records the question and returns the next scripted "answer" (empty when none).
std::string TakeAnswer(const std::string& question);
// The next scripted "file" answer for a file dialog; false when none (as Cancel).
bool TakeFileAnswer(const std::string& dialog, std::string& path, int& filterIndex);
// Plays the scripted entries for a modal dialog once it shows.
void DriveDialog(wxDialog& dialog, const std::string& name);

}  // namespace testhook
