/*
 * Adds nothing to SearchContainer: a distinct type over platform pointers, needing only the
 * forward declaration.
 */
#pragma once

#include "helpers/SearchContainer.h"

namespace Cindral::Dungeon::Entities {
class FlyingPlatform;
}

namespace Cindral::Config {

// The flying platforms.
class SearchFlyingPlatformContainer : public SearchContainer<Dungeon::Entities::FlyingPlatform*> {};

} // namespace Cindral::Config
