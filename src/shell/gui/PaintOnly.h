#pragma once

// Lets the toolkit draw what is due while a command handler still runs (an export),
// and nothing else: every event that is not a drawing one (keys, clicks, pointer
// moves, focus, close requests) is held and put back, in its order, for the main loop
// once the handler has returned.
void PaintOnly();
