#pragma once

#include <array>
#include <span>
#include <vector>

#include "platform/resources.h"
#include "resources/LocalText.h"
#include "resources/MapViewTexts.h"

// The setup-item dialogs of the map view, each described once as a table of
// fields: the templates are built from it (SetupDialogTemplates.cpp), and the
// map view's dialog engine fills, reads, converts and stores by it. A field
// holds one value ("slot") of the block image the map view binds to the
// dialog; the slots of each image are the map view's (mapview/SetupImages.h).
namespace setupdlg {

// How a raw value is shown in its control and how what the user typed or
// ticked becomes a raw value again.
enum class Conversion {
    Plain,                // "%d"; the typed number truncated toward zero
    Duty,                 // 0.1 %: "%d.%d"; typed % × 10
    DutyPadded,           // as Duty, shown "%2d.%d"
    BlinkTime,            // 20 ms: shown in ms; typed ms / 20, above 255 held at 255
    VoltageDivided,       // 5 mV: shown in mV; typed mV truncated, then / 5
    VoltageScaled,        // 5 mV: shown in mV; typed mV × 0.2 (as a 32-bit float)
    O2Coefficient,        // 1/256: "%d.%03d" of thousandths
    BoostPressure,        // 0.05: "%d.%02d"
    Temperature,          // °C + 80, typed whole; above 255 held at 255
    OptionalTemperature,  // as Temperature; 0xFF shows empty, an empty text is 175 °C
    WholeNumber,          // "%d", typed whole (a fraction ends the number)
    Check,                // ticked for non-zero; 0xFF ticked, 0 cleared
    CheckOne,             // ticked for non-zero; 1 ticked, 0 cleared
    RadioIndex,           // button k for raw k; none chosen leaves it unchanged
    RadioEven,            // button k for raw 2k; none chosen leaves it unchanged
    RadioOrNone,          // button k for raw k; none chosen stores 0xFF
};

enum class Control { Edit, Check, Radio };

struct Field {
    int id = 0;  // the edit, the check box, or the first radio button of the group
    Control control = Control::Edit;
    LocalText label{};  // an edit's static on its left; a check box's own text
    int labelLeft = 0;
    platform::Rect rect{};  // the edit or check box; radio buttons are decorations
    LocalText unit{};       // the static right of an edit, if any
    int labelId = -1;       // the edit's static, where code addresses it
    int slot = 0;
    Conversion conversion = Conversion::Plain;
    LocalText message = mapviewtext::kInvalidEntry;  // said when the text is refused
    int order = 0;      // edits are read in this order; check boxes and radios never fail
    int textLimit = 0;  // the most characters the edit takes; 0: no limit
};

// Group boxes, radio buttons, column heads: what a template shows besides its fields.
struct Decoration {
    platform::ControlKind kind = platform::ControlKind::Static;
    int id = -1;
    LocalText text;
    platform::Rect rect;
    bool groupStart = false;
};

struct Dialog {
    int templateId = 0;
    LocalText title;
    bool english = false;  // the dialog has an English template
    platform::Size size;   // dialog units
    platform::Rect ok;
    platform::Rect cancel;
    std::vector<Decoration> decorations;
    std::vector<Field> fields;
};

// Every setup dialog, and the one of a template (null for another id).
std::span<const Dialog> SetupDialogTables();
const Dialog* FindSetupDialog(int templateId);

// The Kerrol item names of a Kerrol variant (an empty name ends the items);
// empty for a variant without a table.
std::span<const char* const> KerrolItemLabels(int variant);

}  // namespace setupdlg
