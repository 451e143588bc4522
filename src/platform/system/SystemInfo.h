#pragma once

#include "platform/system/GraphicsDeviceInfo.h"
#include "platform/system/SystemLanguage.h"

#include <string>
#include <string_view>

namespace Brasswick::Engine {

// Facts about the machine the game runs on, for the bug report, start-up and the screens
// that adapt to the platform. Read when asked; nothing here fails (unknown parts read as
// empty or 0).
class SystemInfo {
public:
    enum class DeviceType { Unknown, Handheld, Console, Desktop };
    enum class OperatingSystemFamily { Other, MacOSX, Windows, Linux };

    static DeviceType GetDeviceType() { return DeviceType::Desktop; }
    static const char* DeviceTypeName(DeviceType type);
    // The host name.
    static std::string DeviceName();
    // The machine's product name when the firmware gives one, else its architecture (uname).
    static std::string DeviceModel();
    // "<system> <release> <architecture>" from uname, such as "Linux 6.1.0-18-amd64 x86_64".
    static std::string OperatingSystem();
    static OperatingSystemFamily GetOperatingSystemFamily();
    static const char* OperatingSystemFamilyName(OperatingSystemFamily family);
    // Physical memory in MB.
    static int SystemMemorySize();

    // The renderer fills these in when it opens a window; until then they read "headless".
    static const GraphicsDeviceInfo& GraphicsDevice() { return graphics; }
    static void SetGraphicsDevice(GraphicsDeviceInfo info) { graphics = std::move(info); }
    static void ResetGraphicsDevice() { graphics = GraphicsDeviceInfo(); }

    // From the first of LC_ALL, LC_MESSAGES and LANG that is set and not empty.
    static SystemLanguage GetSystemLanguage();
    // A POSIX locale name ("fr_FR.UTF-8", "zh_TW", "C") as a language: the part before '_',
    // '.' or '@' names it; Chinese goes by its region or script (TW, HK, MO, Hant:
    // traditional; CN, SG, Hans: simplified; none: Chinese). "C" and "POSIX" are English;
    // anything unknown or empty is Unknown.
    static SystemLanguage LanguageFromLocale(std::string_view locale);

    // This build is a desktop one.
    static bool IsDesktop() { return true; }
    static bool IsMobile() { return false; }
    static bool IsConsole() { return false; }

private:
    static inline GraphicsDeviceInfo graphics;
};

} // namespace Brasswick::Engine
