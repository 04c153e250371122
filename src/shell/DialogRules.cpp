/*
 * Holds the checks and texts behind the shared dialogs: the frame range, unsigned edit boxes, the
 * Enter Value range, the logging file name and the Pellion rows.
 */
#include "shell/DialogRules.h"

#include "base/NumberFormat.h"

#include <cctype>
#include <cmath>
#include <limits>

bool FramesDlgAccepts(uint32_t minFrame, uint32_t maxFrame, uint32_t firstFrame, uint32_t lastFrame)
{
    return minFrame <= firstFrame && lastFrame <= maxFrame && firstFrame <= lastFrame;
}

bool ParseUnsignedField(const std::string& text, uint32_t& value)
{
    std::size_t pos = 0;
    const auto isBlank = [&](std::size_t i) { return std::isspace(static_cast<unsigned char>(text[i])) != 0; };
    while (pos < text.size() && isBlank(pos))
        ++pos;
    const std::size_t digitsStart = pos;
    uint64_t result = 0;
    while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos]))) {
        result = result * 10 + static_cast<uint64_t>(text[pos] - '0');
        // The check runs after every digit, so a long digit string fails early. The value before
        // the multiply is at most 4294967295, so result * 10 + 9 never overflows uint64_t.
        if (result > std::numeric_limits<uint32_t>::max())
            return false;
        ++pos;
    }
    if (pos == digitsStart)
        return false;
    // Trailing blanks are allowed, but "12 3" fails because the second run of digits is left over.
    while (pos < text.size() && isBlank(pos))
        ++pos;
    if (pos != text.size())
        return false;
    // value is written only on success, so a failed parse leaves the caller's number as it was.
    value = static_cast<uint32_t>(result);
    return true;
}

std::string FirstFrameLabel(int64_t firstFrame)
{
    return "First Frame : " + numfmt::Int(firstFrame);
}

std::string LastFrameLabel(int64_t lastFrame)
{
    return "Last Frame : " + numfmt::Int(lastFrame);
}

bool EnterValueAccepts(bool checkRange, float minValue, float maxValue, const std::string& text,
                       bool finiteFloat)
{
    const double value = numfmt::ParseDouble(text);
    // The fabs test is false for nan as well as for anything beyond float's largest value, so both
    // are refused.
    if (finiteFloat && !(std::fabs(value) <= std::numeric_limits<float>::max()))
        return false;
    // Written so that a "nan" entry fails the range instead of slipping past both tests.
    return !checkRange || (value >= minValue && value <= maxValue);
}

std::string LoggingDlgError(bool enableLogging, const std::string& logFileName)
{
    if (enableLogging && logFileName.empty())
        return kLoggingNeedsFileMessage;
    return {};
}

const std::array<CPellionRow, 4>& PellionRows()
{
    // The table is static, so the returned reference stays valid for the program's life.
    static const std::array<CPellionRow, 4> rows = {{
        {"Location", "Location", "Location"},
        {"Serial Number", "Serial", "Serial Number"},
        {"Equipment Under Test", "Equip", "Equipment"},
        {"ADC Resolution", "Res", "ADC Resolution"},
    }};
    return rows;
}

std::string PellionPrompt(const CPellionRow& row)
{
    return std::string("Enter value for") + row.m_pszPromptLabel;
}
