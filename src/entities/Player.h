#pragma once

#include "platform/content/ContentAsset.h"

namespace Cindral::Dungeon::Entities {

// The definition of one side of a mission. Here: the asset the dungeon registry lists; its fields come with the sides.
class Player : public Brasswick::Engine::ContentAsset {
public:
    std::string_view TypeName() const override { return "Player"; }
};

} // namespace Cindral::Dungeon::Entities
