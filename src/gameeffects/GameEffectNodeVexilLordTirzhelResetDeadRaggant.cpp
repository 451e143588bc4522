/*
 * Sets the lord's running count back to zero without touching the units recorded as dead.
 */
#include "gameeffects/GameEffectNodeVexilLordTirzhelResetDeadRaggant.h"

#include "entities/NodeVexilLordTirzhel.h"
#include "entities/NodeVexilLordTirzhelData.h"

#include <memory>

namespace Cindral::Dungeon::Blackbox::GameEffects {

void GameEffectNodeVexilLordTirzhelResetDeadRaggant::Apply()
{
    auto record = std::dynamic_pointer_cast<Entities::NodeVexilLordTirzhelData>(Require(item, "lord").Data());
    auto& data = Require(record, "lord's data");
    // A Raggant counted before this still fails the repeat check in
    // GameEffectNodeVexilLordTirzhelSetDeadRaggant, so only new deaths raise the count again.
    data.nbDeadRaggant = 0;
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
