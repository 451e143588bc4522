/*
 * Reads a platform's every-turn flag behind a null test, so a null platform counts as not needing
 * activation.
 */
#include "helpers/SearchFlyingPlatformConstraints.h"

#include "entities/FlyingPlatform.h"

namespace Cindral::Config {

bool SearchFlyingPlatformConstraints::NeedActivationEveryTurn(Dungeon::Entities::FlyingPlatform* platform)
{
    return platform && platform->activateEveryFullTurn;
}

} // namespace Cindral::Config
