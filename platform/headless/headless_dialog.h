#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/dialog.h"
#include "platform/resources.h"

namespace platform::headless {

// The state of one control of a running headless dialog.
struct ControlState {
    ControlKind kind = ControlKind::Static;
    std::string text;
    bool enabled = true;
    bool visible = true;
    int check = 0;
    Rect rect;                       // client pixels
    std::vector<std::string> items;  // combo and list boxes
    int selection = -1;
    std::string image;  // the host path of the image a picture shows
    int textLimit = 0;  // an edit's most characters; 0: no limit
};

// A dialog realised from its template without a screen. Dialog units become
// pixels with a fixed base unit: x * 6 / 4, y * 13 / 8. A bitmap button takes
// the size of its bitmap resource (text + "U"). Access to a control id the
// template lacks is reported through the failure callback.
class HeadlessDialogPeer : public DialogPeer {
public:
    using Failure = std::function<void(const std::string&)>;

    HeadlessDialogPeer(const DialogTemplate* dialogTemplate, int templateId, Failure onFailure);

    static Point DialogUnitsToPixels(Point dialogUnits);

    bool Ended() const { return m_ended; }
    int Result() const { return m_result; }
    int FocusItem() const { return m_focus; }
    Size ClientSize() const { return m_clientSize; }
    bool Centered() const { return m_centered; }
    bool CenteredOverOwner() const { return m_centeredOverOwner; }
    const std::string& Title() const { return m_title; }
    const std::map<int, ControlState>& Controls() const { return m_controls; }
    bool HasItem(int id) const { return m_controls.count(id) != 0; }

    // WindowPeer
    void SetTitle(const std::string& title) override { m_title = title; }
    void Show(bool show) override { m_shown = show; }
    Rect ClientRect() const override { return {0, 0, m_clientSize.cx, m_clientSize.cy}; }

    // DialogPeer
    std::string GetItemText(int id) const override;
    void SetItemText(int id, const std::string& text) override;
    void EnableItem(int id, bool enable) override;
    bool IsItemEnabled(int id) const override;
    void ShowItem(int id, bool show) override;
    bool IsItemVisible(int id) const override;
    Rect GetItemRect(int id) const override;
    // Each CP932 byte of the text is 6 pixels wide (the base unit's average
    // character), the text 13 high.
    Size MeasureItemText(int id, const std::string& text) const override;
    void MoveItem(int id, const Rect& rect) override;
    int GetCheck(int id) const override;
    void SetCheck(int id, int check) override;
    void ComboReset(int id) override;
    void ComboAdd(int id, const std::string& text) override;
    int ComboCount(int id) const override;
    std::string ComboItem(int id, int index) const override;
    int ComboGetSel(int id) const override;
    void ComboSetSel(int id, int index) override;
    void SetFocusItem(int id) override { m_focus = id; }
    // Records the path; an image is any file that can be opened.
    bool SetItemImage(int id, const std::string& hostPath) override;
    void SetClientSize(Size size) override { m_clientSize = size; }
    void CenterOnScreen() override { m_centered = true; }
    void CenterOverOwner() override { m_centeredOverOwner = true; }
    void EndModal(int result) override;

private:
    ControlState* Find(int id);
    const ControlState* Find(int id) const;

    int m_templateId;
    Failure m_onFailure;
    std::string m_title;
    std::map<int, ControlState> m_controls;
    Size m_clientSize;
    bool m_shown = true;
    bool m_centered = false;
    bool m_centeredOverOwner = false;
    bool m_ended = false;
    int m_result = 0;
    int m_focus = 0;
};

}  // namespace platform::headless
