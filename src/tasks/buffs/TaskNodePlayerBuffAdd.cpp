#include "tasks/buffs/TaskNodePlayerBuffAdd.h"

#include "blackbox/StandInCalls.h"
#include "data/BuffPlayer.h"
#include "entities/NodePlayer.h"
#include "platform/scene/GameObject.h"
#include "tasks/battle/ActionTurnEntityAddBefore.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/battle/ITurnEntity.h"
#include "tasks/battle/TurnEntityTimelineBuffPlayer.h"
#include "tasks/battle/TurnManager.h"

#include <string>
#include <utility>

namespace Cindral::Dungeon::Buffs::Tasks {

TaskNodePlayerBuffAdd::TaskNodePlayerBuffAdd(Entities::NodePlayer* side, std::shared_ptr<Data::BuffPlayer> buff)
    : side(side), buff(std::move(buff))
{
}

TaskNodePlayerBuffAdd::~TaskNodePlayerBuffAdd() = default;

Brasswick::Engine::Routine TaskNodePlayerBuffAdd::Execute()
{
    const Brasswick::Engine::GameObject* object = side ? side->GetGameObject() : nullptr;
    if (Blackbox::StandInCalls::Recording()) Blackbox::StandInCalls::Note("TaskNodePlayerBuffAdd " + (object ? object->Name() : std::string("(none)")) + " " +
                                 (buff ? buff->name : std::string("(none)")));
    if (buff && buff->decreaseBehaviour == Data::Buff::DECREASE_BEHAVIOUR::TIMELINE_TURN) {
        isTimelineBuff = true;
        TimelineBuff();
    }
    co_return;
}

void TaskNodePlayerBuffAdd::TimelineBuff()
{
    Battle::TurnManager* turns = Battle::BattleManager::turnManager;
    if (!side || !turns || !turns->GetCurrentTurnEntity()) return;
    // In front of whoever is acting, not of a unit of the side.
    const auto place = turns->GetTimelineBuffPlace(turns->GetCurrentTurnEntity());
    auto entry = std::make_shared<Battle::TurnEntityTimelineBuffPlayer>(side->GetFactionType(), buff, place.initiative,
                                                                         buff->nbTurn);
    AddAction(std::make_shared<Battle::Actions::ActionTurnEntityAddBefore>(turns, entry, place.anchor));
}

} // namespace Cindral::Dungeon::Buffs::Tasks
