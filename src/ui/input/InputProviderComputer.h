#pragma once

#include "config/GameConfigKeyBinding.h"
#include "framework/input/InputProvider.h"

#include <glm/vec2.hpp>

#include <vector>

namespace Brasswick::Engine {
class GameObject;
enum class KeyCode : int;
struct RaycastResult;
}

namespace Cindral::Dungeon::UI {

// The mission's raw input from the mouse (or touch pointer), the keyboard and the gamepad.
// Each frame: BEFORE_UPDATE and UPDATE; the mouse buttons (mouse or touch); the keyboard;
// the pointer and the wheel (mouse or touch); the gamepad (gamepad); AFTER_UPDATE. Whether the
// pointer is over the UI is worked out once per frame and passed with every code but the
// wheel and the gamepad's.
class InputProviderComputer : public Brasswick::Input::InputProvider {
public:
    // The rebindable game actions, as the player's key bindings number them.
    using GameAction = Boot::GameConfigKeyBinding::GameAction;

    InputProviderComputer();
    ~InputProviderComputer() override;

    // The key of a game action: the player's binding. Every key-bound code is read through here.
    static Brasswick::Engine::KeyCode KeyFor(GameAction action);

    void Init() override;
    void ProvideInput() override;
    // The pointer is over an object of the "UI" layer, or over the mission interface outside its
    // world HUD (false without an event system).
    bool HasOverUiObject();
    // Under the mission interface's canvas, outside its world HUD containers.
    static bool OnMissionScreens(const Brasswick::Engine::GameObject& object);
    // Where the device's pointer is now: the first finger while the screen is touched and the
    // device is touch, else the mouse; (0, 0) without an input system.
    static glm::vec2 PointerPosition();

private:
    std::vector<Brasswick::Engine::RaycastResult> raycastResults;
};

} // namespace Cindral::Dungeon::UI
