#pragma once

#include "platform/content/ContentAsset.h"

#include <memory>
#include <string>
#include <vector>

namespace Cindral::Dungeon::Data {
class BuffPlayer;
}

namespace Cindral::Dungeon::Exploration {

// A mission modifier drawn for an alarm level the awakening gauge reached; compared by
// identity. The enemy side holds its buffs while the modifier is in force.
class DungeonModifier : public Brasswick::Engine::ContentAsset {
public:
    DungeonModifier();
    ~DungeonModifier() override;

    std::string description;  // localisation term
    std::string icon;         // sprite path, empty for none
    // Side-wide buffs given to the enemy side.
    std::vector<std::shared_ptr<Data::BuffPlayer>> vexilsBuffs;

    std::string_view TypeName() const override { return "DungeonModifier"; }
    void Serialize(Brasswick::Engine::Archive& archive) override;
    // A modifier missing one of its buffs would put only part of itself in force: dropped.
    bool RequiresResolvedReferences() const override { return true; }
};

} // namespace Cindral::Dungeon::Exploration
