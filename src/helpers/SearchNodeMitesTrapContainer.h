/*
 * Gives the container of swarm trap pointers its own type; all behaviour comes from the template.
 */
#pragma once

#include "helpers/SearchContainer.h"

namespace Cindral::Dungeon::Entities {
class NodeMitesTrap;
}

namespace Cindral::Config {

// The swarm traps.
class SearchNodeMitesTrapContainer : public SearchContainer<Dungeon::Entities::NodeMitesTrap*> {};

} // namespace Cindral::Config
