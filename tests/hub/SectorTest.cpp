#include "HubRootFixture.h"

#include "data/Equipment.h"
#include "entities/ForgewrightDataBase.h"
#include "framework/Utils/TimeManager.h"
#include "hub/CustomizationForgewright.h"
#include "hub/CustomizationForgewrightModel.h"
#include "hub/Deployment.h"
#include "hub/ForgewrightData.h"
#include "hub/ForgewrightInfo.h"
#include "hub/HUDStarholdMissionHologram.h"
#include "hub/HUDStarholdTeamSlotButton.h"
#include "hub/Mission.h"
#include "hub/MissionData.h"
#include "hub/StarholdSectorCustomization.h"
#include "hub/StarholdSectorMission.h"
#include "hub/StarholdSectorShop.h"
#include "hub/StarholdSectorTeam.h"
#include "hub/StarholdSoundLibrary.h"
#include "hub/StarholdTeamSlot.h"
#include "hub/TroopBlueprint.h"
#include "hub/UIStarholdWindowCustomization.h"
#include "hub/UIStarholdWindowShop.h"
#include "hub/UIStarholdWindowTeam.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/animation/StateBehaviourRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/audio/PlaybackState.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ColliderPointer.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/ScriptedPointer.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/Transform.h"
#include "platform/tweens/Easing.h"
#include "platform/tweens/Tween.h"
#include "platform/tweens/TweenEngine.h"
#include "platform/window/Screen.h"
#include "saves/GameStateConfig.h"
#include "saves/SaveDataStarholdSettings.h"
#include "saves/SaveDataStarholdStory.h"
#include "saves/SaveDataStarholdTeam.h"
#include "scene/NodeHalvanniVanguardVanthornSwitch.h"
#include "scene/StarholdTroopSlot.h"
#include "ui/StoryDialog.h"
#include "ui/UITutoStoryManager.h"
#include "ui/mission/UILoading.h"
#include "vfx/VFX.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace HubRootTests {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Brasswick::Engine::Ease;
using Brasswick::Engine::LogType;
using Cindral::Boot::GameStateConfig;
using Cindral::Dungeon::UI::UILoading;
using Cindral::UI::UITutoStoryManager;
using Hub::StarholdManager;
using Hub::UIStarhold;

// The hub model's animation states that the ship's triggers lead to, so a test can see them.
constexpr const char* kHubAnimations = R"({
  "parameters": [{"name": "HUB", "type": "trigger"}, {"name": "HUB_Praying", "type": "trigger"}],
  "entry": "Idle",
  "states": [{"name": "Idle", "duration": 1.0, "loop": true}, {"name": "Hub", "duration": 1.0, "loop": true},
             {"name": "Praying", "duration": 1.0, "loop": true}],
  "transitions": [{"from": "Idle", "to": "Hub", "conditions": [{"parameter": "HUB", "mode": "trigger"}]},
                  {"from": "Hub", "to": "Praying", "conditions": [{"parameter": "HUB_Praying", "mode": "trigger"}]}]
})";

// A team sector that notes the troop slots it refreshes.
class ProbeTeamSector : public Hub::StarholdSectorTeam {
protected:
    void RefreshTroopSlot(Cindral::Scene::StarholdTroopSlot& slot) override
    {
        Notes().push_back("refresh " + slot.GetGameObject()->Name());
    }
};

// The hub over a campaign whose unit library, tutorials and sounds are the game's, with a time
// manager and a recorded state switch. The team starts empty so the hub start places nobody;
// tests that want commanders call Team(n) and run the sectors themselves.
class SectorTest : public HubRootTest {
protected:
    struct Switch {
        const GameStateConfig::State* to;
        bool show;
        double time;
    };

    SectorTest()
    {
        Engine::Scene* config = app->Scenes().GetSceneByName("Config");
        config->CreateGameObject("Time")->AddComponent<Brasswick::Utils::TimeManager>();
        config->CreateGameObject("Sounds")->AddComponent<Hub::StarholdSoundLibrary>();
        cindral->forgewrightInfos = {content.Named<Hub::ForgewrightInfo>("ForgewrightInfo_Ember"),
                                     content.Named<Hub::ForgewrightInfo>("ForgewrightInfo_Frost")};
        const auto dialog = [&](const char* name) { return content.Named<Cindral::UI::StoryDialog>(name)->guid.ToString(); };
        story->LoadFields(Engine::FieldReader(nlohmann::json{{"tutoHubTeam", dialog("StoryDialog_TutoHubTeam")},
                                                             {"tutoHubTeamGamepad", dialog("StoryDialog_TutoHubTeamGamepad")}},
                                              "test"));
        Load("TestLoadingScreen");
        UILoading::SetStateSwitch([this](const GameStateConfig::State& to, std::function<void()>, bool show) {
            switches.push_back({&to, show, Engine::Time::TimeSinceStartup()});
            return Engine::Routine();
        });
        Hub().team->forgewrightsData.clear();
        // A campaign past its tutorial: the interface's Init opens the default screen.
        Hub().story->tutorialIntroEnded = true;
        Hub().story->tutorialBackEnded = true;
        Load("StarholdUITablet");
        Load("StarholdGlobal");
        // The hub start, the default entry's glitch and the mission ambience's fade-in.
        TickFrames(*app, 90);
        // The hub start sets up the game's log facade, which switches the log off as the shipped
        // game has it; the tests read it.
        Engine::Log::SetEnabled(true);
        Cindral::Saves::SaveManager::Set(campaign);
        animations = Engine::AnimatorController::Parse(kHubAnimations, "HubAnimations.json", Engine::StateBehaviourRegistry());
        Notes().clear();
        log.entries.clear();
        Recorder().Clear();
    }
    ~SectorTest() override
    {
        UILoading::SetStateSwitch({});
    }

