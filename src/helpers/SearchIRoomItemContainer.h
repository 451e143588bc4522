#pragma once

#include "helpers/SearchContainer.h"

namespace Cindral::Dungeon::Battle {
class IGroupRoomItemSearchable;
}

namespace Cindral::Config {

// What a battle room activates and deactivates.
class SearchIRoomItemContainer : public SearchContainer<Dungeon::Battle::IGroupRoomItemSearchable*> {};

} // namespace Cindral::Config
