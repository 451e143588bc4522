/*
 * Writes the emerge flag into the platform's data record.
 */
#include "gameeffects/GameEffectEmergePlatformEmerge.h"

#include "entities/EmergePlatform.h"
#include "entities/EmergePlatformData.h"

namespace Cindral::Dungeon::Blackbox::GameEffects {

void GameEffectEmergePlatformEmerge::Apply()
{
    // Two checks, each with its own label: first the platform, then the data obtained from it.
    Require(Require(item, "emerging platform").GetEmergePlatformData(), "emerging platform's data").isEmerged = emerge;
}

} // namespace Cindral::Dungeon::Blackbox::GameEffects
