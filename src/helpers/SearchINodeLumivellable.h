#pragma once

#include "helpers/Search.h"
#include "helpers/SearchSideAware.h"

#include <memory>

namespace Cindral::Config {

// A query over INodeLumivellables, for a side (or none) and the relations to it.
class SearchINodeLumivellable : public SearchSideAware<Dungeon::Entities::INodeLumivellable*, SearchINodeLumivellableContainer> {
public:
    explicit SearchINodeLumivellable(std::shared_ptr<Dungeon::Entities::Player> player = nullptr)
        : SearchSideAware(Config::Search::INodeLumivellables, std::move(player))
    {
    }
};

} // namespace Cindral::Config
