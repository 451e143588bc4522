/*
 * Runs a buff through a chain of refusals, stores a copy through the add action, then gives it a
 * turn entry and runs its add effect where it has them. Two objects are in play: the buff as given
 * drives the checks and the effect, while the stored copy is what the turn entry refers to. A side
 * takes a short path that skips all of this but the storing.
 */
#include "tasks/buffs/TaskINodeBuffableAdd.h"

#include "actions/ActionINodeBuffableAdd.h"
#include "data/Buff.h"
#include "data/BuffContainer.h"
#include "data/IBuffConditionnal.h"
#include "data/IBuffTriggerAdd.h"
#include "entities/INodeBuffable.h"
#include "entities/INodeControllable.h"
#include "entities/NodePlayer.h"
#include "helpers/SearchNodeConstraints.h"
#include "platform/core/Random.h"
#include "tasks/battle/ActionTurnEntityAddBefore.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/battle/ITurnEntity.h"
#include "tasks/battle/TurnEntityControllable.h"
#include "tasks/battle/TurnEntityEndTurn.h"
#include "tasks/battle/TurnEntityTimelineBuff.h"
#include "tasks/battle/TurnManager.h"
#include "tasks/buffs/ITaskBuff.h"
#include "tasks/buffs/TaskINodeBuffableRemove.h"

#include <utility>
#include <vector>

namespace Cindral::Dungeon::Buffs::Tasks {

using Data::Buff;

TaskINodeBuffableAdd::TaskINodeBuffableAdd(Entities::INodeBuffable* nodeBuffable, std::shared_ptr<Buff> buff)
    : TaskINodeBuffable(nodeBuffable),
      buff(std::move(buff))
{
}

TaskINodeBuffableAdd& TaskINodeBuffableAdd::DisableTimelineBuff()
{
    disableTimelineBuff = true;
    return *this;
}

void TaskINodeBuffableAdd::AddNodePlayerBuff()
{
    AddAction(std::make_shared<Actions::ActionINodeBuffableAdd>(item, buff));
}

bool TaskINodeBuffableAdd::Draws() const
{
    if (!buff->hasAddPercent) return true;
    // The draw succeeds below the chance: with 30, a draw of 29 passes and 30 does not.
    return Brasswick::Engine::Random::Range(0, 100) < buff->percentAdd;
}

Brasswick::Engine::Routine TaskINodeBuffableAdd::Execute()
{
    // Cleared first, so a run that is refused does not leave the copy of an earlier run to be
    // read.
    generatedBuff = nullptr;
    Data::BuffContainer* held = Usable(buff, "TaskINodeBuffableAdd");
    if (!held) co_return;
    if (dynamic_cast<Entities::NodePlayer*>(item)) {
        AddNodePlayerBuff();
        co_return;
    }
    if (!Config::SearchNodeConstraints::IsAvailable(item->Get())) co_return;
    if (!buff->CanTarget(item)) co_return;
    // Drawn after the target rules, so a refused target uses up no random number, and before the
    // singleton removal, so a failed draw leaves the held buffs in place.
    if (!Draws()) co_return;
    if (Data::BuffContainer::IsSingleton(*buff)) {
        // Newest first by index, so each removal leaves the walk on the one before.
        for (const auto& same : held->Gets(buff)) {
            if (same) co_yield Task::Execute(std::make_shared<TaskINodeBuffableRemove>(item, same));
        }
    }
    // Asked after the removal, so the condition sees the entity without the old buffs; when it
    // refuses, those stay removed.
    if (auto* conditional = dynamic_cast<Data::IBuffConditionnal*>(buff.get());
        conditional && !conditional->ShouldApply(item)) {
        co_return;
    }
    const auto added = AddAction(std::make_shared<Actions::ActionINodeBuffableAdd>(item, buff));
    generatedBuff = added ? added->generatedBuff : nullptr;
    if (buff->decreaseBehaviour == Buff::DECREASE_BEHAVIOUR::TIMELINE_TURN) TimelineBuff();
    // The effect reads the buff as given, also when the cleanse kept the copy out.
    if (auto* trigger = dynamic_cast<Data::IBuffTriggerAdd*>(buff.get())) {
        if (auto effect = trigger->GetTask()) {
            // The effect needs both its entity and its buff before it starts, so they are set
            // ahead of the yield.
            effect->SetNodeBuffable(item);
            effect->SetBuff(buff);
            co_yield Task::Execute(std::shared_ptr<Blackbox::Tasks::ITask>(effect));
        }
    }
}

void TaskINodeBuffableAdd::TimelineBuff()
{
    // A copy that was not stored has nothing to count down, so it gets no entry.
    if (disableTimelineBuff || !generatedBuff) return;
    auto* unit = dynamic_cast<Entities::INodeControllable*>(item);
    Battle::TurnManager* turns = Battle::BattleManager::turnManager;
    // An object that is not a controllable unit, or a time without a turn manager, leaves the buff
    // stored but without an entry.
    if (!unit || !turns) return;
    const auto entries = turns->GetTurnEntities(unit);
    if (entries.empty()) return;
    // The unit's first entry decides both values: the initiative the new entry carries and the
    // anchor it is put before.
    const auto place = turns->GetTimelineBuffPlace(entries.front());
    // The rounds are those of the buff as given: a cleansed copy counts one less, its entry not.
    auto entry = std::make_shared<Battle::TurnEntityTimelineBuff>(item, generatedBuff, place.initiative, buff->nbTurn);
    AddAction(std::make_shared<Battle::Actions::ActionTurnEntityAddBefore>(turns, entry, place.anchor));
}

} // namespace Cindral::Dungeon::Buffs::Tasks
