#pragma once

#include "blackbox/ITaskInstant.h"
#include "blackbox/Task.h"

namespace Cindral::Dungeon::Entities {
class INode;
class NodeVexilLordTirzhel;
} // namespace Cindral::Dungeon::Entities

namespace Cindral::Dungeon::Enemy::Tasks {

// The lord Tirzhel heals from its fallen Raggants. Here: it notes the call
// ("TaskSkillLordTirzhelHeal <lord>") and heals nothing.
class TaskSkillLordTirzhelHeal : public Blackbox::Tasks::Task, public Blackbox::Tasks::ITaskInstant {
public:
    explicit TaskSkillLordTirzhelHeal(Entities::NodeVexilLordTirzhel* lord) : lord(lord) {}

    Entities::NodeVexilLordTirzhel* GetLord() const { return lord; }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    Entities::NodeVexilLordTirzhel* lord = nullptr;
};

} // namespace Cindral::Dungeon::Enemy::Tasks
