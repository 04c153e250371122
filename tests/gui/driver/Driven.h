#pragma once

class CDocumentKinds;

// The program's run with the script driver around it, over the table of kinds given.
// TAVIX2_TEST_SCRIPT names the script, TAVIX2_TEST_REPORT the report it writes.
int RunDriven(int argc, char** argv, const CDocumentKinds& kinds);
