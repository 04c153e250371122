#pragma once
#include <string>
#include <vector>

// What the program's arguments ask for.
//  tavix2                          the user interface
//  tavix2 FILE                     the user interface with FILE open
//  tavix2 DATA,OUTPUT              conversion: the arguments are joined with blanks and
//                                  split at commas (runs count as one); exactly two parts
//                                  convert, the data part trimmed, the output as it stands;
//                                  more than two end at once
//  tavix2 --convert DATA OUTPUT    conversion with both names verbatim
//  tavix2 --open FILE...           the user interface with every FILE open, each
//                                  argument one name, never split (the desktop entry)
struct CCommandLine {
    enum class Mode {
        Ui,         // m_arrFiles holds the files to open, if any
        Convert,    // m_strDataPath, m_strOutputPath
        Usage,      // m_strMessage goes to the person through the Ui; exit status 2
        BadOption,  // m_strMessage and the usage text go to standard error; exit status 2
        Quit,       // ends at once without a word; exit status 2
        Help,       // the usage text on standard output; exit status 0
    };

    Mode m_mode = Mode::Ui;
    std::vector<std::string> m_arrFiles;
    std::string m_strDataPath;
    std::string m_strOutputPath;
    std::string m_strMessage;
};

inline constexpr const char* kUsageText =
    "usage: tavix2 [FILE]\n"
    "       tavix2 DATA,OUTPUT\n"
    "       tavix2 --convert DATA OUTPUT\n"
    "       tavix2 --open FILE...\n";
inline constexpr const char* kNeedBothFilesText =
    "You need to specify the Data File and the Output File";

// args are the arguments after the program name.
CCommandLine ParseCommandLine(const std::vector<std::string>& args);

// Whether the mode runs in the desktop program, which loads the GUI libraries: the user
// interface always, a conversion or usage message when a display may be opened (they
// show their messages in boxes then); the rest never shows a window.
bool RunsOnDesktop(CCommandLine::Mode mode, bool displayMayOpen);
