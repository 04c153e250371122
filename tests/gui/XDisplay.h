#pragma once
#include <chrono>
#include <string>

// The test's own connection to the X server its programs run on, for a program that
// holds no driver: it finds top-level windows by title, gives one the keyboard focus
// and presses keys there through the XTEST extension, as a keyboard does.
class CXDisplay {
public:
    CXDisplay();  // the server of $DISPLAY
    ~CXDisplay();
    CXDisplay(const CXDisplay&) = delete;
    CXDisplay& operator=(const CXDisplay&) = delete;

    bool IsOpen() const { return m_pDisplay != nullptr; }

    // The title of the first shown top-level window whose title begins with prefix,
    // waiting up to limit for one to appear; "" when none did. window receives its id.
    std::string WaitForWindow(const std::string& prefix, std::chrono::seconds limit, unsigned long* window = nullptr);
    // Gives the window the keyboard focus.
    bool Focus(unsigned long window);
    // Presses and releases the key (an X keysym, such as XK_F1).
    bool PressKey(unsigned long keysym);

private:
    std::string Title(unsigned long window);
    std::string FindWindow(const std::string& prefix, unsigned long* window);

    struct _XDisplay* m_pDisplay = nullptr;
    void* m_pXTest = nullptr;
};
