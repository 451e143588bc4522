// The tile glitches, the event and scan marks and the small marks on the battle HUD scene
// ("TestBattleHUD") with the shipped HUD library, in headless frames of 1/30 s.

#include "WorldHudFixture.h"

#include "entities/INodeDungeonEvent.h"
#include "entities/Node.h"
#include "entities/NodeVexilProps.h"
#include "framework/sound/FmodExtensions.h"
#include "platform/audio/AudioCall.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/core/PresentationRandom.h"
#include "platform/core/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/WorldText.h"
#include "support/AppTicks.h"
#include "tasks/events/DungeonEvent.h"
#include "ui/HUDLibrary.h"
#include "ui/hud/HUDCommentSentence.h"
#include "ui/hud/HUDDungeonEventTrigger.h"
#include "ui/hud/HUDNodeVexilPropsScan.h"
#include "ui/hud/HUDTileGlitch.h"
#include "ui/hud/HUDTileGlitches.h"
#include "ui/hud/HUDUsable.h"
#include "ui/input/InputEvents.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace WorldHudTests {
namespace {

using Cindral::Dungeon::Exploration::DungeonEvent;
using Cindral::Dungeon::Exploration::DungeonEventDialog;
using Cindral::Dungeon::Exploration::Glyph;
using Cindral::Dungeon::Exploration::Objective;

// An event node with only what the mark reads: its event and its object.
class MarkedEvent : public virtual Cindral::Dungeon::Entities::INodeDungeonEvent {
public:
    MarkedEvent(std::shared_ptr<DungeonEvent> event, Engine::GameObject* object) : event(std::move(event)), object(object) {}
    std::shared_ptr<Cindral::Saves::ISavedInjectable> GetData() const override { return nullptr; }
    void SetData(std::shared_ptr<Cindral::Saves::ISavedInjectable>) override {}
    Engine::GameObject* GetSceneObject() const override { return object; }
    Cindral::Dungeon::Entities::Node* GetNode() const override { return nullptr; }
    void Setup(std::shared_ptr<DungeonEvent>, std::vector<std::shared_ptr<Glyph>>, glm::vec2, std::shared_ptr<Objective>) override {}
    std::shared_ptr<Objective> GetObjective() const override { return nullptr; }
    std::shared_ptr<DungeonEventDialog> GetEventDialog() const override { return nullptr; }
    void SetEventDialog(std::shared_ptr<DungeonEventDialog>) override {}
    bool GetIsStarted() const override { return false; }
    void SetIsStarted(bool) override {}
    bool GetIsEnded() const override { return false; }
    void SetIsEnded(bool) override {}
    glm::vec2 GetRoom() const override { return glm::vec2(0.0f); }
    std::shared_ptr<DungeonEvent> GetDungeonEvent() const override { return event; }
    std::vector<std::shared_ptr<Glyph>> GetGlyphs() const override { return {}; }
    std::shared_ptr<Cindral::Dungeon::Blackbox::Tasks::Task> GetTaskShow(float) override { return nullptr; }
    std::shared_ptr<Cindral::Dungeon::Blackbox::Tasks::Task> GetTaskHide() override { return nullptr; }

    std::shared_ptr<DungeonEvent> event;
    Engine::GameObject* object;
};

class WorldMarksTest : public WorldHudFixture {
protected:
    void SetUp() override
    {
        WorldHudFixture::SetUp();
        if (HasFatalFailure()) return;
        ActivateHud();
        glitches = node->GetHud<UI::HUDTileGlitches>();
        ASSERT_NE(glitches, nullptr);
        Cindral::Scene::FmodExtensions::disable = false;
        Recorder().Clear();
        log.entries.clear();
    }
    void TearDown() override
    {
        Engine::Time::SetTimeScale(1.0f);
        if (glitches) glitches->StopGlitches();
        WorldHudFixture::TearDown();
    }

