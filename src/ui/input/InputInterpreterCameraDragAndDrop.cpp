/*
 * Turns the left button's down, held and up callbacks into a thresholded camera drag. The press
 * arms it, held calls measure and report movement, and the release reports the end and returns the
 * shared static state to idle.
 */
#include "ui/input/InputInterpreterCameraDragAndDrop.h"

#include "saves/GameConfig.h"
#include "ui/input/InputProviderComputer.h"

#include <glm/geometric.hpp>

namespace Cindral::Dungeon::UI {

using RAW = Brasswick::Input::InputEnum::RAW;

namespace {

// Compared with a squared length, so it stands for a move of 0.00001 pixel.
constexpr float kSamePosition = 1e-10f;

} // namespace

void InputInterpreterCameraDragAndDrop::CleanEvents()
{
    OnDragStarted.Clear();
    OnDragging.Clear();
    OnDragEnded.Clear();
}

void InputInterpreterCameraDragAndDrop::SetupBindings()
{
    AddRangeCallback(RAW::MOUSE_POSITION_X, [](float x) { cursorScreenPos.x = x; });
    AddRangeCallback(RAW::MOUSE_POSITION_Y, [](float y) { cursorScreenPos.y = y; });
    AddActionCallback(RAW::LEFT_CLICK_DOWN, [this] { EnableDrag(); });
    AddActionCallback(RAW::LEFT_CLICK, [this] { Drag(); });
    AddActionCallback(RAW::LEFT_CLICK_UP, [this] { EndDrag(); });
}

// Ends a drag in progress without raising OnDragEnded; held calls are then ignored until the next
// press.
void InputInterpreterCameraDragAndDrop::Reset()
{
    isStarted = false;
    isEnabled = false;
    isDragging = false;
    startScreenPosition.reset();
    lastCursorScreenPosition.reset();
    cursorScreenPos = glm::vec2(0.0f);
}

void InputInterpreterCameraDragAndDrop::EnableDrag()
{
    cursorScreenPos = InputProviderComputer::PointerPosition();
    isEnabled = true;
    isDragging = false;
}

void InputInterpreterCameraDragAndDrop::Drag()
{
    if (!isEnabled) return;
    if (!startScreenPosition) {
        // The first held call only records the origin, so a drag needs at least two.
        startScreenPosition = glm::vec3(cursorScreenPos, 0.0f);
        return;
    }
    if (!isDragging) {
        // With a threshold of 10 and an origin of (100, 100), a pointer at (106, 100) is ignored
        // and one at (110, 100) starts the drag.
        const float threshold = static_cast<float>(Boot::GameConfig::GetTouchDragThreshold());
        // At the threshold exactly the drag starts.
        if (glm::distance(glm::vec2(*startScreenPosition), cursorScreenPos) < threshold) return;
        isDragging = true;
    }
    if (lastCursorScreenPosition) {
        const glm::vec2 step = cursorScreenPos - *lastCursorScreenPosition;
        if (glm::dot(step, step) < kSamePosition) {
            lastCursorScreenPosition = cursorScreenPos;
            return;
        }
    } else {
        // Starting from the current position makes the first step zero long, so the threshold
        // distance does not appear as a jump. From (110, 100), a move to (113, 100) then reports
        // those two positions.
        lastCursorScreenPosition = cursorScreenPos;
    }
    if (!isStarted) {
        isStarted = true;
        OnDragStarted.Invoke();
    }
    OnDragging.Invoke(cursorScreenPos, *lastCursorScreenPosition);
    lastCursorScreenPosition = cursorScreenPos;
}

void InputInterpreterCameraDragAndDrop::EndDrag()
{
    // Raised before Reset, so listeners can still read the drag's state.
    OnDragEnded.Invoke();
    Reset();
}

} // namespace Cindral::Dungeon::UI
