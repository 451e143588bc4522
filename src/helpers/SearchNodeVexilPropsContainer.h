#pragma once

#include "helpers/SearchContainer.h"

namespace Cindral::Dungeon::Entities {
class NodeVexilProps;
}

namespace Cindral::Config {

// The enemy faction's props.
class SearchNodeVexilPropsContainer : public SearchContainer<Dungeon::Entities::NodeVexilProps*> {};

} // namespace Cindral::Config
