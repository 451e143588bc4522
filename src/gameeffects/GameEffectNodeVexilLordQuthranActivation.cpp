/*
 * Sets isActivated in the lord's own record type.
 */
#include "gameeffects/GameEffectNodeVexilLordQuthranActivation.h"

#include "entities/NodeVexilLordQuthran.h"
#include "entities/NodeVexilLordQuthranData.h"

#include <memory>

namespace Cindral::Dungeon::Blackbox::GameEffects {

void GameEffectNodeVexilLordQuthranActivation::Apply()
{
    // A record of another type comes out of the cast as null, which is why Require is applied
    // after it.
    auto record = std::dynamic_pointer_cast<Entities::NodeVexilLordQuthranData>(Require(item, "lord").Data());
    Require(record, "lord's data").isActivated = true;
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
