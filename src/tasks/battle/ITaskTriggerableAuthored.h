#pragma once

#include "tasks/battle/ITaskTriggerable.h"

namespace Brasswick::Engine {
class FieldReader;
class GameObject;
} // namespace Brasswick::Engine

namespace Cindral::Dungeon::Battle::Tasks {

// A triggerable task that content gives fields of its own, some naming parts of the room by path
// below the object that holds the task.
class ITaskTriggerableAuthored : public virtual ITaskTriggerable {
public:
    virtual void LoadFields(const Brasswick::Engine::FieldReader& fields) = 0;
    // Once the scene is built: a path that names no fitting object below `owner` is a load error
    // naming the field.
    virtual void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields, const Brasswick::Engine::GameObject& owner) const = 0;
    virtual void ResolvePaths(const Brasswick::Engine::GameObject& owner) = 0;
};

} // namespace Cindral::Dungeon::Battle::Tasks
