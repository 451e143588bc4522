#pragma once

#include "platform/content/ContentAsset.h"

#include <string>

namespace Cindral::Dungeon::Exploration {

// A mission modifier drawn for an alarm level the awakening gauge reached; compared by
// identity. Here its description term and icon; the enemy side's buffs come with the modifiers.
class DungeonModifier : public Brasswick::Engine::ContentAsset {
public:
    std::string description;  // localisation term
    std::string icon;         // sprite path, empty for none

    std::string_view TypeName() const override { return "DungeonModifier"; }
    void Serialize(Brasswick::Engine::Archive& archive) override;
};

} // namespace Cindral::Dungeon::Exploration
