#pragma once

namespace Brasswick::Engine {

// The class of platform the graphics settings are chosen for. This build counts as mobile
// (its effects run at the mobile settings, whatever SystemInfo says of the machine); tests
// set desktop to see the other choice.
class PlatformClass {
public:
    enum class Kind { Desktop, Mobile };

    static Kind Current() { return current; }
    static bool IsMobile() { return current == Kind::Mobile; }
    static void Set(Kind value) { current = value; }
    static void Reset() { current = Kind::Mobile; }

private:
    static inline Kind current = Kind::Mobile;
};

} // namespace Brasswick::Engine
