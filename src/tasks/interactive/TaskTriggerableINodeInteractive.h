#pragma once

#include "platform/scene/ObjectRef.h"
#include "tasks/interactive/TaskTriggerable.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Brasswick::Engine {
class FieldReader;
class GameObject;
} // namespace Brasswick::Engine

namespace Cindral::Dungeon::Interactive::Tasks {

// The content-authored trigger of a list of interactive objects: it runs them all together
// through the trigger-all. Without a list it does nothing; a listed object without an
// interactive component, or destroyed meanwhile, is left out.
//
// Scene fields: "nodeInteractives" (paths of scene objects below the owner that names the task).
class TaskTriggerableINodeInteractive : public TaskTriggerable<std::monostate> {
public:
    std::optional<std::vector<Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject>>> nodeInteractives;

    Brasswick::Engine::Routine Trigger() override;

    // Reads the paths of the list; resolved by ResolvePaths once the scene is built.
    void LoadFields(const Brasswick::Engine::FieldReader& fields);
    // A path that names no object below `owner` is a load error naming the field.
    void CheckFieldPaths(const Brasswick::Engine::FieldReader& fields, const Brasswick::Engine::GameObject& owner) const;
    void ResolvePaths(const Brasswick::Engine::GameObject& owner);

private:
    std::optional<std::vector<std::string>> paths;
};

} // namespace Cindral::Dungeon::Interactive::Tasks
