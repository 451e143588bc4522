/*
 * Copies `value` into the isDisable flag of the prop's data, after refusing a null prop and then
 * null data.
 */
#include "gameeffects/GameEffectNodeVexilPropsDisable.h"

#include "entities/NodeVexilProps.h"
#include "entities/NodeVexilPropsData.h"

namespace Cindral::Dungeon::Blackbox::GameEffects {

void GameEffectNodeVexilPropsDisable::Apply()
{
    Require(Require(item, "prop").GetNodeVexilPropsData(), "prop's data").isDisable = value;
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
