#pragma once

#include "platform/input/InputAction.h"
#include "platform/input/InputDeviceKind.h"

#include <cstddef>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Brasswick::Engine {

class Gamepads;
class Keyboard;
class Mouse;

// Named actions with default bindings per device, from content/input/actions.json, read by
// action id for the one player: button down, held and up, axes. Pad bindings read every pad
// plugged in. An unknown action id or name reads false / 0 and is named once in the log.
class InputMapping {
public:
    static constexpr std::size_t kMaxFileBytes = 256 * 1024;
    static constexpr std::size_t kMaxActions = 256;
    static constexpr int kMaxId = 1023;
    static constexpr std::size_t kMaxBindings = 8;

    InputMapping(const Keyboard& keyboard, const Mouse& mouse, const Gamepads& pads);

    // Replaces the map; returns the problems found (bad entries are skipped).
    std::vector<std::string> LoadFile(const std::filesystem::path& file);
    std::vector<std::string> LoadText(std::string_view json, std::string_view source);
    // True once a map has been loaded.
    bool IsReady() const { return ready; }

    int ActionId(std::string_view name) const;
    const InputAction* Find(int id) const;
    const std::map<int, InputAction>& Actions() const { return actions; }
    // The name of what the action is bound to on a device ("South", "Return", "Mouse0"),
    // "" when unbound. Mouse covers the keyboard too.
    std::string ElementName(int id, InputDeviceKind device) const;

    bool GetButtonDown(int id) const;
    bool GetButton(int id) const;
    bool GetButtonUp(int id) const;
    // Pad axis when it is outside its dead zone, else the keyboard's +1 / -1 / 0.
    float GetAxis(int id) const;
    // An axis read as its two buttons: the positive (or negative) one went down this frame,
    // by a key of that side or a pad's stick pushed that way. False for a button action.
    bool GetAxisButtonDown(int id, bool positive) const;
    // Any button of any pad held.
    bool GetAnyButton() const;

    // Rebinding at run time: the action's keys become just `key` (None unbinds the keyboard).
    bool SetKey(int id, KeyCode key);
    bool RestoreDefaultKeys(int id);

private:
    enum class Edge { Down, Held, Up };
    bool Button(int id, Edge edge) const;
    const InputAction* Lookup(int id) const;

    const Keyboard& keyboard;
    const Mouse& mouse;
    const Gamepads& pads;
    std::map<int, InputAction> actions;
    bool ready = false;
    mutable std::set<int> warnedIds;
    mutable std::set<std::string, std::less<>> warnedNames;
};

} // namespace Brasswick::Engine
