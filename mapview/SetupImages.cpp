/*
 * Presents each setup image of the document as a row of 32-bit numbers, whatever types its members
 * have. SlotsOf lists pointers to the members in a fixed order, and Get, Set and Maximum choose
 * width and range by the pointer's type. ReadSlots and WriteSlots both use that list, so an index
 * means the same place in both directions; changing the order would shift the slots the dialog
 * fields name. The pointers lead straight into the document and are rebuilt for each call.
 */
#include "mapview/SetupImages.h"

#include <limits>
#include <variant>

#include "document/QVCOMDoc.h"

namespace {

// The low byte of a word kept as two bytes of a byte image, low byte first.
struct BytePair {
    // The high byte is the one right after it in the same array.
    std::uint8_t* low;
};

// Where one slot's value lives in the document.
using Slot = std::variant<std::uint8_t*, std::uint16_t*, BytePair, int*>;

std::uint32_t Get(const Slot& slot) {
    if (auto* const* byte = std::get_if<std::uint8_t*>(&slot))
        return **byte;
    if (auto* const* word = std::get_if<std::uint16_t*>(&slot))
        return **word;
    // Bytes 0x34, 0x12 give 0x1234.
    if (const auto* pair = std::get_if<BytePair>(&slot))
        return static_cast<std::uint32_t>(pair->low[0] | (pair->low[1] << 8));
    // A negative int turns into a large unsigned number here, and the cast in Set turns it back
    // into the same int.
    return static_cast<std::uint32_t>(*std::get<int*>(slot));
}

// Nothing is checked here: a value too wide for its place loses its upper bits, so 0x1FF stored in
// a byte becomes 0xFF. Callers keep edits within Maximum.
void Set(const Slot& slot, std::uint32_t value) {
    if (auto* const* byte = std::get_if<std::uint8_t*>(&slot)) {
        **byte = static_cast<std::uint8_t>(value);
    } else if (auto* const* word = std::get_if<std::uint16_t*>(&slot)) {
        **word = static_cast<std::uint16_t>(value);
    } else if (const auto* pair = std::get_if<BytePair>(&slot)) {
        pair->low[0] = static_cast<std::uint8_t>(value & 0xFF);
        pair->low[1] = static_cast<std::uint8_t>(value >> 8);
    } else {
        *std::get<int*>(slot) = static_cast<int>(value);
    }
}

std::uint32_t Maximum(const Slot& slot) {
    if (std::holds_alternative<std::uint8_t*>(slot))
        return 0xFF;
    // The limit is the largest int, not the largest 32-bit number, so that a typed value does not
    // become negative when Set casts it.
    if (std::holds_alternative<int*>(slot))
        return std::numeric_limits<int>::max();
    return 0xFFFF;
}

// The array has to come by reference, as the slots keep the addresses of its elements.
template <std::size_t N>
void AddBytes(std::vector<Slot>& slots, std::array<std::uint8_t, N>& bytes) {
    for (std::uint8_t& byte : bytes)
        slots.push_back(&byte);
}

template <class T, std::size_t N>
void AddEach(std::vector<Slot>& slots, std::array<T, N>& values) {
    for (T& value : values)
        slots.push_back(&value);
}

std::vector<Slot> SlotsOf(CQVCOMDoc& doc, SetupImage image) {
    std::vector<Slot> slots;
    switch (image) {
        case SetupImage::RevSetting:
            // Two bytes make one slot, so slot 3 is bytes 6 and 7; the array's size has to be
            // even.
            for (std::size_t i = 0; i < doc.m_abRevSetting.size(); i += 2)
                slots.push_back(BytePair{&doc.m_abRevSetting[i]});
            break;
        case SetupImage::Warning:
            // The three groups follow one another: with three entries each, the flags are slots
            // 0-2, the values 3-5 and the times 6-8.
            AddEach(slots, doc.m_abWarningSetting.anFlag);
            AddEach(slots, doc.m_abWarningSetting.awValue);
            AddEach(slots, doc.m_abWarningSetting.abTime);
            break;
        case SetupImage::O2Feedback:
            slots = {&doc.m_abO2Feedback.nEnable, &doc.m_abO2Feedback.wValue};
            break;
        case SetupImage::Boost:
            AddBytes(slots, doc.m_abBoostSetting);
            break;
        case SetupImage::IdleIg:
            slots = {&doc.m_abIdleIg, &doc.m_byIdleIgnitionTiming};
            break;
        case SetupImage::PressureSensor:
            // The selection takes slot 0, which puts table word n in slot n + 1.
            slots.push_back(&doc.m_abPressureSensor.bySelect);
            AddEach(slots, doc.m_abPressureSensor.awTable);
            break;
        case SetupImage::FanSetting:
            AddBytes(slots, doc.m_abFanSetting);
            break;
        case SetupImage::FanTemperatures:
            AddBytes(slots, doc.m_abFanTemperatures);
            break;
        case SetupImage::LockUp:
            slots = {&doc.m_byLockUpDisplay, &doc.m_byFullLockUpMode};
            break;
        case SetupImage::KerrolLock:
            AddEach(slots, doc.m_anKerrolLock);
            break;
    }
    return slots;
}

}  // namespace

// Both vectors get one entry per slot, so CSetupDlg::Read can look up a maximum by the same slot
// number as the value.
SlotValues ReadSlots(CQVCOMDoc& doc, SetupImage image) {
    SlotValues read;
    for (const Slot& slot : SlotsOf(doc, image)) {
        read.values.push_back(Get(slot));
        read.maximum.push_back(Maximum(slot));
    }
    return read;
}

void WriteSlots(CQVCOMDoc& doc, SetupImage image, const std::vector<std::uint32_t>& values) {
    const std::vector<Slot> slots = SlotsOf(doc, image);
    // The shorter row ends the loop: surplus values are ignored, and slots without a value keep
    // what they hold.
    for (std::size_t i = 0; i < slots.size() && i < values.size(); ++i)
        Set(slots[i], values[i]);
}
