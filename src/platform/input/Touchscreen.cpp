/*
 * Keeps the list of touches and moves their phases along: BeginFrame ages them, finger events
 * change them, and EndFrame has the last word. While the mouse override is on, finger events
 * return early and EndFrame rebuilds the list from the mouse.
 */
#include "platform/input/Touchscreen.h"

#include "platform/input/Mouse.h"

#include <algorithm>

namespace Brasswick::Engine {

Touch Touchscreen::GetTouch(int index) const
{
    return index >= 0 && index < TouchCount() ? touches[static_cast<std::size_t>(index)] : Touch{};
}

Touch* Touchscreen::Find(int finger)
{
    const auto it = std::find_if(touches.begin(), touches.end(), [finger](const Touch& t) { return t.fingerId == finger; });
    return it == touches.end() ? nullptr : &*it;
}

void Touchscreen::BeginFrame()
{
    // Ended touches go only now, one frame late, so that readers could see the end.
    std::erase_if(touches, [](const Touch& t) { return t.phase == Touch::Phase::Ended || t.phase == Touch::Phase::Canceled; });
    for (Touch& touch : touches) touch.phase = Touch::Phase::Stationary;
    primaryTap = false;
}

void Touchscreen::Down(int finger, glm::vec2 position)
{
    if (mouseOverride) return;
    // A second Down for a listed finger only moves it; its phase stays, and no duplicate is added.
    if (Touch* touch = Find(finger)) {
        touch->position = position;
        return;
    }
    if (touches.size() >= kMaxTouches) return;
    // Must be tested before the push, which makes the list non-empty.
    if (touches.empty()) primaryTap = true;
    touches.push_back({finger, position, Touch::Phase::Began});
}

void Touchscreen::Move(int finger, glm::vec2 position)
{
    if (mouseOverride) return;
    if (Touch* touch = Find(finger)) {
        touch->position = position;
        // Only a stationary touch becomes Moved, so a finger that lands and slides within one
        // frame still reads Began.
        if (touch->phase == Touch::Phase::Stationary) touch->phase = Touch::Phase::Moved;
    }
}

void Touchscreen::Up(int finger, glm::vec2 position)
{
    if (mouseOverride) return;
    if (Touch* touch = Find(finger)) {
        touch->position = position;
        touch->phase = Touch::Phase::Ended;
    }
}

void Touchscreen::CancelAll()
{
    for (Touch& touch : touches) touch.phase = Touch::Phase::Canceled;
}

void Touchscreen::EndFrame(const Mouse& mouse)
{
    if (!mouseOverride) return;
    touches.clear();
    // Tested before the held state, which is also set in the frame of the press and would hide
    // Began.
    if (mouse.GetButtonDown(0)) {
        primaryTap = true;
        touches.push_back({0, mouse.Position(), Touch::Phase::Began});
    } else if (mouse.GetButtonUp(0)) {
        touches.push_back({0, mouse.Position(), Touch::Phase::Ended});
    } else if (mouse.GetButton(0)) {
        const bool moved = mouse.Delta().x != 0.0f || mouse.Delta().y != 0.0f;
        touches.push_back({0, mouse.Position(), moved ? Touch::Phase::Moved : Touch::Phase::Stationary});
    }
}

} // namespace Brasswick::Engine
