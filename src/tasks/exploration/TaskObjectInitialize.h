#pragma once

#include "blackbox/ITaskInstant.h"
#include "blackbox/Task.h"
#include "platform/scene/ObjectRef.h"

namespace Brasswick::Engine {
class GameObject;
}

namespace Cindral::Dungeon::Exploration::Tasks {

// Initialises a new scene object: every preparable component of the object and of its
// children, inactive ones included, is prepared, and only then is every initialisable one
// initialised, so an initialisation may rely on all its neighbours being prepared. An object
// that is gone by the time the task runs is left alone.
class TaskObjectInitialize : public Blackbox::Tasks::Task, public Blackbox::Tasks::ITaskInstant {
public:
    explicit TaskObjectInitialize(Brasswick::Engine::GameObject* object) : object(object) {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

    // The same at once, for callers outside a task.
    static void Initialize(Brasswick::Engine::GameObject& object);

private:
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> object;
};

} // namespace Cindral::Dungeon::Exploration::Tasks
