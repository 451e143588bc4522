#pragma once

#include "framework/GameSystems/AssetLibrary.h"

#include <memory>

namespace Cindral::Dungeon::Exploration {
class RoomData;
}
namespace Cindral::Hub {
class Mission;
}

namespace Cindral::Dungeon::Entities {

// The story registry. Here: the boss and tutorial rooms and the five missions of the second
// content pack, which the mission music compares by identity, and the final mission. Fields are asset GUIDs; a
// missing one is null.
class StoryLibrary : public Brasswick::GameSystems::AssetLibrary<StoryLibrary> {
public:
    StoryLibrary();
    ~StoryLibrary() override;

    std::shared_ptr<Exploration::RoomData> tutorialLastFight;
    std::shared_ptr<Exploration::RoomData> bossSethnarFight;
    std::shared_ptr<Exploration::RoomData> bossMorkhalFight;
    std::shared_ptr<Exploration::RoomData> bossTirzhelFight;
    std::shared_ptr<Exploration::RoomData> bossQuthranFight;
    std::shared_ptr<Exploration::RoomData> bossAshbaradFight;
    std::shared_ptr<Exploration::RoomData> bossVelkhorFight;
    std::shared_ptr<Exploration::RoomData> bossOrrivaxFight;
    std::shared_ptr<Exploration::RoomData> bossKyrathi;
    // The final mission against the enemy overlord.
    std::shared_ptr<Hub::Mission> lordVelkhorMission;
    std::shared_ptr<Hub::Mission> dlcSchismarX1;
    std::shared_ptr<Hub::Mission> dlcSchismarX2;
    std::shared_ptr<Hub::Mission> dlcSchismarX3;
    std::shared_ptr<Hub::Mission> dlcSchismarX4;
    std::shared_ptr<Hub::Mission> dlcSchismarX5;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
};

} // namespace Cindral::Dungeon::Entities
