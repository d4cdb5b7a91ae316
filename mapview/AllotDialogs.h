#pragma once

#include <array>
#include <string>

#include "platform/dialog.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"

// One corner field of the Even Allotment dialog: its edit and its label.
struct AllotCornerControls {
    int edit;
    int label;
};

// Even Allotment (template 339): the four corners of a block, in the order
// Ｘ１Ｙ１, Ｘ２Ｙ１, Ｘ１Ｙ２, Ｘ２Ｙ２ (X the rpm index, Y the load index).
// A corner whose text is empty when the dialog opens is not part of the
// block and is hidden with its label.
class CEvenAllotDlg : public platform::Dialog {
public:
    static constexpr int kTemplateId = resid::kEvenAllotDialog;
    static constexpr int kX1Y1 = 0;
    static constexpr int kX2Y1 = 1;
    static constexpr int kX1Y2 = 2;
    static constexpr int kX2Y2 = 3;
    static constexpr std::array<AllotCornerControls, 4> kCorners{{
        {ctlid::evenallot::kX1Y1Edit, ctlid::evenallot::kX1Y1Label},
        {ctlid::evenallot::kX2Y1Edit, ctlid::evenallot::kX2Y1Label},
        {ctlid::evenallot::kX1Y2Edit, ctlid::evenallot::kX1Y2Label},
        {ctlid::evenallot::kX2Y2Edit, ctlid::evenallot::kX2Y2Label},
    }};

    explicit CEvenAllotDlg(platform::Window* owner = nullptr);

    bool OnInitDialog() override;
    void DoDataExchange(platform::DataExchange& dx) override;

    std::array<std::string, 4> m_strCorner;
};

// The start and end of a stretch of an axis, for the axis allotments.
class CAxisAllotDlg : public platform::Dialog {
public:
    static constexpr int kStart = ctlid::axisallot::kStartEdit;
    static constexpr int kEnd = ctlid::axisallot::kEndEdit;

    CAxisAllotDlg(int templateId, platform::Window* owner);

    void DoDataExchange(platform::DataExchange& dx) override;

    std::string m_strStart;
    std::string m_strEnd;
};

// RPM Axis Even Allotment (template 341).
class CRpmAxisAllotDlg : public CAxisAllotDlg {
public:
    static constexpr int kTemplateId = resid::kRpmAxisAllotDialog;
    explicit CRpmAxisAllotDlg(platform::Window* owner = nullptr)
        : CAxisAllotDlg(kTemplateId, owner) {}
};

// Load Axis Even Allotment (template 342).
class CLoadAxisAllotDlg : public CAxisAllotDlg {
public:
    static constexpr int kTemplateId = resid::kLoadAxisAllotDialog;
    explicit CLoadAxisAllotDlg(platform::Window* owner = nullptr)
        : CAxisAllotDlg(kTemplateId, owner) {}
};
