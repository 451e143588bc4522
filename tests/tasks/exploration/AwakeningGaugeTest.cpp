#include "tasks/RestoreFixture.h"

#include "support/FixedRandom.h"
#include "support/OneActionTask.h"
#include "support/TimelineRecorder.h"

#include "blackbox/BlackboxText.h"
#include "blackbox/Action.h"
#include "blackbox/StandInCalls.h"
#include "blackbox/StepFmodEventInstanceSetParameterValue.h"
#include "blackbox/StepFmodEventPlayOneShot.h"
#include "data/BuffContainer.h"
#include "data/BuffPlayer.h"
#include "entities/INodeAwakable.h"
#include "entities/Node.h"
#include "entities/NodeAttachment.h"
#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"
#include "entities/Player.h"
#include "framework/input/InputManager.h"
#include "helpers/Search.h"
#include "hub/Deployment.h"
#include "hub/Mission.h"
#include "hub/MissionLibrary.h"
#include "platform/core/Random.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/scene/FieldReader.h"
#include "platform/ui/Label.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"
#include "tasks/battle/ActionDungeonAwakeAddModifier.h"
#include "tasks/battle/ActionDungeonAwakeDecrease.h"
#include "tasks/battle/ActionDungeonAwakeIncrease.h"
#include "tasks/events/DungeonEvent.h"
#include "tasks/events/DungeonEventDialogActionRewardIncreaseAwakening.h"
#include "tasks/events/ITaskDialogActionTrigger.h"
#include "tasks/exploration/DungeonAwakeGauge.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/DungeonModifier.h"
#include "tasks/exploration/DungeonModifierConfig.h"
#include "tasks/exploration/NodeDungeonEventDefault.h"
#include "tasks/exploration/DungeonTemplate.h"
#include "tasks/exploration/DungeonTest.h"
#include "tasks/exploration/TaskDungeonAwakeDecrease.h"
#include "tasks/exploration/TaskDungeonAwakeIncrease.h"
#include "tasks/exploration/TaskDungeonAwakeInitialize.h"
#include "tasks/exploration/TaskDungeonModifierRefresh.h"
#include "tasks/exploration/TaskDungeonObjectivesRefresh.h"
#include "tasks/mission/SoundLibrary.h"
#include "timelines/StepUIDungeonAwakePopupShow.h"
#include "timelines/StepUIDungeonEventShow.h"
#include "timelines/StepUIObjectivesRefreshMission.h"
#include "ui/input/InputConfigCindral.h"
#include "ui/input/InputContextUIVexilAwakening.h"
#include "ui/input/InputInterpreterUIVexilAwakening.h"
#include "ui/input/InputProviderComputer.h"
#include "ui/battle/UIAwakeLevel.h"
#include "ui/mission/UIContainerCommon.h"
#include "ui/mission/UIManager.h"
#include "ui/mission/UIVexilAwakening.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace RestoreTests {
namespace {

namespace Actions = Cindral::Dungeon::Battle::Actions;
using Cindral::Dungeon::Blackbox::StandInCalls;
using Cindral::Dungeon::Exploration::AWAKE_LEVEL;
using Cindral::Dungeon::Exploration::DungeonAwakeGauge;
using Cindral::Dungeon::Exploration::DungeonManager;
using Cindral::Dungeon::Exploration::DungeonModifier;
using Cindral::Dungeon::Exploration::DungeonModifierConfig;
using Cindral::Dungeon::Exploration::Tasks::TaskDungeonAwakeDecrease;
using Cindral::Dungeon::Exploration::Tasks::TaskDungeonAwakeIncrease;
using Cindral::Dungeon::Exploration::Tasks::TaskDungeonAwakeInitialize;
using Cindral::Dungeon::Exploration::Tasks::TaskDungeonModifierRefresh;
using Cindral::Dungeon::Exploration::Tasks::TaskDungeonObjectivesRefresh;
using Names = std::vector<std::string>;
using D = ScriptedRandom;

// A map object that only wakes: it notes "Wake <name>" each time it is activated.
class LevelledAwakable : public Cindral::Dungeon::Entities::NodeAttachment,
                         public virtual Cindral::Dungeon::Entities::INodeAwakable {
public:
    AWAKE_LEVEL level = AWAKE_LEVEL::LEVEL_0;
    bool awake = false;

    bool IsAwake() const override { return awake; }
    void SetAwake(bool value) override
    {
        awake = value;
        if (value) StandInCalls::Note("Wake " + GetGameObject()->Name());
    }
    AWAKE_LEVEL GetAwakeLevel() const override { return level; }
    std::shared_ptr<Cindral::Dungeon::Blackbox::Tasks::ITaskINodeAwakable> GetTaskActivate() override { return nullptr; }
    std::shared_ptr<Cindral::Dungeon::Blackbox::Tasks::ITaskINodeAwakable> GetTaskDeactivate() override { return nullptr; }
    std::shared_ptr<Cindral::Saves::ISavedInjectable> Data() const override { return nullptr; }
    void Data(std::shared_ptr<Cindral::Saves::ISavedInjectable>) override {}
};

// The mission registry with the shipped modifier configuration, the sound registry, the enemy
// side, the awakening panel under the mission interface's root with its input, a scripted
// generator and the timeline recorded by step class.
class AwakeningGaugeTest : public RestoreFixture {
protected:
    AwakeningGaugeTest()
    {
        config = gameContent.Named<DungeonModifierConfig>("DungeonModifierConfig_Default");
        library = scene->CreateGameObject("MissionLibrary")->AddComponent<Cindral::Hub::MissionLibrary>();
        library->modifiers = config;
        scene->CreateGameObject("SoundLibrary")->AddComponent<Brasswick::Sound::SoundLibrary>();
        auto* side = scene->CreateGameObject("Vexil side")->AddComponent<Cindral::Dungeon::Entities::NodePlayer>();
        side->GetNodePlayerData()->player = gameContent.Named<Cindral::Dungeon::Entities::Player>("Player_Vexil");
        DungeonManager::players.push_back(side);
        Brasswick::Input::InputManager::Initialize(nullptr, std::make_shared<Cindral::Dungeon::UI::InputConfigCindral>(),
                                                   std::make_shared<Cindral::Dungeon::UI::InputProviderComputer>());
        TaskDungeonAwakeIncrease::OnAwakeIncrease.Add(raised);

        Brasswick::Engine::GameObject* root = scene->CreateGameObject("DungeonUITablet");
        Brasswick::Engine::GameObject* panelObject = root->CreateChild("Awakening");
        panelObject->CreateChild("Description")->AddComponent<Brasswick::Engine::Label>();
        panel = panelObject->AddComponent<Cindral::Dungeon::UI::UIVexilAwakening>();
        const nlohmann::json sceneFields = {{"txtBuffDescription", "Description"}};
        Brasswick::Engine::FieldReader fields(sceneFields, "Awakening");
        panel->LoadFields(fields);
        // The common container with its awakening gauge, which the slot refresh redraws.
        Brasswick::Engine::GameObject* commonObject = root->CreateChild("ContainerCommon");
        hudGauge = commonObject->CreateChild("AwakeLevel")->AddComponent<Cindral::Dungeon::UI::UIAwakeLevel>();
        const nlohmann::json commonFields = {{"awakeLevel", "AwakeLevel"}};
        commonObject->AddComponent<Cindral::Dungeon::UI::UIContainerCommon>()->LoadFields(
            Brasswick::Engine::FieldReader(commonFields, "ContainerCommon"));
        root->AddComponent<Cindral::Dungeon::UI::UIManager>();
    }
    ~AwakeningGaugeTest() override
    {
        TaskDungeonAwakeIncrease::OnAwakeIncrease.Remove(raised);
        Brasswick::Input::InputManager::Destroy();
        Brasswick::Engine::Random::ResetSource();
        Cindral::Saves::SaveManager::Unload();
    }

