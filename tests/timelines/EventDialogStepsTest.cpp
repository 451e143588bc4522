// The exploration event dialog's steps on a real timeline over the shipped mission interface
// ("DungeonUITablet": the event dialog, the mission end dialog and the event previews): what
// each step calls, the reward lines the reward steps make, the previews of the map's events, and
// the steps whose screen is missing.

#include "ui/mission/MissionUIFixture.h"

#include "blackbox/Step.h"
#include "blackbox/Timeline.h"
#include "blackbox/TimelineConfig.h"
#include "entities/EntityDataBase.h"
#include "framework/UI/Buttons/Constraints/UiButtonConstraintContext.h"
#include "hub/Blueprint.h"
#include "hub/Canticle.h"
#include "hub/Mission.h"
#include "platform/render/RenderContent.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Texture.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "support/LogCapture.h"
#include "tasks/events/DungeonEvent.h"
#include "tasks/events/DungeonEventDialog.h"
#include "tasks/events/DungeonEventDialogAction.h"
#include "tasks/events/DungeonEventDialogInfo.h"
#include "tasks/exploration/NodeDungeonEventDefault.h"
#include "timelines/StepUIDungeonEventDialogActionsShow.h"
#include "timelines/StepUIDungeonEventDialogAddRewardAwakening.h"
#include "timelines/StepUIDungeonEventDialogAddRewardAwakeningReset.h"
#include "timelines/StepUIDungeonEventDialogAddRewardBlueprint.h"
#include "timelines/StepUIDungeonEventDialogAddRewardCanticle.h"
#include "timelines/StepUIDungeonEventDialogAddRewardCartography.h"
#include "timelines/StepUIDungeonEventDialogAddRewardCognition.h"
#include "timelines/StepUIDungeonEventDialogAddRewardDamage.h"
#include "timelines/StepUIDungeonEventDialogAddRewardDamageAll.h"
#include "timelines/StepUIDungeonEventDialogAddRewardHeal.h"
#include "timelines/StepUIDungeonEventDialogAddRewardHealAll.h"
#include "timelines/StepUIDungeonEventDialogAddRewardNoctrine.h"
#include "timelines/StepUIDungeonEventDialogAddRewardObjectiveUpdate.h"
#include "timelines/StepUIDungeonEventDialogAddRewardPositionUpdate.h"
#include "timelines/StepUIDungeonEventDialogAddRewardTargetKill.h"
#include "timelines/StepUIDungeonEventDialogCleanReward.h"
#include "timelines/StepUIDungeonEventDialogSetRewardInitiative.h"
#include "timelines/StepUIDungeonEventDialogShow.h"
#include "timelines/StepUIDungeonEventEndDialogShow.h"
#include "timelines/StepUIDungeonEventEndHide.h"
#include "timelines/StepUIDungeonEventEndShow.h"
#include "timelines/StepUIDungeonEventHide.h"
#include "timelines/StepUIDungeonEventShow.h"
#include "timelines/StepUIDungeonEventTriggerHide.h"
#include "timelines/StepUIDungeonEventTriggerInteractable.h"
#include "timelines/StepUIDungeonEventTriggerShow.h"
#include "ui/contexts/GameContextExplorationEvent.h"
#include "ui/input/InputEvents.h"
#include "ui/mission/UIExploEvent.h"
#include "ui/mission/UIExploEventAction.h"
#include "ui/mission/UIExploEventEnd.h"
#include "ui/mission/UIExploEventPreview.h"
#include "ui/mission/UIExploEventsPreview.h"
#include "ui/mission/UIReward.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace MissionUITests {
namespace {

namespace Steps = Cindral::Dungeon::Timelines;
namespace Entities = Cindral::Dungeon::Entities;
namespace Exploration = Cindral::Dungeon::Exploration;
using Cindral::Dungeon::Blackbox::Steps::IStep;
using Cindral::Dungeon::Blackbox::Steps::Step;
using Cindral::Dungeon::UI::InputEvents;
using Cindral::Dungeon::UI::UIExploEvent;
using Cindral::Dungeon::UI::UIExploEventEnd;
using Cindral::Dungeon::UI::UIExploEventPreview;
using Cindral::Dungeon::UI::UIExploEventsPreview;
using Cindral::Dungeon::UI::UIReward;
using Field = UIReward::Field;
using LAYER = Cindral::Dungeon::Blackbox::Timelines::TimelineConfig::LAYER;
using SUB_LAYER = Cindral::Dungeon::Blackbox::Timelines::TimelineConfig::SUB_LAYER;
using Engine::Color;

constexpr Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

// A step that keeps the frame it started in: placed after a step, it tells whether the lane
// moved on in the same frame.
class FrameMark : public Step {
public:
    explicit FrameMark(const std::int64_t* frame) : frame(frame) { SetInstant(); }
    std::int64_t startedIn = -1;

protected:
    void Start() override { startedIn = *frame; }
    void End() override {}

private:
    const std::int64_t* frame;
};

class EventDialogStepsTest : public MissionUITest {
protected:
    EventDialogStepsTest()
    {
        for (const std::string& error : content.result.errors) ADD_FAILURE() << error;
        ResetFlags();
        // The mission scene brings the pointer's event system; the interface has none.
        scene->CreateGameObject("EventSystem")->AddComponent<Engine::EventSystem>();
        ControllerManager::SetOverrideControllerType(ControllerType::MOUSE);
        timeline.Initialize();
        node = Node("DungeonEvent_NicheOffering");
        other = Node("DungeonEvent_WhisperingStele");
    }
    ~EventDialogStepsTest() override
    {
        timeline.Destroy();
        ResetFlags();
    }
    static void ResetFlags()
    {
        UIExploEvent::isDisplayed = false;
        UIExploEventEnd::isDisplayed = false;
        Cindral::Dungeon::UI::UIExploEventAction::didClick = false;
    }

