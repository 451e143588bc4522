/*
 * Sets isActivated in the lord's record and leaves its count of dead Raggants alone.
 */
#include "gameeffects/GameEffectNodeVexilLordTirzhelActivation.h"

#include "entities/NodeVexilLordTirzhel.h"
#include "entities/NodeVexilLordTirzhelData.h"

#include <memory>

namespace Cindral::Dungeon::Blackbox::GameEffects {

void GameEffectNodeVexilLordTirzhelActivation::Apply()
{
    // The shared pointer from the cast keeps the record alive until Apply ends.
    auto record = std::dynamic_pointer_cast<Entities::NodeVexilLordTirzhelData>(Require(item, "lord").Data());
    Require(record, "lord's data").isActivated = true;
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