    template <class T>
    T* Sector()
    {
        return StarholdManager::GetSector<T>();
    }
    // A team of that many commanders of the same kind.
    void Team(int count)
    {
        auto& list = Hub().team->forgewrightsData;
        for (int i = 0; i < count; ++i) {
            list.push_back(std::dynamic_pointer_cast<Hub::ForgewrightData>(
                Hub::EntityData::Create(content.Named<Cindral::Dungeon::Entities::ForgewrightDataBase>("Forgewright_Aldren"))));
        }
    }
    Hub::CustomizationForgewrightModel* Model(int index) const
    {
        return campaign->dataStarhold->team->forgewrightsData[static_cast<std::size_t>(index)]->model.Get();
    }
    // Frames, giving every commander model the hub animations as soon as it exists.
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            Animate();
            app->Tick();
        }
        Animate();
    }
    void Animate()
    {
        for (const auto& each : Hub().team->forgewrightsData) {
            Engine::Animator* animator = each && each->model ? each->model->Animator() : nullptr;
            if (animator && &animator->Controller() != animations.get()) animator->SetController(animations);
        }
    }
    // Starts a routine on the sector and plays it to its end, with the animations given.
    void Run(Hub::StarholdSector& sector, Engine::Routine routine)
    {
        sector.StartRoutine(std::move(routine));
        Frames(12);
    }
    Hub::StarholdTeamSlot* Slot(int number) { return Ship("SectorTeam/Place" + std::to_string(number) + "/TeamSlot" + std::to_string(number))->GetComponent<Hub::StarholdTeamSlot>(); }
    void Deploy(const std::string& mission)
    {
        Hub().currentDeployment = std::make_shared<Hub::Deployment>();
        Hub().currentDeployment->mission = content.Named<Hub::Mission>(mission);
    }
    void Open(Hub::IStarholdWindow* screen)
    {
        UIStarhold::DisplaySectorUI(screen, false);
        Frames(1);
    }

    // The visual effects made so far, in every scene.
    std::vector<Cindral::Dungeon::Effects::VFX*> Effects() const
    {
        std::vector<Cindral::Dungeon::Effects::VFX*> found;
        for (Engine::Scene* scene : app->Scenes().LoadedScenes()) {
            for (Engine::GameObject* root : scene->GetRootGameObjects()) {
                for (auto* each : root->GetComponentsInChildren<Cindral::Dungeon::Effects::VFX>(true)) found.push_back(each);
            }
        }
        return found;
    }

    std::shared_ptr<Engine::AnimatorController> animations;
    std::vector<Switch> switches;
};

// What is tested: the ambience of a sector across a switch.
// Actions: switch from the mission sector to the shop and watch both ambiences.
// Expected end state: the shop's fades in over 1 s, the mission's fades out over 2 s.
TEST_F(SectorTest, TheAmbienceFadesInOnSelectAndOutOverTwoSecondsWhenTheSectorHides)
{
    auto* mission = Sector<Hub::StarholdSectorMission>();
    auto* shop = Sector<Hub::StarholdSectorShop>();
    ASSERT_TRUE(mission && shop);
    ASSERT_FLOAT_EQ(mission->ambiance.Volume(), 1.0f) << "selected at the hub start";
    EXPECT_NE(mission->ambiance.GetPlaybackState(), Engine::PlaybackState::STOPPED);
    EXPECT_EQ(shop->ambiance.GetPlaybackState(), Engine::PlaybackState::STOPPED);

    UIStarhold::DisplaySectorUI(UIStarhold::GetWindow<Hub::UIStarholdWindowShop>(), false);
    EXPECT_NE(shop->ambiance.GetPlaybackState(), Engine::PlaybackState::STOPPED);
    TickSeconds(*app, 0.5f);
    EXPECT_GT(shop->ambiance.Volume(), 0.1f);
    EXPECT_LT(shop->ambiance.Volume(), 0.9f);
    EXPECT_GT(mission->ambiance.Volume(), 0.5f) << "the mission's ambience fades over 2 s";
    TickSeconds(*app, 0.6f);
    EXPECT_FLOAT_EQ(shop->ambiance.Volume(), 1.0f);
    TickSeconds(*app, 0.6f);
    EXPECT_GT(mission->ambiance.Volume(), 0.0f);
    TickSeconds(*app, 0.4f);
    EXPECT_FLOAT_EQ(mission->ambiance.Volume(), 0.0f);
    EXPECT_EQ(log.Count(LogType::Warning), 0);
}

