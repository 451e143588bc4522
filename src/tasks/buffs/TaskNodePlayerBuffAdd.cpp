/*
 * Spreads a side's buff in a fixed order: the side's own add task, then the single turn entry of a
 * timed buff, then one TaskNodePlayerBuffApply for each active unit that passes the constraints.
 * The flag isTimelineBuff links the last two, as it tells the unit tasks to make no entries.
 */
#include "tasks/buffs/TaskNodePlayerBuffAdd.h"

#include "data/BuffPlayer.h"
#include "data/BuffPlayerOnly.h"
#include "entities/INodeBuffable.h"
#include "entities/Node.h"
#include "entities/NodePlayer.h"
#include "grid/TargetSearchConstraint.h"
#include "helpers/SearchINodeBuffableFactory.h"
#include "platform/scene/GameObject.h"
#include "tasks/battle/ActionTurnEntityAddBefore.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/battle/ITurnEntity.h"
#include "tasks/battle/TurnEntityTimelineBuffPlayer.h"
#include "tasks/battle/TurnManager.h"
#include "tasks/buffs/TaskINodeBuffableAdd.h"
#include "tasks/buffs/TaskNodePlayerBuffApply.h"

#include <string>
#include <utility>

namespace Cindral::Dungeon::Buffs::Tasks {

TaskNodePlayerBuffAdd::TaskNodePlayerBuffAdd(Entities::NodePlayer* side, std::shared_ptr<Data::BuffPlayer> buff,
                                             Constraints constraints)
    : side(side), buff(std::move(buff)), constraints(std::move(constraints))
{
}

TaskNodePlayerBuffAdd::~TaskNodePlayerBuffAdd() = default;

Brasswick::Engine::Routine TaskNodePlayerBuffAdd::Execute()
{
    // The side's add task warns about a missing side or buff.
    co_yield Task::Execute(std::make_shared<TaskINodeBuffableAdd>(side, buff));
    // Tested after the yield so that the add task gets to see the null and report it; everything
    // below dereferences both pointers.
    if (!side || !buff) co_return;
    if (buff->decreaseBehaviour == Data::Buff::DECREASE_BEHAVIOUR::TIMELINE_TURN) {
        isTimelineBuff = true;
        TimelineBuff();
    }
    // Comes after the timeline part, so a timed buff that the side keeps for itself can still get
    // its turn entry.
    if (dynamic_cast<Data::BuffPlayerOnly*>(buff.get())) co_return;
    for (Entities::INodeBuffable* unit : Config::SearchINodeBuffableFactory::GetAllActive(side)) {
        // The search may return the side itself, which has had its copy from the first task and
        // must not get a second.
        if (!unit || unit == side || !Passes(unit)) continue;
        auto apply = std::make_shared<TaskNodePlayerBuffApply>(side, buff, unit->Get());
        // Must be set before the task is yielded, because the apply task reads it while running.
        if (isTimelineBuff) apply->DisableTimelineBuff();
        co_yield Task::Execute(apply);
    }
}

bool TaskNodePlayerBuffAdd::Passes(Entities::INodeBuffable* unit) const
{
    // The constraints are joined by "and", and a null one is ignored. With the list null, A, B, a
    // unit refused by A is rejected without B being asked.
    for (const auto& constraint : constraints) {
        if (constraint && !constraint->IsValid(unit)) return false;
    }
    return true;
}

void TaskNodePlayerBuffAdd::TimelineBuff()
{
    Battle::TurnManager* turns = Battle::BattleManager::turnManager;
    // With no turn order or nobody acting there is no place to insert an entry, so none is added.
    if (!turns || !turns->GetCurrentTurnEntity()) return;
    // In front of whoever is acting, not of a unit of the side.
    const auto place = turns->GetTimelineBuffPlace(turns->GetCurrentTurnEntity());
    // The entry takes its initiative from the place found and its length from nbTurn: a buff with
    // nbTurn 3 makes an entry created with 3.
    auto entry = std::make_shared<Battle::TurnEntityTimelineBuffPlayer>(side->GetFactionType(), buff, place.initiative,
                                                                         buff->nbTurn);
    AddAction(std::make_shared<Battle::Actions::ActionTurnEntityAddBefore>(turns, entry, place.anchor));
}

} // namespace Cindral::Dungeon::Buffs::Tasks
