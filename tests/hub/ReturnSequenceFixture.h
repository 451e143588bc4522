#pragma once

// The hub entered after a mission, the way the hub state enters it: behind the loading screen,
// both hub scenes, the context system, the time manager, the story and unit registries holding
// the hub's dialogues, sectors and canticles. A platform spy notes analytics, achievements and
// game overs; Drive() plays the player, closing every window and ending every dialogue and popup
// as it appears, and notes each step in the order seen.

#include "HubRootFixture.h"

#include "data/Equipment.h"
#include "entities/DrudgeDataBase.h"
#include "entities/ForgewrightDataBase.h"
#include "entities/SectorConfig.h"
#include "framework/GameSystems/Contexts/GameContextSystem.h"
#include "framework/Utils/TimeManager.h"
#include "entities/ForgewrightDataBase.h"
#include "framework/Platform/AchievementConfig.h"
#include "hub/Canticle.h"
#include "hub/CanticleConfig.h"
#include "hub/Deployment.h"
#include "hub/EntityData.h"
#include "hub/ForgewrightData.h"
#include "hub/StatsContainer.h"
#include "hub/TutoLauncher.h"
#include "hub/UIStarholdPermadeathEndWindow.h"
#include "hub/UIStarholdRewardWindow.h"
#include "hub/UIStarholdStoryManager.h"
#include "ui/StoryManager.h"
#include "hub/UIStarholdWindow.h"
#include "hub/UIWindowCanticleUnlock.h"
#include "hub/UIWindowSector.h"
#include "saves/ConfigLibrary.h"
#include "saves/GameStateConfig.h"
#include "saves/SaveDataStarholdCanticles.h"
#include "saves/SaveDataStarholdStory.h"
#include "saves/SaveDataStarholdTeam.h"
#include "tasks/exploration/DungeonAwakeGauge.h"
#include "tasks/exploration/DungeonTemplate.h"
#include "ui/StoryDialog.h"
#include "ui/UITutoStoryManager.h"
#include "ui/UIWindowManager.h"
#include "ui/mission/UILoading.h"

#include <memory>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

namespace ReturnSequenceTests {

namespace Engine = Brasswick::Engine;
namespace Hub = Cindral::Hub;
using Brasswick::GameSystems::Contexts::GameContextSystem;
using Cindral::Dungeon::Entities::SectorConfig;
using Cindral::Dungeon::UI::UILoading;
using Cindral::Dungeon::UI::UIWindowManager;
using StoryDialog = Cindral::UI::StoryDialog;
using Tuto = Cindral::UI::UITutoStoryManager;
using MISSION_STATE = Hub::Deployment::MISSION_STATE;

// The steps seen, in order.
inline std::vector<std::string>& Steps()
{
    static std::vector<std::string> steps;
    return steps;
}

// The platform, noting what the return sequence sends it.
class AnalyticsSpy : public SaveTests::AchievementSpy {
public:
    void UnlockAchievement(const Brasswick::Platform::PlatformAchievement& achievement) override
    {
        AchievementSpy::UnlockAchievement(achievement);
        Steps().push_back("achievement " + achievement.steamId);
    }
    void AnalyticsLevelComplete(const std::string& name, const Engine::AnalyticsEventData& data) override
    {
        Steps().push_back("level complete " + name + " " + Text(data));
    }
    void AnalyticsLevelFail(const std::string& name, const Engine::AnalyticsEventData& data) override
    {
        Steps().push_back("level fail " + name + " " + Text(data));
    }
    void AnalyticsGameOver(const std::string& reason) override { Steps().push_back("game over " + reason); }

