/*
 * Hands a skill and three counters to one effect, then queues two steps that do not depend on the
 * skill. The counters are passed on as given, so the caller works out their new values before it
 * builds the action.
 */
#include "actions/ActionINodeSkillableUse.h"

#include "blackbox/StepGameContextReset.h"
#include "blackbox/StepInputContext.h"
#include "data/ISkill.h"
#include "framework/input/InputContextNone.h"
#include "gameeffects/GameEffectISkillUse.h"

#include <utility>

namespace Cindral::Dungeon::Actions {

ActionINodeSkillableUse::ActionINodeSkillableUse(Entities::INodeSkillable* unit, std::shared_ptr<Data::ISkill> skill,
                                                 float nbUse, int nbUseInTurn, int nbUseTotal)
    : ActionINodeSkillable(unit),
      skill(std::move(skill)),
      nbUse(nbUse),
      nbUseInTurn(nbUseInTurn),
      nbUseTotal(nbUseTotal)
{
}

void ActionINodeSkillableUse::ManageGameEffects()
{
    // Without a skill no counter changes, but both steps are still queued.
    if (!skill) return;
    Apply(std::make_shared<Blackbox::GameEffects::GameEffectISkillUse>(skill, nbUse, nbUseInTurn, nbUseTotal));
}

void ActionINodeSkillableUse::ManageSteps()
{
    AppendStep(std::make_shared<Blackbox::Steps::StepInputContext<Brasswick::Input::InputContextNone>>(0));
    AppendStep(std::make_shared<Blackbox::Steps::StepGameContextReset>());
}

} // namespace Cindral::Dungeon::Actions
