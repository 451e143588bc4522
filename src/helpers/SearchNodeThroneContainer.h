/*
 * Adds nothing to SearchContainer beyond fixing its entry type.
 */
#pragma once

#include "helpers/SearchContainer.h"

namespace Cindral::Dungeon::Entities {
// Declared only, as just a pointer is named.
class NodeThrone;
}

namespace Cindral::Config {

// The thrones.
class SearchNodeThroneContainer : public SearchContainer<Dungeon::Entities::NodeThrone*> {};

} // namespace Cindral::Config
