#pragma once

#include "blackbox/ITaskInstant.h"
#include "blackbox/Task.h"

namespace Cindral::Dungeon::Entities {
class NodeVexilLordTirzhel;
} // namespace Cindral::Dungeon::Entities

namespace Cindral::Dungeon::Enemy::Tasks {

// The lord Tirzhel's blood protocol, run by the battle after every action: for every Raggant that
// died since the last time, its maximum health grows and it heals by the definition's amount; the
// count starts again. With nothing to gain it shows nothing.
class TaskSkillLordTirzhelHeal : public Blackbox::Tasks::Task, public Blackbox::Tasks::ITaskInstant {
public:
    explicit TaskSkillLordTirzhelHeal(Entities::NodeVexilLordTirzhel* lord) : tirzhel(lord) {}

    Entities::NodeVexilLordTirzhel* GetLord() const { return tirzhel; }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    Entities::NodeVexilLordTirzhel* tirzhel = nullptr;
};

} // namespace Cindral::Dungeon::Enemy::Tasks
