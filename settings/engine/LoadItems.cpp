/*
 * Maps the load items to their bytes in the set-up images and keeps the rules for showing,
 * stepping and typing them. Ref turns an item into a raw reference, and reading, stepping and
 * typing all go through it, so the storage layout stands in one place. A caller asks LoadItemAt
 * which item a page row holds and passes that item on; None has no address, so it reads as 0 and
 * is not stored. The cut and return points limit one another, so a change to either is checked
 * against the other's stored value.
 */
#include "settings/engine/LoadItems.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "document/SetupImages.h"
#include "platform/text.h"
#include "settings/kit/ValueStepping.h"

namespace {

constexpr int kRevMax = 100;  // raw; 4000 rpm
constexpr int kLimitMin = 3000;
constexpr int kLimitMax = 15000;
constexpr int kCutMax = 8990;
constexpr int kReturnMax = 9000;
constexpr int kPointEntryMax = 9000;
constexpr int kRevEntryMax = 4000;
constexpr float kRevPerRpm = 0.025F;  // single precision: 4000 gives 100, 40 gives 1
constexpr double kCoefficientScale = 65536.0;
constexpr int kWordMax = 0xFFFF;

// Casts const away so that one table serves reading and writing; a caller given const images, such
// as LoadValue, may only call Get on the result. The flag is true for the two-byte items: Cut
// starts at byte 0 of its block and Return at byte 2.
RawRef Ref(const SetupImages& images, LoadItem item) {
    auto& mutableImages = const_cast<SetupImages&>(images);
    switch (item) {
        case LoadItem::Rev:
            return {&mutableImages.m_abLowRevLoadLimit[0], false};
        case LoadItem::Limit:
            return {&mutableImages.m_abLowRevLoadLimit[1], true};
        case LoadItem::Cut:
            return {&mutableImages.m_abLoadFuelCut[0], true};
        case LoadItem::Return:
            return {&mutableImages.m_abLoadFuelCut[2], true};
        case LoadItem::Predicted0:
        case LoadItem::Predicted1:
        case LoadItem::Predicted2:
        case LoadItem::Predicted3: {
            const auto k = static_cast<std::size_t>(static_cast<int>(item) -
                                                    static_cast<int>(LoadItem::Predicted0));
            return {&mutableImages.m_abPredictedLoad[2 * k], true};
        }
        case LoadItem::None:
            break;
    }
    return {};
}

// Integer division truncates toward zero, so 3015 gives 3010 and -5 gives 0.
int DownToTen(int value) {
    return value / 10 * 10;
}

}  // namespace

int LoadPageCount(int layoutCode) {
    return layoutCode == 0 ? 2 : 1;
}

int LoadItemCount(int layoutCode, int page) {
    if (page == kLoadPage)
        return layoutCode == -1 ? 4 : 2;
    if (page == kPredictedLoadPage)
        return 4;
    return 0;
}

LoadItem LoadItemAt(int layoutCode, int page, int item) {
    if (item < 0 || item >= LoadItemCount(layoutCode, page))
        return LoadItem::None;
    if (page == kPredictedLoadPage)
        return static_cast<LoadItem>(static_cast<int>(LoadItem::Predicted0) + item);
    // Outside layout -1 row 0 is Cut and row 1 is Return, hence the offset of 2. The count check
    // above keeps the index below 4.
    constexpr std::array<LoadItem, 4> kFour = {LoadItem::Rev, LoadItem::Limit, LoadItem::Cut,
                                               LoadItem::Return};
    return layoutCode == -1 ? kFour[static_cast<std::size_t>(item)]
                            : kFour[static_cast<std::size_t>(item + 2)];
}

int LoadValue(const SetupImages& images, LoadItem item) {
    const RawRef ref = Ref(images, item);
    return ref.at ? ref.Get() : 0;
}

std::string LoadItemText(const SetupImages& images, LoadItem item) {
    const int value = LoadValue(images, item);
    switch (item) {
        case LoadItem::None:
            return {};
        case LoadItem::Rev:
            return platform::Format("%d", value * 40);
        case LoadItem::Limit:
        case LoadItem::Cut:
        case LoadItem::Return:
            return platform::Format("%d", value);
        default:
            // The raw word counts 65536ths: 32768 shows as 0.50000 and 65535 as 0.99998.
            return platform::Format("%1.05f", value / kCoefficientScale);
    }
}