// What is tested: the mission list's hologram and map sounds, twice in a row, then hidden.
// Actions: display a mission, display it again half way through the fade, hide it.
// Expected end state: each display restarts the hologram's show and the 2 s loop fade-in with
// the opening sound; hiding starts the hide with the closing sound and a 1 s fade-out.
TEST_F(SectorTest, TheMissionListShowsTheHologramAndRestartsItsMapSoundsOnASecondCall)
{
    auto* sector = Sector<Hub::StarholdSectorMission>();
    Hub::HUDStarholdMissionHologram* hologram = sector->Hologram();
    ASSERT_NE(hologram, nullptr);
    auto mission = std::make_shared<Hub::MissionData>(content.Named<Hub::Mission>("Mission_Sethnar_01"),
                                                      Hub::MissionData::MISSION_STATE::PENDING);

    sector->DisplayMissionList(mission);
    EXPECT_EQ(hologram->showStarts, 1);
    EXPECT_EQ(hologram->mission, mission);
    TickSeconds(*app, 1.0f);
    EXPECT_TRUE(hologram->shown);
    EXPECT_GT(sector->mapLoopInstance.Volume(), 0.2f);
    EXPECT_LT(sector->mapLoopInstance.Volume(), 0.8f) << "half way through a 2 s fade";

    sector->DisplayMissionList(mission);
    EXPECT_EQ(hologram->showStarts, 2);
    EXPECT_LT(sector->mapLoopInstance.Volume(), 0.1f) << "the loop starts over";
    EXPECT_THAT(SoundsOn(sector->mapOpen), ElementsAre("SectorMission", "SectorMission"));
    TickSeconds(*app, 2.1f);
    EXPECT_FLOAT_EQ(sector->mapLoopInstance.Volume(), 1.0f);

    sector->HideMissionList();
    EXPECT_EQ(hologram->hideStarts, 1);
    EXPECT_THAT(SoundsOn(sector->mapClose), ElementsAre("SectorMission"));
    TickSeconds(*app, 0.5f);
    EXPECT_GT(sector->mapLoopInstance.Volume(), 0.0f);
    TickSeconds(*app, 0.6f);
    EXPECT_FLOAT_EQ(sector->mapLoopInstance.Volume(), 0.0f);
    EXPECT_FALSE(hologram->shown);
    EXPECT_EQ(hologram->mission, nullptr);
}

// What is tested: the launch of a campaign mission and of an expansion mission.
// Actions: deploy each in turn, launch, and follow the tweens, sounds and the state switch.
// Expected end state: both pop the level hologram and shrink the hologram; the campaign mission
// plays its zoom, moves the camera and switches 2 s later with the camera still moving; the
// expansion mission plays its transition and switches at once. The ship's ambience fades out
// over 4 s as the switch starts, loading screen shown.
TEST_F(SectorTest, TheLaunchPlaysOneTimelinePerKindOfMission)
{
    struct Expected {
        const char* what;
        float end;
        float duration;
        float delay;
        Ease ease;
    };
    const Expected holograms[] = {{"levelHologram scale", 6.0f, 0.75f, 0.5f, Ease::OutExpo},
                                  {"goHologram scale", 0.0f, 0.25f, 0.0f, Ease::OutExpo}};
    const Expected camera[] = {{"camera y", -0.4f, 5.0f, 0.0f, Brasswick::Engine::Easing::Default},
                               {"camera x", 3.3f, 6.0f, 0.0f, Brasswick::Engine::Easing::Default},
                               {"camera z", -0.7f, 6.0f, 0.0f, Brasswick::Engine::Easing::Default}};
    const struct {
        const char* mission;
        const char* sound;
        bool moves;
    } cases[] = {{"Mission_Velkhor_Final", Hub::StarholdSectorMission::kLaunchSound, true},
                 {"Mission_Schismar_X2", Hub::StarholdSectorMission::kLaunchSoundDlc, false}};

    auto* sector = Sector<Hub::StarholdSectorMission>();
    auto* sounds = Hub::StarholdSoundLibrary::Instance();
    ASSERT_TRUE(sector && sounds);
    Engine::GameObject* level = sector->Hologram()->LevelHologram();
    Engine::Transform& cameraTransform = sector->CameraContainer()->GetTransform();
    Engine::Transform& hologram = sector->HologramObject()->GetTransform();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mission);
        switches.clear();
        Recorder().Clear();
        sounds->ambGeneral.Start(0.0f);
        level->SetActive(false);
        hologram.SetLocalScale(glm::vec3(1.0f));
        cameraTransform.SetLocalPosition(glm::vec3(0.0f));
        Deploy(c.mission);
        ASSERT_EQ(Hub().currentDeployment->Mission()->IsMissionDlcSchismar(), !c.moves);
        const double start = Engine::Time::TimeSinceStartup();

        sector->Launch();

        // The tweens the launch started, read off the tween engine by the objects they move.
        const auto check = [&](const void* target, const Expected* from, std::size_t count) {
            const auto made = app->Tweens().ActiveOn(target);
            ASSERT_EQ(made.size(), count) << (count ? from[0].what : "no camera move");
            for (std::size_t i = 0; i < count; ++i) {
                EXPECT_FLOAT_EQ(made[i]->Duration(), from[i].duration) << from[i].what;
                EXPECT_FLOAT_EQ(made[i]->Delay(), from[i].delay) << from[i].what;
                EXPECT_EQ(made[i]->GetEase(), from[i].ease) << from[i].what;
            }
        };
        check(&level->GetTransform(), &holograms[0], 1);
        check(&hologram, &holograms[1], 1);
        check(&cameraTransform, camera, c.moves ? std::size(camera) : 0);
        EXPECT_TRUE(level->ActiveSelf());
        EXPECT_EQ(level->GetTransform().LocalScale(), glm::vec3(0.0f));
        EXPECT_THAT(SoundsOn(c.sound), ElementsAre("SectorMission"));
        EXPECT_THAT(SoundsOn(c.moves ? cases[1].sound : cases[0].sound), IsEmpty());

        if (c.moves) {
            EXPECT_THAT(switches, IsEmpty());
            TickSeconds(*app, 0.45f);
            EXPECT_EQ(level->GetTransform().LocalScale(), glm::vec3(0.0f)) << "the pop waits 0.5 s";
            TickSeconds(*app, 1.4f);
            EXPECT_THAT(switches, IsEmpty()) << "the camera moves for 2 s first";
            TickSeconds(*app, 0.2f);
        }
        ASSERT_EQ(switches.size(), 1u);
        EXPECT_EQ(switches[0].to, &GameStateConfig::dungeon);
        EXPECT_TRUE(switches[0].show);
        EXPECT_NEAR(switches[0].time - start, c.moves ? 2.0 : 0.0, 0.05);
        EXPECT_GT(sounds->ambGeneral.Volume(), 0.9f) << "the ship's ambience fades from the switch on";
        if (c.moves) {
            EXPECT_EQ(app->Tweens().ActiveOn(&cameraTransform).size(), std::size(camera)) << "still moving";
        }
        TickSeconds(*app, static_cast<float>(switches[0].time + 3.0 - Engine::Time::TimeSinceStartup()));
        EXPECT_GT(sounds->ambGeneral.Volume(), 0.0f) << "a 4 s fade";
        TickSeconds(*app, 1.1f);
        EXPECT_FLOAT_EQ(sounds->ambGeneral.Volume(), 0.0f);
        EXPECT_EQ(hologram.LocalScale(), glm::vec3(0.0f));
        EXPECT_FLOAT_EQ(level->GetTransform().LocalScale().x, 6.0f);
        if (c.moves) {
            TickSeconds(*app, 0.2f);
            EXPECT_NEAR(cameraTransform.LocalPosition().x, 3.3f, 1e-4f);
            EXPECT_NEAR(cameraTransform.LocalPosition().y, -0.4f, 1e-4f);
            EXPECT_NEAR(cameraTransform.LocalPosition().z, -0.7f, 1e-4f);
        } else {
            EXPECT_EQ(cameraTransform.LocalPosition(), glm::vec3(0.0f));
        }
    }
}

