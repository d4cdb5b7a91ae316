/*
 * Keeps the title in the window and hands it on to the peer, so that a title set before a peer
 * exists still reaches it when it is attached.
 */
#include "platform/window.h"

#include "platform/application.h"
#include "platform/toolkit.h"

namespace platform {

Window::~Window() = default;

void Window::SetWindowText(const std::string& title) {
    m_title = title;
    if (m_peer)
        m_peer->SetTitle(title);
}

Rect Window::GetClientRect() const {
    return m_peer ? m_peer->ClientRect() : Rect{};
}

void Window::AttachPeer(std::unique_ptr<WindowPeer> peer) {
    m_peer = std::move(peer);
    if (m_peer && !m_title.empty())
        m_peer->SetTitle(m_title);
}

int Window::MessageBox(const std::string& text, const std::string& caption, unsigned style) {
    const Application* app = AppInstance();
    // Without an application an empty caption stays empty.
    const std::string& shown = caption.empty() && app ? app->AppTitle() : caption;
    return CurrentToolkit().ShowMessageBox(this, text, shown, style);
}

}  // namespace platform
