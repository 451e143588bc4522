/*
 * Turns isScanned on in the prop's data; applying it to a prop already scanned changes nothing
 * more.
 */
#include "gameeffects/GameEffectNodeVexilPropsScan.h"

#include "entities/NodeVexilProps.h"
#include "entities/NodeVexilPropsData.h"

namespace Cindral::Dungeon::Blackbox::GameEffects {

void GameEffectNodeVexilPropsScan::Apply()
{
    Require(Require(item, "prop").GetNodeVexilPropsData(), "prop's data").isScanned = true;
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
