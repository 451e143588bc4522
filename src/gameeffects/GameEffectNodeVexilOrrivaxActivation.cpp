/*
 * Sets isActivated in the boss's own record; a base record of another kind casts to null, which
 * Require refuses before anything is written.
 */
#include "gameeffects/GameEffectNodeVexilOrrivaxActivation.h"

#include "entities/NodeVexilOrrivax.h"
#include "entities/NodeVexilOrrivaxData.h"

#include <memory>

namespace Cindral::Dungeon::Blackbox::GameEffects {

void GameEffectNodeVexilOrrivaxActivation::Apply()
{
    auto record = std::dynamic_pointer_cast<Entities::NodeVexilOrrivaxData>(Require(item, "boss").Data());
    Require(record, "boss's data").isActivated = true;
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
