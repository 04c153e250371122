/*
 * Opens its own X connection and loads the XTEST library at run time. Window lookups go from the
 * polling waits through FindWindow to Title, re-asking every 50 ms until a deadline. Keys go
 * through FakeKey and the XTEST function found by dlsym, and each input call ends with XSync so
 * the server has it before the next step. Screen reads turn XGetImage pixels into RGB bytes
 * through the visual's colour masks, and cursor reads use XFixes. Most public methods check IsOpen
 * first and answer false or empty when the connection failed.
 */
#include "XDisplay.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <X11/extensions/Xfixes.h>

#include <dlfcn.h>
#include <fstream>
#include <thread>

namespace {

// XTestFakeKeyEvent and XTestFakeMotionEvent; the extension's library is loaded when
// the test runs, as the toolkit does, so building needs no XTEST headers.
using FakeKeyEvent = int (*)(Display*, unsigned int, int, unsigned long);
using FakeMotionEvent = int (*)(Display*, int, int, int, unsigned long);

// A window can go between finding it and asking about it; the question then fails
// instead of ending the test program.
int IgnoreError(Display*, XErrorEvent*)
{
    // XSetErrorHandler sets one handler for the whole process, so this covers every Xlib
    // connection, not just this one.
    return 0;
}

}  // namespace

// XOpenDisplay(nullptr) uses $DISPLAY. Either pointer may be null: IsOpen guards the connection,
// and the key and pointer methods check m_pXTest.
CXDisplay::CXDisplay() : m_pDisplay(XOpenDisplay(nullptr)), m_pXTest(dlopen("libXtst.so.6", RTLD_NOW))
{
    XSetErrorHandler(IgnoreError);
}

CXDisplay::~CXDisplay()
{
    if (m_pDisplay)
        XCloseDisplay(m_pDisplay);
    if (m_pXTest)
        dlclose(m_pXTest);
}

