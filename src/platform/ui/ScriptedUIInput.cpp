/*
 * Collects queued input in `next` and publishes it as `now` on BeginFrame, so reads between two
 * such calls see the same frame.
 */
#include "platform/ui/ScriptedUIInput.h"

namespace Brasswick::Engine {

namespace {
// Keeps indexes within the three-entry button arrays.
bool Valid(int button) { return button >= 0 && button < 3; }
}

void ScriptedUIInput::Press(int button)
{
    if (!Valid(button)) return;
    next.down[button] = true;
    next.held[button] = true;
}

void ScriptedUIInput::Release(int button)
{
    if (!Valid(button)) return;
    // Down is left set, so a press and release within one frame report both, with held false.
    next.up[button] = true;
    next.held[button] = false;
}

void ScriptedUIInput::BeginFrame()
{
    now = next;
    next.scroll = {0.0f, 0.0f};
    next.move = {0.0f, 0.0f};
    next.submit = next.cancel = false;
    next.text.clear();
    next.backspaces = 0;
    for (int i = 0; i < 3; ++i) next.down[i] = next.up[i] = false;
}

bool ScriptedUIInput::ButtonDown(int button) const { return Valid(button) && now.down[button]; }
bool ScriptedUIInput::ButtonHeld(int button) const { return Valid(button) && now.held[button]; }
bool ScriptedUIInput::ButtonUp(int button) const { return Valid(button) && now.up[button]; }

} // namespace Brasswick::Engine
