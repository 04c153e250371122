#pragma once
#include <string>
#include <vector>

struct CDocumentKind;

// A small file of each of the program's document kinds, for the tests that go through
// every row of the table of kinds.
struct CKindSample {
    const char* m_pszKind;  // the kind's filter name
    const char* m_pszName;  // the file's name: "trial.adc"
    std::string (*m_pBytes)();
    std::vector<std::string> m_analogLabels;  // the channels under Data/Analog
};

// The sample of the kind; null when there is none, which the caller reports as a
// failure: a kind added to the table needs its sample here.
const CKindSample* SampleOfKind(const CDocumentKind& kind);
