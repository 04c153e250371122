#pragma once

class CTavix2App;

// Everything start-up prepares before a mode runs, in this order: the recent-file
// list and the option settings from the settings store, the DST first line, the
// machine-wide program path, the path of tavix2.ini and the VDO label lists read
// from it. The console program and the desktop program both call it once.
void StartUp(CTavix2App& app);
