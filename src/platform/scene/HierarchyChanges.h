#pragma once

namespace Brasswick::Engine {

class GameObject;

// Tells the caches built over the hierarchy (the UI's layout and draw order) of the moves that
// no component callback reports: an object changing parent or place among its siblings.
// Activation, enabling and destruction reach them through OnEnable and OnDisable. One
// listener; the UI installs it.
class HierarchyChanges {
public:
    using Listener = void (*)(GameObject& object);
    static void SetListener(Listener listener) { current = listener; }
    // Called with the object just before it leaves its place and just after it takes the new one.
    static void Moved(GameObject& object)
    {
        if (current) current(object);
    }

private:
    static inline Listener current = nullptr;
};

} // namespace Brasswick::Engine
