#pragma once

#include "document/ViewEvents.h"
#include "platform/command.h"
#include "platform/view.h"

class CQVCOMDoc;

// The monitor channel list (right pane of the monitor frame): every channel
// of the unit with its unit and, as samples are shown, its value; the traces'
// colours underline their channels, a grey ellipse marks the channel whose
// scale the graph shows, and a click marks another. The list scrolls when
// its rows are more than the pane shows.
class CImapView : public platform::ScrollView, public ViewEvents {
public:
    CQVCOMDoc* GetDocument() const;

    void OnUpdate(platform::View* sender, long hint) override;
    void OnActivateView(bool activate, platform::View* activated,
                        platform::View* deactivated) override;
    void OnDraw(platform::Canvas& canvas) override;
    void OnLButtonDown(unsigned flags, platform::Point point) override;
    bool OnMouseWheel(unsigned flags, int delta, platform::Point point) override;
    bool OnUpdateCommand(platform::CommandUi& ui) override;

    // Shows the sample's time and value texts, per shown sample (OnSampleShown).
    virtual void DrawSampleValues(int sample);
    bool OnSampleShown(int sample) override;

    // The drawing steps, on any canvas with the display font selected.
    // DrawChannelList returns the number of rows it drew.
    int DrawChannelList(platform::Canvas& canvas);
    void DrawTraceLegend(platform::Canvas& canvas);
    void DrawValues(platform::Canvas& canvas, int sample);

    // Selects the display font and measures the cell in it; returns the font it replaced.
    platform::Font SelectDisplayFont(platform::Canvas& canvas);
    int RowHeight() const;
    // The longest name 4 in CP932 bytes among the listed channels (all 40),
    // which places the value column; the list's width in pixels, to the end
    // of its widest unit text.
    int LongestValueName() const;
    int ListWidth() const;

    platform::Size m_sizeCell;  // the character cell of the last measurement
};
