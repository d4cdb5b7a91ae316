#pragma once

#include <algorithm>
#include <deque>
#include <optional>
#include <utility>

namespace platform {

// The keys a key hold keeps, in the order they were pressed. A key held down
// repeats by itself; those repeats must not pile up behind a slow task, or
// the key would go on acting long after the user let it go. So a repeat
// waits only while no other repeat of the same key waits, and the release
// of a key takes back every repeat of it still waiting: the presses the user
// made one by one all stay, and a key let go acts no more.
//
// Key must offer SameKeyAs(const Key&), IsAutoRepeat() and IsRelease().
template <class Key>
class HeldKeys {
public:
    void Add(Key key) {
        if (key.IsAutoRepeat() && (key.IsRelease() || Waiting(key)))
            return;
        if (key.IsRelease()) {
            std::erase_if(m_keys, [&key](const Key& held) {
                return held.IsAutoRepeat() && held.SameKeyAs(key);
            });
        }
        m_keys.push_back(std::move(key));
    }

    // The first key still waiting, taken out; none when all have gone.
    std::optional<Key> Next() {
        if (m_keys.empty())
            return std::nullopt;
        std::optional<Key> key(std::move(m_keys.front()));
        m_keys.pop_front();
        return key;
    }

    void Clear() { m_keys.clear(); }
    bool Empty() const { return m_keys.empty(); }

private:
    bool Waiting(const Key& repeat) const {
        return std::any_of(m_keys.begin(), m_keys.end(), [&repeat](const Key& held) {
            return held.IsAutoRepeat() && !held.IsRelease() && held.SameKeyAs(repeat);
        });
    }

    std::deque<Key> m_keys;
};

}  // namespace platform
