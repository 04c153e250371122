#pragma once

// The few GTK 3, GDK and GLib calls the desktop makes beyond wxWidgets, which wraps
// neither a save dialog's filter changes nor a paint that lets no input through. The
// build has wx's headers only, so these are declared here as the GTK 3 ABI defines
// them; the libraries are the ones wx itself runs on.
extern "C" {

using GdkEvent = union _GdkEvent;
using GdkDisplay = struct _GdkDisplay;
using GtkFileChooser = struct _GtkFileChooser;
using GtkCallsGCallback = void (*)();
using GtkCallsEventFunc = void (*)(GdkEvent* event, void* data);

// GObject: a handler for a signal, "notify::filter" for instance.
unsigned long g_signal_connect_data(void* instance, const char* detailedSignal, GtkCallsGCallback handler,
                                    void* data, void (*destroyData)(void*, void*), int connectFlags);
void g_signal_handler_disconnect(void* instance, unsigned long handlerId);
void g_free(void* memory);

// GtkFileChooser (3.10): the name typed in a save dialog.
char* gtk_file_chooser_get_current_name(GtkFileChooser* chooser);
void gtk_file_chooser_set_current_name(GtkFileChooser* chooser, const char* name);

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
