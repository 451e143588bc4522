#pragma once

#include "platform/content/ContentAsset.h"

namespace Cindral::Dungeon::Exploration {

// The campaign's mission modifiers by alarm level, held by the mission registry. Here: the asset; its lists come with the modifier draws.
class DungeonModifierConfig : public Brasswick::Engine::ContentAsset {
public:
    std::string_view TypeName() const override { return "DungeonModifierConfig"; }
};

} // namespace Cindral::Dungeon::Exploration
