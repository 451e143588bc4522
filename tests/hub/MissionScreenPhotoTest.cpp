// The mission screen as the player sees it with a mouse, photographed into 1280x720 PNGs in the
// folder CINDRAL_SCREENSHOT_DIR names, else in the temporary folder: the detail of the
// archivist's first mission with its giver list, rewards, enemy kinds and difficulty, and the
// campaign view with the awakening gauge and a marker per past run, and the deployment window with
// a commander and a troop taken.

#include "hub/MissionSelectFixture.h"
#include "HubPhotos.h"

#include "data/Skill.h"
#include "data/SkillInstance.h"
#include "entities/DrudgeDataBase.h"
#include "entities/ForgewrightDataBase.h"
#include "hub/Deployment.h"
#include "hub/EntityData.h"
#include "hub/ForgewrightData.h"
#include "hub/ForgewrightInfo.h"
#include "hub/StarholdConfig.h"
#include "hub/TroopBlueprint.h"
#include "hub/UIStarholdDeployForgewright.h"
#include "hub/UIStarholdDeployTroopSlot.h"
#include "hub/UIStarholdWindowDeployment.h"
#include "hub/Canticle.h"
#include "hub/CanticleConfig.h"
#include "hub/StatsContainer.h"
#include "hub/UIStarholdDeployCanticle.h"
#include "hub/UIStarholdDeployCanticleSelectionWindow.h"
#include "platform/ui/PointerEventData.h"
#include "saves/SaveDataStarholdCanticles.h"
#include "saves/SaveDataStarholdSettings.h"
#include "saves/SaveDataStarholdTeam.h"
#include "hub/HUDStarholdMissionHologram.h"
#include "hub/StarholdManager.h"
#include "hub/StarholdSectorMission.h"
#include "hub/UIStarholdCampaign.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/scene/Transform.h"
#include "hub/UIStarholdMissionGiverButton.h"
#include "platform/render/RenderContent.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Texture.h"
#include "saves/SaveDataStarhold.h"
#include "tasks/exploration/DungeonAwakeGauge.h"

#include <cstdlib>
#include <filesystem>

namespace HubTests {
namespace {

namespace fs = std::filesystem;
using Cindral::Hub::UIStarholdMissionGiverButton;
using AwakeGauge = Cindral::Dungeon::Exploration::DungeonAwakeGauge;

class MissionScreenPhotoTest : public MissionSelectTest {
protected:
    MissionScreenPhotoTest()
    {
        into = HubPhotos::Folder(fs::temp_directory_path() / "cindral-shots");
        ControllerManager::SetOverrideControllerType(ControllerManager::CONTROLLER_TYPE::MOUSE);
    }

    void Photograph(const std::string& name) { HubPhotos::Photograph(*app, into, name); }

    // The ship's mission sector as the hub shows it with the detail open: its camera at the
    // sector's origin, the shipped hologram beside the table and the ship's light; the manager
    // never started.
    Cindral::Hub::HUDStarholdMissionHologram* MakeMissionSector()
    {
        Engine::Scene* world = canvas->GetScene();
        Engine::GameObject* ship = world->CreateGameObject("Ship");
        ship->AddComponent<Cindral::Hub::StarholdManager>()->SetEnabled(false);
        Engine::GameObject* sector = world->CreateGameObject("SectorMission");
        sector->GetTransform().SetParent(&ship->GetTransform(), false);
        Engine::GameObject* eye = world->CreateGameObject("Camera");
        eye->GetTransform().SetParent(&sector->GetTransform(), false);
        eye->GetTransform().SetLocalPosition(glm::vec3(0.0f));
        eye->GetTransform().SetLocalEulerAngles({18.0f, 0.0f, 0.0f});
        auto* camera = eye->AddComponent<Engine::Camera>();
        camera->fieldOfView = 40.0f;
        camera->isMain = true;
        Engine::GameObject* sun = world->CreateGameObject("Light");
        sun->GetTransform().SetLocalEulerAngles({50.0f, -30.0f, 0.0f});
        sun->AddComponent<Engine::Light>()->intensity = 0.8f;
        Engine::GameObject* hologram = app->Scenes().Instantiate("Hub/MissionHologram", sector);
        EXPECT_NE(hologram, nullptr);
        sector->AddComponent<Cindral::Hub::StarholdSectorMission>()->goHologram = "Hologram";
        return hologram ? hologram->GetComponent<Cindral::Hub::HUDStarholdMissionHologram>() : nullptr;
    }

