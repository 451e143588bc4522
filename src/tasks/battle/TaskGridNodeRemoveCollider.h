#pragma once

#include "blackbox/Task.h"
#include "platform/scene/ObjectRef.h"

namespace Brasswick::Engine {
class Collider;
}

namespace Cindral::Dungeon::Battle::Tasks {

// Removes a blocking collider from a battle room: its object is destroyed and the cells under its
// bounds get their connections back. Here: it notes "TaskGridNodeRemoveCollider <object>" and
// destroys the object; the cells are left as they are. A collider already gone does nothing.
class TaskGridNodeRemoveCollider : public Blackbox::Tasks::Task {
public:
    explicit TaskGridNodeRemoveCollider(Brasswick::Engine::Collider* collider);

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    Brasswick::Engine::ObjectRef<Brasswick::Engine::Collider> collider;
};

} // namespace Cindral::Dungeon::Battle::Tasks