    void Script(std::vector<D::Draw> draws) { Brasswick::Engine::Random::SetSource(std::make_shared<ScriptedRandom>(std::move(draws))); }

    static Cindral::Dungeon::UI::InputInterpreterUIVexilAwakening* Interpreter()
    {
        return Brasswick::Input::InputManager::Get<Cindral::Dungeon::UI::InputContextUIVexilAwakening,
                                                   Cindral::Dungeon::UI::InputInterpreterUIVexilAwakening>();
    }

    LevelledAwakable* Awakable(const char* name, AWAKE_LEVEL level)
    {
        auto* object = scene->CreateGameObject(name)->AddComponent<LevelledAwakable>();
        object->level = level;
        Cindral::Config::Search::INodeAwakables.Add(object);
        return object;
    }

    // Runs the task, clicking the awakening panel once it has opened; records every step's
    // class, the panels' modifiers and texts and the level music's parameter values.
    bool Run(std::shared_ptr<Cindral::Dungeon::Blackbox::Tasks::ITask> task, int frames = 60)
    {
        steps.clear();
        popups.clear();
        levelMusic.clear();
        shownTexts.clear();
        events.clear();
        StandInCalls::Clear();
        TimelineRecorder recorder([this](const TimelineRecorder::Step& step, TimelineRecorder::LAYER) {
            steps.push_back(Cindral::Dungeon::Blackbox::BlackboxText::TypeName(typeid(*step)));
            if (auto* popup = dynamic_cast<Cindral::Dungeon::Timelines::StepUIDungeonAwakePopupShow*>(step.get())) {
                popups.push_back(popup->GetModifier());
            }
            if (auto* screen = dynamic_cast<Cindral::Dungeon::Timelines::StepUIDungeonEventShow*>(step.get())) {
                const auto* owner = dynamic_cast<const Brasswick::Engine::Component*>(screen->GetNode());
                shownAgain.push_back((owner ? owner->GetGameObject()->Name() : std::string("none")) +
                                     (screen->GetIsFirstTime() ? " first" : " again"));
            }
            if (auto* music = dynamic_cast<Cindral::Dungeon::Blackbox::Steps::StepFmodEventInstanceSetParameterValue*>(step.get())) {
                levelMusic.push_back(music->GetParameterName() + " " + std::to_string(static_cast<int>(music->GetValue())));
            }
        });
        auto done = std::make_shared<bool>(false);
        BlackboxManager::StartBlackboxRoutine(StandInNotes::RunToEnd(std::move(task), done));
        for (int frame = 0; frame < frames && !*done; ++frame) {
            recorder.Tick(*app);
            if (!continued && panel->IsShown()) {
                continued = true;
                shownTexts.push_back(panel->GetShownText());
                panel->Continue();
            }
        }
        for (int frame = 0; frame < 5; ++frame) recorder.Tick(*app);
        continued = false;
        return *done;
    }

