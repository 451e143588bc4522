#pragma once

#include "platform/content/ContentAsset.h"

namespace Cindral::Dungeon::Exploration {

// A fixed mission map (the tutorial's). Here: the asset the story registry names; its seed, mission and team come with the test start.
class DungeonTemplate : public Brasswick::Engine::ContentAsset {
public:
    std::string_view TypeName() const override { return "DungeonTemplate"; }
};

} // namespace Cindral::Dungeon::Exploration