    static std::vector<UI::HUDTileGlitch*> Live()
    {
        std::vector<UI::HUDTileGlitch*> live;
        for (const auto& held : UI::HUDTileGlitches::TileGlitches()) {
            if (UI::HUDTileGlitch* glitch = held.Get(); glitch && !glitch->GetGameObject()->IsDestroyPending()) live.push_back(glitch);
        }
        return live;
    }
    Engine::RecordingAudioBackend& Recorder() { return dynamic_cast<Engine::RecordingAudioBackend&>(app->Audio().Backend()); }
    std::vector<Engine::AudioCall> OneShots()
    {
        std::vector<Engine::AudioCall> found;
        for (const Engine::AudioCall& call : Recorder().Calls()) {
            if (call.kind == Engine::AudioCall::Kind::OneShot || call.kind == Engine::AudioCall::Kind::OneShotAttached) found.push_back(call);
        }
        Recorder().Clear();
        return found;
    }
    void Frames(int count) { TickFrames(*app, count); }

    UI::HUDTileGlitches* glitches = nullptr;
};

// What is tested: the glitches appear a quarter second of real time after the start, whatever the
//   time scale, one a frame in the cells' order, 0.11 above each cell. Actions: at time scale 0,
//   start on three cells; run frame by frame. Expected: none before 0.25 s of real time; then one
//   more each frame, on its cell raised by 0.11, a quarter turn about the vertical, reading "0,0";
//   each cell marked as displayed.
TEST_F(WorldMarksTest, GlitchesAppearOneAFrameAfterAQuarterSecondOfRealTime)
{
    Engine::Time::SetTimeScale(0.0f);
    const std::vector<GridNode*> cells = {Cell(1, 1), Cell(4, 2), Cell(6, 7)};
    const double started = Engine::Time::RealtimeSinceStartup();
    glitches->StartGlitches(cells);
    EXPECT_TRUE(glitches->GetGameObject()->ActiveSelf());
    while (Live().empty()) {
        ASSERT_LT(Engine::Time::RealtimeSinceStartup() - started, 1.0) << "never appeared";
        Frames(1);
    }
    EXPECT_GE(Engine::Time::RealtimeSinceStartup() - started, 0.25 - 1e-6);
    EXPECT_LT(Engine::Time::RealtimeSinceStartup() - started, 0.25 + 2.0 / 30.0);
    for (std::size_t shown = 1; shown <= cells.size(); ++shown) {
        SCOPED_TRACE(shown);
        const auto live = Live();
        ASSERT_EQ(live.size(), shown);
        UI::HUDTileGlitch* glitch = live.back();
        EXPECT_EQ(glitch->GetGridNode(), cells[shown - 1]);
        const glm::vec3 at = glitch->GetGameObject()->GetTransform().Position();
        EXPECT_LT(glm::distance(at, cells[shown - 1]->Position() + glm::vec3(0.0f, 0.11f, 0.0f)), 1e-4f);
        const float yaw = glitch->GetGameObject()->GetTransform().EulerAngles().y;
        EXPECT_NEAR(std::fmod(std::fabs(yaw) + 1.0f, 90.0f), 1.0f, 0.01f) << "a quarter turn: " << yaw;
        ASSERT_NE(glitch->Label(), nullptr);
        EXPECT_EQ(glitch->Label()->Text(), "0,0") << "time stands still at scale 0";
        EXPECT_TRUE(glitch->GetGameObject()->GetTransform().Parent() == &glitches->GetGameObject()->GetTransform());
        EXPECT_TRUE(glitches->IsAlreadyDisplayed(cells[shown - 1]));
        Frames(1);
    }
    EXPECT_FALSE(glitches->IsAlreadyDisplayed(Cell(0, 0)));
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 0) << log.Text();
}

// What is tested: stopping midway. Actions: start on five cells; once two show, stop; run on.
//   Expected: no further glitch; the two destroyed and the list empty.
TEST_F(WorldMarksTest, StoppingMidwayEndsTheAppearingAndDestroysTheGlitches)
{
    glitches->StartGlitches({Cell(1, 1), Cell(2, 1), Cell(3, 1), Cell(4, 1), Cell(5, 1)});
    for (int frame = 0; frame < 30 && Live().size() < 2; ++frame) Frames(1);
    ASSERT_EQ(Live().size(), 2u);
    std::vector<Engine::ObjectRef<Engine::GameObject>> shown;
    for (UI::HUDTileGlitch* glitch : Live()) shown.emplace_back(glitch->GetGameObject());
    glitches->StopGlitches();
    EXPECT_TRUE(UI::HUDTileGlitches::TileGlitches().empty());
    Frames(10);
    EXPECT_TRUE(UI::HUDTileGlitches::TileGlitches().empty()) << "no glitch after the stop";
    for (const auto& held : shown) EXPECT_EQ(held.Get(), nullptr);
}

