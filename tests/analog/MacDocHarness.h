#pragma once
#include "AnalogDocHarness.h"
#include "analog/mac/MacFormat.h"
#include "support/MacFixture.h"

// MAC documents opened on fixture files, with a fixed date for the EMG report.
class CMacDocHarness : public CAnalogDocHarness<CMacDoc> {
public:
    CMacDocHarness() { m_app.SetClock([] { return CalendarDate{2026, 12, 16}; }); }

    // Writes the fixture and opens it; null when the document did not open.
    std::unique_ptr<CMacDoc> Open(const CMacFixture& fixture)
    {
        m_strPath = m_dir.File("trial.ana");
        WriteFileBytes(m_strPath, fixture.Build());
        return OpenFile(m_strPath);
    }

    std::string m_strPath;
};
