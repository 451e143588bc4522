/*
 * Adds one pillar to the record of the lord Ashbarad; it does not look for the pillar in the list
 * first.
 */
#include "gameeffects/GameEffectNodeVexilLordAshbaradAddDestroyedPillar.h"

#include "entities/NodeAshbaradPillar.h"
#include "entities/NodeVexilLordAshbarad.h"
#include "entities/NodeVexilLordAshbaradData.h"

#include <memory>

namespace Cindral::Dungeon::Blackbox::GameEffects {

void GameEffectNodeVexilLordAshbaradAddDestroyedPillar::Apply()
{
    // The cast gives null when the record is of another type, so the next line checks the cast's
    // result.
    auto record = std::dynamic_pointer_cast<Entities::NodeVexilLordAshbaradData>(Require(item, "lord").Data());
    auto& data = Require(record, "lord's data");
    data.AddAshbaradPillar(pillar);
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
