#pragma once

// The version string shown in the About box and written into every full DST file.
inline constexpr const char* kTavix2Version = "2.560";
