#pragma once

#include "blackbox/ITaskInstant.h"
#include "blackbox/Task.h"

namespace Cindral::Dungeon::Entities {
class INode;
class NodeVexilLordAshbarad;
} // namespace Cindral::Dungeon::Entities

namespace Cindral::Dungeon::Enemy::Tasks {

// The lord Ashbarad's pillars act on the battlefield. Here: it notes the call
// ("TaskSkillLordAshbaradPillarEffect <lord>"); no pillar acts.
class TaskSkillLordAshbaradPillarEffect : public Blackbox::Tasks::Task, public Blackbox::Tasks::ITaskInstant {
public:
    explicit TaskSkillLordAshbaradPillarEffect(Entities::NodeVexilLordAshbarad* lord) : lord(lord) {}

    Entities::NodeVexilLordAshbarad* GetLord() const { return lord; }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    Entities::NodeVexilLordAshbarad* lord = nullptr;
};

} // namespace Cindral::Dungeon::Enemy::Tasks
