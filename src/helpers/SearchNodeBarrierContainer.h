/*
 * A distinct type for the container of barrier pointers, with everything inherited from the
 * template.
 */
#pragma once

#include "helpers/SearchContainer.h"

namespace Cindral::Dungeon::Entities {
class NodeBarrier;
}

namespace Cindral::Config {

// The barriers.
class SearchNodeBarrierContainer : public SearchContainer<Dungeon::Entities::NodeBarrier*> {};

} // namespace Cindral::Config