// What is tested: the shop's hologram commander and the item preview on it.
// Actions: open the shop, preview gauntlets, reset, preview an item that is no commander part.
// Expected end state: a default commander stands at the container's origin in hologram; the
// gauntlets show on their first slot without a material; the reset restores the saved choices
// and the hologram on every renderer, a renderer added since included; the other item warns
// and shows nothing. Selecting again replaces the preview.
TEST_F(SectorTest, TheShopPreviewsItemsOnAHologramCommander)
{
    auto* shop = Sector<Hub::StarholdSectorShop>();
    ASSERT_NE(shop->matHologram, nullptr);
    Open(UIStarhold::GetWindow<Hub::UIStarholdWindowShop>());
    Hub::CustomizationForgewrightModel* model = shop->model.Get();
    ASSERT_NE(model, nullptr);
    Engine::Transform* transform = model->GetTransform();
    EXPECT_EQ(transform->Parent(), &shop->Container()->GetTransform());
    EXPECT_EQ(transform->LocalPosition(), glm::vec3(0.0f));
    EXPECT_EQ(transform->LocalScale(), glm::vec3(1.0f));
    EXPECT_EQ(transform->LocalEulerAngles(), glm::vec3(0.0f));
    for (auto* renderer : model->GetGameObject()->GetComponentsInChildren<Engine::Renderer>(true)) {
        EXPECT_EQ(renderer->SharedMaterial(), shop->matHologram);
    }
    Frames(3);
    for (auto* renderer : model->GetGameObject()->GetComponentsInChildren<Engine::Renderer>(true)) {
        EXPECT_EQ(renderer->SharedMaterial(), shop->matHologram) << "still after the spawn's late refresh";
    }

    // The model's object of that name is shown, and drawn in its own material or the hologram.
    Engine::GameObject* root = model->GetGameObject();
    const auto shows = [root](const char* name) {
        const Engine::GameObject* object = root->FindChild(name);
        return object && object->ActiveSelf();
    };
    const auto drawnIn = [root](const char* path) {
        Engine::GameObject* object = root->FindChild(path);
        auto* renderer = object ? object->GetComponent<Engine::Renderer>() : nullptr;
        return renderer && renderer->SharedMaterial() ? renderer->SharedMaterial()->name : std::string();
    };
    ASSERT_TRUE(shows("Fists"));
    shop->Preview(content.Named<Cindral::Dungeon::Data::Equipment>("Vanguard Gauntlets"));
    EXPECT_FALSE(shows("Fists")) << "the hands show the gauntlets' variant B";
    EXPECT_TRUE(shows("Gauntlet_L"));
    EXPECT_TRUE(shows("Gauntlet_R"));
    EXPECT_EQ(drawnIn("Gauntlet_L"), "Figures/ObjectMetal") << "previewed without a material: the piece's own";
    EXPECT_TRUE(root->FindChild("Gauntlet_R/GauntletProps/VANGUARD_GAUNTLETS_LVL_1")->ActiveSelf())
        << "the second tier's piece falls back on the first";

    auto* added = model->GetGameObject()->CreateChild("Visor")->AddComponent<Engine::MeshRenderer>();
    shop->ResetPreview();
    EXPECT_TRUE(shows("Fists"));
    EXPECT_FALSE(shows("Gauntlet_L"));
    EXPECT_EQ(drawnIn("Gauntlet_L"), shop->matHologram->name);
    EXPECT_EQ(added->SharedMaterial(), shop->matHologram);

    shop->Preview(content.Named<Cindral::Dungeon::Data::Equipment>("Breaching Charge"));
    EXPECT_TRUE(shows("Fists"));
    EXPECT_EQ(log.Count(LogType::Warning, {"Breaching Charge", "nothing shown"}), 1);

    shop->HidePreview();
    EXPECT_FALSE(model->GetGameObject()->ActiveSelf());
    shop->ShowPreview();
    EXPECT_TRUE(model->GetGameObject()->ActiveSelf());

    shop->Select();
    Frames(1);
    EXPECT_NE(shop->model.Get(), nullptr);
    EXPECT_NE(shop->model.Get(), model);
    EXPECT_EQ(shop->Container()->GetComponentsInChildren<Hub::CustomizationForgewrightModel>(true).size(), 1u);
}

