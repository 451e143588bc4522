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

TaskBattleGlobalRefresh& TaskBattleGlobalRefresh::Store(STATE value, Entities::INodeSkillable* passSource,
                                                        Entities::INodeDestroyable* passTarget,
                                                        std::shared_ptr<const Grids::IHitInfo> passHit)
{
    state = value;
    source = passSource;
    target = passTarget;
    hitInfo = std::move(passHit);
    return *this;
}

TaskBattleGlobalRefresh& TaskBattleGlobalRefresh::SetHit(Entities::INodeSkillable* hitSource,
                                                         Entities::INodeDestroyable* hitTarget,
                                                         std::shared_ptr<const Grids::IHitInfo> hit)
{
    return Store(STATE::HIT, hitSource, hitTarget, std::move(hit));
}

TaskBattleGlobalRefresh& TaskBattleGlobalRefresh::SetKill(Entities::INodeSkillable* killSource,
                                                          Entities::INodeDestroyable* killTarget)
{
    return Store(STATE::KILL, killSource, killTarget, nullptr);
}

TaskBattleGlobalRefresh& TaskBattleGlobalRefresh::SetRepair(Entities::INodeDestroyable* repaired)
{
    return Store(STATE::REPAIR, nullptr, repaired, nullptr);
}

TaskBattleGlobalRefresh& TaskBattleGlobalRefresh::SetRevive(Entities::INodeDestroyable* revived)
{
    return Store(STATE::REVIVE, nullptr, revived, nullptr);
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
