#pragma once

#include "platform/scene/ObjectRef.h"

namespace Brasswick::Engine {
class Component;
}

namespace Cindral::Dungeon::Entities {
class INodeInteractive;
}

namespace Cindral::Dungeon::Interactive::Tasks {

// An interactive object held across frames: it reads null once the scene component behind the
// object is destroyed, so a task that waits between objects never touches a dead one. An object
// that is no scene component cannot be watched and is read as given.
class INodeInteractiveHandle {
public:
    INodeInteractiveHandle() = default;
    explicit INodeInteractiveHandle(Entities::INodeInteractive* object);

    // The object, or null once it is destroyed.
    Entities::INodeInteractive* Get() const;

private:
    Entities::INodeInteractive* object = nullptr;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::Component> component;
    bool watched = false;
};

} // namespace Cindral::Dungeon::Interactive::Tasks