    // A placed event node of that shipped event.
    Entities::INodeDungeonEvent* Node(const char* eventName)
    {
        auto event = content.Named<Exploration::DungeonEvent>(eventName);
        EXPECT_NE(event, nullptr) << eventName;
        Engine::GameObject* object = app.Scenes().Instantiate("Events/DungeonEventDefault");
        EXPECT_NE(object, nullptr);
        auto* placed = object ? object->GetComponent<Exploration::NodeDungeonEventDefault>() : nullptr;
        if (placed && event) placed->Setup(event, {}, {0.0f, 0.0f}, nullptr);
        return placed;
    }
    std::shared_ptr<Exploration::DungeonEventDialogInfo> Page(Entities::INodeDungeonEvent* of)
    {
        return of->GetDungeonEvent()->startDialog->GetDialogInfo(of);
    }

    // One frame of the game, then one of the timeline (the frame's number is kept for the marks).
    void Frame()
    {
        app.Tick();
        ++frame;
        timeline.Update(kFrame);
    }
    // Queues the step on one lane, then a mark after it.
    std::shared_ptr<FrameMark> Queue(std::shared_ptr<IStep> step)
    {
        timeline.Append(std::move(step), LAYER::CHARACTER_1, SUB_LAYER::DEFAULT);
        auto mark = std::make_shared<FrameMark>(&frame);
        timeline.Append(mark, LAYER::CHARACTER_1, SUB_LAYER::DEFAULT);
        return mark;
    }
    // Plays the step on the lane: the frame it was done in (1 for the first), or -1.
    int Play(const std::shared_ptr<IStep>& step, int max = 10)
    {
        const std::int64_t from = frame;
        auto mark = Queue(step);
        for (int i = 0; i < max; ++i) {
            Frame();
            if (step->IsCompleted()) {
                EXPECT_EQ(mark->startedIn, frame) << "the next step starts in the frame the step is done";
                return static_cast<int>(frame - from);
            }
        }
        return -1;
    }