// What is tested: the flicker counts each number up to the cell's coordinate every 0.1 s and back
//   to 0. Actions: show one glitch on a cell at x 2.5, z 1; run 0.6 s, noting each new label.
//   Expected: "0,0", "1,1", "2,0", "3,1", "0,0", each change 0.1 s after the last (3 or 4 frames).
TEST_F(WorldMarksTest, AGlitchCountsItsCellsCoordinatesEveryTenthOfASecond)
{
    GridNode cell(nullptr, 0, 0, 0, glm::vec3(2.5f, 0.0f, 1.0f));
    glitches->GetGameObject()->SetActive(true);
    UI::HUDTileGlitch* glitch = glitches->ShowGlitch(&cell);
    ASSERT_NE(glitch, nullptr);
    ASSERT_NE(glitch->Label(), nullptr);
    std::vector<std::string> seen = {glitch->Label()->Text()};
    std::vector<int> gaps;
    int since = 0;
    for (int frame = 0; frame < 18 && seen.size() < 5; ++frame) {
        Frames(1);
        ++since;
        if (glitch->Label()->Text() != seen.back()) {
            seen.push_back(glitch->Label()->Text());
            gaps.push_back(since);
            since = 0;
        }
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"0,0", "1,1", "2,0", "3,1", "0,0"}));
    for (int gap : gaps) {
        EXPECT_GE(gap, 3);
        EXPECT_LE(gap, 4);
    }
    glitches->StopGlitches();
}

// What is tested: the shared list holds the glitches weakly, and a missing template is one warning.
//   Actions: destroy a glitch's object behind the list's back; then empty the library's template
//   and start. Expected: the destroyed one reads as gone and its cell no longer displayed; with no
//   template one warning naming the component and the library field, nothing shown, nothing
//   started.
TEST_F(WorldMarksTest, TheSharedListHoldsGlitchesWeaklyAndNoTemplateWarnsOnce)
{
    UI::HUDTileGlitch* glitch = glitches->ShowGlitch(Cell(3, 3));
    ASSERT_NE(glitch, nullptr);
    Engine::GameObject::Destroy(glitch->GetGameObject());
    Frames(1);
    ASSERT_EQ(UI::HUDTileGlitches::TileGlitches().size(), 1u);
    EXPECT_EQ(UI::HUDTileGlitches::TileGlitches().front().Get(), nullptr);
    EXPECT_FALSE(glitches->IsAlreadyDisplayed(Cell(3, 3)));
    glitches->StopGlitches();

    auto* library = const_cast<Brasswick::Libraries::HUDLibrary*>(Brasswick::Libraries::HUDLibrary::Instance());
    ASSERT_NE(library, nullptr);
    const std::string kept = library->prefabHUDTileGlitch;
    library->prefabHUDTileGlitch.clear();
    log.entries.clear();
    glitches->StartGlitches({Cell(1, 1), Cell(2, 2)});
    Frames(15);
    library->prefabHUDTileGlitch = kept;
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 1) << log.Text();
    EXPECT_EQ(log.Count(Engine::LogType::Warning, {"HUDTileGlitches", "prefabHUDTileGlitch"}), 1) << log.Text();
    EXPECT_TRUE(UI::HUDTileGlitches::TileGlitches().empty());
}

