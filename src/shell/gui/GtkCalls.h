#pragma once
#include <wx/defs.h>

// The few GTK 3 and GDK calls the desktop makes beyond wxWidgets, which has no paint
// that lets no input through. The build has wx's headers only, so these are declared
// here as the GTK 3 ABI defines them; the libraries are the ones wx itself runs on.
extern "C" {

typedef union _GdkEvent GdkEvent;
typedef struct _GdkDisplay GdkDisplay;
typedef void (*GtkCallsEventFunc)(GdkEvent* event, void* data);

// GDK events and one pass of GTK's main loop.
void gdk_event_handler_set(GtkCallsEventFunc handler, void* data, void (*notify)(void*));
void gtk_main_do_event(GdkEvent* event);
int gdk_event_get_event_type(const GdkEvent* event);
GdkEvent* gdk_event_copy(const GdkEvent* event);
void gdk_event_free(GdkEvent* event);
GdkDisplay* gdk_display_get_default();
void gdk_display_put_event(GdkDisplay* display, const GdkEvent* event);
int gtk_main_iteration_do(int blocking);
}

// GdkEventType's value for a window's part to draw (the toolkit paints through it).
inline constexpr int kGdkExpose = 2;
