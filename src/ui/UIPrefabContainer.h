#pragma once

#include "platform/scene/Component.h"

namespace Brasswick::Engine {
class Transform;
}

namespace Cindral::Dungeon::UI {

// A list of items instantiated from a template under this object.
class UIPrefabContainer : public Brasswick::Engine::Component {
public:
    // Destroys every item, last to first.
    void Clear();
    // Moves the item under this object, as its last child.
    void Push(Brasswick::Engine::Transform& item);
};

} // namespace Cindral::Dungeon::UI
