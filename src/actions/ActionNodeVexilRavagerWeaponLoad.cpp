/*
 * Keeps the loaded state and its visual apart: one method applies the effect and the other queues
 * the step, both for the same unit.
 */
#include "actions/ActionNodeVexilRavagerWeaponLoad.h"

#include "entities/NodeVexilRavager.h"
#include "gameeffects/GameEffectNodeVexilRavagerWeaponLoad.h"
#include "timelines/StepNodeVexilRavagerWeaponLoad.h"

#include <memory>

namespace Cindral::Dungeon::Actions {

void ActionNodeVexilRavagerWeaponLoad::ManageGameEffects()
{
    if (item) Apply(std::make_shared<Blackbox::GameEffects::GameEffectNodeVexilRavagerWeaponLoad>(item));
}

void ActionNodeVexilRavagerWeaponLoad::ManageSteps()
{
    // Has its own null test, as it does not rely on the effect having been applied.
    if (item) AppendStep(std::make_shared<Timelines::StepNodeVexilRavagerWeaponLoad>(item));
}

} // namespace Cindral::Dungeon::Actions
