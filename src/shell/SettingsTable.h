#pragma once
#include "shell/Settings.h"

#include <string_view>

class CSettingsStore;

// The option values of the settings store, read, written and copied through one table
// of rows: section, key, member, default and how a stored integer narrows into the
// member. A save writes the rows in table order.
void LoadOptionSettings(const CSettingsStore& store, OptionSettings& settings);
void SaveOptionSettings(const OptionSettings& settings, CSettingsStore& store);

// The values the options sheet edits (every row but those of [Settings] and [Pellion]),
// from one set into another.
void CopySheetSettings(const OptionSettings& from, OptionSettings& to);

// True for the keys of a selection block: "NumPar" and its "ParName<n>"/"ParSel<n>" pairs.
bool IsSelectionListKey(std::string_view key);
