/*
 * Unloads the weapon in both the state and the visuals when the platform dies, then hands over to
 * the default death steps.
 */
#include "actions/ActionNodeVexilRavagerHeavyKilled.h"

#include "entities/NodeVexilRavagerHeavy.h"
#include "gameeffects/GameEffectNodeVexilRavagerHeavyWeaponUnload.h"
#include "timelines/StepNodeVexilRavagerHeavyWeaponUnload.h"

#include <memory>

namespace Cindral::Dungeon::Actions {

ActionNodeVexilRavagerHeavyKilled::ActionNodeVexilRavagerHeavyKilled(Entities::NodeVexilRavagerHeavy* nodeRavager)
    : ActionINodeDestroyableKilled(nodeRavager),
      nodeRavager(nodeRavager)
{}

void ActionNodeVexilRavagerHeavyKilled::ManageGameEffects()
{
    if (!nodeRavager) return;
    // The base version is not called, so its own effects do not run; calling it would change more
    // than the weapon.
    Apply(std::make_shared<Blackbox::GameEffects::GameEffectNodeVexilRavagerHeavyWeaponUnload>(nodeRavager));
}

void ActionNodeVexilRavagerHeavyKilled::ManageSteps()
{
    if (!nodeRavager) return;
    // Queued first so that the glow's fade precedes the default death.
    AppendStep(std::make_shared<Timelines::StepNodeVexilRavagerHeavyWeaponUnload>(nodeRavager));
    AppendDefaultDeathSteps();
}

} // namespace Cindral::Dungeon::Actions