// What is tested: the shop's preview operations before any preview was made.
// Actions: show, hide, preview and reset on a shop never selected.
// Expected end state: each warns that there is no preview commander; nothing breaks.
TEST_F(SectorTest, ShopPreviewsWithoutAPreviewCommanderWarnAndDoNothing)
{
    auto* shop = Sector<Hub::StarholdSectorShop>();
    ASSERT_EQ(shop->model.Get(), nullptr);
    shop->ShowPreview();
    shop->HidePreview();
    shop->Preview(content.Named<Cindral::Dungeon::Data::Equipment>("Vanguard Gauntlets"));
    shop->ResetPreview();
    EXPECT_EQ(log.Count(LogType::Warning, {"no preview commander"}), 4);
}

// What is tested: a team of two on four slots.
// Actions: run the team sector's set-up, then open the team screen.
// Expected end state: the set-up places the two models one after another on their slots, each
// greeted with the hub animation a frame later, and leaves slots 3 and 4 alone; the screen's
// selection cleans slots 3 and 4, opens the team tutorial once and reports the units loaded;
// leaving reports it too.
TEST_F(SectorTest, ATeamOfTwoStandsOnTheFirstTwoOfFourSlots)
{
    auto* team = Sector<Hub::StarholdSectorTeam>();
    ASSERT_EQ(team->teamSlots.size(), 4u);
    Team(2);
    team->GetGameObject()->SetActive(true);
    team->StartRoutine(team->Init());
    Frames(1);
    ASSERT_NE(Model(0), nullptr);
    EXPECT_EQ(Hub().team->forgewrightsData[1]->model.Get(), nullptr) << "the second waits for the first";
    Frames(12);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        Hub::StarholdTeamSlot* slot = Slot(i + 1);
        EXPECT_EQ(slot->ForgewrightIndex(), i);
        EXPECT_EQ(slot->GetForgewrightData(), Hub().team->forgewrightsData[static_cast<std::size_t>(i)]);
        ASSERT_NE(Model(i), nullptr);
        Engine::Transform* transform = Model(i)->GetTransform();
        EXPECT_EQ(transform->Parent(), &slot->GetGameObject()->GetTransform());
        EXPECT_NEAR(glm::distance(transform->LocalPosition(), glm::vec3(0.0f, 0.324f, 0.0f)), 0.0f, 1e-5f);
        EXPECT_NEAR(glm::distance(transform->LocalEulerAngles(), glm::vec3(0.0f, 90.0f, 0.0f)), 0.0f, 1e-3f);
        EXPECT_EQ(transform->LocalScale(), glm::vec3(1.0f));
        EXPECT_TRUE(Model(i)->Animator()->IsInState("Hub"));
    }
    EXPECT_EQ(Slot(3)->ForgewrightIndex(), -1);
    EXPECT_FALSE(Slot(3)->HasForgewright());
    // Set up, the sector hides until its screen opens, as the hub start leaves it.
    team->GetGameObject()->SetActive(false);

    // Slots 3 and 4 were given commanders by an older, larger team.
    Slot(3)->forgewrightIndex = 2;
    Slot(4)->forgewrightIndex = 3;
    int loaded = 0;
    int left = 0;
    team->OnDoneLoadingUnits.AddListener([&] { ++loaded; });
    team->OnLeaveMenu.AddListener([&] { ++left; });
    for (int round = 0; round < 2; ++round) {
        Open(UIStarhold::GetWindow<Hub::UIStarholdWindowTeam>());
        EXPECT_EQ(loaded, round + 1);
        EXPECT_EQ(Slot(3)->ForgewrightIndex(), -1);
        EXPECT_EQ(Slot(4)->ForgewrightIndex(), -1);
        EXPECT_EQ(Slot(2)->ForgewrightIndex(), 1);
        EXPECT_TRUE(Model(1)->GetGameObject()->ActiveSelf());
        UITutoStoryManager* popup = UITutoStoryManager::Instance.Get();
        ASSERT_NE(popup, nullptr);
        if (round == 0) {
            ASSERT_TRUE(popup->InProgress()) << "the tutorial opens";
            ASSERT_EQ(popup->messages.size(), 1u);
            EXPECT_EQ(popup->messages[0].text, "Story/TutoHubTeam");
            popup->Skip();
        } else {
            EXPECT_FALSE(popup->InProgress()) << "the tutorial opens once";
        }
        UIStarhold::DisplaySectorUI(UIStarhold::GetWindow<Hub::UIStarholdWindowShop>(), false);
        EXPECT_EQ(left, round + 1);
    }
}