    static std::string Text(const Engine::AnalyticsEventData& data)
    {
        std::ostringstream out;
        for (const auto& [key, value] : data) {
            out << key << "=";
            if (const auto* number = std::get_if<std::int64_t>(&value)) {
                out << *number;
            } else {
                out << "?";
            }
            out << ";";
        }
        return out.str();
    }
};

class ReturnSequenceTest : public HubRootTests::HubRootTest {
protected:
    ReturnSequenceTest()
    {
        Steps().clear();
        Brasswick::Platform::Platform::ResetForTests();
        Brasswick::Platform::Platform::Initialize(spy, nullptr);
        Hub::TutoLauncher::launchCount = 0;
        Cindral::Boot::GameStateConfig::Current(Cindral::Boot::GameStateConfig::meta);
        // The switch to another state is only noted.
        UILoading::SetStateSwitch([](const Cindral::Boot::GameStateConfig::State& target, std::function<void()>,
                                     bool show) -> Engine::Routine {
            Steps().push_back(std::string("go to ") + (&target == &Cindral::Boot::GameStateConfig::endingDefeat ? "defeat"
                                                       : &target == &Cindral::Boot::GameStateConfig::dungeon ? "mission"
                                                                                                            : "other")
                              + (show ? " shown" : ""));
            co_return;
        });
        Load("TestLoadingScreen");
        Engine::Scene* config = app->Scenes().GetSceneByName("Config");
        config->CreateGameObject("Time")->AddComponent<Brasswick::Utils::TimeManager>();
        // With the configuration registry the hub runs as the game runs it, not the development start.
        config->CreateGameObject("ConfigLibrary")->AddComponent<Brasswick::Libraries::ConfigLibrary>();
        // The registry switches the log off as the shipped game has it; the tests read it.
        Engine::Log::SetEnabled(true);
        contexts = content.Named<GameContextSystem>("GameContextSystem");
        if (contexts) {
            contexts->SetupInstance();
            contexts->Initialize();
            GameContextSystem::ResetContexts(false);
        }
        UILoading::Show(0.0f);
        lastLayer = Layer();
        GameContextSystem::OnUpdateContext.Add([this] { NoteProgress(); });

        story->starhold01Intro = Dialogue("StoryDialog_Starhold01Intro");
        story->starhold02Intro = Dialogue("StoryDialog_Starhold02Intro");
        story->starholdMainGoalDialog1 = Dialogue("StoryDialog_StarholdMainGoalDialog1");
        story->starholdMainGoalDialog2 = Dialogue("StoryDialog_StarholdMainGoalDialog2");
        story->tutoHubActionsAwakening = Dialogue("StoryDialog_TutoHubActionsAwakening");
        story->tutoHubMissions = Dialogue("StoryDialog_TutoHubMissions");
        // The tutorial's map, on a mission of its own (the shipped map is left as it is).
        story->tutorialDungeon = std::make_shared<Cindral::Dungeon::Exploration::DungeonTemplate>();
        tutorialMission = content.Named<Hub::Mission>("Mission_TestMission");
        story->tutorialDungeon->mission = tutorialMission;
        // The tutorial's fixed squad, as the shipped story library lists it.
        story->tutorialEntities = {content.Named<Cindral::Dungeon::Entities::ForgewrightDataBase>("Forgewright_Aldren"),
                                   content.Named<Cindral::Dungeon::Entities::DrudgeDataBase>("Troop_Drudge")};
        cindral->sectorConfigs.clear();
        for (const char* name : {"Sector_Sethnar", "Sector_Morkhal", "Sector_Tirzhel", "Sector_Quthran",
                                 "Sector_Ashbarad", "Sector_Velkhor"}) {
            cindral->sectorConfigs.push_back(content.Named<SectorConfig>(name));
        }
        cindral->morkhalSector = content.Named<SectorConfig>("Sector_Morkhal");
        cindral->sethnarSector = content.Named<SectorConfig>("Sector_Sethnar");
        cindral->canticleConfig = content.Named<Hub::CanticleConfig>("CanticleConfig_Default");
        for (const auto& sector : cindral->sectorConfigs) EXPECT_NE(sector, nullptr);
        EXPECT_TRUE(cindral->canticleConfig && tutorialMission);

        // The autosave writes what the run brought back.
        RegisterAllOf<Hub::Canticle>();
        RegisterAllOf<Hub::Mission>();
        RegisterAllOf<SectorConfig>();
        RegisterAllOf<Cindral::Dungeon::Entities::ForgewrightDataBase>();
        RegisterAllOf<Cindral::Dungeon::Data::Equipment>();  // the commanders' slot parts

        // A campaign past its introduction, with one commander in its squad.
        Hub().story->tutorialIntroEnded = true;
        Hub().story->tutorialBackEnded = true;
        Hub().team->forgewrightsData = {Commander()};
    }
    ~ReturnSequenceTest() override
    {
        Cindral::Dungeon::UI::StoryManager::isDisplayed = false;
        UILoading::SetStateSwitch({});
        if (contexts) {
            for (const auto& asset : contexts->availableContexts) {
                if (auto* context = dynamic_cast<Brasswick::GameSystems::Contexts::IGameContext*>(asset.get())) {
                    context->SetInstance(nullptr);
                }
            }
        }
        GameContextSystem::OnUpdateContext.Clear();
        GameContextSystem::SetInstance(nullptr);
        Cindral::Boot::GameStateConfig::ResetForTests();
        Steps().clear();
    }

    std::shared_ptr<StoryDialog> Dialogue(const char* name)
    {
        auto dialogue = content.Named<StoryDialog>(name);
        EXPECT_NE(dialogue, nullptr) << name;
        return dialogue;
    }
    std::shared_ptr<Hub::ForgewrightData> Commander()
    {
        auto commander = std::dynamic_pointer_cast<Hub::ForgewrightData>(Hub::EntityData::Create(
            content.Named<Cindral::Dungeon::Entities::ForgewrightDataBase>("Forgewright_Aldren")));
        EXPECT_NE(commander, nullptr);
        return commander;
    }

