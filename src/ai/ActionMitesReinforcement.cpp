/*
 * Refills a swarm from the trap named in its plan. IsFailure and Task use the same two helpers, so
 * what the check accepted is what the task receives.
 */
#include "ai/ActionMitesReinforcement.h"

#include "entities/NodeMites.h"
#include "entities/NodeMitesTrap.h"
#include "grid/TargetAction.h"
#include "grid/TargetNodeMitesTrapInfo.h"
#include "platform/behaviour/BehaviourFieldReader.h"
#include "tasks/interactive/TaskNodeMiteAddMiteTrap.h"

#include <typeinfo>

namespace Cindral::Dungeon::AI {

namespace {

// The swarm kind exactly: a kind built on it is not refilled.
Entities::NodeMites* ExactSwarm(Entities::INodeSkillable* unit)
{
    auto* mites = dynamic_cast<Entities::NodeMites*>(unit);
    // The null test must stay first, since typeid on a dereferenced null pointer throws. Comparing
    // typeid excludes derived kinds, which the cast alone would let through.
    return mites && typeid(*mites) == typeid(Entities::NodeMites) ? mites : nullptr;
}

Entities::NodeMitesTrap* PlanTrap(const std::shared_ptr<SharedTargetAction>& shared)
{
    // Each step may be empty, whether variable, plan, trap info or target, and any gap ends in
    // null.
    const std::shared_ptr<Grids::TargetAction> plan = shared ? shared->Value() : nullptr;
    const auto info = plan ? plan->TargetNodeMitesTrapInfo() : nullptr;
    return info ? info->GetTarget() : nullptr;
}

} // namespace

void ActionMitesReinforcement::LoadFields(const Brasswick::Engine::BehaviourFieldReader& fields)
{
    ActionINodeSkillable::LoadFields(fields);
    fields.Bind("sharedTargetAction", sharedTargetAction);
}

bool ActionMitesReinforcement::IsFailure()
{
    return ActionINodeSkillable::IsFailure() || !sharedTargetAction || !ExactSwarm(nodeSkillable.Get()) ||
           !PlanTrap(sharedTargetAction);
}

Brasswick::Engine::Routine ActionMitesReinforcement::Task()
{
    Entities::NodeMites* mites = ExactSwarm(nodeSkillable.Get());
    Entities::NodeMitesTrap* trap = PlanTrap(sharedTargetAction);
    // Asks for the missing members: a swarm of 1 gives 4 - 1 = 3, a full one 0. A null swarm also
    // counts as full and gives 0.
    const int wanted = NB_MAX_MITES - (mites ? mites->GetMitesCount() : NB_MAX_MITES);
    return RunTask(std::make_shared<Interactive::Tasks::TaskNodeMiteAddMiteTrap>(mites, trap, wanted), Name());
}

} // namespace Cindral::Dungeon::AI
