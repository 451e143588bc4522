/*
 * Loads the weapon twice over: an effect changes the state and a step shows it, each built from
 * the same unit.
 */
#include "actions/ActionNodeVexilRavagerHeavyWeaponLoad.h"

#include "entities/NodeVexilRavagerHeavy.h"
#include "gameeffects/GameEffectNodeVexilRavagerHeavyWeaponLoad.h"
#include "timelines/StepNodeVexilRavagerHeavyWeaponLoad.h"

#include <memory>

namespace Cindral::Dungeon::Actions {

void ActionNodeVexilRavagerHeavyWeaponLoad::ManageGameEffects()
{
    if (item) Apply(std::make_shared<Blackbox::GameEffects::GameEffectNodeVexilRavagerHeavyWeaponLoad>(item));
}

void ActionNodeVexilRavagerHeavyWeaponLoad::ManageSteps()
{
    // Tested separately from the effect, since each method has to cope with a null unit by itself.
    if (item) AppendStep(std::make_shared<Timelines::StepNodeVexilRavagerHeavyWeaponLoad>(item));
}

} // namespace Cindral::Dungeon::Actions
