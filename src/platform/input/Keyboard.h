#pragma once

#include "platform/input/KeyCode.h"
#include "platform/input/KeyCodeTable.h"

#include <bitset>
#include <string>
#include <vector>

namespace Brasswick::Engine {

// Key state per frame: down this frame, held, up this frame, and the text typed. Mouse and pad
// buttons also set their Mouse and JoystickButton codes here, as the "any key" capture needs.
class Keyboard {
public:
    bool GetKeyDown(KeyCode key) const { return Check(down, key); }
    bool GetKey(KeyCode key) const { return Check(held, key); }
    bool GetKeyUp(KeyCode key) const { return Check(up, key); }
    bool AnyKeyHeld() const { return held.any(); }
    // Every code that went down this frame, lowest value first.
    std::vector<KeyCode> PressedThisFrame() const;
    // UTF-8 text typed this frame, for input fields.
    const std::string& Text() const { return text; }

    // The AZERTY layout is assumed when the system language is French.
    bool IsAzerty() const { return azerty; }
    void SetAzerty(bool value) { azerty = value; }
    static bool SystemLanguageIsFrench();

    // Device side.
    void BeginFrame();
    void Press(KeyCode key);
    void Release(KeyCode key);
    void AddText(const std::string& typed);
    void ReleaseAll();

    static constexpr std::size_t kMaxTextBytes = 256;

private:
    using Bits = std::bitset<KeyCodeTable::kLimit>;
    static bool Check(const Bits& bits, KeyCode key)
    {
        const int value = static_cast<int>(key);
        return value > 0 && value < KeyCodeTable::kLimit && bits.test(static_cast<std::size_t>(value));
    }

    Bits down;
    Bits held;
    Bits up;
    std::string text;
    bool azerty = SystemLanguageIsFrench();
};

} // namespace Brasswick::Engine