    UIExploEvent& Dialog() { return *UIManager::GetUI<UIExploEvent>(); }
    UIExploEventsPreview& Previews() { return *UIManager::GetUI<UIExploEventsPreview>(); }
    Engine::GameObject* RewardArea() { return Object("Screens/ExploEvent/Dialog/Rewards"); }
    // The reward lines of the dialog, in list order.
    std::vector<UIReward*> Lines()
    {
        std::vector<UIReward*> lines;
        Engine::GameObject* list = Object("Screens/ExploEvent/Dialog/Rewards/List");
        for (std::size_t i = 0; list && i < list->ChildCount(); ++i) {
            if (auto* line = list->GetChild(i)->GetComponent<UIReward>()) lines.push_back(line);
        }
        return lines;
    }
    static bool Shown(const UIReward& line, Field field)
    {
        const Engine::GameObject* part = line.Part(field);
        return part && part->ActiveSelf();
    }
    static std::string LabelText(const UIReward& line, Field field)
    {
        const auto* label = line.Part<Engine::Label>(field);
        return label ? label->Text() : "(no label)";
    }
    static Brasswick::GameSystems::Contexts::IGameContext* ContextOf(const UIReward& line)
    {
        auto* constraint = line.Part<Brasswick::UI::UiButtonConstraintContext>(Field::gamepadButton);
        return constraint ? constraint->GetGameContext() : nullptr;
    }
    void ShowDialog()
    {
        ASSERT_EQ(Play(std::make_shared<Steps::StepUIDungeonEventShow>(node, false)), 1);
        Seconds(1.0f);
    }
    void ClickTile(UIExploEventPreview& tile)
    {
        Engine::EventSystem::Current()->SetInputSource(&app.UIInput());
        Script().Click(Next(), 0, tile.GetGameObject()->GetComponent<Engine::RectTransform>()->ScreenRect().Center());
        Frames(2);
    }

    static constexpr float kFrame = 0.125f;
    Cindral::Dungeon::Blackbox::Timelines::Timeline timeline;
    std::int64_t frame = 0;
    LogCapture log;
    Entities::INodeDungeonEvent* node = nullptr;
    Entities::INodeDungeonEvent* other = nullptr;
};

// What is tested: the one-call steps of the two dialogs on their lane.
// Actions: per row, play the step (the dialog opened first where the row needs it).
// Expected: the dialog's state the row names; each step done in its first frame, the next step
// on the lane started in that same frame; no error.
TEST_F(EventDialogStepsTest, EachDialogStepCallsItsScreenAndIsDoneInItsFirstFrame)
{
    ASSERT_TRUE(node && other);
    auto mission = content.Named<Cindral::Hub::Mission>("Mission_Sethnar_01");
    ASSERT_NE(mission, nullptr);
    const struct {
        const char* name;
        std::function<std::shared_ptr<IStep>()> make;
        std::function<bool()> reached;
    } rows[] = {
        {"show", [&] { return std::make_shared<Steps::StepUIDungeonEventShow>(node, true); },
         [] { return UIExploEvent::isDisplayed; }},
        {"dialog", [&] { return std::make_shared<Steps::StepUIDungeonEventDialogShow>(Page(node), false); },
         [&] {
             const auto* text = Object("Screens/ExploEvent/Dialog/Page/Description")->GetComponent<Engine::Label>();
             return text && !text->Text().empty();
         }},
        {"choices", [&] { return std::make_shared<Steps::StepUIDungeonEventDialogActionsShow>(Page(node)); },
         [&] { return !Dialog().GetActions().empty(); }},
        {"hide", [] { return std::make_shared<Steps::StepUIDungeonEventHide>(); },
         [] { return !UIExploEvent::isDisplayed; }},
        {"end show", [] { return std::make_shared<Steps::StepUIDungeonEventEndShow>(); },
         [] { return UIExploEventEnd::isDisplayed; }},
        {"end dialog", [&] { return std::make_shared<Steps::StepUIDungeonEventEndDialogShow>(mission, "Back to the ship", true); },
         [&] {
             const auto* text = Object("Screens/ExploEventEnd/Dialog/Page/Description")->GetComponent<Engine::Label>();
             return text && text->Text().find("Back to the ship") != std::string::npos;
         }},
        {"end hide", [] { return std::make_shared<Steps::StepUIDungeonEventEndHide>(); },
         [] { return !UIExploEventEnd::isDisplayed; }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Play(row.make()), 1);
        EXPECT_TRUE(row.reached());
        Seconds(2.0f);
    }
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0) << log.Text();
}