    int Count(const std::string& kind) const { return static_cast<int>(std::count(steps.begin(), steps.end(), kind)); }

    static Names ModifiersInForce()
    {
        Names names;
        for (const auto& modifier : DungeonManager::GetModifiers()) names.push_back(modifier ? modifier->name : "(none)");
        return names;
    }

    // The names of the modifiers' enemy buffs, in order.
    static Names BuffNames(const std::vector<std::shared_ptr<DungeonModifier>>& modifiers)
    {
        Names names;
        for (const auto& modifier : modifiers) {
            for (const auto& buff : modifier->vexilsBuffs) names.push_back(buff->name);
        }
        return names;
    }
    // The buffs the enemy side holds, oldest first.
    static Names EnemySideBuffs()
    {
        Names names;
        Cindral::Dungeon::Entities::NodePlayer* side = DungeonManager::GetVexil();
        const Cindral::Dungeon::Data::BuffContainer* held = side ? side->FindBuffs() : nullptr;
        if (!held) return names;
        for (const auto& buff : held->GetList()) names.push_back(buff ? buff->name : "(none)");
        return names;
    }

    void SetGauge(int value) { DungeonManager::dungeonAwakeGauge->SetAwakeValue(value); }
    int Gauge() const { return DungeonManager::dungeonAwakeGauge->GetAwakeValue(); }

