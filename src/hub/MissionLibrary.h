#pragma once

#include "framework/GameSystems/AssetLibrary.h"

#include <memory>
#include <string>

namespace Cindral::Dungeon::Exploration {
class DungeonEventConfig;
class DungeonModifierConfig;
}

namespace Cindral::Hub {

class MissionConfig;

// The mission registry: the campaign's missions, exploration events and mission modifiers, and
// the icons of three rewards; a missing field is null (an icon empty). Without the data icon,
// which the currency and new-commander reward items show, the load warns naming the field.
class MissionLibrary : public Brasswick::GameSystems::AssetLibrary<MissionLibrary> {
public:
    MissionLibrary();
    ~MissionLibrary() override;

    std::shared_ptr<MissionConfig> missions;
    std::shared_ptr<Dungeon::Exploration::DungeonEventConfig> events;
    std::shared_ptr<Dungeon::Exploration::DungeonModifierConfig> modifiers;
    // Pictures, by content name, of the data, hub-currency and experience rewards.
    std::string rewardIconData;
    std::string rewardIconNoctrine;
    std::string rewardIconXP;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
};

} // namespace Cindral::Hub