void StepLoadItem(SetupImages& images, int layoutCode, LoadItem item, bool up, bool shift) {
    const RawRef ref = Ref(images, item);
    if (!ref.at)
        return;
    const int sign = up ? 1 : -1;
    const int value = ref.Get();
    const int cut = LoadValue(images, LoadItem::Cut);
    const int ret = LoadValue(images, LoadItem::Return);
    // Only layout -1 keeps the cut point strictly below the return point.
    const bool strict = layoutCode == -1;
    switch (item) {
        case LoadItem::Rev:
            ref.Set(SteppedValue(value, sign * (shift ? 10 : 1), {0, kRevMax}));
            return;
        case LoadItem::Limit:
            // Rounding follows the step, so a typed 3005 steps up to 3015 and is stored as 3010.
            ref.Set(std::clamp(DownToTen(value + sign * (shift ? 50 : 10)), kLimitMin, kLimitMax));
            return;
        case LoadItem::Cut: {
            int next = DownToTen(value + sign * (shift ? 50 : 10));
            // In layout -1 with the return point at 5000, a Shift step up from 4980 gives 5030,
            // which is drawn back to 4990.
            if (strict ? next >= ret : next > ret)
                next = ret - 10;
            // Rounds again because a typed return point need not be a multiple of ten: 5005 makes
            // the limit 4995, stored as 4990.
            ref.Set(DownToTen(std::clamp(next, 0, kCutMax)));
            return;
        }
        case LoadItem::Return: {
            int next = DownToTen(value + sign * (shift ? 50 : 10));
            if (strict ? next <= cut : next < cut)
                next = cut + 10;
            ref.Set(DownToTen(std::clamp(next, 0, kReturnMax)));
            return;
        }
        case LoadItem::None:
            return;
        default:
            // The coefficients stop at both ends of the word instead of wrapping.
            ref.Set(SteppedValue(value, sign * (shift ? 10 : 1), {0, kWordMax}));
            return;
    }
}

bool EnterLoadItem(SetupImages& images, LoadItem item, float typed) {
    const RawRef ref = Ref(images, item);
    if (!ref.at)
        return false;
    const double x = typed;
    const auto whole = static_cast<std::int64_t>(x);  // toward zero
    switch (item) {
        case LoadItem::Rev:
            if (whole < 0 || whole > kRevEntryMax)
                return false;
            // The float factor lies slightly above 0.025, so a multiple of 40 does not fall to the
            // raw value below it. Other input rounds down: 79 gives 1.
            ref.Set(static_cast<int>(static_cast<std::int64_t>(x * double{kRevPerRpm})));
            return true;
        case LoadItem::Limit:
            if (whole < kLimitMin || whole > kLimitMax)
                return false;
            // Kept as typed, without rounding to ten; only a later step rounds it.
            ref.Set(static_cast<int>(whole));
            return true;
        case LoadItem::Cut:
            // Typing takes no layout code, so an entry equal to the return point is refused in
            // every layout.
            if (whole < 0 || whole > kPointEntryMax || whole >= LoadValue(images, LoadItem::Return))
                return false;
            ref.Set(static_cast<int>(whole));
            return true;
        case LoadItem::Return:
            if (whole < 0 || whole > kPointEntryMax || whole <= LoadValue(images, LoadItem::Cut))
                return false;
            ref.Set(static_cast<int>(whole));
            return true;
        case LoadItem::None:
            return false;
        default: {
            // A negative coefficient has no meaning; the top is held at the word's end.
            if (x < 0)
                return false;
            // 0.5 gives 32768; 1.0 gives 65536, one past the word, and is stored as 65535.
            const auto raw = static_cast<std::int64_t>(x * kCoefficientScale);
            ref.Set(static_cast<int>(std::min<std::int64_t>(raw, kWordMax)));
            return true;
        }
    }
}
