/*
 * Gives the registry of skill owners a distinct class, with SearchContainer's behaviour unchanged.
 */
#pragma once

#include "helpers/SearchContainer.h"

namespace Cindral::Dungeon::Entities {
class INodeSkillable;
}

namespace Cindral::Config {

// What owns skills.
class SearchINodeSkillableContainer : public SearchContainer<Dungeon::Entities::INodeSkillable*> {};

} // namespace Cindral::Config