// What is tested: three reward steps, a clean, then one more reward step, on one lane.
// Actions: open the dialog; queue a currency loss, a cognition loss and an awakening rise; one
// frame; queue the clean; one frame; queue an initiative change; one frame.
// Expected: the three lines in the order of their steps, all made in the first frame, each
// bound to the exploration-event context and showing its kind (the loss of currency in red);
// the clean leaves no line and hides the area; the last step shows it again with one line.
TEST_F(EventDialogStepsTest, RewardLinesAccumulateInOrderUntilACleanRemovesThem)
{
    ShowDialog();
    EXPECT_FALSE(RewardArea()->ActiveSelf());
    timeline.Append(std::make_shared<Steps::StepUIDungeonEventDialogAddRewardNoctrine>(-5), LAYER::CHARACTER_1, SUB_LAYER::DEFAULT);
    timeline.Append(std::make_shared<Steps::StepUIDungeonEventDialogAddRewardCognition>(2, true), LAYER::CHARACTER_1, SUB_LAYER::DEFAULT);
    auto third = std::make_shared<Steps::StepUIDungeonEventDialogAddRewardAwakening>(3, true);
    auto mark = Queue(third);
    Frame();
    EXPECT_TRUE(third->IsCompleted());
    EXPECT_EQ(mark->startedIn, frame);
    EXPECT_TRUE(RewardArea()->ActiveSelf());
    std::vector<UIReward*> lines = Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_TRUE(Shown(*lines[0], Field::rwdNoctrineContainer));
    EXPECT_TRUE(Shown(*lines[1], Field::rwdCognitionContainer));
    EXPECT_TRUE(Shown(*lines[2], Field::rwdAwakeningContainer));
    const auto* currency = lines[0]->Part<Engine::Label>(Field::rwdNoctrineLabel);
    ASSERT_NE(currency, nullptr);
    EXPECT_EQ(currency->Text(), "-5 data");
    EXPECT_TRUE(currency->GetColor() == kRed) << "a loss reads red";
    for (UIReward* line : lines) EXPECT_EQ(ContextOf(*line), Cindral::Contexts::GameContextExplorationEvent::Instance());

    EXPECT_EQ(Play(std::make_shared<Steps::StepUIDungeonEventDialogCleanReward>()), 1);
    Frames(1);
    EXPECT_FALSE(RewardArea()->ActiveSelf());
    EXPECT_TRUE(Lines().empty());

    EXPECT_EQ(Play(std::make_shared<Steps::StepUIDungeonEventDialogSetRewardInitiative>(1, false)), 1);
    Frames(1);
    EXPECT_TRUE(RewardArea()->ActiveSelf());
    lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(Shown(*lines[0], Field::rwdInitiativeContainer));
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0) << log.Text();
}

