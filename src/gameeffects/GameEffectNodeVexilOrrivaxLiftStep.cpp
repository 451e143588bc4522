/*
 * Overwrites liftStep in the boss's record with the number given at construction; the old step is
 * not read.
 */
#include "gameeffects/GameEffectNodeVexilOrrivaxLiftStep.h"

#include "entities/NodeVexilOrrivax.h"
#include "entities/NodeVexilOrrivaxData.h"

namespace Cindral::Dungeon::Blackbox::GameEffects {

void GameEffectNodeVexilOrrivaxLiftStep::Apply()
{
    Require(item, "boss").OrrivaxRecord().liftStep = liftStep;
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
