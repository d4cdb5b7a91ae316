#pragma once

// A load, pressure reading timing, rev, SLT duty or sequential setting view
// on a document in a frame, with the headless backend (see
// setting_view_fixture.h). Keys and commands are followed by the draw pass
// they ask for; what the unit received is read since the last ClearSent.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/settings/kit/setting_view_fixture.h"

namespace enginetest {

using namespace settingtest;

// A little-endian word of a byte image.
template <class Image>
int WordOf(const Image& image, int position) {
    return image[static_cast<std::size_t>(position)] |
           (image[static_cast<std::size_t>(position) + 1] << 8);
}
template <class Image>
void SetWordOf(Image& image, int position, int value) {
    image[static_cast<std::size_t>(position)] = static_cast<std::uint8_t>(value & 0xFF);
    image[static_cast<std::size_t>(position) + 1] = static_cast<std::uint8_t>(value >> 8);
}

template <class View>
class EngineViewTest : public SettingViewTest<View> {
protected:
    using Base = SettingViewTest<View>;

    void Key(int key, bool shift = false) {
        Base::Key(key, shift);
        this->Draw();
    }
    void Command(int id) {
        this->view->RouteCommand(id);
        this->Draw();
    }

    // Space on the selection with a typed text.
    void Enter(const std::string& text) {
        this->TypeIn(text);
        Key(platform::key::kSpace);
    }
    // The same for a text the view refuses with the entry message.
    void EnterRefused(const std::string& text) {
        this->toolkit.ExpectMessageBox(platform::kIdOk, kInvalidText);
        Enter(text);
        EXPECT_EQ(this->toolkit.PendingMessageBoxes(), 0);
    }

    // Data bytes of the frames with data the unit received since the last
    // ClearSent (command first), in order.
    std::vector<std::vector<std::uint8_t>> Sent() const {
        const std::vector<std::vector<std::uint8_t>> frames = this->SentFrames();
        std::vector<std::vector<std::uint8_t>> sent;
        for (std::size_t k = sentMark; k < frames.size(); ++k) {
            std::vector<std::uint8_t> data(frames[k].begin() + 2, frames[k].end() - 1);
            data.insert(data.begin(), frames[k][0]);
            sent.push_back(data);
        }
        return sent;
    }
    std::vector<int> SentCommands() const {
        std::vector<int> commands;
        for (const auto& frame : Sent())
            commands.push_back(frame[0]);
        return commands;
    }
    void ClearSent() { sentMark = this->SentFrames().size(); }

    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const DrawCall* call : this->CallsOf(DrawKind::Text))
            texts.push_back(call->text);
        return texts;
    }

    std::size_t sentMark = 0;
};

}  // namespace enginetest
