#pragma once

namespace Cindral::Dungeon::UI {

// A screen of the mission interface. The interface's root finds every one under it when it is
// made and calls Initialize, then Hide, on each: every screen starts in its hidden state.
// Showing is each screen's own business (its Show takes what it needs).
//
// The root is made before its children wake, and a screen on an inactive object is registered
// long before its object first wakes: Initialize and Hide must not rely on the screen's own
// Awake having run.
class IUIElement {
public:
    virtual ~IUIElement() = default;
    virtual void Initialize() = 0;
    virtual void Hide() = 0;
};

} // namespace Cindral::Dungeon::UI