// What is tested: each reward step gives its own values to its kind's setter.
// Actions: per row, play the step on the open dialog.
// Expected: one new line, done in the first frame, with the row's container shown and its label
// reading as the row says: a cognition malus a loss, else a gain; an awakening malus a rise,
// else a drop; an initiative malus the enemy first in red, else the squad first in white.
TEST_F(EventDialogStepsTest, EachRewardStepFillsItsKindOfLineWithItsValues)
{
    using TYPE = Entities::EntityDataBase::TYPE;
    using REVEAL = UIReward::REVEAL;
    auto blueprint = content.Named<Cindral::Hub::Blueprint>("Blueprint_ArcRifle");
    auto canticle = content.Named<Cindral::Hub::Canticle>("Canticle_Hushmere");
    ASSERT_TRUE(blueprint && canticle);
    ShowDialog();
    const struct {
        const char* name;
        std::shared_ptr<IStep> step;
        Field container;
        std::optional<Field> label;
        std::string text;
        std::optional<Color> color;
    } rows[] = {
        {"currency gained", std::make_shared<Steps::StepUIDungeonEventDialogAddRewardNoctrine>(40),
         Field::rwdNoctrineContainer, Field::rwdNoctrineLabel, "40 data", kWhite},
        {"cognition lost", std::make_shared<Steps::StepUIDungeonEventDialogAddRewardCognition>(1, true),
         Field::rwdCognitionContainer, Field::rwdCognitionLabel, "-1 cognition", kRed},
        {"cognition gained", std::make_shared<Steps::StepUIDungeonEventDialogAddRewardCognition>(2, false),
         Field::rwdCognitionContainer, Field::rwdCognitionLabel, "+2 cognition", kWhite},
        {"awakening rises", std::make_shared<Steps::StepUIDungeonEventDialogAddRewardAwakening>(5, true),
         Field::rwdAwakeningContainer, Field::rwdAwakeningRiseLabel, "+5 awakening", std::nullopt},
        {"awakening falls", std::make_shared<Steps::StepUIDungeonEventDialogAddRewardAwakening>(7, false),
         Field::rwdAwakeningContainer, Field::rwdAwakeningDownLabel, "-7 awakening", std::nullopt},
        {"awakening reset", std::make_shared<Steps::StepUIDungeonEventDialogAddRewardAwakeningReset>(),
         Field::rwdAwakeningResetContainer, Field::rwdAwakeningResetLabel, "Awakening reset", std::nullopt},
        {"enemy first", std::make_shared<Steps::StepUIDungeonEventDialogSetRewardInitiative>(1, true),
         Field::rwdInitiativeContainer, Field::rwdInitiativeLabel, "Enemy strikes first", kRed},
        {"squad first", std::make_shared<Steps::StepUIDungeonEventDialogSetRewardInitiative>(1, false),
         Field::rwdInitiativeContainer, Field::rwdInitiativeLabel, "Squad strikes first", kWhite},
        {"damage", std::make_shared<Steps::StepUIDungeonEventDialogAddRewardDamage>(nullptr, 2),
         Field::rwdDamageContainer, Field::rwdDamageLabel, "-2 life", kRed},
        {"damage all", std::make_shared<Steps::StepUIDungeonEventDialogAddRewardDamageAll>(6),
         Field::rwdDamageAllContainer, Field::rwdDamageAllLabel, "-6 life for all", kRed},
        {"heal", std::make_shared<Steps::StepUIDungeonEventDialogAddRewardHeal>(nullptr, 4),
         Field::rwdHealContainer, Field::rwdHealLabel, "+4 life", std::nullopt},
        {"heal all", std::make_shared<Steps::StepUIDungeonEventDialogAddRewardHealAll>(3),
         Field::rwdHealAllContainer, Field::rwdHealAllLabel, "+3 life for all", std::nullopt},
        {"blueprint", std::make_shared<Steps::StepUIDungeonEventDialogAddRewardBlueprint>(blueprint),
         Field::rwdBlueprintContainer, Field::rwdBlueprintLabel, "Blueprint", std::nullopt},
        {"canticle", std::make_shared<Steps::StepUIDungeonEventDialogAddRewardCanticle>(canticle, 2),
         Field::rwdCanticleContainer, Field::rwdCanticleLabel, "Canticle", std::nullopt},
        {"map", std::make_shared<Steps::StepUIDungeonEventDialogAddRewardCartography>(REVEAL::NEIGHBORS),
         Field::rwdCartographyContainer, Field::rwdCartographyLabel, "Map revealed", std::nullopt},
        {"targets", std::make_shared<Steps::StepUIDungeonEventDialogAddRewardTargetKill>(TYPE::VEXIL_WARRIOR, 3),
         Field::rwdTargetKillContainer, Field::rwdTargetKillLabel, "3 killed", std::nullopt},
        {"objective", std::make_shared<Steps::StepUIDungeonEventDialogAddRewardObjectiveUpdate>(),
         Field::rwdObjectiveUpdateContainer, std::nullopt, "", std::nullopt},
        {"position", std::make_shared<Steps::StepUIDungeonEventDialogAddRewardPositionUpdate>(),
         Field::rwdPositionUpdateContainer, std::nullopt, "", std::nullopt},
    };
    std::size_t count = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Play(row.step), 1);
        const std::vector<UIReward*> lines = Lines();
        ASSERT_EQ(lines.size(), ++count) << "one line more";
        const UIReward& line = *lines.back();
        EXPECT_TRUE(Shown(line, row.container));
        if (row.label) {
            EXPECT_TRUE(Shown(line, *row.label));
            EXPECT_EQ(LabelText(line, *row.label), row.text);
            const auto* label = line.Part<Engine::Label>(*row.label);
            if (row.color && label) EXPECT_TRUE(label->GetColor() == *row.color);
        }
        EXPECT_EQ(ContextOf(line), Cindral::Contexts::GameContextExplorationEvent::Instance());
        EXPECT_EQ(log.Count(Engine::LogType::Error), 0) << log.Text();
        log.entries.clear();
    }
}