class EventMarkTest : public WorldMarksTest {
protected:
    void SetUp() override
    {
        WorldMarksTest::SetUp();
        if (HasFatalFailure()) return;
        std::string error;
        Engine::GameObject* object = app->Scenes().Instantiate("HUD/DungeonEventTrigger", nullptr, &error);
        ASSERT_NE(object, nullptr) << error;
        mark = object->GetComponent<UI::HUDDungeonEventTrigger>();
        ASSERT_NE(mark, nullptr);
        mark->Initialize();
        auto event = std::make_shared<DungeonEvent>();
        event->infoboxName = "Events/WhisperingStele";
        stele = std::make_unique<MarkedEvent>(event, scene->CreateGameObject("Stele"));
        UI::InputEvents::OnEventTriggered.Listen({this, &EventMarkTest::OnTriggered});
    }
    void TearDown() override
    {
        UI::InputEvents::OnEventTriggered.Unlisten({this, &EventMarkTest::OnTriggered});
        WorldMarksTest::TearDown();
    }
    void OnTriggered(Cindral::Dungeon::Entities::INodeDungeonEvent* node) { raised.push_back(node); }
    float Scale() const { return mark->GetGameObject()->GetTransform().LocalScale().x; }
    // Frames until the mark has started to grow; the seconds waited.
    float WaitForPop()
    {
        const double from = Engine::Time::TimeSinceStartup();
        for (int frame = 0; frame < 90 && Scale() <= 0.0f; ++frame) Frames(1);
        return static_cast<float>(Engine::Time::TimeSinceStartup() - from);
    }

    UI::HUDDungeonEventTrigger* mark = nullptr;
    std::unique_ptr<MarkedEvent> stele;
    std::vector<Cindral::Dungeon::Entities::INodeDungeonEvent*> raised;
};

// What is tested: the first show pops after a drawn delay of up to 2 s, later ones at once, to the
//   scale given; the event's translated name; the appearing sound on the event's object. Actions:
//   with the presentation stream seeded, show at scale 1.5, run; hide; show again. Expected: the
//   name "Whispering Stele"; the sound once, attached to "Stele"; the first pop after the draw
//   (0 to 2 s), at 1.5 0.1 s later; the second starts growing on its first frame.
TEST_F(EventMarkTest, TheFirstShowPopsAfterADrawnDelayLaterOnesAtOnce)
{
    Engine::PresentationRandom::Seed(7);
    const float drawn = Engine::PresentationRandom::Range(0.0f, UI::HUDDungeonEventTrigger::kFirstDelayMax);
    Engine::PresentationRandom::Seed(7);
    mark->Show(stele.get(), 1.5f);
    EXPECT_TRUE(mark->IsShown());
    ASSERT_NE(mark->TxtName(), nullptr);
    EXPECT_EQ(mark->TxtName()->Text(), "Whispering Stele");
    const auto sounds = OneShots();
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds[0].path, UI::HUDDungeonEventTrigger::kSoundShow);
    EXPECT_EQ(sounds[0].attachedObject, "Stele");
    EXPECT_FLOAT_EQ(Scale(), 0.0f);
    const float waited = WaitForPop();
    EXPECT_NEAR(waited, drawn, 2.0f / 30.0f);
    TickSeconds(*app, 0.12f);
    EXPECT_FLOAT_EQ(Scale(), 1.5f);
    EXPECT_TRUE(mark->IsDisplayed());

    mark->Hide();
    EXPECT_FALSE(mark->IsShown());
    mark->Show(stele.get(), 1.0f);
    EXPECT_FLOAT_EQ(Scale(), 0.0f);
    Frames(1);
    EXPECT_GT(Scale(), 0.0f) << "no delay the second time";
    TickSeconds(*app, 0.12f);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

// What is tested: clicks. Actions: click the shown mark through its button; make it not
//   interactable and click; make it interactable again and click next frame. Expected: the event
//   raised with the node for the first and last clicks only, the button following the setting.
TEST_F(EventMarkTest, AClickRaisesTheEventOnlyWhileInteractable)
{
    mark->Show(stele.get());
    auto* button = mark->GetGameObject()->GetComponentInChildren<Engine::Button>(true);
    ASSERT_NE(button, nullptr);
    Frames(1);
    button->OnClick().Invoke();
    EXPECT_EQ(raised, (std::vector<Cindral::Dungeon::Entities::INodeDungeonEvent*>{stele.get()}));
    Frames(1);
    mark->Interactable(false);
    EXPECT_FALSE(button->Interactable());
    mark->OnClick();
    EXPECT_EQ(raised.size(), 1u) << "not interactable";
    mark->Interactable(true);
    EXPECT_TRUE(button->Interactable());
    mark->OnClick();
    EXPECT_EQ(raised.size(), 2u);
}

