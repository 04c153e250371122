#pragma once

// Sends the toolkit's failed assertions to standard error instead of its assert dialog,
// which would stop the program in front of a user; the program goes on as the toolkit
// does after the dialog.
void LogToolkitAsserts();
