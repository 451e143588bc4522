#pragma once

#include "platform/content/ContentAsset.h"

namespace Cindral::Dungeon::Exploration {

// How a room scatters its random spawns. Here: the asset the dungeon registry names as the
// default; its settings come with the spawn work.
class RandomSpawnConfig : public Brasswick::Engine::ContentAsset {
public:
    std::string_view TypeName() const override { return "RandomSpawnConfig"; }
};

} // namespace Cindral::Dungeon::Exploration
