#pragma once

#include "helpers/SearchContainer.h"

namespace Cindral::Dungeon::Entities {
class IAreaTrigger;
}

namespace Cindral::Config {

// The zones that react when entered.
class SearchIAreaTriggerContainer : public SearchContainer<Dungeon::Entities::IAreaTrigger*> {};

} // namespace Cindral::Config
