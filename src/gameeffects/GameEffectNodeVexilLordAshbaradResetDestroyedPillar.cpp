/*
 * Calls ResetAshbaradPillar on the lord's record, undoing what
 * GameEffectNodeVexilLordAshbaradAddDestroyedPillar has gathered.
 */
#include "gameeffects/GameEffectNodeVexilLordAshbaradResetDestroyedPillar.h"

#include "entities/NodeVexilLordAshbarad.h"
#include "entities/NodeVexilLordAshbaradData.h"

#include <memory>

namespace Cindral::Dungeon::Blackbox::GameEffects {

void GameEffectNodeVexilLordAshbaradResetDestroyedPillar::Apply()
{
    // Data() has to be cast to the lord's own record type to reach the pillar list.
    auto record = std::dynamic_pointer_cast<Entities::NodeVexilLordAshbaradData>(Require(item, "lord").Data());
    auto& data = Require(record, "lord's data");
    data.ResetAshbaradPillar();
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
