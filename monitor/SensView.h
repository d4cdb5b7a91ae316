#pragma once

#include <array>
#include <string>
#include <string_view>

#include "document/ViewOpenFlag.h"
#include "platform/view.h"

class CQVCOMDoc;

// The sensor and switch display (online): for each sensor input of the unit
// its code, name and voltage, for each switch input its code, name and an
// on/off mark. While it is open its own timer runs the sensor poll in place
// of the monitor poll.
class CSensView : public platform::ScrollView, private ViewOpenFlag {
public:
    static constexpr int kTimerId = 1;

    CSensView();
    ~CSensView() override;

    CQVCOMDoc* GetDocument() const;

    // The names the display gives a sensor code (4 characters) and a switch
    // code (3 characters): a fixed name, or the name of the engine code's
    // group; empty for a code no table holds.
    virtual std::string SensorNameOf(std::string_view code, int length) const;
    virtual std::string SwitchNameOf(std::string_view code, int length) const;

    void OnInitialUpdate() override;
    void OnActivateView(bool activate, platform::View* activated,
                        platform::View* deactivated) override;
    void OnDraw(platform::Canvas& canvas) override;
    void OnTimer(int id) override;

    bool OnUpdateCommand(platform::CommandUi& ui) override;
    bool HasCommandHandler(int id) const override;

    // The layout of the unit's labels: 8 sensors and 2 x 8 switches, or 12 and 2 x 12.
    int RowCount() const;

private:
    std::string FrameCaption() const;
    platform::Font DisplayFont(int height) const;
    void DrawValues(platform::Canvas& canvas, int rows);
    void DrawLabels(platform::Canvas& canvas, int rows);
    void MeasureLabels(int rows);
    void StartTimer();

    platform::Size m_sizeCell;
    std::array<int, 12> m_anSensorWidth{};  // label widths in half cells
    std::array<int, 24> m_anSwitchWidth{};
    bool m_bTimerStarted = false;
    bool m_bValuesShown = false;  // values arrived since the view opened
};
