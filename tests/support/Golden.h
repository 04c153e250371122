#pragma once
#include <string>

// Golden files live in the source tree. With TAVIX2_UPDATE_GOLDEN=1 the golden tests
// write them anew instead of comparing, and every test that rewrites one fails: a run
// that regenerates never passes. Review the difference, then run again without it.
bool GoldenUpdateRequested();

// Records the failure that says the golden file was rewritten.
void ReportGoldenRewritten(const std::string& path);

// Compares bytes with the golden file (a failure when they differ or it is missing), or
// under TAVIX2_UPDATE_GOLDEN=1 rewrites it and fails.
void ExpectGoldenBytes(const std::string& bytes, const std::string& path);

// Compares an export with its golden file byte for byte, the source path written as
// @SOURCE@.
void ExpectGoldenExport(std::string text, const std::string& sourcePath, const std::string& path);
