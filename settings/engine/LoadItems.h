#pragma once

#include <optional>
#include <string>

struct SetupImages;

// The items of the load setting pages and their rules. The load layout code
// (m_aVariant[33]) decides what page 0 holds: with -1 the low-rev load limit
// (rev and limit) and the fuel-cut and fuel-return points; with any other
// code the two points alone. Page 1 holds the four predicted-load words.

enum class LoadItem {
    Rev,
    Limit,
    Cut,
    Return,
    Predicted0,
    Predicted1,
    Predicted2,
    Predicted3,
    None
};

inline constexpr int kLoadPage = 0;
inline constexpr int kPredictedLoadPage = 1;

// The pages the layout offers: two with code 0, one otherwise.
int LoadPageCount(int layoutCode);
// Items of a page (0 for a page the view does not have).
int LoadItemCount(int layoutCode, int page);
LoadItem LoadItemAt(int layoutCode, int page, int item);

// The raw value and its text as the page shows it.
int LoadValue(const SetupImages& images, LoadItem item);
std::string LoadItemText(const SetupImages& images, LoadItem item);

// One Page Up (up) or Page Down step, with Shift the larger one, stored
// within the item's bounds and order.
void StepLoadItem(SetupImages& images, int layoutCode, LoadItem item, bool up, bool shift);
// Stores a typed number; false (nothing stored) when it lies outside the
// item's range or order.
bool EnterLoadItem(SetupImages& images, LoadItem item, float typed);
