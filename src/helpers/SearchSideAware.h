#pragma once

#include "entities/Faction.h"
#include "entities/Player.h"
#include "helpers/HelpersSearch.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace Cindral::Config {

// What the side-aware queries share: a side and the relations to it that an entry's side must
// have. The single relation SAME reads only the side's own set; anything else walks the whole
// container and filters. A side without relations gets nothing.
template <class T, class Container>
class SearchSideAware : public Helpers::Search<T> {
public:
    using Player = Dungeon::Entities::Player;
    using Faction = Dungeon::Entities::Faction;

    SearchSideAware(const Container& container, std::shared_ptr<Player> player)
        : player(std::move(player)), container(container)
    {
    }

    using Helpers::Search<T>::AddConstraint;
    // Appends the relations in order.
    void AddConstraint(const std::vector<Faction::RELATION_TYPE>& values)
    {
        relations.insert(relations.end(), values.begin(), values.end());
    }

    SearchView<T> GetObjects() override
    {
        if (player && relations.size() == 1 && relations.front() == Faction::RELATION_TYPE::SAME) {
            return container.GetSide(player.get());
        }
        return container.GetAll();
    }
    bool Check(T entry) override
    {
        if (!player) return true;
        const Faction* mine = player->Faction().get();
        const std::shared_ptr<Player> theirs = entry->GetPlayer();
        const Faction* other = theirs ? theirs->Faction().get() : nullptr;
        const auto relation = mine ? mine->Compare(other) : Faction::RELATION_TYPE::NONE;
        return std::find(relations.begin(), relations.end(), relation) != relations.end();
    }

protected:
    std::shared_ptr<Player> player;
    std::vector<Faction::RELATION_TYPE> relations;

private:
    const Container& container;
};

} // namespace Cindral::Config