    std::shared_ptr<DungeonModifierConfig> config;
    Cindral::Hub::MissionLibrary* library = nullptr;
    Names steps;
    std::vector<std::shared_ptr<DungeonModifier>> popups;
    Names levelMusic;
    Names shownTexts;
    // The event screens shown: the event's object name, "first" or "again".
    Names shownAgain;
    Cindral::Dungeon::UI::UIVexilAwakening* panel = nullptr;
    Cindral::Dungeon::UI::UIAwakeLevel* hudGauge = nullptr;
    std::vector<std::pair<int, int>> events;
    bool continued = false;
    Brasswick::Delegates::Delegate<int, int> raised{[this](int value, int max) { events.emplace_back(value, max); }};
};

// What is tested: a raise across several alarm levels.
// Actions: the gauge at 4 with an object of each of the levels 0, 3 and 4; raise by 12.
// Expected: 16; the modifiers of levels 1, 2 and 3 drawn in that order and their buffs given to
// the enemy side one by one; the level music once, at level 3 + 1; one panel, on the level-3
// modifier, continued; the objects of levels 0 and 3 woken, the level-4 one not; the event
// raised once with (16, 35).
TEST_F(AwakeningGaugeTest, ARaiseAcrossLevelsDrawsEachLevelsModifierAndShowsOnePanel)
{
    ASSERT_NE(config, nullptr);
    ASSERT_NE(Interpreter(), nullptr);
    panel->Continue();
    EXPECT_EQ(Interpreter()->OnContinueTriggered.Count(), 0u) << "nothing listens before the panel opens";
    Awakable("Sarcophagus", AWAKE_LEVEL::LEVEL_0);
    Awakable("Turret", AWAKE_LEVEL::LEVEL_3);
    Awakable("Throne", AWAKE_LEVEL::LEVEL_4);
    SetGauge(4);
    Script({D::Int(0, 2, 1), D::Int(0, 1, 0), D::Int(0, 1, 0)});

    ASSERT_TRUE(Run(std::make_shared<TaskDungeonAwakeIncrease>(12)));

    EXPECT_EQ(Gauge(), 16);
    const std::vector<std::shared_ptr<DungeonModifier>> drawn = {config->modifierLevel1[1], config->modifierLevel2[0],
                                                                 config->modifierLevel3[0]};
    EXPECT_EQ(ModifiersInForce(), (Names{drawn[0]->name, drawn[1]->name, drawn[2]->name}));
    // Each level's enemy buffs go to the enemy side in turn; the third level's cognition drain is
    // a singleton and takes off the side buffs of its ancestor kinds, the first two levels' watch
    // fire and rally, as it arrives.
    ASSERT_EQ(BuffNames({drawn[2]}), Names{"BuffPlayer_CognitionDrain"});
    EXPECT_EQ(EnemySideBuffs(), BuffNames({drawn[2]}));
    EXPECT_EQ(levelMusic, Names{"Awakening 4"});
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0], drawn[2]);
    EXPECT_EQ(shownTexts, Names{Brasswick::Engine::LocalizationManager::Translate(drawn[2]->description)});
    EXPECT_EQ(Count("StepUIDungeonAwakePopupHide"), 1) << "continued";
    EXPECT_FALSE(panel->IsShown());
    EXPECT_EQ(Interpreter()->OnContinueTriggered.Count(), 0u) << "the raise stops listening once continued";
    EXPECT_EQ(Notes({"Wake"}), (Names{"Wake Sarcophagus", "Wake Turret"}));
    EXPECT_EQ(events, (std::vector<std::pair<int, int>>{{16, 35}}));
}

