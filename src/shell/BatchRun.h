#pragma once
#include <functional>
#include <string>

class CBatchDocHost;
class CTavix2App;
struct CBatchList;

// Shows the run's status line (the dialog's status text); called with "" at the end.
using BatchStatusFn = std::function<void(const std::string&)>;

// Runs every row of the list in order: opens the input through the host, asks before
// overwriting an existing output (Yes, Yes To All for the rest of this run, No skips
// the row and leaves its document open, Cancel ends the run), narrows the document's
// range to the row's frames, exports as conversion mode would and closes the document.
// The application's batch flag is set for the whole run and cleared on every way out.
// Relative inputs are taken from the batch file's directory. A row that cannot run (no
// data file, a NUL byte) is logged against the batch file and skipped; a row whose
// output is a file its document read is refused before the overwrite question.
void RunBatch(CTavix2App& app, CBatchDocHost& host, const CBatchList& list,
              const std::string& batchFile, const BatchStatusFn& showStatus);