// What is tested: the expansion's troop slots with the expansion off and on.
// Actions: look at the ship's team sector after a hub start without the expansion; run the
// set-up and selection of a noting team sector over fresh troop slots each way.
// Expected end state: off, the expansion's slots are destroyed, leave both lists and are never
// refreshed; on, every slot is refreshed, the expansion's again from its own list.
TEST_F(SectorTest, TheExpansionsTroopSlotsGoWhenTheCampaignDoesNotPlayIt)
{
    auto* real = Sector<Hub::StarholdSectorTeam>();
    ASSERT_EQ(real->troopSlots.size(), 4u) << "the development campaign does not play the expansion";
    EXPECT_EQ(real->troopSlots[0]->GetGameObject()->Name(), "TroopSlotDrudge");
    EXPECT_EQ(real->troopSlots[1]->GetGameObject()->Name(), "TroopSlotHalvanniRanger");
    EXPECT_EQ(real->troopSlots[2]->GetGameObject()->Name(), "TroopSlotHalvanniVanguard");
    EXPECT_EQ(real->troopSlots[3]->GetGameObject()->Name(), "TroopSlotHalvanniVanguardMelee");
    EXPECT_THAT(real->troopSlotsDlcSchismar, IsEmpty());
    EXPECT_EQ(Ship("SectorTeam/TroopSlots/PlaceMorvaneInfiltrator/TroopSlotMorvaneInfiltrator"), nullptr);

    for (bool on : {true, false}) {
        SCOPED_TRACE(on ? "on" : "off");
        Hub().Settings().SchismarDlc(on);
        Engine::GameObject* object = StarholdManager::instance->GetGameObject()->CreateChild(on ? "ProbeOn" : "ProbeOff");
        auto* probe = object->AddComponent<ProbeTeamSector>();
        for (const char* kind : {"TroopSlotDrudge", "TroopSlotHalvanniRanger", "TroopSlotMorvaneInfiltrator"}) {
            Engine::GameObject* slot = app->Scenes().Instantiate(std::string("Hub/") + kind, object);
            ASSERT_NE(slot, nullptr);
            probe->troopSlots.emplace_back(slot->GetComponent<Cindral::Scene::StarholdTroopSlot>());
        }
        probe->troopSlotsDlcSchismar = {probe->troopSlots[2]};
        Engine::GameObject* expansion = probe->troopSlots[2]->GetGameObject();
        Notes().clear();
        Run(*probe, probe->Init());
        const std::vector<std::string> notes = Notes();
        Notes().clear();
        probe->Select();
        if (on) {
            EXPECT_THAT(notes, ElementsAre("refresh TroopSlotDrudge", "refresh TroopSlotHalvanniRanger",
                                           "refresh TroopSlotMorvaneInfiltrator", "refresh TroopSlotMorvaneInfiltrator"));
            EXPECT_EQ(Notes(), notes);
            EXPECT_EQ(object->FindChild("TroopSlotMorvaneInfiltrator"), expansion);
        } else {
            EXPECT_THAT(notes, ElementsAre("refresh TroopSlotDrudge", "refresh TroopSlotHalvanniRanger"));
            EXPECT_EQ(Notes(), notes);
            EXPECT_EQ(probe->troopSlots.size(), 2u);
            EXPECT_THAT(probe->troopSlotsDlcSchismar, IsEmpty());
            EXPECT_EQ(object->FindChild("TroopSlotMorvaneInfiltrator"), nullptr);
        }
    }
}

