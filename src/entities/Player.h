#pragma once

#include "platform/content/ContentAsset.h"

namespace Cindral::Dungeon::Entities {

// The definition of one side of a mission. Here: the asset the dungeon registry lists and the
// type of its faction (player side 1, enemy side 2, third faction 3); its other fields come
// with the sides.
class Player : public Brasswick::Engine::ContentAsset {
public:
    int factionType = 0;

    std::string_view TypeName() const override { return "Player"; }
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Entities
