#pragma once

#include "framework/input/InputProvider.h"

#include <vector>

namespace Brasswick::Engine {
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
    // The rebindable game actions, numbered as the player's key bindings store them.
    enum class GameAction {
        PanCameraUp = 0,
        PanCameraDown = 1,
        PanCameraLeft = 2,
        PanCameraRight = 3,
        RotateCameraLeft = 4,
        RotateCameraRight = 5,
        ActionAttackMelee = 6,
        ActionAttackRange1 = 7,
        ActionAttackRange2 = 8,
        ActionOrbdrone = 9,
        ActionBackpack1 = 10,
        ActionBackpack2 = 11,
        ActionTendrach1 = 12,
        ActionTendrach2 = 13,
        ActionSkill1 = 14,
        ActionSkill2 = 15,
        ActionEventOption1 = 16,
        ActionEventOption2 = 17,
        ActionEventOption3 = 18,
        ActionDelayEndTurn = 19,
        ActionLumivell = 20,
        Count = 21,
    };

    InputProviderComputer();
    ~InputProviderComputer() override;

    // The key of a game action. Every key-bound code is read through here; it answers the
    // default keys until the player's saved bindings are wired in.
    static Brasswick::Engine::KeyCode KeyFor(GameAction action);

    void Init() override;
    void ProvideInput() override;
    // The pointer is over an object of the "UI" layer (false without an event system).
    bool HasOverUiObject();

private:
    std::vector<Brasswick::Engine::RaycastResult> raycastResults;
};

} // namespace Cindral::Dungeon::UI
