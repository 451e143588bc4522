/*
 * Gives the container of swarm pointers its own type; all behaviour comes from the template.
 */
#pragma once

#include "helpers/SearchContainer.h"

namespace Cindral::Dungeon::Entities {
class NodeMites;
}

namespace Cindral::Config {

// The swarms.
class SearchNodeMitesContainer : public SearchContainer<Dungeon::Entities::NodeMites*> {};

} // namespace Cindral::Config
