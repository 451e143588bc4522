/*
 * Records a dead Raggant with the lord and raises the count, once for each unit.
 */
#include "gameeffects/GameEffectNodeVexilLordTirzhelSetDeadRaggant.h"

#include "entities/NodeVexilLordTirzhel.h"
#include "entities/NodeVexilLordTirzhelData.h"
#include "entities/NodeVexilRaggant.h"

#include <memory>

namespace Cindral::Dungeon::Blackbox::GameEffects {

void GameEffectNodeVexilLordTirzhelSetDeadRaggant::Apply()
{
    auto record = std::dynamic_pointer_cast<Entities::NodeVexilLordTirzhelData>(Require(item, "lord").Data());
    auto& data = Require(record, "lord's data");
    Require(raggant, "Raggant");
    // Must come before the unit is added, or every unit would look already counted. Applied twice
    // for one Raggant, a count of 2 becomes 3, not 4.
    if (data.HasRaggantDead(raggant)) return;
    data.AddDeadRaggant(raggant);
    data.nbDeadRaggant += 1;
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