// What is tested: the previews of the map's events through their three steps, and their clicks.
// Actions: show two events' previews (one twice); make the first not clickable and click it;
// make it clickable and click it; hide the second.
// Expected: one tile per event; a tile made not clickable stays on screen and its click raises
// nothing; clickable again, its click raises the event; hiding one tile leaves the other.
TEST_F(EventDialogStepsTest, APreviewMadeNotClickableStaysOnScreenAndIgnoresItsClick)
{
    ASSERT_TRUE(node && other);
    EXPECT_FALSE(Previews().IsShown()) << "hidden until an event shows";
    EXPECT_EQ(Play(std::make_shared<Steps::StepUIDungeonEventTriggerShow>(node)), 1);
    EXPECT_EQ(Play(std::make_shared<Steps::StepUIDungeonEventTriggerShow>(other)), 1);
    EXPECT_EQ(Play(std::make_shared<Steps::StepUIDungeonEventTriggerShow>(node)), 1);
    EXPECT_TRUE(Previews().IsShown());
    EXPECT_EQ(Previews().GetGameObject()->ChildCount(), 2u) << "one tile per event";
    UIExploEventPreview* first = Previews().Tile(node);
    UIExploEventPreview* second = Previews().Tile(other);
    ASSERT_TRUE(first && second);
    Seconds(0.5f);

    std::vector<Entities::INodeDungeonEvent*> raised;
    struct Listener {
        std::vector<Entities::INodeDungeonEvent*>* raised;
        void On(Entities::INodeDungeonEvent* event) { raised->push_back(event); }
    } listener{&raised};
    InputEvents::OnEventTriggered.Listen({&listener, &Listener::On});
    EXPECT_EQ(Play(std::make_shared<Steps::StepUIDungeonEventTriggerInteractable>(node, false)), 1);
    EXPECT_TRUE(first->IsShown()) << "still on screen";
    EXPECT_FALSE(first->IsInteractable());
    ClickTile(*first);
    EXPECT_TRUE(raised.empty());
    EXPECT_EQ(Play(std::make_shared<Steps::StepUIDungeonEventTriggerInteractable>(node, true)), 1);
    ClickTile(*first);
    InputEvents::OnEventTriggered.Unlisten({&listener, &Listener::On});
    EXPECT_EQ(raised, (std::vector<Entities::INodeDungeonEvent*>{node}));

    EXPECT_EQ(Play(std::make_shared<Steps::StepUIDungeonEventTriggerHide>(other)), 1);
    EXPECT_FALSE(second->IsShown());
    EXPECT_TRUE(first->IsShown());
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0) << log.Text();
}

