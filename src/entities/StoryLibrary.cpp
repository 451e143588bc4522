#include "entities/StoryLibrary.h"

#include "hub/Mission.h"
#include "platform/scene/FieldReader.h"
#include "tasks/exploration/RoomData.h"

namespace Cindral::Dungeon::Entities {

StoryLibrary::StoryLibrary() = default;
StoryLibrary::~StoryLibrary() = default;

void StoryLibrary::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    using Exploration::RoomData;
    using Hub::Mission;
    tutorialLastFight = fields.GetAsset<RoomData>("tutorialLastFight");
    bossSethnarFight = fields.GetAsset<RoomData>("bossSethnarFight");
    bossMorkhalFight = fields.GetAsset<RoomData>("bossMorkhalFight");
    bossTirzhelFight = fields.GetAsset<RoomData>("bossTirzhelFight");
    bossQuthranFight = fields.GetAsset<RoomData>("bossQuthranFight");
    bossAshbaradFight = fields.GetAsset<RoomData>("bossAshbaradFight");
    bossVelkhorFight = fields.GetAsset<RoomData>("bossVelkhorFight");
    bossOrrivaxFight = fields.GetAsset<RoomData>("bossOrrivaxFight");
    bossKyrathi = fields.GetAsset<RoomData>("bossKyrathi");
    lordVelkhorMission = fields.GetAsset<Mission>("lordVelkhorMission");
    dlcSchismarX1 = fields.GetAsset<Mission>("dlcSchismarX1");
    dlcSchismarX2 = fields.GetAsset<Mission>("dlcSchismarX2");
    dlcSchismarX3 = fields.GetAsset<Mission>("dlcSchismarX3");
    dlcSchismarX4 = fields.GetAsset<Mission>("dlcSchismarX4");
    dlcSchismarX5 = fields.GetAsset<Mission>("dlcSchismarX5");
}

} // namespace Cindral::Dungeon::Entities
