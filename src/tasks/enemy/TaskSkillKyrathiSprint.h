#pragma once

#include "blackbox/TaskItem.h"

namespace Cindral::Dungeon::Entities {
class INodeSkillable;
}

namespace Cindral::Dungeon::Enemy::Tasks {

// The alien-tech unit's sprint, as the player sees it: the camera on the unit and a "sprint"
// text. It pays nothing and changes nothing.
class TaskSkillKyrathiSprint : public Blackbox::Tasks::TaskItem<Entities::INodeSkillable*> {
public:
    TaskSkillKyrathiSprint() = default;
    explicit TaskSkillKyrathiSprint(Entities::INodeSkillable* unit) : TaskItem(unit) {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
};

} // namespace Cindral::Dungeon::Enemy::Tasks
