#pragma once

#include "blackbox/ITaskInstant.h"
#include "blackbox/Task.h"
#include "tasks/battle/ITaskBattleCustomDespawn.h"

namespace Cindral::Dungeon::Entities {
class INode;
}

namespace Cindral::Dungeon::Battle::Tasks {

// The final tomb's despawn at launch: every lord standing in the room whose own mission the
// campaign has done (or, in the room test mode, whose defeated flag is set) leaves the battle and
// its object is destroyed. With all five gone, the fight skips to the overlord: the first
// objective counts as complete and the last one starts. Rooms hold it as
// "taskCustomDespawn": {"class": "TaskBattleCustomDespawnVelkhorBoss"}.
class TaskBattleCustomDespawnVelkhorBoss : public Blackbox::Tasks::Task,
                                           public Blackbox::Tasks::ITaskInstant,
                                           public virtual ITaskBattleCustomDespawn {
public:
    static constexpr int LORD_COUNT = 5;

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

    bool DespawnSethnar();
    bool DespawnMorkhal();
    bool DespawnTirzhel();
    bool DespawnAshbarad();
    bool DespawnQuthran();

private:
    Brasswick::Engine::Routine SkipToVelkhor();

    Entities::INode* sethnar = nullptr;
    Entities::INode* morkhal = nullptr;
    Entities::INode* tirzhel = nullptr;
    Entities::INode* ashbarad = nullptr;
    Entities::INode* quthran = nullptr;
};

} // namespace Cindral::Dungeon::Battle::Tasks
