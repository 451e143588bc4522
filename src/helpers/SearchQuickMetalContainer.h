/*
 * Adds nothing to SearchContainer beyond fixing its entry type.
 */
#pragma once

#include "helpers/SearchContainer.h"

namespace Cindral::Dungeon::Entities {
// Declared only, as just a pointer is named.
class QuickMetal;
}

namespace Cindral::Config {

// The quick-metal pools.
class SearchQuickMetalContainer : public SearchContainer<Dungeon::Entities::QuickMetal*> {};

} // namespace Cindral::Config
