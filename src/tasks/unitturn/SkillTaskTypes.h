#pragma once

#include "platform/core/NamedRegistry.h"

#include <memory>
#include <string_view>

namespace Cindral::Dungeon::UnitTurn::Tasks {

class ITaskNodeSkillable;

// The skill task classes a skill asset may name as its templates, each under its class name.
// The table is closed: content picks among these classes and can make nothing else.
class SkillTaskTypes {
public:
    using Factory = std::shared_ptr<ITaskNodeSkillable> (*)();

    static const Brasswick::Engine::NamedRegistry<Factory>& Get();
    // A new default task of the class so named; null for a name not in the table.
    static std::shared_ptr<ITaskNodeSkillable> Create(std::string_view name);
    // A new default task of the same class as `task`.
    static std::shared_ptr<ITaskNodeSkillable> CreateLike(const ITaskNodeSkillable& task);
};

} // namespace Cindral::Dungeon::UnitTurn::Tasks
