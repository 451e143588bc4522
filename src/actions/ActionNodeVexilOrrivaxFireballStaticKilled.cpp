/*
 * Splits the fireball's death in two: ManageGameEffects changes the battle state, and ManageSteps
 * queues what is seen and heard. Each skips its own work on a null node, though the base effects
 * are still called.
 */
#include "actions/ActionNodeVexilOrrivaxFireballStaticKilled.h"

#include "blackbox/StepFmodEventInstanceStop.h"
#include "blackbox/StepFmodEventPlayOneShot.h"
#include "entities/NodeVexilOrrivaxFireballStatic.h"
#include "framework/sound/FmodEventInstance.h"
#include "gameeffects/GameEffectINodeWalkable.h"
#include "timelines/StepNodeVexilOrrivaxFireballStaticDestroy.h"

#include <memory>

namespace Cindral::Dungeon::Actions {

ActionNodeVexilOrrivaxFireballStaticKilled::ActionNodeVexilOrrivaxFireballStaticKilled(
    Entities::NodeVexilOrrivaxFireballStatic* node)
    : ActionINodeDestroyableKilled(node),
      node(node)
{}

void ActionNodeVexilOrrivaxFireballStaticKilled::ManageGameEffects()
{
    ActionINodeDestroyableKilled::ManageGameEffects();
    // SetWalkable returns false for this class, so the cells are freed by this explicit effect,
    // applied once the base effects are in.
    if (node) Apply(std::make_shared<Blackbox::GameEffects::GameEffectINodeWalkable>(node, true, false));
}

void ActionNodeVexilOrrivaxFireballStaticKilled::ManageSteps()
{
    if (!node) return;
    // The step gets a bare pointer, so the event stays owned by the node's handle.
    AppendStep(std::make_shared<Blackbox::Steps::StepFmodEventInstanceStop>(node->sfxPresenceEvent.get(), 1.0f));
    AppendStep(std::make_shared<Blackbox::Steps::StepFmodEventPlayOneShot>(DEATH_SFX));
    AppendStep(std::make_shared<Timelines::StepNodeVexilOrrivaxFireballStaticDestroy>(node));
    AppendUnselect(node);
}

} // namespace Cindral::Dungeon::Actions
