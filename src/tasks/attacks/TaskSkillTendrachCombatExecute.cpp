/*
 * Puts the shared combat sound in front of the single-target attack: the sound step is appended
 * first, and the base start then runs unchanged.
 */
#include "tasks/attacks/TaskSkillTendrachCombatExecute.h"

#include "blackbox/StepFmodEventPlayOneShot.h"
#include "tasks/attacks/TendrachCombatSound.h"

#include <memory>

namespace Cindral::Dungeon::Attacks::Tasks {

Brasswick::Engine::Routine TaskSkillTendrachCombatExecute::StartAttack()
{
    AppendStep(std::make_shared<Blackbox::Steps::StepFmodEventPlayOneShot>(TendrachCombatSound::kPath));
    co_yield TaskSkillAttackSingleTargetExecute::StartAttack();
}

} // namespace Cindral::Dungeon::Attacks::Tasks
