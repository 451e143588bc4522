#pragma once

#include "platform/content/ContentAsset.h"

namespace Cindral::Dungeon::Exploration {

// The campaign's pools of exploration events, held by the mission registry. Here: the asset; its pools come with the event draws.
class DungeonEventConfig : public Brasswick::Engine::ContentAsset {
public:
    std::string_view TypeName() const override { return "DungeonEventConfig"; }
};

} // namespace Cindral::Dungeon::Exploration
