#pragma once

#include "blackbox/ITaskInstant.h"
#include "blackbox/Task.h"
#include "platform/scene/ObjectRef.h"

namespace Brasswick::Engine {
class Component;
class GameObject;
}

namespace Cindral::Dungeon::Exploration::Tasks {

// Initialises a new scene object: every set-up-able component of the object and of its
// children, inactive ones included, is set up (a placed unit's placement hands it its entity
// here), then every preparable one is prepared, and only then is every initialisable one
// initialised, so an initialisation may rely on all its neighbours being prepared. An object
// that is gone by the time the task runs is left alone.
class TaskObjectInitialize : public Blackbox::Tasks::Task, public Blackbox::Tasks::ITaskInstant {
public:
    explicit TaskObjectInitialize(Brasswick::Engine::GameObject* object) : object(object) {}
    // The component's scene object (none for a null component).
    explicit TaskObjectInitialize(Brasswick::Engine::Component* component);

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

    // The same at once, for callers outside a task.
    static void Initialize(Brasswick::Engine::GameObject& object);

private:
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> object;
};

} // namespace Cindral::Dungeon::Exploration::Tasks
