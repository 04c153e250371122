#include "shell/gui/PaintOnly.h"

#include "shell/gui/GtkCalls.h"

#include <wx/app.h>

#include <vector>

namespace {

// Draws what the toolkit asks to draw and keeps a copy of every other event in the
// list data points to.
void DrawOrHold(GdkEvent* event, void* data)
{
    if (gdk_event_get_event_type(event) == kGdkExpose)
        gtk_main_do_event(event);
    else
        static_cast<std::vector<GdkEvent*>*>(data)->push_back(gdk_event_copy(event));
}

// The toolkit's own handler, as it is set at start-up.
void Deliver(GdkEvent* event, void*)
{
    gtk_main_do_event(event);
}

}  // namespace

void PaintOnly()
{
    std::vector<GdkEvent*> held;
    gdk_event_handler_set(DrawOrHold, &held, nullptr);
    // wx's own idle source does not count as pending here, so wx idle processing (and
    // with it posted events) waits for the main loop too.
    while (wxTheApp && wxTheApp->EventsPending())
        gtk_main_iteration_do(0);
    gdk_event_handler_set(Deliver, nullptr, nullptr);
    GdkDisplay* display = gdk_display_get_default();
    for (GdkEvent* event : held) {
        gdk_display_put_event(display, event);
        gdk_event_free(event);
    }
}
