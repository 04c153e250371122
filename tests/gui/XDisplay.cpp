#include "XDisplay.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <dlfcn.h>
#include <thread>

namespace {

// XTestFakeKeyEvent; the extension's library is loaded when the test runs, as the
// toolkit does, so building needs no XTEST headers.
using FakeKeyEvent = int (*)(Display*, unsigned int, int, unsigned long);

}  // namespace

CXDisplay::CXDisplay() : m_pDisplay(XOpenDisplay(nullptr)), m_pXTest(dlopen("libXtst.so.6", RTLD_NOW)) {}

CXDisplay::~CXDisplay()
{
    if (m_pDisplay)
        XCloseDisplay(m_pDisplay);
    if (m_pXTest)
        dlclose(m_pXTest);
}

std::string CXDisplay::Title(unsigned long window)
{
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
        title.assign(reinterpret_cast<const char*>(data), count);
        XFree(data);
    }
    return title;
}

std::string CXDisplay::FindWindow(const std::string& prefix, unsigned long* window)
{
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    std::string found;
    if (!XQueryTree(m_pDisplay, DefaultRootWindow(m_pDisplay), &root, &parent, &children, &count))
        return found;
    for (unsigned int i = 0; i < count && found.empty(); ++i) {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(m_pDisplay, children[i], &attributes) || attributes.map_state != IsViewable)
            continue;
        const std::string title = Title(children[i]);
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

std::string CXDisplay::WaitForWindow(const std::string& prefix, std::chrono::seconds limit, unsigned long* window)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    std::string title;
    while (IsOpen() && (title = FindWindow(prefix, window)).empty() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return title;
}

bool CXDisplay::Focus(unsigned long window)
{
    if (!IsOpen())
        return false;
    XSetInputFocus(m_pDisplay, window, RevertToPointerRoot, CurrentTime);
    XSync(m_pDisplay, False);
    return true;
}

bool CXDisplay::PressKey(unsigned long keysym)
{
    auto fake = m_pXTest ? reinterpret_cast<FakeKeyEvent>(dlsym(m_pXTest, "XTestFakeKeyEvent")) : nullptr;
    if (!IsOpen() || !fake)
        return false;
    const unsigned int code = XKeysymToKeycode(m_pDisplay, keysym);
    fake(m_pDisplay, code, True, CurrentTime);
    fake(m_pDisplay, code, False, CurrentTime);
    XSync(m_pDisplay, False);
    return code != 0;
}
