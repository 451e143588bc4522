/*
 * Supplies skill owners to the generic search: Check accepts each one, and
 * SearchINodeSkillableFactory::GetAllActive narrows the result by adding a constraint.
 */
#pragma once

#include "helpers/HelpersSearch.h"
#include "helpers/Search.h"

namespace Cindral::Config {

// A query over INodeSkillables.
class SearchINodeSkillable : public Helpers::Search<Dungeon::Entities::INodeSkillable*> {
public:
    SearchView<Dungeon::Entities::INodeSkillable*> GetObjects() override { return Config::Search::INodeSkillables.GetAll(); }
    bool Check(Dungeon::Entities::INodeSkillable*) override { return true; }
};

} // namespace Cindral::Config
