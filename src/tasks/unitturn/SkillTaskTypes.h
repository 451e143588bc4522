#pragma once

#include "blackbox/ClassTable.h"

namespace Cindral::Dungeon::UnitTurn::Tasks {

class ITaskNodeSkillable;

// The skill task classes a skill asset may name as its templates.
class SkillTaskTypes {
public:
    static const Blackbox::ClassTable<ITaskNodeSkillable>& Get();
};

} // namespace Cindral::Dungeon::UnitTurn::Tasks