    // A run of that mission that ended so, with statistics when `kills` is set.
    std::shared_ptr<Hub::Deployment> Run(const char* mission, MISSION_STATE state, int missionsInStats = 1)
    {
        auto run = std::make_shared<Hub::Deployment>();
        run->mission = content.Named<Hub::Mission>(mission);
        EXPECT_NE(run->mission, nullptr) << mission;
        run->missionState = state;
        run->stats = std::make_shared<Hub::StatsContainer>();
        run->stats->missionDone = missionsInStats;
        run->stats->kills = 7;
        run->awakeGauge = std::make_shared<Cindral::Dungeon::Exploration::DungeonAwakeGauge>();
        run->awakeGauge->SetAwakeValue(3 * Cindral::Dungeon::Exploration::DungeonAwakeGauge::LEVEL_1);
        run->dataEarned = 120;
        run->forgewrightResult = {{Commander(), {12, false}}, {Commander(), {0, true}}};
        run->troopResult = {{Commander(), {{0, 3, 0}}}, {Commander(), {}}};
        return run;
    }

    // The hub scenes loaded: the manager's start runs the root's Init, which starts the sequence.
    void EnterHub()
    {
        Load("StarholdUITablet");
        Load("StarholdGlobal");
        ASSERT_NE(Hub::StarholdManager::instance.Get(), nullptr);
        // The window host's first frame (the hub start takes several more).
        app->Tick();
        // The hub start sets up the game's log facade, which switches the log off as the shipped
        // game has it; the tests read it.
        Engine::Log::SetEnabled(true);
    }

    // Frames until a dialogue shows (at most a second).
    void UntilDialogue()
    {
        for (int i = 0; i < 60 && !DialogueShown(); ++i) app->Tick();
    }

    static Hub::UIStarholdStoryManager* Story() { return Hub::UIStarhold::storyManager.Get(); }
    static bool DialogueShown() { return Story() && Story()->InProgress(); }

    int Layer() const { return contexts ? contexts->layer : -1; }
    static std::string Word(bool value) { return value ? "on" : "off"; }

    // Notes the autosave once written, then a change of the context layer. Called as the
    // context system reports each change (so the layer's pushes and pops are noted when they
    // happen) and at each round of Drive.
    void NoteProgress()
    {
        if (!saved && !Cindral::Saves::SaveManager::GetAutoSaveStates().empty()) {
            saved = true;
            Steps().push_back("autosave");
        }
        if (Layer() != lastLayer) {
            lastLayer = Layer();
            Steps().push_back("layer " + std::to_string(lastLayer));
        }
    }

    // Plays the player until nothing is left to answer: each window closed, each dialogue and
    // popup ended, noting each as seen with the context layer (and the hub lock for windows).
    std::vector<std::string> Drive(int rounds = 80)
    {
        for (int round = 0; round < rounds; ++round) {
            TickSeconds(*app, 0.12f);
            NoteProgress();
            UIWindowManager* manager = Hub::UIStarholdWindow::Manager();
            Cindral::Dungeon::UI::UIWindow* current = manager ? manager->Current() : nullptr;
            if (current && current->IsOpen()) {
                const std::string at = " layer " + std::to_string(Layer()) + " lock " + Word(Hub::UIStarhold::IsLocked());
                if (dynamic_cast<Hub::UIStarholdRewardWindow*>(current)) {
                    Steps().push_back("reward" + at);
                    manager->Close();
                } else if (dynamic_cast<Hub::UIStarholdPermadeathEndWindow*>(current)) {
                    Steps().push_back("permadeath" + at);
                    manager->Close();
                } else if (auto* canticle = dynamic_cast<Hub::UIWindowCanticleUnlock*>(current)) {
                    Steps().push_back("canticle " + (canticle->GetCanticle() ? canticle->GetCanticle()->name : "none")
                                      + (canticle->isLast ? " last" : ""));
                    canticle->BtnValidate();
                } else if (auto* sector = dynamic_cast<Hub::UIWindowSector*>(current)) {
                    Steps().push_back("sector " + (sector->GetSector() ? sector->GetSector()->name : "none"));
                    sector->BtnValidate();
                }
                continue;
            }
            if (DialogueShown()) {
                const auto& shown = Story()->storyManager->messages;
                Steps().push_back("dialogue " + (shown.empty() ? "" : shown.front().text) + " ui "
                                  + Word(RootObject() && RootObject()->ActiveSelf()));
                // Skipped as Escape would; the dialogue calls back a frame later.
                Story()->storyManager->Skip();
                app->Tick();
                continue;
            }
            if (Tuto* popup = Tuto::Instance.Get(); popup && popup->InProgress()) {
                Steps().push_back("popup " + (popup->messages.empty() ? std::string() : popup->messages.front().text));
                // Skipped as Escape would; its layer goes a frame later.
                popup->Skip();
                app->Tick();
            }
        }
        return Steps();
    }

    int lastLayer = 0;
    bool saved = false;
    std::shared_ptr<AnalyticsSpy> spy = std::make_shared<AnalyticsSpy>();
    std::shared_ptr<GameContextSystem> contexts;
    std::shared_ptr<Hub::Mission> tutorialMission;
};

} // namespace ReturnSequenceTests
