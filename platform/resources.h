#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/gdi.h"
#include "platform/geometry.h"

namespace platform {

enum class Language { Japanese, English };

// The language resources are taken in: a `ja` locale gives Japanese, any other
// English; QV_LANG=ja or QV_LANG=en forces one.
Language CurrentLanguage();
void SetLanguage(Language language);  // tests

// A menu item: a command, a separator (command 0, no children) or a popup.
struct MenuItem {
    std::string text;  // "&" marks the mnemonic, "\t" precedes the accelerator text
    int command = 0;
    std::vector<MenuItem> children;
    bool IsSeparator() const { return command == 0 && children.empty() && text.empty(); }
    bool IsPopup() const { return !children.empty(); }
};

struct MenuResource {
    int id = 0;
    std::vector<MenuItem> items;  // the menu bar's popups
};

// One shape of a pictogram, on a 16×16 grid whose integer points are pixel
// centres. An ellipse or a box spans its first point to its second, both
// inside; a polygon is closed, a line is not. The brush fills all but a line.
struct IconShape {
    enum class Kind { Line, Polygon, Ellipse, Box };
    Kind kind = Kind::Line;
    Pen pen;
    Brush brush;
    std::vector<Point> points;
};

// The picture of a toolbar button: the icon of that freedesktop name in the
// icon theme, or where it has none (or no name is given) the pictogram: its
// shapes in order, then its caption of up to three ASCII characters in a
// small bold face in the bottom right corner.
struct ToolIcon {
    int command = 0;
    std::string themeName;
    std::vector<IconShape> shapes;
    std::string caption;
};

struct ToolbarResource {
    int id = 0;
    Size buttonSize;
    std::vector<int> commands;      // 0 is a separator
    std::vector<ToolIcon> icons{};  // one for each button's command
};

enum KeyModifier : unsigned { kModNone = 0, kModShift = 1, kModCtrl = 2, kModAlt = 4 };

struct Accelerator {
    int key = 0;  // virtual-key code (platform/keys.h)
    unsigned modifiers = kModNone;
    int command = 0;
};

struct AcceleratorResource {
    int id = 0;
    std::vector<Accelerator> keys;
};

// Dialog templates are laid out in dialog units of the template's font.
enum class ControlKind {
    PushButton,
    DefPushButton,
    BitmapButton,  // owner-drawn button showing the bitmaps named text + "U" / text + "D"
    CheckBox,
    RadioButton,
    GroupBox,
    Static,
    Edit,
    ComboBox,      // editable drop-down
    DropDownList,  // drop-down list without an edit field
    ListBox,
    Icon,
    Picture,     // an image the program loads at run time (DialogPeer::SetItemImage)
    EtchedLine,  // a horizontal etched separator along the top of its rectangle
};

// A control's own font; a size of 0 means the dialog's font.
struct ControlFont {
    std::string face;
    int tenthsOfPoint = 0;
    bool bold = false;
};

struct ControlTemplate {
    ControlKind kind = ControlKind::Static;
    int id = -1;  // -1: a static nobody addresses
    std::string text;
    Rect rect;  // dialog units: left, top, right, bottom
    bool disabled = false;
    bool hidden = false;
    bool groupStart = false;
    bool password = false;  // an edit that shows no characters of what is typed
    // Statics and pictures report clicks (notify::kClicked) only when asked;
    // a picture that does shows a pointing hand.
    bool notifyClicks = false;
    bool border = false;          // a static framed by a single line
    std::optional<Color> fill{};  // a static filled with this colour
    ControlFont font{};
    int textLimit = 0;  // the most characters an edit takes; 0: no limit
};

struct DialogTemplate {
    int id = 0;
    std::string caption;
    Rect rect;  // dialog units; only the size is used for placement
    std::string fontFace = "ＭＳ Ｐゴシック";
    int fontPointSize = 9;
    std::vector<ControlTemplate> controls;
};

struct BitmapResource {
    std::string name;
    Size size;
    std::string label;  // what the drawn bitmap shows
    bool pressed = false;
};

// The program's resource tables, installed once at start by the program
// (resources/). Lookups return null when an id is unknown.
class ResourceTables {
public:
    virtual ~ResourceTables() = default;
    virtual const MenuResource* Menu(int id) const = 0;
    virtual const ToolbarResource* Toolbar(int id) const = 0;
    virtual const AcceleratorResource* Accelerators(int id) const = 0;
    virtual const DialogTemplate* Dialog(int id) const = 0;
    virtual const BitmapResource* Bitmap(const std::string& name) const = 0;
    // String table entry; for a command, "prompt\ntooltip".
    virtual std::optional<std::string> String(int id) const = 0;
};

const ResourceTables& Resources();
void SetResources(const ResourceTables* tables);

// "prompt\ntooltip" split: the prompt is the status-bar text, the tooltip the last part.
std::string CommandPrompt(int command);
std::string CommandTooltip(int command);

}  // namespace platform