// What is tested: an event's awakening rise, crossing an alarm level or not.
// Actions: with the niche's event open on its start page, give a rise of 3 from 4 (level 0 to 1),
// then from 0 (staying on level 0).
// Expected: its line first; across the level the popup, then the event screen shown again for
// the same event, not as a first showing and with neither the page nor a clean of its lines;
// within the level the screen is not shown again.
TEST_F(AwakeningGaugeTest, AnEventsRiseThatCrossesALevelBringsItsScreenBackAfterThePopup)
{
    auto* object = scene->CreateGameObject("Niche");
    object->AddComponent<Cindral::Dungeon::Entities::Node>();
    auto* node = object->AddComponent<Cindral::Dungeon::Exploration::NodeDungeonEventDefault>();
    node->Prepare();
    node->Setup(gameContent.Named<Cindral::Dungeon::Exploration::DungeonEvent>("DungeonEvent_NicheOffering"), {}, {0.0f, 0.0f}, nullptr);
    ASSERT_NE(node->GetEventDialog(), nullptr);
    Cindral::Dungeon::Exploration::DungeonEventDialogActionRewardIncreaseAwakening rise;
    rise.overrideAwakening = true;
    rise.overridedAwakening = 3;
    const struct {
        int from;
        bool crosses;
    } rows[] = {{4, true}, {0, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.from);
        DungeonManager::SetDungeonModifiers(DungeonManager::ModifierList{});
        SetGauge(row.from);
        Script({D::Int(0, 2, 0)});
        shownAgain.clear();
        auto task = rise.GetTaskTrigger();
        ASSERT_NE(task, nullptr);
        task->SetINodeDungeonEvent(node);
        ASSERT_TRUE(Run(std::shared_ptr<Cindral::Dungeon::Blackbox::Tasks::ITask>(std::move(task))));
        EXPECT_EQ(Gauge(), row.from + 3);
        ASSERT_FALSE(steps.empty());
        EXPECT_EQ(steps.front(), "StepUIDungeonEventDialogAddRewardAwakening");
        EXPECT_EQ(popups.size(), row.crosses ? 1u : 0u);
        EXPECT_EQ(Count("StepUIDungeonEventShow"), row.crosses ? 1 : 0);
        EXPECT_EQ(shownAgain, row.crosses ? Names{"Niche again"} : Names{});
        EXPECT_EQ(Count("StepUIDungeonEventDialogCleanReward"), 0);
        EXPECT_EQ(Count("StepUIDungeonEventDialogShow"), 0) << "the page is not shown again";
        if (row.crosses) {
            const auto popup = std::find(steps.begin(), steps.end(), "StepUIDungeonAwakePopupShow");
            const auto screen = std::find(steps.begin(), steps.end(), "StepUIDungeonEventShow");
            EXPECT_LT(popup, screen) << "the screen comes back after the popup";
        }
    }
}

// What is tested: raises that stay within a level.
// Actions: from 35 by 1, from 7 by 0, from 6 by 2, each with an object of level 0 awake already.
// Expected: the value bounded; no panel and no level music; the rising sound and the slot
// refresh; a modifier in force for each level reached; the level-0 object woken again each
// time; the event with the value and 35.
TEST_F(AwakeningGaugeTest, ARaiseWithinALevelWakesTheObjectsAndRaisesTheEventWithoutAPanel)
{
    Awakable("Sarcophagus", AWAKE_LEVEL::LEVEL_0)->awake = true;
    const struct {
        int from;
        int by;
        int after;
    } rows[] = {{35, 1, 35}, {7, 0, 7}, {6, 2, 8}};
    for (const auto& row : rows) {
        DungeonManager::SetDungeonModifiers(DungeonManager::ModifierList{});
        SetGauge(row.from);
        Script({D::Int(0, 2, 0), D::Int(0, 1, 0), D::Int(0, 1, 0), D::Int(0, 1, 0), D::Int(0, 1, 0), D::Int(0, 1, 0),
                D::Int(0, 1, 0)});
        ASSERT_TRUE(Run(std::make_shared<TaskDungeonAwakeIncrease>(row.by))) << row.from;
        EXPECT_EQ(Gauge(), row.after) << row.from;
        EXPECT_TRUE(popups.empty()) << row.from;
        EXPECT_TRUE(levelMusic.empty()) << row.from;
        EXPECT_EQ(Count("StepFmodEventPlayOneShot"), 1) << row.from;
        EXPECT_GE(Count("StepUIDungeonAwakeSlotsRefresh"), 1) << row.from;
        EXPECT_EQ(hudGauge->ValueBeforeChange(), row.after) << row.from << ": the gauge redrawn at the new value";
        EXPECT_EQ(Notes({"Wake"}), (Names{"Wake Sarcophagus"})) << row.from;
        // The modifiers brought into line: one drawn for each level the gauge has reached.
        std::size_t reached = 0;
        for (int level = 1; level <= 7; ++level) {
            reached += DungeonManager::dungeonAwakeGauge->HasReachedLevel(static_cast<AWAKE_LEVEL>(level)) ? 1 : 0;
        }
        EXPECT_EQ(ModifiersInForce().size(), reached) << row.from;
        EXPECT_EQ(events, (std::vector<std::pair<int, int>>{{row.after, 35}})) << row.from;
    }
}

