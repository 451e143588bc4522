/*
 * Turns presses and releases into one-frame edges plus a held state that survives BeginFrame; a
 * repeated press or release leaves no edge.
 */
#include "platform/input/Mouse.h"

namespace Brasswick::Engine {

void Mouse::BeginFrame()
{
    previous = position;
    down = {};
    up = {};
    wheel = 0.0f;
}

void Mouse::Press(int button)
{
    if (!Valid(button) || held[button]) return;
    down[button] = true;
    held[button] = true;
}

void Mouse::Release(int button)
{
    if (!Valid(button) || !held[button]) return;
    held[button] = false;
    up[button] = true;
}

} // namespace Brasswick::Engine
