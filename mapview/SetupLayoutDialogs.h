#pragma once

#include <span>

#include "mapview/SetupDialog.h"

// The setup dialogs that arrange their controls when they open; the rest of
// their work is the engine's.

// Kerrol prohibited items (489): one check box per item name of the unit, in
// two columns as wide as the longest name; boxes without a name are hidden
// and their flags left alone.
class CKerrolLockDlg : public CSetupDlg {
public:
    CKerrolLockDlg(const setupdlg::Dialog& table, std::vector<std::uint32_t> values,
                   std::span<const char* const> names, platform::Window* owner);
    bool OnInitDialog() override;

private:
    std::span<const char* const> m_names;
};

// IDLE-IG stop (214): the check box, and the timing with its label only on
// units that have the timing (X2 not -1); the buttons in a column on the right.
class CIdleIgStopDlg : public CSetupDlg {
public:
    CIdleIgStopDlg(const setupdlg::Dialog& table, std::vector<std::uint32_t> values, int timingCode,
                   platform::Window* owner);
    bool OnInitDialog() override;

private:
    int m_nTimingCode;
};

// Fan temperatures (415): a pair of which one value is not used is shown disabled.
class CFanTempDlg : public CSetupDlg {
public:
    using CSetupDlg::CSetupDlg;
    bool OnInitDialog() override;
};
