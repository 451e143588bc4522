#pragma once

#include "blackbox/ITaskInstant.h"
#include "blackbox/Task.h"

#include <memory>

namespace Cindral::Dungeon::Entities {
class INodeDestroyable;
class INodeSkillable;
} // namespace Cindral::Dungeon::Entities
namespace Cindral::Dungeon::Grids {
class IHitInfo;
}

namespace Cindral::Dungeon::Battle::Tasks {

// The battle's reaction pass after something happened (a hit, a kill, a repair, a revival...):
// the setters store what happened as the pass's payload and return the task. Here: it notes
// its state and payload ("TaskBattleGlobalRefresh KILL Warrior Risen"; "none" for a missing
// unit); the reactions come with the battle flow work.
class TaskBattleGlobalRefresh : public Blackbox::Tasks::Task, public Blackbox::Tasks::ITaskInstant {
public:
    enum class STATE { HIT = 0, TURN_BEGIN = 1, KILL = 2, REPAIR = 3, SPAWN = 4, REVIVE = 5, AFTER_ACTION = 6 };

    TaskBattleGlobalRefresh() = default;
    explicit TaskBattleGlobalRefresh(STATE state) : state(state) {}

    TaskBattleGlobalRefresh& SetHit(Entities::INodeSkillable* source, Entities::INodeDestroyable* target,
                                    std::shared_ptr<const Grids::IHitInfo> hitInfo);
    TaskBattleGlobalRefresh& SetKill(Entities::INodeSkillable* source, Entities::INodeDestroyable* target);
    TaskBattleGlobalRefresh& SetRepair(Entities::INodeDestroyable* target);
    TaskBattleGlobalRefresh& SetRevive(Entities::INodeDestroyable* target);

    STATE GetState() const { return state; }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

    // The payload of the pass being run, read by the reactions.
    static inline Entities::INodeSkillable* source = nullptr;
    static inline Entities::INodeDestroyable* target = nullptr;
    static inline std::shared_ptr<const Grids::IHitInfo> hitInfo;

private:
    TaskBattleGlobalRefresh& Store(STATE value, Entities::INodeSkillable* passSource, Entities::INodeDestroyable* passTarget,
                                   std::shared_ptr<const Grids::IHitInfo> passHit);

    STATE state = STATE::AFTER_ACTION;
};

} // namespace Cindral::Dungeon::Battle::Tasks
