/*
 * Adds a value to a side's resources and queues the matching counter step with that same value.
 */
#include "tasks/battle/ActionNodePlayerResourceNoctrineAdd.h"

#include "gameeffects/GameEffectNodePlayerResourceDataAdd.h"
#include "timelines/StepUIResourceNoctrineAdd.h"

#include <memory>

namespace Cindral::Dungeon::Battle::Actions {

void ActionNodePlayerResourceNoctrineAdd::ManageGameEffects()
{
    if (!item) return;
    Apply(std::make_shared<Blackbox::GameEffects::GameEffectNodePlayerResourceDataAdd>(item, value));
}

void ActionNodePlayerResourceNoctrineAdd::ManageSteps()
{
    // The transform decides which form of the step is used. The viewport constructor leaves it
    // null; a null transform given to the other constructor also lands in the else branch, with
    // the position at zero.
    if (transform) {
        AppendStep(std::make_shared<Timelines::StepUIResourceNoctrineAdd>(value, transform, showVfx));
    } else {
        AppendStep(std::make_shared<Timelines::StepUIResourceNoctrineAdd>(value, viewportPosition, showVfx));
    }
}

} // namespace Cindral::Dungeon::Battle::Actions
