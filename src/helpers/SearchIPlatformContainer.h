/*
 * Gives the container of platform pointers its own type, adding no state or behaviour to the
 * template.
 */
#pragma once

#include "helpers/SearchContainer.h"

namespace Cindral::Dungeon::Entities {
class IPlatform;
}

namespace Cindral::Config {

// The platforms.
class SearchIPlatformContainer : public SearchContainer<Dungeon::Entities::IPlatform*> {};

} // namespace Cindral::Config
