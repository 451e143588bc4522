/*
 * Pairs an unload effect with an unload step, the same two types that the platform's death uses,
 * so changing them affects both.
 */
#include "actions/ActionNodeVexilRavagerWeaponUnload.h"

#include "entities/NodeVexilRavager.h"
#include "gameeffects/GameEffectNodeVexilRavagerWeaponUnload.h"
#include "timelines/StepNodeVexilRavagerWeaponUnload.h"

#include <memory>

namespace Cindral::Dungeon::Actions {

void ActionNodeVexilRavagerWeaponUnload::ManageGameEffects()
{
    if (item) Apply(std::make_shared<Blackbox::GameEffects::GameEffectNodeVexilRavagerWeaponUnload>(item));
}

void ActionNodeVexilRavagerWeaponUnload::ManageSteps()
{
    // A null unit queues nothing, just as it applies nothing above.
    if (item) AppendStep(std::make_shared<Timelines::StepNodeVexilRavagerWeaponUnload>(item));
}

} // namespace Cindral::Dungeon::Actions
