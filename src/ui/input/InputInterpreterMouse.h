#pragma once

#include "framework/Delegates/Event.h"
#include "framework/input/InputInterpreter.h"

#include <glm/vec2.hpp>

#include <vector>

namespace Cindral::Dungeon::UI {

// The pointer of a mission (the mouse, or the touch point): where it is, and whether a press
// ended as a click or as a drag. A press and release count as a click while the pointer stayed
// within the drag threshold of the press point (GameConfig::GetTouchDragThreshold, read on
// every move). The world-object and grid-node interpreters hover and select through it.
class InputInterpreterMouse : public Brasswick::Input::InputInterpreter {
public:
    // The pointer has moved; screen pixels, y up.
    Brasswick::Delegates::Event<glm::vec2> OnCursorMoving;
    // The left button (or the finger) went down.
    Brasswick::Delegates::Event<> OnLeftClickDownOnScreen;
    // The left button went up at the end of a drag.
    Brasswick::Delegates::Event<> OnLeftClickUpOnScreen;
    // The left button went up without a drag: a click, at the release position.
    Brasswick::Delegates::Event<glm::vec2> OnLeftClickUpAsButton;

    glm::vec2 cursorScreenPosClick{0.0f};
    glm::vec2 cursorScreenPos{0.0f};
    // The position at the last OnCursorMoving.
    glm::vec2 oldCursorScreenPos{0.0f};
    bool hasDrag = false;

    // While above 0 presses and releases are ignored: the camera control sets it during a
    // pinch zoom and counts it down after. One value for every instance; 0.1 at start.
    static inline float endZoomCooldown = 0.1f;

    glm::vec2 GetCursorPosition() const { return cursorScreenPos; }
    // Raises OnCursorMoving with the last known position, moved or not (hover refresh after a
    // context change).
    void TriggerOnCursorMoving();

    void CleanEvents() override;
    void SetupBindings() override;
    std::vector<Brasswick::Input::InputClass> GetDependencies() override { return {}; }
    void EnableDependencies() override {}
    void DisableDependencies() override {}

private:
    void CursorScreenPositionX(float x);
    void CursorScreenPositionY(float y);
    void LeftClickDown();
    void LeftClickUp();
};

} // namespace Cindral::Dungeon::UI
