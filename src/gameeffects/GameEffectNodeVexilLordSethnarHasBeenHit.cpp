/*
 * Sets hasBeenHit in the lord's own record type; it keeps a flag, not a number of hits.
 */
#include "gameeffects/GameEffectNodeVexilLordSethnarHasBeenHit.h"

#include "entities/NodeVexilLordSethnar.h"
#include "entities/NodeVexilLordSethnarData.h"

#include <memory>

namespace Cindral::Dungeon::Blackbox::GameEffects {

void GameEffectNodeVexilLordSethnarHasBeenHit::Apply()
{
    auto record = std::dynamic_pointer_cast<Entities::NodeVexilLordSethnarData>(Require(item, "lord").Data());
    // A second hit writes true again and leaves the record as it was.
    Require(record, "lord's data").hasBeenHit = true;
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
