/*
 * Gives the container of drone pointers its own type; all behaviour comes from the template.
 */
#pragma once

#include "helpers/SearchContainer.h"

namespace Cindral::Dungeon::Entities {
class NodeOrbdrone;
}

namespace Cindral::Config {

// The drones.
class SearchNodeOrbdroneContainer : public SearchContainer<Dungeon::Entities::NodeOrbdrone*> {};

} // namespace Cindral::Config