    fs::path into;
};

TEST_F(MissionScreenPhotoTest, TheMissionDetailAndTheCampaignViewArePhotographedAsShown)
{
    // Every sector of the campaign, as the shipped library has them.
    for (const char* name : {"Sector_Tirzhel", "Sector_Quthran", "Sector_Ashbarad", "Sector_Velkhor"}) {
        cindral->sectorConfigs.push_back(content.Named<SectorConfig>(name));
    }
    Hub().story->GetUnlockedSectors() = cindral->sectorConfigs;
    Offer("Mission_Tirzhel_Vigil", true);
    Offer("Mission_Sethnar_01");
    // An ally's offer lights his portrait among the givers.
    Offer("Mission_Teloran_01");
    // Behind the detail, the table's planet zoomed onto the shown mission.
    Cindral::Hub::HUDStarholdMissionHologram* hologram = MakeMissionSector();
    ASSERT_NE(hologram, nullptr);
    UIStarholdWindowMission* screen = MakeScreen();
    ASSERT_NE(screen, nullptr);
    screen->SetupMissionButtons();
    Engine::GameObject* giver = screen->GetGameObject()->FindChild("Givers/Archivist");
    ASSERT_NE(giver, nullptr);
    giver->GetComponent<UIStarholdMissionGiverButton>()->TriggerPress();
    TickSeconds(*app, 2.0f);
    EXPECT_TRUE(hologram->shown);
    Photograph("hub-mission-detail-headless.png");

    for (int alarm : {3, 5, 2}) {
        auto run = std::make_shared<Cindral::Hub::Deployment>();
        run->awakeGauge = std::make_shared<AwakeGauge>();
        run->awakeGauge->SetAwakeValue(alarm * AwakeGauge::LEVEL_1);
        Hub().deployments.push_back(run);
    }
    screen->OpenCampaign();
    TickSeconds(*app, 1.0f);
    Photograph("hub-campaign-headless.png");
}

TEST_F(MissionScreenPhotoTest, TheDeploymentWindowIsPhotographedWithACommanderAndATroopTaken)
{
    namespace H = Cindral::Hub;
    EXPECT_NE(app->Scenes().LoadScene("TestUILibraryDevices", Engine::LoadSceneMode::Additive), nullptr);
    for (const char* name : {"ForgewrightInfo_Ember", "ForgewrightInfo_Frost"}) {
        cindral->forgewrightInfos.push_back(content.Named<H::ForgewrightInfo>(name));
    }
    Hub().team->forgewrightsData.clear();
    Hub().team->unlockedTroops.clear();
    for (const char* name : {"Forgewright_Aldren", "Forgewright_Maelis"}) {
        auto record = std::dynamic_pointer_cast<H::ForgewrightData>(
            H::EntityData::Create(content.Named<Cindral::Dungeon::Entities::ForgewrightDataBase>(name)));
        ASSERT_NE(record, nullptr) << name;
        Hub().team->forgewrightsData.push_back(record);
    }
    auto drudges = std::make_shared<H::TroopBlueprint>();
    drudges->troop = content.Named<Cindral::Dungeon::Entities::DrudgeDataBase>("Troop_DrudgeDrill");
    ASSERT_NE(drudges->troop, nullptr);
    drudges->type = drudges->troop->GetEntityType();
    drudges->tier = 1;
    Hub().team->unlockedTroops.push_back(drudges);
    H::StarholdConfig::ResourceDataOwned(100);

    UIStarholdWindowMission* screen = MakeScreen();
    ASSERT_NE(screen, nullptr);
    H::UIStarholdWindowDeployment* window = screen->DeploymentWindow();
    ASSERT_NE(window, nullptr);
    window->Populate(Offer("Mission_Sethnar_01"));
    window->Open(false);
    TickSeconds(*app, 0.5f);
    ASSERT_FALSE(window->Portraits().empty());
    ASSERT_FALSE(window->TroopSlots().empty());
    window->AddForgewright(window->Portraits()[0], window->Portraits()[0]->Data());
    window->TroopSlots()[0]->Add();
    TickSeconds(*app, 1.0f);
    Photograph("hub-deployment-headless.png");
}

// The canticle picker over the deployment window: a slot's click fans the campaign's canticles
// out as a stack of cards, the front one whole, the rest stepping away to the right.
TEST_F(MissionScreenPhotoTest, TheCanticleStackIsPhotographedOverTheDeploymentWindow)
{
    namespace H = Cindral::Hub;
    EXPECT_NE(app->Scenes().LoadScene("TestUILibraryDevices", Engine::LoadSceneMode::Additive), nullptr);
    cindral->canticleConfig = content.Named<H::CanticleConfig>("CanticleConfig_Default");
    ASSERT_NE(cindral->canticleConfig, nullptr);
    if (!Hub().gameStats) Hub().gameStats = std::make_shared<H::StatsContainer>();
    Hub().canticles->owneds.clear();
    for (const char* name : {"Canticle_Hushmere", "Canticle_TamingTheVessant", "Canticle_PrayerOfTitanium",
                             "Canticle_LitanyOfTheZaphrine"}) {
        Hub().canticles->owneds.push_back(content.Named<H::Canticle>(name));
    }
    Hub().canticles->preSelected = {Hub().canticles->owneds[0]};
    Hub().Settings().Canticle(2);

    UIStarholdWindowMission* screen = MakeScreen();
    ASSERT_NE(screen, nullptr);
    H::UIStarholdWindowDeployment* window = screen->DeploymentWindow();
    ASSERT_NE(window, nullptr);
    window->Populate(Offer("Mission_Sethnar_01"));
    window->Open(false);
    TickSeconds(*app, 0.5f);
    const auto slots = window->CanticleSlots();
    ASSERT_EQ(slots.size(), 2u);
    Engine::PointerEventData click;
    slots[1]->OnPointerClick(click);
    TickSeconds(*app, 1.0f);
    ASSERT_EQ(window->CanticleSelectionWindow()->GetCanticleCount(), 4);
    Photograph("hub-canticle-stack-headless.png");
}

} // namespace
} // namespace HubTests