class ScanMarkTest : public WorldMarksTest {
protected:
    void SetUp() override
    {
        WorldMarksTest::SetUp();
        if (HasFatalFailure()) return;
        std::string error;
        Engine::GameObject* object = app->Scenes().Instantiate("HUD/NodeVexilPropsScan", nullptr, &error);
        ASSERT_NE(object, nullptr) << error;
        scan = object->GetComponent<UI::HUDNodeVexilPropsScan>();
        ASSERT_NE(scan, nullptr);
        Engine::GameObject* crate = scene->CreateGameObject("Crate");
        crate->AddComponent<Cindral::Dungeon::Entities::Node>();
        prop = crate->AddComponent<Cindral::Dungeon::Entities::NodeVexilProps>();
        UI::InputEvents::OnScan.Listen({this, &ScanMarkTest::OnScanned});
    }
    void TearDown() override
    {
        UI::InputEvents::OnScan.Unlisten({this, &ScanMarkTest::OnScanned});
        WorldMarksTest::TearDown();
    }
    void OnScanned(Cindral::Dungeon::Entities::NodeVexilProps* scanned) { raised.push_back(scanned); }

    UI::HUDNodeVexilPropsScan* scan = nullptr;
    Cindral::Dungeon::Entities::NodeVexilProps* prop = nullptr;
    std::vector<Cindral::Dungeon::Entities::NodeVexilProps*> raised;
};

// What is tested: the scan mark grows in and answers clicks only when shown enabled. Actions: show
//   disabled, run 0.2 s, click; show enabled, click; hide, click. Expected: scale 0 -> 1 in 0.2 s;
//   the disabled show ignores the click, the enabled one raises OnScan with the prop, the hidden
//   mark nothing.
TEST_F(ScanMarkTest, TheScanMarkGrowsInAndAnswersOnlyWhenEnabled)
{
    scan->Show(prop, false);
    EXPECT_FLOAT_EQ(scan->GetGameObject()->GetTransform().LocalScale().x, 0.0f);
    TickSeconds(*app, 0.1f);
    EXPECT_GT(scan->GetGameObject()->GetTransform().LocalScale().x, 0.0f);
    TickSeconds(*app, 0.12f);
    EXPECT_FLOAT_EQ(scan->GetGameObject()->GetTransform().LocalScale().x, 1.0f);
    scan->OnClick();
    EXPECT_TRUE(raised.empty()) << "shown but not enabled";
    scan->Show(prop, true);
    scan->OnClick();
    EXPECT_EQ(raised, (std::vector<Cindral::Dungeon::Entities::NodeVexilProps*>{prop}));
    scan->Hide();
    scan->OnClick();
    EXPECT_EQ(raised.size(), 1u);
}

// What is tested: the usable mark shows its icon alone and hides both parts; the comment sentence
//   keeps what it was given. Actions: make a usable mark (a test template with an icon and a cost
//   text), show it, hide it. Expected: shown, icon on and cost off; hidden, both off.
TEST_F(WorldMarksTest, TheUsableMarkShowsOnlyItsIconAndHidesBoth)
{
    std::string error;
    Engine::GameObject* object = app->Scenes().Instantiate("Tests/HUD/Usable", nullptr, &error);
    ASSERT_NE(object, nullptr) << error;
    auto* usable = object->GetComponent<UI::HUDUsable>();
    ASSERT_NE(usable, nullptr);
    Engine::GameObject* icon = usable->Icon();
    Engine::GameObject* cost = usable->CostText();
    ASSERT_TRUE(icon && cost);
    icon->SetActive(false);
    usable->Show(3);
    EXPECT_TRUE(icon->ActiveSelf());
    EXPECT_FALSE(cost->ActiveSelf());
    cost->SetActive(true);
    usable->Hide();
    EXPECT_FALSE(icon->ActiveSelf());
    EXPECT_FALSE(cost->ActiveSelf());

    const UI::HUDCommentSentence sentence("Hold the line", 2.5f);
    EXPECT_EQ(sentence.GetText(), "Hold the line");
    EXPECT_FLOAT_EQ(sentence.GetDuration(), 2.5f);
}

} // namespace
} // namespace WorldHudTests
