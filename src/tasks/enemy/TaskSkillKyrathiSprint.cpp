/*
 * Queues a camera move, a text and a wait for the unit, or nothing when there is no unit.
 */
#include "tasks/enemy/TaskSkillKyrathiSprint.h"

#include "entities/INodeSkillable.h"
#include "tasks/abilities/AbilitySteps.h"

namespace Cindral::Dungeon::Enemy::Tasks {

namespace {
constexpr const char* kTermSprint = "Console/Skill_Sprint";
constexpr float kCameraTolerance = 1.0f;
constexpr float kTextDuration = 1.5f;
} // namespace

Brasswick::Engine::Routine TaskSkillKyrathiSprint::Execute()
{
    using Abilities::Tasks::AbilitySteps;
    Entities::INodeSkillable* unit = item;
    if (!unit) co_return;
    AppendStep(AbilitySteps::CameraCentre(unit->GetPosition(), kCameraTolerance));
    AppendStep(AbilitySteps::WhiteText(unit, kTextDuration, AbilitySteps::Term(kTermSprint)));
    // As long as the text itself, 1.5 s, so steps queued after this task do not cut into it.
    AppendStep(AbilitySteps::Wait(kTextDuration));
}

} // namespace Cindral::Dungeon::Enemy::Tasks
