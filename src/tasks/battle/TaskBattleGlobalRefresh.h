#pragma once

#include "blackbox/ITaskInstant.h"
#include "blackbox/Task.h"

#include <memory>
#include <vector>

namespace Cindral::Dungeon::Entities {
class INode;
class INodeDestroyable;
class INodeSkillable;
} // namespace Cindral::Dungeon::Entities
namespace Cindral::Dungeon::Grids {
class IHitInfo;
}

namespace Cindral::Dungeon::Battle::Tasks {

// The battle's reaction pass after something happened (a hit, a kill, a repair, a revival, a
// spawn, the end of an attack, a turn entry's change): it fans the event out to the buffs that
// listen for it, the boss and enemy rules, the props' disintegration, the instant reanimation
// and the objectives panel, each run to its end before the next. The setters store the event
// in this pass and return it; a pass run from inside another never touches the outer one's
// units.
class TaskBattleGlobalRefresh : public Blackbox::Tasks::Task, public Blackbox::Tasks::ITaskInstant {
public:
    enum class STATE { HIT = 0, TURN_BEGIN = 1, KILL = 2, REPAIR = 3, SPAWN = 4, REVIVE = 5, AFTER_ACTION = 6 };

    // Without a state the pass is a HIT, to be followed by one of the setters.
    TaskBattleGlobalRefresh() = default;
    explicit TaskBattleGlobalRefresh(STATE state) : state(state) {}

    TaskBattleGlobalRefresh& SetHit(Entities::INodeSkillable* source, Entities::INodeDestroyable* target,
                                    std::shared_ptr<const Grids::IHitInfo> hitInfo);
    TaskBattleGlobalRefresh& SetKill(Entities::INodeSkillable* source, Entities::INodeDestroyable* target);
    TaskBattleGlobalRefresh& SetRepair(Entities::INodeDestroyable* target);
    TaskBattleGlobalRefresh& SetRevive(Entities::INodeDestroyable* target);
    TaskBattleGlobalRefresh& SetSpawn(std::vector<Entities::INode*> spawned);
    TaskBattleGlobalRefresh& SetAfterAction();

    STATE GetState() const { return state; }
    Entities::INodeSkillable* GetSource() const { return source; }
    Entities::INodeDestroyable* GetTarget() const { return target; }
    const std::vector<Entities::INode*>& GetSpawned() const { return spawned; }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

    // The revived unit's camera move: its tolerance and its shortest time, in seconds.
    static constexpr float REVIVE_CAMERA_TOLERANCE = 2.0f;
    static constexpr float REVIVE_CAMERA_MIN_TIME = 0.8f;
    // How long the reanimation text and the revived unit's health bar show, in seconds.
    static constexpr float REVIVE_TEXT_DURATION = 3.0f;
    static constexpr float REVIVE_HEALTH_DURATION = 2.0f;

private:
    TaskBattleGlobalRefresh& Store(STATE value, Entities::INodeSkillable* passSource, Entities::INodeDestroyable* passTarget,
                                   std::shared_ptr<const Grids::IHitInfo> passHit);

    Brasswick::Engine::Routine HitNodeBuffable();
    Brasswick::Engine::Routine HitNodeDestroyable();
    Brasswick::Engine::Routine NodeDie();
    Brasswick::Engine::Routine KillNodeDestroyable();
    Brasswick::Engine::Routine SpawnNode(Entities::INode* node);
    Brasswick::Engine::Routine Revive();
    Brasswick::Engine::Routine RefreshLifeDependentInfos(Entities::INode* node);
    Brasswick::Engine::Routine AfterAction();
    Brasswick::Engine::Routine ReviveInstant();

    STATE state = STATE::HIT;
    // This pass's own payload: read by its reactions only.
    Entities::INodeSkillable* source = nullptr;
    Entities::INodeDestroyable* target = nullptr;
    std::shared_ptr<const Grids::IHitInfo> hitInfo;
    std::vector<Entities::INode*> spawned;
};

} // namespace Cindral::Dungeon::Battle::Tasks
