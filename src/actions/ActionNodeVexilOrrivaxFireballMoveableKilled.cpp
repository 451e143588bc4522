/*
 * Queues the fade-out of the unit's presence sound at its death.
 */
#include "actions/ActionNodeVexilOrrivaxFireballMoveableKilled.h"

#include "blackbox/StepFmodEventInstanceStop.h"
#include "entities/NodeVexilOrrivaxFireballMoveable.h"
#include "framework/sound/FmodEventInstance.h"

#include <memory>

namespace Cindral::Dungeon::Actions {

ActionNodeVexilOrrivaxFireballMoveableKilled::ActionNodeVexilOrrivaxFireballMoveableKilled(
    Entities::NodeVexilOrrivaxFireballMoveable* node)
    : ActionINodeDestroyableKilled(node),
      node(node)
{}

void ActionNodeVexilOrrivaxFireballMoveableKilled::ManageSteps()
{
    // Must come first, since the sound is read through the node.
    if (!node) return;
    // The step gets a raw pointer, while the node keeps ownership of the sound.
    AppendStep(std::make_shared<Blackbox::Steps::StepFmodEventInstanceStop>(node->sfxPresenceEvent.get(), 1.0f));
}

} // namespace Cindral::Dungeon::Actions
