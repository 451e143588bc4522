#pragma once

#include "helpers/Search.h"
#include "helpers/SearchSideAware.h"

#include <memory>

namespace Cindral::Config {

// A query over INodeControllables, for a side (or none) and the relations to it.
class SearchINodeControllable : public SearchSideAware<Dungeon::Entities::INodeControllable*, SearchINodeControllableContainer> {
public:
    explicit SearchINodeControllable(std::shared_ptr<Dungeon::Entities::Player> player = nullptr)
        : SearchSideAware(Config::Search::INodeControllables, std::move(player))
    {
    }
};

} // namespace Cindral::Config