// What is tested: the ship's two vanguard stands as a campaign's research leaves them.
// Actions: open the team screen of the shipped ship with no vanguard owned, then with the
// vanguard's first tier, then both kinds at tiers 1-2, then both at tiers 1-3 (the research
// shop's blueprints, unlocked as a mission reward unlocks them).
// Expected end state: a stand shows only once its kind is owned; at tiers 1-2 it wears its plain
// parts, from tier 3 its upgraded ones in their place; each stand answers with its kind's best
// troop. With CINDRAL_SCREENSHOT_DIR set, the deck is photographed at tiers 1-2 and at tier 3.
TEST_F(SectorTest, TheVanguardStandsShowOnceOwnedAndWearTheirUpgradeFromTierThree)
{
    struct ScreenBack {
        ~ScreenBack() { Engine::Screen::Reset(); }
    } screenBack;
    Engine::Screen::SetResolution(1280, 720, false);
    Engine::Screen::Resized(1280, 720);
    Engine::ScriptedPointer pointer;
    pointer.MoveTo({1.0f, 1.0f});
    app->Physics().Pointer().SetSource(&pointer);
    struct PointerBack {
        Engine::Application& app;
        ~PointerBack() { app.Physics().Pointer().SetSource(nullptr); }
    } pointerBack{*app};
    Team(2);
    struct Stand {
        const char* path;
        Cindral::Dungeon::Entities::EntityDataBase::TYPE kind;
        const char* troop;
    };
    using KIND = Cindral::Dungeon::Entities::EntityDataBase::TYPE;
    const Stand stands[] = {
        {"SectorTeam/TroopSlots/PlaceHalvanniVanguard/TroopSlotHalvanniVanguard", KIND::HALVANNI_VANGUARD, "Troop_HalvanniVanguard"},
        {"SectorTeam/TroopSlots/PlaceHalvanniVanguardMelee/TroopSlotHalvanniVanguardMelee", KIND::HALVANNI_VANGUARD_MELEE,
         "Troop_HalvanniVanguardMelee"},
    };
    enum class Look { Hidden, Plain, Upgraded };
    const struct {
        std::vector<const char*> unlock;
        Look looks[2];
        const char* photo;
    } steps[] = {
        {{}, {Look::Hidden, Look::Hidden}, nullptr},
        {{"TroopBlueprint_Vanguard", "TroopBlueprint_Drudge", "TroopBlueprint_Ranger"}, {Look::Plain, Look::Hidden}, nullptr},
        {{"TroopBlueprint_VanguardVeteran", "TroopBlueprint_VanguardMelee", "TroopBlueprint_VanguardMeleeVeteran"},
         {Look::Plain, Look::Plain},
         "hub-vanguard-stands-plain-headless.png"},
        {{"TroopBlueprint_VanguardVanthorn", "TroopBlueprint_VanguardMeleeVanthorn"},
         {Look::Upgraded, Look::Upgraded},
         "hub-vanguard-stands-upgraded-headless.png"},
    };
    int step = 0;
    for (const auto& each : steps) {
        SCOPED_TRACE("step " + std::to_string(step++));
        for (const char* name : each.unlock) {
            const auto blueprint = content.Named<Hub::TroopBlueprint>(name);
            ASSERT_NE(blueprint, nullptr) << name;
            Hub().team->UnlockedTroop(blueprint);
        }
        Open(UIStarhold::GetWindow<Hub::UIStarholdWindowTeam>());
        if (UITutoStoryManager* popup = UITutoStoryManager::Instance.Get(); popup && popup->InProgress()) popup->Skip();
        Frames(30);
        for (std::size_t i = 0; i < 2; ++i) {
            SCOPED_TRACE(stands[i].path);
            Engine::GameObject* object = Ship(stands[i].path);
            ASSERT_NE(object, nullptr);
            auto* stand = object->GetComponent<Cindral::Scene::StarholdTroopSlot>();
            ASSERT_NE(stand, nullptr);
            EXPECT_EQ(stand->troopType, stands[i].kind);
            ASSERT_NE(stand->Model(), nullptr);
            auto* look = stand->Model()->GetComponent<Cindral::Scene::NodeHalvanniVanguardVanthornSwitch>();
            ASSERT_NE(look, nullptr);
            const Look wanted = each.looks[i];
            EXPECT_EQ(stand->Model()->ActiveInHierarchy(), wanted != Look::Hidden);
            if (wanted == Look::Hidden) {
                EXPECT_EQ(stand->GetData(), nullptr);
                continue;
            }
            EXPECT_EQ(look->IsVanthorn(), wanted == Look::Upgraded);
            EXPECT_EQ(look->ToDisable()->ActiveInHierarchy(), wanted == Look::Plain) << "plain parts";
            EXPECT_EQ(look->ToEnable()->ActiveInHierarchy(), wanted == Look::Upgraded) << "upgraded parts";
            EXPECT_TRUE(stand->Model()->FindChild("Soldier/Figure")->ActiveInHierarchy());
            const auto troop = stand->GetData();
            ASSERT_NE(troop, nullptr);
            EXPECT_EQ(troop->baseData->name, stands[i].troop);
        }
        // Pressed where it shows, behind the front row's stands, the stand answers itself.
        for (std::size_t i = 0; i < 2 && each.looks[i] != Look::Hidden; ++i) {
            SCOPED_TRACE(stands[i].path);
            Engine::GameObject* head = Ship(std::string(stands[i].path) + "/Model/Soldier/Figure/Head");
            ASSERT_NE(head, nullptr);
            ASSERT_NE(Engine::Camera::Main(), nullptr);
            const glm::vec3 at = Engine::Camera::Main()->WorldToScreenPoint(head->GetTransform().Position());
            pointer.MoveTo({at.x, at.y});
            Frames(2);
            const Engine::Collider* hovered = app->Physics().Pointer().Hovered();
            ASSERT_NE(hovered, nullptr);
            EXPECT_EQ(hovered->GetGameObject()->GetComponentInParent<Cindral::Scene::StarholdTroopSlot>(),
                      Ship(stands[i].path)->GetComponent<Cindral::Scene::StarholdTroopSlot>())
                << "hovered " << hovered->GetGameObject()->Parent()->Name();
            Engine::GameObject* rollover = Ship(std::string(stands[i].path) + "/Button/Rollover");
            pointer.Press();
            Frames(2);
            EXPECT_TRUE(rollover->ActiveSelf()) << "held down, the stand shows its highlight";
            pointer.Release();
            Frames(2);
            EXPECT_FALSE(rollover->ActiveSelf());
            pointer.MoveTo({1.0f, 1.0f});
            Frames(2);
        }
        if (each.photo) {
            const char* wanted = std::getenv("CINDRAL_SCREENSHOT_DIR");
            const std::filesystem::path into =
                wanted && *wanted ? std::filesystem::path(wanted) : std::filesystem::temp_directory_path() / "cindral-shots";
            std::filesystem::create_directories(into);
            std::filesystem::remove(into / each.photo);
            app->Render().CaptureScreenshotTo(into / each.photo);
            Frames(1);
            EXPECT_TRUE(std::filesystem::exists(into / each.photo));
        }
        UIStarhold::DisplaySectorUI(UIStarhold::GetWindow<Hub::UIStarholdWindowShop>(), false);
        Frames(1);
    }
}

// What is tested: the placing routine's early ends.
// Actions: spawn with no commander, no slot, and a commander whose model cannot be made.
// Expected end state: nothing placed, no model on the slot; only the missing model is an error.
TEST_F(SectorTest, SpawnEndsEarlyWithoutACommanderASlotOrAModel)
{
    auto* team = Sector<Hub::StarholdSectorTeam>();
    team->GetGameObject()->SetActive(true);
    Team(1);
    const auto commander = Hub().team->forgewrightsData[0];
    Run(*team, Hub::StarholdSectorTeam::Spawn(nullptr, Slot(1)));
    Run(*team, Hub::StarholdSectorTeam::Spawn(commander, nullptr));
    EXPECT_EQ(commander->model.Get(), nullptr);
    cindral->customizationForgewright = nullptr;
    Run(*team, Hub::StarholdSectorTeam::Spawn(commander, Slot(1)));
    EXPECT_EQ(commander->model.Get(), nullptr);
    EXPECT_THAT(Slot(1)->GetGameObject()->GetComponentsInChildren<Hub::CustomizationForgewrightModel>(true), IsEmpty());
    EXPECT_EQ(log.Count(LogType::Error), 1);
}

