/*
 * Builds a context popup from the setting menu's resource, tracks it and routes the chosen command
 * back through the view. It returns without showing anything when the resource is missing or has
 * no second popup.
 */
#include "settings/kit/SettingMenu.h"

#include <algorithm>

#include "platform/resources.h"
#include "platform/toolkit.h"
#include "platform/view.h"
#include "resources/CommandIds.h"

namespace {

constexpr std::size_t kEditPopup = 1;  // the second popup of the setting menu

// The map view's block commands, which mean nothing on a setting page.
constexpr int kRemoved[] = {cmdid::kCopy, cmdid::kPaste, cmdid::kEvenAllotment,
                            cmdid::kRpmAxisAllotment, cmdid::kLoadAxisAllotment};

}  // namespace

void TrackInputMenu(platform::View& view, platform::Point screenPoint) {
    const platform::MenuResource* menu = platform::Resources().Menu(resid::kSettingTemplate);
    if (!menu || menu->items.size() <= kEditPopup)
        return;
    // Taken by value, so erasing children changes this popup alone and the menu resource keeps its
    // full list for later calls.
    platform::MenuItem popup = menu->items[kEditPopup];
    std::erase_if(popup.children, [](const platform::MenuItem& item) {
        return std::find(std::begin(kRemoved), std::end(kRemoved), item.command) !=
               std::end(kRemoved);
    });
    const int command = platform::CurrentToolkit().TrackPopupMenu(&view, popup, screenPoint);
    if (command != 0)
        view.RouteCommand(command);
}
