#pragma once

#include <memory>
#include <string>

#include "platform/command.h"
#include "platform/geometry.h"

namespace platform {

// A backend's native counterpart of a window: a Qt widget, or a record in tests.
class WindowPeer {
public:
    virtual ~WindowPeer() = default;
    virtual void SetTitle(const std::string& title) = 0;
    virtual void Show(bool show) = 0;
    virtual Rect ClientRect() const = 0;  // in client pixels, left and top 0
    virtual void SetFocus() {}
};

// Base of every frame, view and dialog. Owns its peer; the peer is created by
// the backend when the window is created and destroyed with it.
class Window : public CommandTarget {
public:
    ~Window() override;
    void SetWindowText(const std::string& title);
    const std::string& GetWindowText() const { return m_title; }
    Rect GetClientRect() const;
    bool IsCreated() const { return m_peer != nullptr; }
    WindowPeer* Peer() const { return m_peer.get(); }
    void AttachPeer(std::unique_ptr<WindowPeer> peer);
    // Message box owned by this window, caption by default the application's title.
    int MessageBox(const std::string& text, const std::string& caption = {}, unsigned style = 0);

protected:
    void DestroyPeer() { m_peer.reset(); }

private:
    std::string m_title;
    std::unique_ptr<WindowPeer> m_peer;
};

}  // namespace platform
