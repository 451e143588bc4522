#include "tasks/battle/TaskBattleGlobalRefresh.h"

#include "blackbox/StandInCalls.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodeSkillable.h"
#include "grid/IHitInfo.h"
#include "helpers/NodeName.h"

#include <string>
#include <utility>

namespace Cindral::Dungeon::Battle::Tasks {

namespace {

const char* StateName(TaskBattleGlobalRefresh::STATE state)
{
    using STATE = TaskBattleGlobalRefresh::STATE;
    switch (state) {
    case STATE::HIT: return "HIT";
    case STATE::TURN_BEGIN: return "TURN_BEGIN";
    case STATE::KILL: return "KILL";
    case STATE::REPAIR: return "REPAIR";
    case STATE::SPAWN: return "SPAWN";
    case STATE::REVIVE: return "REVIVE";
    case STATE::AFTER_ACTION: return "AFTER_ACTION";
    }
    return "?";
}

std::string Name(Entities::INode* node) { return node ? Config::NodeName::Of(node) : std::string("none"); }

} // namespace

TaskBattleGlobalRefresh& TaskBattleGlobalRefresh::SetHit(Entities::INodeSkillable* hitSource,
                                                         Entities::INodeDestroyable* hitTarget,
                                                         std::shared_ptr<const Grids::IHitInfo> hit)
{
    state = STATE::HIT;
    source = hitSource;
    target = hitTarget;
    hitInfo = std::move(hit);
    return *this;
}

TaskBattleGlobalRefresh& TaskBattleGlobalRefresh::SetKill(Entities::INodeSkillable* killSource,
                                                          Entities::INodeDestroyable* killTarget)
{
    state = STATE::KILL;
    source = killSource;
    target = killTarget;
    hitInfo = nullptr;
    return *this;
}

TaskBattleGlobalRefresh& TaskBattleGlobalRefresh::SetRepair(Entities::INodeDestroyable* repaired)
{
    state = STATE::REPAIR;
    source = nullptr;
    target = repaired;
    hitInfo = nullptr;
    return *this;
}

TaskBattleGlobalRefresh& TaskBattleGlobalRefresh::SetRevive(Entities::INodeDestroyable* revived)
{
    state = STATE::REVIVE;
    source = nullptr;
    target = revived;
    hitInfo = nullptr;
    return *this;
}

Brasswick::Engine::Routine TaskBattleGlobalRefresh::Execute()
{
    std::string note = std::string("TaskBattleGlobalRefresh ") + StateName(state);
    if (state == STATE::HIT || state == STATE::KILL) note += " " + Name(source);
    if (state != STATE::TURN_BEGIN && state != STATE::SPAWN && state != STATE::AFTER_ACTION) note += " " + Name(target);
    Blackbox::StandInCalls::Note(note);
    co_return;
}

} // namespace Cindral::Dungeon::Battle::Tasks
