/*
 * Keeps the pointer position clamped to the screen and raises an event for each edge whose margin
 * band holds it. The x callback only stores its value, while the y callback stores and then runs
 * the edge tests, so x has to arrive first for both to belong to the same update.
 */
#include "ui/input/InputInterpreterScreenBorder.h"

#include "platform/window/Screen.h"

#include <algorithm>

namespace Cindral::Dungeon::UI {

using RAW = Brasswick::Input::InputEnum::RAW;

InputInterpreterScreenBorder* InputInterpreterScreenBorder::SetMargin(int value)
{
    margin = value;
    return this;
}

void InputInterpreterScreenBorder::CleanEvents()
{
    OnLeft.Clear();
    OnRight.Clear();
    OnTop.Clear();
    OnBottom.Clear();
}

void InputInterpreterScreenBorder::SetupBindings()
{
    AddRangeCallback(RAW::MOUSE_POSITION_X, [this](float x) { CursorScreenPositionX(x); });
    AddRangeCallback(RAW::MOUSE_POSITION_Y, [this](float y) { CursorScreenPositionY(y); });
}

void InputInterpreterScreenBorder::CursorScreenPositionX(float x)
{
    // A position beyond the window becomes the nearest edge, so it still falls inside that edge's
    // band.
    cursorScreenPos.x = std::clamp(x, 0.0f, static_cast<float>(Brasswick::Engine::Screen::Width()));
}

void InputInterpreterScreenBorder::CursorScreenPositionY(float y)
{
    cursorScreenPos.y = std::clamp(y, 0.0f, static_cast<float>(Brasswick::Engine::Screen::Height()));
    Update();
}

// Each edge on its own: a corner raises two events.
void InputInterpreterScreenBorder::Update()
{
    const float width = static_cast<float>(Brasswick::Engine::Screen::Width());
    const float height = static_cast<float>(Brasswick::Engine::Screen::Height());
    const float band = static_cast<float>(margin);
    if (cursorScreenPos.y <= band) {
        OnBottom.Invoke();
    }
    // With a height of 1080 and a margin of 20, this holds from y = 1060 up.
    if (cursorScreenPos.y >= height - band) {
        OnTop.Invoke();
    }
    if (cursorScreenPos.x <= band) {
        OnLeft.Invoke();
    }
    if (cursorScreenPos.x >= width - band) {
        OnRight.Invoke();
    }
}

} // namespace Cindral::Dungeon::UI
