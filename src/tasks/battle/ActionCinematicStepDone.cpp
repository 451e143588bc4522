/*
 * Applies one game effect that records the given step as done on its cinematic.
 */
#include "tasks/battle/ActionCinematicStepDone.h"

#include "gameeffects/GameEffectTutorialIncrementStep.h"
#include "tasks/interactive/CinematicStep.h"

#include <utility>

namespace Cindral::Dungeon::Battle::Actions {

// The cinematic is a raw pointer and must stay alive until the effect has been applied; the step
// is held by shared_ptr.
ActionCinematicStepDone::ActionCinematicStepDone(Interactive::Cinematic* cinematic,
                                                 std::shared_ptr<Interactive::CinematicStep> step)
    : ActionItem(cinematic), step(std::move(step))
{
}

ActionCinematicStepDone::~ActionCinematicStepDone() = default;

void ActionCinematicStepDone::ManageGameEffects()
{
    Apply(std::make_shared<Blackbox::GameEffects::GameEffectTutorialIncrementStep>(item, step));
}

} // namespace Cindral::Dungeon::Battle::Actions