std::string CXDisplay::Title(unsigned long window)
{
    // Reads _NET_WM_NAME as UTF8_STRING. The length is given in 32-bit units, so at most 1024 × 4
    // = 4096 bytes are read. A window without the property gives "".
    const Atom name = XInternAtom(m_pDisplay, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(m_pDisplay, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char* data = nullptr;
    std::string title;
    if (XGetWindowProperty(m_pDisplay, window, name, 0, 1024, False, utf8, &type, &format, &count, &left, &data) ==
            Success &&
        data) {
        // For UTF8_STRING the format is 8, so count is the number of bytes.
        title.assign(reinterpret_cast<const char*>(data), count);
        XFree(data);
    }
    return title;
}

// Only direct children of the root window are looked at, so only top-level windows can match.
// Unmapped or hidden ones are skipped.
std::string CXDisplay::FindWindow(const std::string& prefix, unsigned long* window)
{
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    std::string found;
    if (!XQueryTree(m_pDisplay, DefaultRootWindow(m_pDisplay), &root, &parent, &children, &count))
        return found;
    // The loop stops at the first match, so with several matching windows the earliest in the
    // stacking list wins.
    for (unsigned int i = 0; i < count && found.empty(); ++i) {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(m_pDisplay, children[i], &attributes) || attributes.map_state != IsViewable)
            continue;
        const std::string title = Title(children[i]);
        // rfind starting at 0 can only match at the start, so "Tavix2 - a.doc" matches the prefix
        // "Tavix2" but "Open Tavix2" does not.
        if (title.rfind(prefix, 0) == 0) {
            found = title;
            if (window)
                *window = children[i];
        }
    }
    if (children)
        XFree(children);
    return found;
}

// Searches at least once before checking the time, so a zero limit still makes one search. A 5 s
// limit polls about 100 times. An empty title means a timeout or no connection.
std::string CXDisplay::WaitForWindow(const std::string& prefix, std::chrono::seconds limit, unsigned long* window)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    std::string title;
    while (IsOpen() && (title = FindWindow(prefix, window)).empty() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return title;
}

// False on timeout and also when the connection is closed, since the final IsOpen decides.
bool CXDisplay::WaitUntilGone(const std::string& prefix, std::chrono::seconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (IsOpen() && !FindWindow(prefix, nullptr).empty()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return IsOpen();
}

bool CXDisplay::Focus(unsigned long window)
{
    if (!IsOpen())
        return false;
    XSetInputFocus(m_pDisplay, window, RevertToPointerRoot, CurrentTime);
    // XSync makes sure the focus has moved before any key that follows is faked.
    XSync(m_pDisplay, False);
    return true;
}

// Assumes the caller has already checked the connection, the library and the symbol, as PressKey
// does.
void CXDisplay::FakeKey(unsigned long keysym, bool press)
{
    auto fake = reinterpret_cast<FakeKeyEvent>(dlsym(m_pXTest, "XTestFakeKeyEvent"));
    fake(m_pDisplay, XKeysymToKeycode(m_pDisplay, keysym), press ? True : False, CurrentTime);
}

bool CXDisplay::PressKey(unsigned long keysym, bool ctrl, bool shift)
{
    // Keycode 0 means the keysym is on no key of the current keyboard map, so the key could not be
    // pressed.
    if (!IsOpen() || !m_pXTest || !dlsym(m_pXTest, "XTestFakeKeyEvent") || XKeysymToKeycode(m_pDisplay, keysym) == 0)
        return false;
    // Modifiers go down before the key and come up in reverse order, as a person's fingers would.
    if (ctrl)
        FakeKey(XK_Control_L, true);
    if (shift)
        FakeKey(XK_Shift_L, true);
    FakeKey(keysym, true);
    FakeKey(keysym, false);
    if (shift)
        FakeKey(XK_Shift_L, false);
    if (ctrl)
        FakeKey(XK_Control_L, false);
    XSync(m_pDisplay, False);
    return true;
}

// XStringToKeysym takes keysym names, not characters, so '.', '_' and '-' get their keysyms by
// hand. Capitals are typed as the lowercase key with Shift, and '_' with Shift. For example, "A_b"
// gives Shift+a, Shift+underscore, then b. It stops at the first character it cannot type, and the
// keys before it have already been sent.
bool CXDisplay::TypeText(const std::string& text)
{
    for (const char c : text) {
        const bool upper = c >= 'A' && c <= 'Z';
        const char name[2] = {static_cast<char>(upper ? c - 'A' + 'a' : c), '\0'};
        KeySym keysym = c == '.' ? XK_period : c == '_' ? XK_underscore : c == '-' ? XK_minus : XStringToKeysym(name);
        if (keysym == NoSymbol || !PressKey(keysym, false, upper || c == '_'))
            return false;
    }
    return true;
}

bool CXDisplay::MovePointer(int x, int y)
{
    // The function is looked up only when the library loaded, so a missing library gives false
    // instead of calling through null.
    auto fake = m_pXTest ? reinterpret_cast<FakeMotionEvent>(dlsym(m_pXTest, "XTestFakeMotionEvent")) : nullptr;
    if (!IsOpen() || !fake)
        return false;
    // Screen -1 asks XTEST to use the screen the pointer is on now.
    fake(m_pDisplay, -1, x, y, CurrentTime);
    XSync(m_pDisplay, False);
    return true;
}

// Sends the WM_DELETE_WINDOW protocol message that a window manager sends. The program still
// decides whether to close, so true means only that the event was sent.
bool CXDisplay::RequestClose(unsigned long window)
{
    if (!IsOpen())
        return false;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(m_pDisplay, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(m_pDisplay, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask, XSendEvent delivers the event to the client that created the
    // window.
    const Status sent = XSendEvent(m_pDisplay, window, False, NoEventMask, &event);
    XSync(m_pDisplay, False);
    return sent != 0;
}

// The top-left corner is turned into root coordinates. The size is the inside size from the
// attributes, without the border. On failure it gives an empty rect, which Grab rejects.
CScreenRect CXDisplay::WindowRect(unsigned long window)
{
    CScreenRect rect;
    XWindowAttributes attributes;
    Window child = 0;
    if (!IsOpen() || !XGetWindowAttributes(m_pDisplay, window, &attributes) ||
        !XTranslateCoordinates(m_pDisplay, window, DefaultRootWindow(m_pDisplay), 0, 0, &rect.m_nX, &rect.m_nY,
                               &child))
        return {};
    rect.m_nWidth = attributes.width;
    rect.m_nHeight = attributes.height;
    return rect;
}

// Each channel is masked, shifted down by its mask's trailing zeros, and scaled to 0..255. For a
// 16-bit red mask 0xF800, the mask shifts to 0x1F, so a raw 16 becomes 16 × 255 / 31 = 131 and a
// raw 31 becomes 255. An empty or non-positive rect, or a failed XGetImage, gives an empty image.
CScreenImage CXDisplay::Grab(const CScreenRect& rect)
{
    CScreenImage image;
    if (!IsOpen() || rect.m_nWidth <= 0 || rect.m_nHeight <= 0)
        return image;
    XImage* shot = XGetImage(m_pDisplay, DefaultRootWindow(m_pDisplay), rect.m_nX, rect.m_nY,
                             static_cast<unsigned>(rect.m_nWidth), static_cast<unsigned>(rect.m_nHeight), AllPlanes,
                             ZPixmap);
    if (!shot)
        return image;
    image.m_nWidth = rect.m_nWidth;
    image.m_nHeight = rect.m_nHeight;
    // Three bytes per pixel, row by row from the top, as Count and Save read them.
    image.m_rgb.reserve(static_cast<std::size_t>(rect.m_nWidth) * static_cast<std::size_t>(rect.m_nHeight) * 3);
    for (int y = 0; y < rect.m_nHeight; ++y) {
        for (int x = 0; x < rect.m_nWidth; ++x) {
            const unsigned long pixel = XGetPixel(shot, x, y);
            for (const unsigned long mask : {shot->red_mask, shot->green_mask, shot->blue_mask}) {
                unsigned long value = pixel & mask;
                unsigned long m = mask;
                while (m != 0 && (m & 1) == 0) {
                    m >>= 1;
                    value >>= 1;
                }
                // A zero mask would divide by zero, so that channel is written as 0.
                image.m_rgb.push_back(static_cast<uint8_t>(m == 0 ? 0 : value * 255 / m));
            }
        }
    }
    XDestroyImage(shot);
    return image;
}

// Needs the XFixes extension. The pixels come row by row, width × height of them, and the size is
// not returned along with them.
std::vector<uint32_t> CXDisplay::CursorImage()
{
    int event = 0;
    int error = 0;
    if (!IsOpen() || !XFixesQueryExtension(m_pDisplay, &event, &error))
        return {};
    XFixesCursorImage* cursor = XFixesGetCursorImage(m_pDisplay);
    if (!cursor)
        return {};
    // Each pixel is 32 bits of ARGB in an unsigned long.
    std::vector<uint32_t> pixels;
    for (std::size_t i = 0; i < static_cast<std::size_t>(cursor->width) * cursor->height; ++i)
        pixels.push_back(static_cast<uint32_t>(cursor->pixels[i]));
    XFree(cursor);
    return pixels;
}

// Writes a binary PPM (P6) header with width, height and maxval 255, then the raw RGB bytes. A
// file that did not open leaves the stream failed, so the result is false then too.
bool CScreenImage::Save(const std::string& path) const
{
    std::ofstream out(path, std::ios::binary);
    out << "P6\n" << m_nWidth << ' ' << m_nHeight << "\n255\n";
    out.write(reinterpret_cast<const char*>(m_rgb.data()), static_cast<std::streamsize>(m_rgb.size()));
    return static_cast<bool>(out);
}