// What is tested: the steps whose screen is missing, and a reward step whose dialog gives no line.
// Actions: without the reward list, play a reward step; without the three screens, play one
// step of each.
// Expected: per step one error naming the step and what is missing, no line made, done on its
// next frame with the next step started then.
TEST_F(EventDialogStepsTest, WithoutItsScreenOrLineAStepLogsOnceAndEndsOnTheNextFrame)
{
    ShowDialog();
    Engine::GameObject::DestroyImmediate(Object("Screens/ExploEvent/Dialog/Rewards/List"));
    log.entries.clear();
    EXPECT_EQ(Play(std::make_shared<Steps::StepUIDungeonEventDialogAddRewardHealAll>(3)), 2);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1) << log.Text();
    EXPECT_EQ(log.Count(Engine::LogType::Error, {"StepUIDungeonEventDialogAddRewardHealAll", "UIReward"}), 1);

    for (const char* screen : {"Screens/ExploEvent", "Screens/ExploEventEnd", "Screens/EventsPreview"}) {
        Engine::GameObject::DestroyImmediate(Object(screen));
    }
    Frames(1);
    const struct {
        const char* name;
        std::shared_ptr<IStep> step;
        const char* screen;
    } rows[] = {
        {"StepUIDungeonEventShow", std::make_shared<Steps::StepUIDungeonEventShow>(node, false), "UIExploEvent"},
        {"StepUIDungeonEventDialogAddRewardNoctrine", std::make_shared<Steps::StepUIDungeonEventDialogAddRewardNoctrine>(5), "UIExploEvent"},
        {"StepUIDungeonEventDialogCleanReward", std::make_shared<Steps::StepUIDungeonEventDialogCleanReward>(), "UIExploEvent"},
        {"StepUIDungeonEventEndShow", std::make_shared<Steps::StepUIDungeonEventEndShow>(), "UIExploEventEnd"},
        {"StepUIDungeonEventTriggerInteractable", std::make_shared<Steps::StepUIDungeonEventTriggerInteractable>(node, false),
         "UIExploEventsPreview"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        log.entries.clear();
        EXPECT_EQ(Play(row.step), 2);
        EXPECT_EQ(log.Count(Engine::LogType::Error), 1) << log.Text();
        EXPECT_EQ(log.Count(Engine::LogType::Error, {row.name, row.screen}), 1);
    }
}

// What is tested: how the previews and the lines the steps make look on the reference screen.
// Actions: show two events' previews, the second not clickable, and photograph them; open the
// dialog on its page, add three lines by their steps and photograph it.
// Expected: two pictures of the whole screen (CINDRAL_SCREENSHOT_DIR, else a temporary folder).
TEST_F(EventDialogStepsTest, ThePreviewsAndTheStepsLinesArePhotographed)
{
    namespace fs = std::filesystem;
    const char* wanted = std::getenv("CINDRAL_SCREENSHOT_DIR");
    const fs::path into = wanted && *wanted ? fs::path(wanted) : fs::temp_directory_path() / "cindral-shots";
    fs::create_directories(into);
    const auto capture = [&](const char* name) {
        const fs::path file = into / name;
        fs::remove(file);
        app.Render().CaptureScreenshotTo(file);
        app.Tick();
        const auto picture = Engine::RenderContent::ReadPng(file, name);
        ASSERT_NE(picture, nullptr) << file;
        EXPECT_EQ(picture->Width(), 1280);
        EXPECT_EQ(picture->Height(), 720);
    };
    ASSERT_TRUE(node && other);
    EXPECT_EQ(Play(std::make_shared<Steps::StepUIDungeonEventTriggerShow>(node)), 1);
    EXPECT_EQ(Play(std::make_shared<Steps::StepUIDungeonEventTriggerShow>(other)), 1);
    EXPECT_EQ(Play(std::make_shared<Steps::StepUIDungeonEventTriggerInteractable>(other, false)), 1);
    Seconds(0.5f);
    capture("exploration-event-previews-headless.png");

    ASSERT_EQ(Play(std::make_shared<Steps::StepUIDungeonEventShow>(node, false)), 1);
    EXPECT_EQ(Play(std::make_shared<Steps::StepUIDungeonEventDialogShow>(Page(node), false)), 1);
    EXPECT_EQ(Play(std::make_shared<Steps::StepUIDungeonEventDialogActionsShow>(Page(node))), 1);
    EXPECT_EQ(Play(std::make_shared<Steps::StepUIDungeonEventDialogAddRewardNoctrine>(-5)), 1);
    EXPECT_EQ(Play(std::make_shared<Steps::StepUIDungeonEventDialogAddRewardAwakening>(3, true)), 1);
    EXPECT_EQ(Play(std::make_shared<Steps::StepUIDungeonEventDialogSetRewardInitiative>(1, true)), 1);
    for (UIReward* line : Lines()) line->Show();
    Seconds(1.5f);
    capture("exploration-event-reward-steps-headless.png");
}

} // namespace
} // namespace MissionUITests
