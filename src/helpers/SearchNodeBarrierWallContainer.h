/*
 * A distinct type for the container of barrier wall pointers, with everything inherited from the
 * template.
 */
#pragma once

#include "helpers/SearchContainer.h"

namespace Cindral::Dungeon::Entities {
class NodeBarrierWall;
}

namespace Cindral::Config {

// The barrier walls.
class SearchNodeBarrierWallContainer : public SearchContainer<Dungeon::Entities::NodeBarrierWall*> {};

} // namespace Cindral::Config
