#pragma once
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

// A rectangle of the screen, in pixels.
struct CScreenRect {
    int m_nX = 0;
    int m_nY = 0;
    int m_nWidth = 0;
    int m_nHeight = 0;
};

// What part of the screen showed: rows of red, green and blue bytes.
struct CScreenImage {
    int m_nWidth = 0;
    int m_nHeight = 0;
    std::vector<uint8_t> m_rgb;

    // Counts the pixels for which wanted(red, green, blue) holds.
    template <class Pred>
    int Count(Pred wanted) const
    {
        int count = 0;
        for (std::size_t i = 0; i + 2 < m_rgb.size(); i += 3)
            count += wanted(m_rgb[i], m_rgb[i + 1], m_rgb[i + 2]) ? 1 : 0;
        return count;
    }
    // Writes a PPM picture; false when it could not.
    bool Save(const std::string& path) const;
};

// The test's own connection to the X server its programs run on, for a program that
// holds no driver or is busy: it finds top-level windows by title, gives one the
// keyboard focus, presses keys and moves the pointer through the XTEST extension as a
// keyboard and a mouse do, asks a window to close as a window manager does, and looks
// at what the screen shows and which cursor it shows.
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
    // True once no shown top-level window's title begins with prefix, waiting up to limit.
    bool WaitUntilGone(const std::string& prefix, std::chrono::seconds limit);
    // Gives the window the keyboard focus.
    bool Focus(unsigned long window);
    // Presses and releases the key (an X keysym, such as XK_F1), with Control and
    // Shift held when asked.
    bool PressKey(unsigned long keysym, bool ctrl = false, bool shift = false);
    // Types the text key by key: letters, digits and the punctuation of file names.
    bool TypeText(const std::string& text);
    // Moves the pointer to a point of the screen.
    bool MovePointer(int x, int y);
    // Sends the window the window manager's close request.
    bool RequestClose(unsigned long window);

    // Where the window lies on the screen.
    CScreenRect WindowRect(unsigned long window);
    // What the screen shows in rect.
    CScreenImage Grab(const CScreenRect& rect);
    // The picture of the pointer's cursor as shown now (its ARGB pixels); empty when
    // the server cannot tell.
    std::vector<uint32_t> CursorImage();

private:
    std::string Title(unsigned long window);
    std::string FindWindow(const std::string& prefix, unsigned long* window);
    void FakeKey(unsigned long keysym, bool press);

    struct _XDisplay* m_pDisplay = nullptr;
    void* m_pXTest = nullptr;
};
