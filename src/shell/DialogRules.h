#pragma once
#include <array>
#include <cstdint>
#include <string>

// What the shared dialogs accept, decided without widgets.

// Frames: closes only when min <= first, last <= max and first <= last (unsigned).
bool FramesDlgAccepts(uint32_t minFrame, uint32_t maxFrame, uint32_t firstFrame, uint32_t lastFrame);

// An edit box bound to an unsigned number: blanks around one or more decimal digits
// that fit 32 bits. False (with kUnsignedFieldMessage shown) for anything else.
bool ParseUnsignedField(const std::string& text, uint32_t& value);
inline constexpr const char* kUnsignedFieldMessage = "Please enter a positive integer.";

// Frames label texts.
std::string FirstFrameLabel(int64_t firstFrame);  // "First Frame : %d"
std::string LastFrameLabel(int64_t lastFrame);    // "Last Frame : %d"

// Enter Value: with the range check on, the value read as atof (0 for text that is not
// a number) must lie within [min, max]; with it off anything is accepted. finiteFloat
// also refuses a reading that is no finite float (nan, inf, 1e39).
bool EnterValueAccepts(bool checkRange, float minValue, float maxValue, const std::string& text,
                       bool finiteFloat = false);

// Logging: empty when OK may close the dialog, else the message to show.
std::string LoggingDlgError(bool enableLogging, const std::string& logFileName);
inline constexpr const char* kLoggingNeedsFileMessage = "You need to enter a file name, if logging is enabled";

// Pellion Information rows: list label, key of m_mapPellion, label used by the prompt.
struct CPellionRow {
    const char* m_pszLabel;
    const char* m_pszKey;
    const char* m_pszPromptLabel;
};
const std::array<CPellionRow, 4>& PellionRows();
// "Enter value for" joined directly to the row's prompt label.
std::string PellionPrompt(const CPellionRow& row);
