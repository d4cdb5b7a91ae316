/*
 * Keeps the states of a page in numbered slots and copies them to and from the caller's data. The
 * public steps check set-up and shape first, because the copy and compare helpers trust both. A
 * drawing asks CheckChanged whether the data moved away from the current slot, and Push then
 * records them. Undo and Redo only move the position and restore, leaving the other slots as they
 * are.
 */
#include "document/PageHistory.h"

#include <algorithm>

void PageHistory::SetUp(PageData data) {
    if (Initialised() || data.size() == 0)
        return;
    m_arrays.resize(data.size());
    auto array = m_arrays.begin();
    for (std::span<std::byte> run : data) {
        for (auto& buffer : array->buffers)
            buffer.assign(run.size(), std::byte{0});
        ++array;
    }
    // Slot 0 stays for Reset while slot 1 starts the undo chain, so both need the first state.
    Store(data, 0);
    Store(data, 1);
    m_nPosition = 1;
    m_nCount = 1;
    m_byInitialised = 1;
}

void PageHistory::Forget() {
    *this = PageHistory{};
}

bool PageHistory::CheckChanged(PageData data) {
    if (!Initialised() || !Fits(data))
        return false;
    // The flag compares with the first state, the result with the current one: after an Undo back
    // to slot 1 they can differ.
    m_byUnchanged = Equals(data, 0) ? 1 : 0;
    return !Equals(data, m_nPosition);
}

void PageHistory::Push(PageData data) {
    if (!Initialised() || !Fits(data))
        return;
    if (m_nPosition < kLastSlot) {
        ++m_nPosition;
    } else {
        m_nPosition = kLastSlot;
        RotateHistory();
    }
    // Ends the redo chain: a push at position 2 of 4 leaves both at 3.
    m_nCount = m_nPosition;
    Store(data, m_nPosition);
}

bool PageHistory::Undo(PageData data) {
    if (!CanUndo() || !Fits(data))
        return false;
    --m_nPosition;
    Restore(data, m_nPosition);
    return true;
}

bool PageHistory::Redo(PageData data) {
    if (!CanRedo() || !Fits(data))
        return false;
    ++m_nPosition;
    Restore(data, m_nPosition);
    return true;
}

bool PageHistory::Reset(PageData data) {
    if (!Initialised() || !Fits(data))
        return false;
    Restore(data, 0);
    // With the restored state in a slot of its own, Undo finds the state before the Reset one slot
    // lower.
    Push(data);
    return true;
}

void PageHistory::RotateHistory() {
    for (DataArray& array : m_arrays) {
        // Only buffer numbers move, no bytes: {0,1,2,3,4} becomes {0,2,3,4,1}.
        std::rotate(array.slot.begin() + 1, array.slot.begin() + 2, array.slot.end());
    }
}

std::span<const std::byte> PageHistory::Snapshot(int slot, std::size_t array) const {
    if (slot < 0 || slot >= kSlots || array >= m_arrays.size())
        return {};
    const DataArray& a = m_arrays[array];
    return a.buffers[a.slot[slot]];
}

bool PageHistory::Fits(PageData data) const {
    if (data.size() != m_arrays.size())
        return false;
    auto array = m_arrays.begin();
    for (std::span<std::byte> run : data) {
        // One buffer stands for all five, as SetUp sizes them alike.
        if (run.size() != array->buffers[0].size())
            return false;
        ++array;
    }
    return true;
}

bool PageHistory::Equals(PageData data, int slot) const {
    auto array = m_arrays.begin();
    for (std::span<std::byte> run : data) {
        const std::vector<std::byte>& snapshot = array->buffers[array->slot[slot]];
        if (!std::equal(run.begin(), run.end(), snapshot.begin()))
            return false;
        ++array;
    }
    return true;
}

void PageHistory::Store(PageData data, int slot) {
    auto array = m_arrays.begin();
    for (std::span<std::byte> run : data) {
        std::vector<std::byte>& snapshot = array->buffers[array->slot[slot]];
        std::copy(run.begin(), run.end(), snapshot.begin());
        ++array;
    }
}

void PageHistory::Restore(PageData data, int slot) const {
    auto array = m_arrays.begin();
    for (std::span<std::byte> run : data) {
        const std::vector<std::byte>& snapshot = array->buffers[array->slot[slot]];
        std::copy(snapshot.begin(), snapshot.end(), run.begin());
        ++array;
    }
}