// What is tested: falls of the gauge.
// Actions: raise from 0 to 12 (two modifiers), lower by 5, then reset by the whole value.
// Expected: at 7 the level-2 buffs are taken from the enemy side and its unit and its entry
// dropped, level 1 kept; after the reset 0 and no modifier, level-1 buffs taken; never a panel,
// an event or a level sound.
TEST_F(AwakeningGaugeTest, AFallTakesTheModifiersOfTheLevelsLeftAndNothingElse)
{
    Script({D::Int(0, 2, 0), D::Int(0, 1, 0)});
    ASSERT_TRUE(Run(std::make_shared<TaskDungeonAwakeIncrease>(12)));
    const auto first = DungeonManager::GetModifiers().at(0);
    const auto second = DungeonManager::GetModifiers().at(1);
    Awakable("Sarcophagus", AWAKE_LEVEL::LEVEL_0);

    const struct {
        int by;
        int after;
        std::shared_ptr<DungeonModifier> removed;
        Names inForce;
    } rows[] = {{5, 7, second, {first->name}}, {7, 0, first, {}}};
    for (const auto& row : rows) {
        events.clear();
        ASSERT_TRUE(Run(std::make_shared<TaskDungeonAwakeDecrease>(row.by))) << row.by;
        EXPECT_EQ(Gauge(), row.after);
        EXPECT_EQ(ModifiersInForce(), row.inForce);
        EXPECT_EQ(EnemySideBuffs(), BuffNames(DungeonManager::GetModifiers())) << "only the kept levels' buffs stay";
        const Names held = EnemySideBuffs();
        for (const std::string& gone : BuffNames({row.removed})) {
            EXPECT_EQ(std::count(held.begin(), held.end(), gone), 0) << gone;
        }
        EXPECT_TRUE(Notes({"Wake"}).empty());
        EXPECT_TRUE(popups.empty());
        EXPECT_TRUE(levelMusic.empty());
        EXPECT_TRUE(events.empty());
        // The enemy unit that held the level's buff shows it going.
        EXPECT_EQ(steps, (Names{"StepUIDungeonAwakeSlotsRefresh", "StepFmodEventPlayOneShot", "StepINodeBuffableRemove"}));
    }
}

// What is tested: a mission that switches the gauge off.
// Actions: such a mission, the gauge at 9; raise by 6, lower by 3, refresh, initialise.
// Expected: the value stays 9, no modifier, no step, no event, no object woken.
TEST_F(AwakeningGaugeTest, AGaugeSwitchedOffChangesNothing)
{
    auto mission = std::make_shared<Cindral::Hub::Mission>();
    mission->disableAwakeningGauge = true;
    DungeonManager::mission = mission;
    Awakable("Sarcophagus", AWAKE_LEVEL::LEVEL_0);
    SetGauge(9);
    const std::shared_ptr<Cindral::Dungeon::Blackbox::Tasks::ITask> tasks[] = {
        std::make_shared<TaskDungeonAwakeIncrease>(6), std::make_shared<TaskDungeonAwakeDecrease>(3),
        std::make_shared<TaskDungeonModifierRefresh>(), std::make_shared<TaskDungeonAwakeInitialize>()};
    for (const auto& task : tasks) {
        ASSERT_TRUE(Run(task));
        EXPECT_EQ(Gauge(), 9);
        EXPECT_TRUE(DungeonManager::GetModifiers().empty());
        EXPECT_TRUE(steps.empty()) << ::testing::PrintToString(steps);
        EXPECT_TRUE(events.empty());
        EXPECT_TRUE(Notes({"Wake"}).empty());
        EXPECT_TRUE(EnemySideBuffs().empty());
    }
}

