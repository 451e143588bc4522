/*
 * Turns raw pointer axes and left button codes into move, press, click and drag-end events. The x
 * axis is only stored; y completes the position, tests for movement and may set hasDrag. An
 * accepted press records its point and clears hasDrag, and the release reads that flag to choose
 * between the two release events.
 */
#include "ui/input/InputInterpreterMouse.h"

#include "saves/GameConfig.h"
#include "ui/input/InputProviderComputer.h"

#include <glm/geometric.hpp>

namespace Cindral::Dungeon::UI {

using RAW = Brasswick::Input::InputEnum::RAW;

namespace {

constexpr float kSamePosition = 1e-10f;

float SquaredDistance(glm::vec2 a, glm::vec2 b)
{
    const glm::vec2 d = a - b;
    return glm::dot(d, d);
}

} // namespace

void InputInterpreterMouse::TriggerOnCursorMoving()
{
    OnCursorMoving.Invoke(cursorScreenPos);
}

void InputInterpreterMouse::CleanEvents()
{
    hasDrag = false;
    OnCursorMoving.Clear();
    OnLeftClickDownOnScreen.Clear();
    OnLeftClickUpOnScreen.Clear();
    OnLeftClickUpAsButton.Clear();
}

void InputInterpreterMouse::SetupBindings()
{
    AddRangeCallback(RAW::MOUSE_POSITION_X, [this](float x) { CursorScreenPositionX(x); });
    AddRangeCallback(RAW::MOUSE_POSITION_Y, [this](float y) { CursorScreenPositionY(y); });
    AddActionCallback(RAW::LEFT_CLICK_DOWN, [this] { LeftClickDown(); });
    AddActionCallback(RAW::LEFT_CLICK_UP, [this] { LeftClickUp(); });
}

void InputInterpreterMouse::CursorScreenPositionX(float x)
{
    cursorScreenPos.x = x;
}

// The provider gives x first, so the y axis completes the frame's position.
void InputInterpreterMouse::CursorScreenPositionY(float y)
{
    cursorScreenPos.y = y;
    // Compared with the last position that counted as a move, so steps too small to count add up
    // until they pass the limit.
    if (SquaredDistance(cursorScreenPos, oldCursorScreenPos) < kSamePosition) {
        return;
    }
    oldCursorScreenPos = cursorScreenPos;
    if (!hasDrag) {
        const float threshold = static_cast<float>(Boot::GameConfig::GetTouchDragThreshold());
        // Both sides are squared, which avoids a root: with a threshold of 10, a move of (6, 8)
        // gives 100 and is still a click, while (7, 8) gives 113 and starts a drag. The flag then
        // stays set even if the pointer comes back to the press point.
        if (SquaredDistance(cursorScreenPosClick, cursorScreenPos) > threshold * threshold) {
            hasDrag = true;
        }
    }
    OnCursorMoving.Invoke(cursorScreenPos);
}

void InputInterpreterMouse::LeftClickDown()
{
    // A press dropped here leaves the earlier press point and hasDrag in place.
    if (endZoomCooldown > 0.0f) {
        return;
    }
    // The device's own position, not this frame's axes: the press comes before them.
    cursorScreenPos = InputProviderComputer::PointerPosition();
    cursorScreenPosClick = cursorScreenPos;
    hasDrag = false;
    OnLeftClickDownOnScreen.Invoke();
}

void InputInterpreterMouse::LeftClickUp()
{
    if (endZoomCooldown > 0.0f) {
        return;
    }
    if (hasDrag) {
        OnLeftClickUpOnScreen.Invoke();
        return;
    }
    OnLeftClickUpAsButton.Invoke(InputProviderComputer::PointerPosition());
}

} // namespace Cindral::Dungeon::UI
