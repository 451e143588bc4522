#pragma once

#include "blackbox/StandInCalls.h"
#include "framework/input/InputInterpreter.h"

#include <vector>

namespace Cindral::Dungeon::Grids {
class GridNode;
}

namespace Cindral::Dungeon::UI {

// The gamepad's virtual cursor over the battle grid. Here: the cell under it is the one the
// cursor handling last set (`cursorGridNode`); the cursor's movement and camera come with the
// mission input work.
class InputInterpreterGamepadCamera : public Brasswick::Input::InputInterpreter {
public:
    Grids::GridNode* cursorGridNode = nullptr;

    // While set, the left stick no longer moves the virtual cursor over the map (a panel that
    // the stick navigates is up). Shared by every instance.
    static void SetCameraDisable(bool value) { cameraDisable = value; }
    static bool IsCameraDisable() { return cameraDisable; }

    Grids::GridNode* GetGridNode() const { return cursorGridNode; }
    // Puts the virtual cursor back on what the camera centres. Here: it notes
    // "InputInterpreterGamepadCamera.ResetVirtualPosition".
    void ResetVirtualPosition() { Blackbox::StandInCalls::Note("InputInterpreterGamepadCamera.ResetVirtualPosition"); }

    void CleanEvents() override {}
    void SetupBindings() override {}
    std::vector<Brasswick::Input::InputClass> GetDependencies() override { return {}; }
    void EnableDependencies() override {}
    void DisableDependencies() override {}

private:
    static inline bool cameraDisable = false;
};

} // namespace Cindral::Dungeon::UI
