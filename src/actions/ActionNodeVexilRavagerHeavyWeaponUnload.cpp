/*
 * Unloads the weapon with the same effect and step types that the heavy platform's death uses, so
 * a change to either type shows in both places.
 */
#include "actions/ActionNodeVexilRavagerHeavyWeaponUnload.h"

#include "entities/NodeVexilRavagerHeavy.h"
#include "gameeffects/GameEffectNodeVexilRavagerHeavyWeaponUnload.h"
#include "timelines/StepNodeVexilRavagerHeavyWeaponUnload.h"

#include <memory>

namespace Cindral::Dungeon::Actions {

void ActionNodeVexilRavagerHeavyWeaponUnload::ManageGameEffects()
{
    if (item) Apply(std::make_shared<Blackbox::GameEffects::GameEffectNodeVexilRavagerHeavyWeaponUnload>(item));
}

void ActionNodeVexilRavagerHeavyWeaponUnload::ManageSteps()
{
    // Without a unit no step is queued, matching the effect that is skipped above.
    if (item) AppendStep(std::make_shared<Timelines::StepNodeVexilRavagerHeavyWeaponUnload>(item));
}

} // namespace Cindral::Dungeon::Actions
