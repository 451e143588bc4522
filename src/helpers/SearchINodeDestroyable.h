#pragma once

#include "helpers/Search.h"
#include "helpers/SearchSideAware.h"

#include <memory>

namespace Cindral::Config {

// A query over INodeDestroyables, for a side (or none) and the relations to it.
class SearchINodeDestroyable : public SearchSideAware<Dungeon::Entities::INodeDestroyable*, SearchINodeDestroyableContainer> {
public:
    explicit SearchINodeDestroyable(std::shared_ptr<Dungeon::Entities::Player> player = nullptr)
        : SearchSideAware(Config::Search::INodeDestroyables, std::move(player))
    {
    }
};

} // namespace Cindral::Config
