#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/dialog.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"

// Where the card configuration starts from: 0 the card's file, 1 the current data.
class CCardSourceDlg : public platform::Dialog {
public:
    static constexpr int kTemplate = resid::kCardSourceDialog;
    static constexpr int kFromCard = 0;
    static constexpr int kFromCurrentData = 1;

    explicit CCardSourceDlg(platform::Window* owner = nullptr);
    void DoDataExchange(platform::DataExchange& dx) override;

    int m_nSource = kFromCard;
};

// The card reader's drive, "A:" to "K:". Another text typed is refused with
// a message and the dialog stays open.
class CCardDriveDlg : public platform::Dialog {
public:
    static constexpr int kTemplate = resid::kCardDriveDialog;

    explicit CCardDriveDlg(std::string drive, platform::Window* owner = nullptr);
    bool OnInitDialog() override;
    void DoDataExchange(platform::DataExchange& dx) override;
    void OnOK() override;

    std::string m_strDrive;
};

// The sensor type names an AN1-AN4 combo lists: types 0-9, and with the
// optional A/F tables loaded also 10-14.
std::vector<std::string> SensorTypeChoices(bool extended);

// The card configuration: engine code, sampling time and the sensor on each
// analog input. A sampling time other than "50", "100" or "200", or an engine
// code the card cannot hold, is refused with a message and the dialog stays open.
class CCardConfigDlg : public platform::Dialog {
public:
    static constexpr int kTemplate = resid::kCardConfigDialog;

    CCardConfigDlg(std::vector<std::string> engineCodes, bool extended,
                   platform::Window* owner = nullptr);
    bool OnInitDialog() override;
    void DoDataExchange(platform::DataExchange& dx) override;
    void OnOK() override;

    std::string m_strEngineCode;
    std::string m_strSampling;
    std::array<std::string, 4> m_astrSensor;
    bool m_bExtended;

private:
    std::vector<std::string> m_engineCodes;
};

// The sensor type on each analog input.
class CAnalogChannelDlg : public platform::Dialog {
public:
    static constexpr int kTemplate = resid::kAnalogChannelDialog;

    explicit CAnalogChannelDlg(bool extended, platform::Window* owner = nullptr);
    bool OnInitDialog() override;
    void DoDataExchange(platform::DataExchange& dx) override;

    std::array<std::string, 4> m_astrSensor;
    bool m_bExtended;
};

// The averaging level of each sensor type as typed: 10 types (template 265)
// or 15 (template 349), each combo listing "0" to "10". The dialog takes any
// text; the caller checks it.
class CAnalogFilterDlg : public platform::Dialog {
public:
    CAnalogFilterDlg(int templateId, std::vector<std::string> levels,
                     platform::Window* owner = nullptr);
    bool OnInitDialog() override;
    void DoDataExchange(platform::DataExchange& dx) override;

    std::vector<std::string> m_astrLevel;
};