// What is tested: configurations that cannot fill a level, and values beyond the gauge.
// Actions: a configuration whose level-2 list is empty, then no configuration at all, each
// refreshed at 12; then the shipped one with a saved value of 40.
// Expected: the walk stops at the level that cannot draw, with one error naming the asset and
// its list, so entry i stays level i + 1's; at 40 all seven levels are filled and the panel of a
// raise reads level 7.
TEST_F(AwakeningGaugeTest, ALevelThatCannotDrawStopsTheRefreshAndValuesAboveTheGaugeReadLevelSeven)
{
    auto gap = std::make_shared<DungeonModifierConfig>(*config);
    gap->name = "DungeonModifierConfig_Gap";
    gap->modifierLevel2.clear();
    const struct {
        std::shared_ptr<DungeonModifierConfig> configuration;
        Names inForce;
        Names errorNames;
    } rows[] = {
        {gap, {config->modifierLevel1[0]->name}, {"DungeonModifierConfig_Gap", "modifierLevel2"}},
        {nullptr, {}, {"modifierLevel1"}},
    };
    for (const auto& row : rows) {
        library->modifiers = row.configuration;
        DungeonManager::SetDungeonModifiers(DungeonManager::ModifierList{});
        SetGauge(12);
        Script({D::Int(0, 2, 0), D::Int(0, 1, 0)});
        log.entries.clear();
        ASSERT_TRUE(Run(std::make_shared<TaskDungeonModifierRefresh>()));
        EXPECT_EQ(ModifiersInForce(), row.inForce);
        EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error), 1);
        EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error, row.errorNames), 1);
    }

    library->modifiers = config;
    DungeonManager::SetDungeonModifiers(DungeonManager::ModifierList{});
    SetGauge(40);
    Script({D::Int(0, 2, 0), D::Int(0, 1, 0), D::Int(0, 1, 0), D::Int(0, 1, 0), D::Int(0, 1, 0), D::Int(0, 1, 0),
            D::Int(0, 1, 0)});
    ASSERT_TRUE(Run(std::make_shared<TaskDungeonModifierRefresh>()));
    EXPECT_EQ(DungeonManager::GetModifiers().size(), 7u);
    SetGauge(29);
    ASSERT_TRUE(Run(std::make_shared<TaskDungeonAwakeIncrease>(20)));
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0], DungeonManager::GetModifiers().at(6));
}

// What is tested: the gauge's start value.
// Actions: a normal run whose deployment holds a gauge at 11, then a dungeon test start whose
// template says 6.
// Expected: the normal run's gauge is the deployment's own object; each start value is set, the
// levels reached get their modifiers, and the slots refresh.
TEST_F(AwakeningGaugeTest, InitialisationTakesTheDeploymentsGaugeOrTheTestStartsValue)
{
    auto state = Cindral::Saves::SaveState::Create(0, Cindral::Saves::SaveState::Data::TYPE::NORMAL);
    state->dataStarhold->currentDeployment = std::make_shared<Cindral::Hub::Deployment>();
    auto deployed = std::make_shared<DungeonAwakeGauge>();
    deployed->SetAwakeValue(11);
    state->dataStarhold->currentDeployment->awakeGauge = deployed;
    Cindral::Saves::SaveManager::Set(state);
    Script({D::Int(0, 2, 0), D::Int(0, 1, 0)});
    ASSERT_TRUE(Run(std::make_shared<TaskDungeonAwakeInitialize>()));
    EXPECT_EQ(DungeonManager::dungeonAwakeGauge, deployed);
    EXPECT_EQ(Gauge(), 11);
    EXPECT_EQ(DungeonManager::GetModifiers().size(), 2u);
    EXPECT_EQ(Count("StepUIDungeonAwakeSlotsRefresh"), 3) << "two modifiers, then the initialisation's own";

    DungeonManager::dungeonAwakeGauge = std::make_shared<DungeonAwakeGauge>();
    DungeonManager::SetDungeonModifiers(DungeonManager::ModifierList{});
    auto* root = scene->CreateGameObject("Dungeon");
    auto* test = root->AddComponent<Cindral::Dungeon::Exploration::DungeonTest>();
    test->dungeonTemplate = std::make_shared<Cindral::Dungeon::Exploration::DungeonTemplate>();
    test->dungeonTemplate->awakeLevel = 6;
    DungeonManager::go = root;
    DungeonManager::testMod = DungeonManager::TEST_MOD::DUNGEON;
    Script({D::Int(0, 2, 0)});
    ASSERT_TRUE(Run(std::make_shared<TaskDungeonAwakeInitialize>()));
    EXPECT_NE(DungeonManager::dungeonAwakeGauge, deployed);
    EXPECT_EQ(Gauge(), 6);
    EXPECT_EQ(DungeonManager::GetModifiers().size(), 1u);
}

