#pragma once

#include <array>
#include <string>
#include <string_view>

namespace sweepit {

// The Windows 98 keys Sweepit looks at.
inline constexpr std::string_view kW98EnumKey = "Enum\\";
inline constexpr std::string_view kW98ClassKey = "System\\CurrentControlSet\\Services\\Class\\";
inline constexpr std::string_view kW98MonitorsKey =
    "System\\CurrentControlSet\\Control\\Print\\Monitors\\";
inline constexpr std::string_view kW98PortsKey =
    "System\\CurrentControlSet\\Control\\Print\\Ports\\";

// The adapter's enumerator and device keys of Windows 98.
inline bool IsW98DeviceKey(const std::string& name) {
    return name.find("VOZEZAZ") != std::string::npos || name.find("ROZUZOZ") != std::string::npos;
}
inline bool IsPrintPortKey(const std::string& name) {
    return name.find("KX1284") != std::string::npos;
}

// The adapter's keys in one control set of the Windows 2000 registry.
struct ControlSetKeys {
    std::string_view device0230;  // device key of the family PID_0230
    std::string_view device02XX;  // device key of the family PID_02XX
    std::string_view driver;
    std::string_view enumeratorRoot;
    std::string_view usbRoot;
    std::string_view pathLine;  // the line naming the set in the failure message
};

inline constexpr std::string_view kAdapterEnumerator = "KVXPORT";

inline constexpr std::array<ControlSetKeys, 3> AdapterKeyPaths{{
    {"SYSTEM\\CurrentControlSet\\Enum\\KVXPORT\\VID_0711&PID_0230\\",
     "SYSTEM\\CurrentControlSet\\Enum\\KVXPORT\\VID_0711&PID_02XX\\",
     "SYSTEM\\CurrentControlSet\\Enum\\KVXPORT\\", "SYSTEM\\CurrentControlSet\\Enum\\",
     "SYSTEM\\CurrentControlSet\\Enum\\USB\\",
     "    HKEY_LOCAL_MACHINE\\SYSTEM\\CurrentControlSet\\Enum."},
    {"SYSTEM\\ControlSet001\\Enum\\KVXPORT\\VID_0711&PID_0230\\",
     "SYSTEM\\ControlSet001\\Enum\\KVXPORT\\VID_0711&PID_02XX\\",
     "SYSTEM\\ControlSet001\\Enum\\KVXPORT\\", "SYSTEM\\ControlSet001\\Enum\\",
     "SYSTEM\\ControlSet001\\Enum\\USB\\", "    HKEY_LOCAL_MACHINE\\SYSTEM\\ControlSet001\\Enum."},
    {"SYSTEM\\ControlSet002\\Enum\\KVXPORT\\VID_0711&PID_0230\\",
     "SYSTEM\\ControlSet002\\Enum\\KVXPORT\\VID_0711&PID_02XX\\",
     "SYSTEM\\ControlSet002\\Enum\\KVXPORT\\", "SYSTEM\\ControlSet002\\Enum\\",
     "SYSTEM\\ControlSet002\\Enum\\USB\\", "    HKEY_LOCAL_MACHINE\\SYSTEM\\ControlSet002\\Enum."},
}};

inline constexpr std::string_view kNetworkDescriptions =
    "SYSTEM\\CurrentControlSet\\Control\\Network\\{4D36E972-E325-11CE-BFC1-08002BE10318}"
    "\\Descriptions\\";

}  // namespace sweepit
