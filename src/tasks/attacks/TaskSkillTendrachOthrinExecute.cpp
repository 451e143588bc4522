/*
 * Queues the same combat sound path as the other Tendrach strike, then hands over to the
 * single-target start, which does the actual attack.
 */
#include "tasks/attacks/TaskSkillTendrachOthrinExecute.h"

#include "blackbox/StepFmodEventPlayOneShot.h"
#include "tasks/attacks/TendrachCombatSound.h"

#include <memory>

namespace Cindral::Dungeon::Attacks::Tasks {

Brasswick::Engine::Routine TaskSkillTendrachOthrinExecute::StartAttack()
{
    AppendStep(std::make_shared<Blackbox::Steps::StepFmodEventPlayOneShot>(TendrachCombatSound::kPath));
    co_yield TaskSkillAttackSingleTargetExecute::StartAttack();
}

} // namespace Cindral::Dungeon::Attacks::Tasks
