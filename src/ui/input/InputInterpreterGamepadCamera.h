#pragma once

#include "framework/Delegates/Event.h"
#include "framework/input/InputInterpreter.h"
#include "platform/scene/ObjectRef.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Brasswick::Camera {
class CameraContainer;
}
namespace Brasswick::Engine {
class Tween;
}
namespace Cindral::Dungeon::Grids {
class Grid;
class GridNode;
} // namespace Cindral::Dungeon::Grids

namespace Cindral::Dungeon::UI {

// The gamepad's virtual cursor: a point on the ground that stands for the pointer while the
// player uses a gamepad, and the battle cell under it. The cursor is one for the whole game
// (static): every instance, in every context, sees the same point. It is empty until first
// read, then starts on the camera rig; the left stick moves it over the ground and, with
// snapping, it settles on the centre of the cell under it a moment after each move.
//
// Several current contexts hold an instance (the phase's and the camera's), and each hears
// the stick: the first one to hear it in a frame moves the cursor, and every current
// instance raises the move, so a subscriber hears it whichever context it listens to.
class InputInterpreterGamepadCamera : public Brasswick::Input::InputInterpreter {
public:
    // Seconds between a stick move and the snap onto the cell under the cursor.
    static constexpr float kSnapDelay = 0.1f;
    // Below this squared stick length the cursor stays.
    static constexpr float kStickDeadZoneSquared = 0.1f;

    static inline bool isSnapping = true;
    // The tactical camera rig; the camera control sets it when it starts. A destroyed rig
    // reads as none.
    static inline Brasswick::Engine::ObjectRef<Brasswick::Camera::CameraContainer> cameraContainer;
    // Ground units per second at full stick, per axis.
    static inline glm::vec2 gamepadVirtualPositionSpeed{0.0f};
    // While set the sticks do not move the cursor (a panel that the stick navigates is up).
    static inline bool cameraDisabled = false;
    static inline glm::vec2 leftStickAxis{0.0f};
    static inline glm::vec2 rightStickAxis{0.0f};
    static inline std::optional<glm::vec3> virtualPosition;

    Brasswick::Delegates::Event<glm::vec2> OnLeftStickAxis;
    Brasswick::Delegates::Event<glm::vec2> OnRightStickAxis;
    Brasswick::Delegates::Event<glm::vec3> OnVirtualPositionUpdate;
    Brasswick::Delegates::Event<Grids::GridNode*> OnGridNodeUpdate;

    InputInterpreterGamepadCamera() = default;
    ~InputInterpreterGamepadCamera() override;

    static void SetSnapping(bool value) { isSnapping = value; }
    static void SetCameraDisable(bool value) { cameraDisabled = value; }
    static bool IsCameraDisable() { return cameraDisabled; }

    // Puts the cursor on the rig and tells the gamepad camera interpreter of every current
    // context; nothing without a rig.
    static void ResetVirtualPosition();
    // The cursor, first put on the rig when empty. Without a rig an empty cursor stays empty
    // and reads as the origin, with one warning until the cursor is filled or emptied again.
    static glm::vec3 GetVirtualPosition();
    // The battle cell under the cursor; none once that cell's grid is gone.
    static Grids::GridNode* GetGridNode();

    void CleanEvents() override;
    void SetupBindings() override;
    std::vector<Brasswick::Input::InputClass> GetDependencies() override { return {}; }
    void Reset() override;
    void EnableDependencies() override {}
    void DisableDependencies() override {}

private:
    void LeftStick();
    static void SnapToGridNode();
    static void KillSnap();
    static void SetGridNode(Grids::GridNode* node);
    // The instances of the current contexts, each once, and `self` when it is not among them.
    static std::vector<InputInterpreterGamepadCamera*> CurrentInterpreters(InputInterpreterGamepadCamera* self);

    // The pending snap of the one cursor.
    static inline std::shared_ptr<Brasswick::Engine::Tween> twnGamepadSnapGrid;
    // The frame of the last stick move.
    static inline std::int64_t movedFrame = -1;

    // The cell, with the grid and place it was found at: it is handed out only while the
    // battle's grid still holds it there.
    static inline Grids::GridNode* gridNode = nullptr;
    static inline const Grids::Grid* gridNodeGrid = nullptr;
    static inline int gridNodeX = 0;
    static inline int gridNodeY = 0;
    static inline int gridNodeZ = 0;
    static inline bool warnedWithoutRig = false;
};

} // namespace Cindral::Dungeon::UI
