/*
 * Handles the lighter platform's death as a weapon unload followed by the default death steps; a
 * null unit gets neither.
 */
#include "actions/ActionNodeVexilRavagerKilled.h"

#include "entities/NodeVexilRavager.h"
#include "gameeffects/GameEffectNodeVexilRavagerWeaponUnload.h"
#include "timelines/StepNodeVexilRavagerWeaponUnload.h"

#include <memory>

namespace Cindral::Dungeon::Actions {

ActionNodeVexilRavagerKilled::ActionNodeVexilRavagerKilled(Entities::NodeVexilRavager* nodeRavager)
    : ActionINodeDestroyableKilled(nodeRavager),
      nodeRavager(nodeRavager)
{}

void ActionNodeVexilRavagerKilled::ManageGameEffects()
{
    if (!nodeRavager) return;
    // Replaces the base effects instead of adding to them, so the unload is the one state change
    // applied here.
    Apply(std::make_shared<Blackbox::GameEffects::GameEffectNodeVexilRavagerWeaponUnload>(nodeRavager));
}

void ActionNodeVexilRavagerKilled::ManageSteps()
{
    if (!nodeRavager) return;
    AppendStep(std::make_shared<Timelines::StepNodeVexilRavagerWeaponUnload>(nodeRavager));
    // Comes after the unload step so that the glow's fade is queued ahead of the death.
    AppendDefaultDeathSteps();
}

} // namespace Cindral::Dungeon::Actions