// What is tested: a click on a commander of the ship, and the customization stand.
// Actions: click the second of two commanders; later level it up.
// Expected end state: the generic and the commander's own selection sounds, the screen on that
// commander, the switch with the glitch; the model on the stand, refreshed a frame later; the
// level-up prays, plays its sound on the model and 1 s later the effect rises where it stands.
TEST_F(SectorTest, ClickingACommanderOpensItsCustomizationOnTheStand)
{
    Team(2);
    Open(UIStarhold::GetWindow<Hub::UIStarholdWindowTeam>());
    Frames(6);
    ASSERT_NE(Model(1), nullptr);
    auto* team = Sector<Hub::StarholdSectorTeam>();
    auto* customization = UIStarhold::GetWindow<Hub::UIStarholdWindowCustomization>();
    auto* stand = Sector<Hub::StarholdSectorCustomization>();
    const std::string own = Hub().team->forgewrightsData[1]->GetInfo()->sfxSelectionHub;
    ASSERT_FALSE(own.empty());

    Hub::HUDStarholdTeamSlotButton::OnBtnSlotClick.Invoke(1);
    EXPECT_THAT(SoundsOn(Hub::StarholdSectorTeam::kSelectionSound), ElementsAre("SectorTeam"));
    EXPECT_THAT(SoundsOn(own), ElementsAre("SectorTeam"));
    EXPECT_EQ(customization->forgewrightIndex, 1);
    EXPECT_TRUE(UIStarhold::uiCamera->IsGlitching());
    EXPECT_TRUE(team->IsEnable()) << "the glitch switches a little later";
    // A preview left on the model is undone by the refresh the customization stand makes.
    Engine::GameObject* hood = Model(1)->GetGameObject()->FindChild("Hood");
    ASSERT_NE(hood, nullptr);
    ASSERT_TRUE(hood->ActiveSelf()) << "Aldren wears the forge hood";
    Model(1)->Show(Hub::SLOT::HEAD, Hub::SLOT_ITEM::DEFAULT, Hub::EQUIPMENT::NONE,
                   Cindral::Dungeon::Data::EQUIPMENT_LEVEL::LVL_1, nullptr);
    ASSERT_FALSE(hood->ActiveSelf());
    TickSeconds(*app, 0.3f);
    EXPECT_TRUE(stand->IsEnable());
    EXPECT_FALSE(team->IsEnable());
    EXPECT_EQ(stand->model.Get(), Model(1));
    Engine::Transform* transform = Model(1)->GetTransform();
    EXPECT_EQ(transform->Parent(), &stand->Stand()->GetTransform());
    EXPECT_EQ(transform->LocalPosition(), glm::vec3(0.0f));
    EXPECT_NEAR(glm::distance(transform->LocalEulerAngles(), glm::vec3(0.0f, 90.0f, 0.0f)), 0.0f, 1e-3f);
    EXPECT_TRUE(hood->ActiveSelf());

    Hub::HUDStarholdTeamSlotButton::OnBtnSlotClick.Invoke(0);
    EXPECT_EQ(customization->forgewrightIndex, 1) << "the hidden team deck no longer hears clicks";
    EXPECT_THAT(SoundsOn(Hub::StarholdSectorTeam::kSelectionSound), ElementsAre("SectorTeam"));

    Frames(2);
    ASSERT_TRUE(Model(1)->Animator()->IsInState("Hub"));
    ASSERT_THAT(Effects(), IsEmpty());
    stand->StartRoutine(stand->LevelUp());
    Frames(1);
    EXPECT_TRUE(Model(1)->Animator()->IsInState("Praying"));
    EXPECT_THAT(SoundsOn(Hub::StarholdSectorCustomization::kLevelUpSound), ElementsAre(Model(1)->GetGameObject()->Name()));
    TickSeconds(*app, 0.8f);
    EXPECT_THAT(Effects(), IsEmpty()) << "the effect waits 1 s";
    TickSeconds(*app, 0.3f);
    const auto effects = Effects();
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_TRUE(effects[0]->IsPlaying());
    EXPECT_NEAR(glm::distance(effects[0]->GetTransform()->Position(), transform->Position()), 0.0f, 1e-4f);
}

// What is tested: the stand's level-up without a commander on it.
// Actions: level up before any commander was shown.
// Expected end state: a warning, no effect.
TEST_F(SectorTest, ALevelUpWithNobodyOnTheStandWarnsAndShowsNothing)
{
    auto* stand = Sector<Hub::StarholdSectorCustomization>();
    stand->GetGameObject()->SetActive(true);
    stand->StartRoutine(stand->LevelUp());
    TickSeconds(*app, 1.2f);
    EXPECT_THAT(Effects(), IsEmpty());
    EXPECT_EQ(log.Count(LogType::Warning, {"no commander on the stand"}), 1);
}

// What is tested: the team deck's click listener over its object's life.
// Actions: count the listeners while the deck shows, hides, shows again and is destroyed.
// Expected end state: one listener while shown, none while hidden or once destroyed.
TEST_F(SectorTest, TheTeamDeckListensToClicksOnlyWhileShown)
{
    auto& clicks = Hub::HUDStarholdTeamSlotButton::OnBtnSlotClick;
    auto* team = Sector<Hub::StarholdSectorTeam>();
    const std::size_t before = clicks.Count();
    EXPECT_FALSE(team->IsEnable());
    team->GetGameObject()->SetActive(true);
    EXPECT_EQ(clicks.Count(), before + 1);
    team->GetGameObject()->SetActive(false);
    EXPECT_EQ(clicks.Count(), before);
    team->GetGameObject()->SetActive(true);
    Engine::GameObject::Destroy(team->GetGameObject());
    Frames(1);
    EXPECT_EQ(clicks.Count(), before);
}

} // namespace
} // namespace HubRootTests
