/*
 * Extends the shared death action with a 1 s stop of the unit's presence sound.
 */
#include "actions/ActionNodeVexilSpindrelRevenantKilled.h"

#include "blackbox/StepFmodEventInstanceStop.h"
#include "entities/NodeVexilSpindrelRevenant.h"
#include "framework/sound/FmodEventInstance.h"

#include <memory>

namespace Cindral::Dungeon::Actions {

// The typed pointer is kept beside the base's because the sound is reached through it.
ActionNodeVexilSpindrelRevenantKilled::ActionNodeVexilSpindrelRevenantKilled(
    Entities::NodeVexilSpindrelRevenant* nodeVexilSpindrelRevenant)
    : ActionINodeDestroyableKilled(nodeVexilSpindrelRevenant),
      nodeVexilSpindrelRevenant(nodeVexilSpindrelRevenant)
{}

void ActionNodeVexilSpindrelRevenantKilled::ManageSteps()
{
    if (!nodeVexilSpindrelRevenant) return;
    // get() hands over the event without its ownership.
    AppendStep(std::make_shared<Blackbox::Steps::StepFmodEventInstanceStop>(
        nodeVexilSpindrelRevenant->sfxPresenceEvent.get(), 1.0f));
}

} // namespace Cindral::Dungeon::Actions
