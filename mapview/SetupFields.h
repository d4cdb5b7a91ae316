#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "resources/SetupDialogTable.h"

// The conversions of the setup dialogs' fields between a raw value of a
// block image and what its control shows.

// The text an edit shows for a raw value.
std::string ShownText(setupdlg::Conversion conversion, std::uint32_t raw);

// The raw value of a typed text, or nullopt when the text is refused: no
// number, or a raw value (after the conversion and its clamp) outside
// 0..maximum.
std::optional<std::uint32_t> StoredValue(setupdlg::Conversion conversion, const std::string& text,
                                         std::uint32_t maximum);

// Check boxes: ticked for any non-zero raw value; what a tick stores.
int ShownCheck(std::uint32_t raw);
std::uint32_t StoredCheck(setupdlg::Conversion conversion, int checked);

// Radio groups of count buttons: the button a raw value chooses (-1 none),
// and what the chosen button stores (nullopt: the raw value stays).
int ShownRadio(setupdlg::Conversion conversion, std::uint32_t raw, int count);
std::optional<std::uint32_t> StoredRadio(setupdlg::Conversion conversion, int index);
