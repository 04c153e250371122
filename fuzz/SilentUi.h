#pragma once
#include "base/Ui.h"

#include <string>

// The fuzz targets' Ui: shows nothing and answers No, so a run never waits.
class CSilentUi : public Ui {
public:
    void ShowMessage(const std::string&) override {}
    void ShowWarning(const std::string&) override {}
    bool AskYesNo(const std::string&) override { return false; }
    Answer AskYesNoAll(const std::string&) override { return Answer::No; }
    void BeginProgress(uint32_t) override {}
    void StepProgress() override {}
    void EndProgress() override {}
    void SetStatusText(const std::string&) override {}
    void ShowNotice(const std::string&) override {}
    void BeginBusy() override {}
    void EndBusy() override {}
};
