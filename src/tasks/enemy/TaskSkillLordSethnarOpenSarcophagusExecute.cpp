/*
 * Picks sarcophagi at random from the lord Sethnar's record and opens them as one group. Execute
 * yields the base task, shuffles the list, gathers those that can execute, then queues the cast on
 * the owner and yields a child task with the whole group. The caster and the lord whose record is
 * read may be different nodes.
 */
#include "tasks/enemy/TaskSkillLordSethnarOpenSarcophagusExecute.h"

#include "entities/INodeInteractive.h"
#include "entities/INodeSkillable.h"
#include "entities/NodeConfig.h"
#include "entities/NodeSarcophagus.h"
#include "entities/NodeVexilLordSethnar.h"
#include "entities/NodeVexilLordSethnarData.h"
#include "framework/Utils/ListExtensions.h"
#include "helpers/SearchINodeDestroyableFactory.h"
#include "helpers/SearchINodeInteractiveConstraints.h"
#include "tasks/abilities/AbilitySteps.h"
#include "tasks/interactive/TaskINodeInteractiveExecuteCustoms.h"

#include <memory>
#include <string>
#include <vector>

namespace Cindral::Dungeon::Enemy::Tasks {

Brasswick::Engine::Routine TaskSkillLordSethnarOpenSarcophagusExecute::Execute()
{
    using Abilities::Tasks::AbilitySteps;
    co_yield TaskINodeSkillableSkillExecute::Execute();
    Entities::INodeSkillable* owner = item;
    if (!owner) co_return;

    // The living second lord holds the list, whoever casts.
    Entities::NodeVexilLordSethnar* lord = Config::SearchINodeDestroyableFactory::GetNodeLordSethnar();
    const auto record = lord ? std::dynamic_pointer_cast<Entities::NodeVexilLordSethnarData>(lord->Data()) : nullptr;
    if (!record || record->sarcophagusToOpen.empty()) co_return;

    // In place: the record keeps the new order.
    Brasswick::Utils::ListExtensions::Shuffle(record->sarcophagusToOpen);
    std::vector<Entities::INodeInteractive*> opened;
    // A negative count is turned into 0 before the cast, which would otherwise make -1 a huge
    // unsigned number. With 0, nothing is gathered.
    const std::size_t wanted = static_cast<std::size_t>(record->nbSarcophagusToOpen > 0 ? record->nbSarcophagusToOpen : 0);
    for (const auto& handle : record->sarcophagusToOpen) {
        // Counts the ones gathered, not the ones looked at: with 2 wanted and the first of five
        // unable to execute, the second and third are taken if they can.
        if (opened.size() >= wanted) break;
        Entities::NodeSarcophagus* sarcophagus = handle.Get();
        if (sarcophagus && Config::SearchINodeInteractiveConstraints::CanExecute(sarcophagus)) opened.push_back(sarcophagus);
    }
    // Tested before any step is queued, so no cast is shown when nothing can open; the shuffle has
    // already happened.
    if (opened.empty()) co_return;

    AppendStep(AbilitySteps::WhiteText(owner, TEXT_DURATION, AbilitySteps::Term(TERM_ENDLESS_LEGIONS)));
    AppendStep(AbilitySteps::Trigger(owner, Entities::NodeConfig::TRIGGER::Special_Ability));
    AppendStep(AbilitySteps::Wait(CAST_WAIT));
    AppendStep(AbilitySteps::EffectAtCentre(&Brasswick::Libraries::VFXLibrary::genericBuffAdded, owner));

    std::shared_ptr<Blackbox::Tasks::ITask> open = std::make_shared<Interactive::Tasks::TaskINodeInteractiveExecuteCustoms>(opened);
    co_yield Task::Execute(std::move(open));
}

} // namespace Cindral::Dungeon::Enemy::Tasks