// What is tested: the objectives panel refresh.
// Actions: refresh with the running mission, then with none.
// Expected: one refresh step per objective of the mission, in order; nothing without a mission.
TEST_F(AwakeningGaugeTest, TheObjectivesRefreshQueuesOneStepPerObjective)
{
    auto mission = gameContent.Named<Cindral::Hub::Mission>("Mission_Sethnar_01");
    ASSERT_NE(mission, nullptr);
    DungeonManager::mission = mission;
    const auto objectives = mission->GetObjectives();
    ASSERT_FALSE(objectives.empty());
    ASSERT_TRUE(Run(std::make_shared<TaskDungeonObjectivesRefresh>(mission)));
    EXPECT_EQ(steps, Names(objectives.size(), "StepUIObjectivesRefreshMission"));
    ASSERT_TRUE(Run(std::make_shared<TaskDungeonObjectivesRefresh>(nullptr)));
    EXPECT_TRUE(steps.empty());
}

// What is tested: the three gauge actions on their own.
// Actions: raise from 4 by 8 (two levels), by 0, within a level; lower 3 by 5; add a modifier at
// levels 2 and 3 with two in force.
// Expected: the value, the level music only when the level changed (at the final level + 1), the
// sounds and refreshes in order; the fall leaves 0 with the falling sound; the level-2 add
// changes nothing, the level-3 add appends.
TEST_F(AwakeningGaugeTest, TheGaugeActionsChangeTheValueAndQueueTheirSounds)
{
    const Names rising = {"StepFmodEventPlayOneShot", "StepUIDungeonAwakeSlotsRefresh"};
    Names crossing = {"StepFmodEventInstanceSetParameterValue", "StepFmodEventInstanceStart"};
    crossing.insert(crossing.end(), rising.begin(), rising.end());
    const struct {
        int from;
        int by;
        int after;
        Names steps;
        Names music;
    } rows[] = {{4, 8, 12, crossing, {"Awakening 3"}}, {4, 0, 4, rising, {}}, {5, 4, 9, rising, {}}};
    for (const auto& row : rows) {
        SetGauge(row.from);
        ASSERT_TRUE(Run(std::make_shared<OneActionTask>(std::make_shared<Actions::ActionDungeonAwakeIncrease>(row.by))));
        EXPECT_EQ(Gauge(), row.after) << row.from << " by " << row.by;
        EXPECT_EQ(steps, row.steps) << row.from << " by " << row.by;
        EXPECT_EQ(levelMusic, row.music) << row.from << " by " << row.by;
    }

    auto adding = [this](std::shared_ptr<Cindral::Dungeon::Blackbox::Actions::Action> action) {
        EXPECT_TRUE(Run(std::make_shared<OneActionTask>(std::move(action))));
    };
    SetGauge(3);
    adding(std::make_shared<Actions::ActionDungeonAwakeDecrease>(5));
    EXPECT_EQ(Gauge(), 0);
    EXPECT_EQ(steps, (Names{"StepUIDungeonAwakeSlotsRefresh", "StepFmodEventPlayOneShot"}));
    EXPECT_TRUE(levelMusic.empty());

    const auto a = config->modifierLevel1[0];
    const auto b = config->modifierLevel2[0];
    const auto c = config->modifierLevel3[0];
    DungeonManager::SetDungeonModifiers(DungeonManager::ModifierList{a, b});
    adding(std::make_shared<Actions::ActionDungeonAwakeAddModifier>(c, 2));
    EXPECT_EQ(ModifiersInForce(), (Names{a->name, b->name}));
    EXPECT_EQ(steps, Names{"StepUIDungeonAwakeSlotsRefresh"});
    adding(std::make_shared<Actions::ActionDungeonAwakeAddModifier>(c, 3));
    EXPECT_EQ(ModifiersInForce(), (Names{a->name, b->name, c->name}));
}

} // namespace
} // namespace RestoreTests
