#pragma once

#include <memory>
#include <string_view>

namespace Brasswick::Engine {
class FieldReader;
class GameObject;
} // namespace Brasswick::Engine

namespace Cindral::Dungeon::Battle::Tasks {
class ITaskBattleCustomDespawn;
class ITaskTriggerable;
}

namespace Cindral::Dungeon::Interactive::Tasks {

// The triggerable tasks content may name, by class name: rooms and battle objectives hold them for
// their fixed moments. In a scene a task is written as an object of fields, {"class": "<class
// name>", ...the class's own fields}; scene objects it names are paths below the component that
// holds it.
class TriggerableTasks {
public:
    // A new task of that class; null for a name that is not listed.
    static std::shared_ptr<Battle::Tasks::ITaskTriggerable> Create(std::string_view name);

    // The task written under `field`; none when the field is missing or null. A missing or
    // unknown class is a load error naming the field.
    static std::shared_ptr<Battle::Tasks::ITaskTriggerable> Load(const Brasswick::Engine::FieldReader& fields,
                                                                 std::string_view field);
    // A room's own despawn rule written under `field`, {"class": "<class name>"}; none when the
    // field is missing or null. A missing or unknown class is a load error naming the field.
    static std::shared_ptr<Battle::Tasks::ITaskBattleCustomDespawn> LoadCustomDespawn(const Brasswick::Engine::FieldReader& fields,
                                                                                      std::string_view field);
    // Once the scene is built: a path under `field` that names no object below `owner` is a load
    // error naming the field.
    static void CheckFieldPaths(const Battle::Tasks::ITaskTriggerable* task, const Brasswick::Engine::FieldReader& fields,
                                std::string_view field, const Brasswick::Engine::GameObject& owner);
    // Turns the paths the task names into the objects below `owner`.
    static void ResolvePaths(Battle::Tasks::ITaskTriggerable* task, const Brasswick::Engine::GameObject& owner);
};

} // namespace Cindral::Dungeon::Interactive::Tasks
