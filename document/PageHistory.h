#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

// The data one page's history guards: a byte run for each data array of the
// page, always passed in the same order (one run for most pages, several
// for a page whose values live in several arrays).
using PageData = std::initializer_list<std::span<std::byte>>;

// The bytes of a whole document field as one data array of a page.
template <class T>
std::span<std::byte> PageBytes(T& field) {
    return std::as_writable_bytes(std::span<T, 1>(&field, 1));
}

// The undo history of one editable page: five snapshots per data array.
// Snapshot 0 is the page as it was first shown (the Reset target); slots
// 1-4 hold the latest states, the position is the slot that equals the
// current data and the count is the newest valid slot. The views run the
// steps; the history lives in the document, so it outlives any view.
// Snapshot buffers are sized by the page's data on first showing; a call
// whose data do not have that shape does nothing.
class PageHistory {
public:
    static constexpr int kSlots = 5;
    static constexpr int kLastSlot = kSlots - 1;

    bool Initialised() const { return m_byInitialised != 0; }
    int Position() const { return m_nPosition; }
    int Count() const { return m_nCount; }
    bool Unchanged() const { return m_byUnchanged != 0; }

    // First showing of the page: snapshots 0 and 1 take the data. Nothing
    // happens once the history is set up.
    void SetUp(PageData data);
    // The data the history guards were replaced (a file loaded, the unit's
    // blocks read): back to the state before the first showing, so that the
    // next showing takes the new data as its Reset target and nothing can
    // be undone, redone or reset before the first change of them.
    void Forget();
    // After a drawing: refreshes the unchanged flag; true when the data
    // differ from the snapshot at the position, i.e. a push is due.
    bool CheckChanged(PageData data);
    // Records the data as the newest state; states after the position are dropped.
    void Push(PageData data);

    bool CanUndo() const { return Initialised() && m_nPosition > 1; }
    bool CanRedo() const { return Initialised() && m_nPosition != m_nCount; }
    bool CanReset() const { return Initialised() && !Unchanged(); }
    // Each restores a snapshot into the data and returns true, or does nothing
    // and returns false when the step is not possible.
    bool Undo(PageData data);
    bool Redo(PageData data);
    // Snapshot 0 back into the data, recorded as a new state so that Undo
    // can take the Reset back.
    bool Reset(PageData data);

    // Slots 2, 3, 4 move down to 1, 2, 3 and the old slot 1 becomes slot 4,
    // the buffer the next push overwrites; slot 0 never moves.
    void RotateHistory();

    // Snapshot of a slot for one data array (empty before set-up).
    std::span<const std::byte> Snapshot(int slot, std::size_t array) const;

private:
    struct DataArray {
        std::array<std::vector<std::byte>, kSlots> buffers;
        std::array<std::uint8_t, kSlots> slot{0, 1, 2, 3, 4};  // buffer of each slot
    };

    bool Fits(PageData data) const;
    bool Equals(PageData data, int slot) const;
    void Store(PageData data, int slot);
    void Restore(PageData data, int slot) const;

    std::vector<DataArray> m_arrays;
    int m_nPosition = 0;
    int m_nCount = 0;
    std::uint8_t m_byInitialised = 0;
    std::uint8_t m_byUnchanged = 1;
};
