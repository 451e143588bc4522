// The exploration's event previews and the mission's opening banner, as the shipped mission
// interface has them ("Screens/EventsPreview", "Screens/MissionStart"), with the shipped events,
// recorded audio and the hand-driven clock.

#include "MissionUIFixture.h"

#include "platform/audio/AudioSystem.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/render/RenderContent.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Texture.h"
#include "platform/scene/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/scene/FieldReader.h"
#include "support/LogCapture.h"
#include "tasks/events/DungeonEvent.h"
#include "tasks/exploration/NodeDungeonEventDefault.h"
#include "ui/input/InputEvents.h"
#include "ui/input/InputInterpreterUIExploIdle.h"
#include "ui/mission/UIExploEventPreview.h"
#include "ui/mission/UIExploEventsPreview.h"
#include "ui/mission/UIExploMissionStart.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace MissionUITests {
namespace {

namespace Exploration = Cindral::Dungeon::Exploration;
namespace Entities = Cindral::Dungeon::Entities;
using Cindral::Dungeon::UI::InputEvents;
using Cindral::Dungeon::UI::InputInterpreterUIExploIdle;
using Cindral::Dungeon::UI::UIExploEventPreview;
using Cindral::Dungeon::UI::UIExploEventsPreview;
using Cindral::Dungeon::UI::UIExploMissionStart;

class ExploPreviewsAndBannerTest : public MissionUITest {
protected:
    ExploPreviewsAndBannerTest()
    {
        for (const std::string& error : content.result.errors) ADD_FAILURE() << error;
        scene->CreateGameObject("EventSystem")->AddComponent<Engine::EventSystem>();
        ControllerManager::SetOverrideControllerType(ControllerType::MOUSE);
    }

    UIExploEventsPreview& Previews() { return *UIManager::GetUI<UIExploEventsPreview>(); }
    UIExploMissionStart& Banner() { return *UIManager::GetUI<UIExploMissionStart>(); }
    Engine::RecordingAudioBackend& Recorder() { return *dynamic_cast<Engine::RecordingAudioBackend*>(&app.Audio().Backend()); }

    // A placed event node of that shipped event; `unnamed`, of a copy without infobox name.
    Entities::INodeDungeonEvent* Node(const char* eventName, bool unnamed = false)
    {
        auto event = content.Named<Exploration::DungeonEvent>(eventName);
        EXPECT_NE(event, nullptr) << eventName;
        if (event && unnamed) {
            event = std::make_shared<Exploration::DungeonEvent>(*event);
            event->infoboxName.clear();
        }
        Engine::GameObject* object = app.Scenes().Instantiate("Events/DungeonEventDefault");
        EXPECT_NE(object, nullptr);
        auto* node = object ? object->GetComponent<Exploration::NodeDungeonEventDefault>() : nullptr;
        if (node && event) node->Setup(event, {}, {0.0f, 0.0f}, nullptr);
        return node;
    }
    void ClickTile(UIExploEventPreview& tile)
    {
        Engine::EventSystem::Current()->SetInputSource(&app.UIInput());
        Script().Click(Next(), 0, tile.GetGameObject()->GetComponent<Engine::RectTransform>()->ScreenRect().Center());
        Frames(2);
    }
    static Engine::GameObject* Rollover(UIExploEventPreview& tile) { return tile.GetGameObject()->FindChild("Rollover"); }
    static Engine::Label* NameOf(UIExploEventPreview& tile)
    {
        Engine::GameObject* name = tile.GetGameObject()->FindChild("Name");
        return name ? name->GetComponent<Engine::Label>() : nullptr;
    }
    int TitleSoundsSince(std::int64_t frame)
    {
        int count = 0;
        for (const Engine::AudioCall& call : Recorder().PlayedSince(frame)) {
            count += call.kind == Engine::AudioCall::Kind::OneShotAttached && call.path == UIExploMissionStart::kSoundTitle ? 1 : 0;
        }
        return count;
    }

    LogCapture log;
};

// What is tested: a tile's label and its pop, for an event with and one without infobox name,
// and a node shown a second time.
// Actions: per row, show the node's preview, sample its scale, wait 0.25 s.
// Expected end state: one tile per node; the label on only for an infobox name, reading the one
// shared term; the tile popped from 0.75 to 1 in 0.25 s, again on the second show.
TEST_F(ExploPreviewsAndBannerTest, ATilePopsInWithItsLabelOnlyForAnEventWithAnInfoboxName)
{
    Entities::INodeDungeonEvent* named = Node("DungeonEvent_Ambush");
    Entities::INodeDungeonEvent* plain = Node("DungeonEvent_NicheOffering", true);
    ASSERT_TRUE(named && plain);
    ASSERT_FALSE(named->GetDungeonEvent()->infoboxName.empty());
    ASSERT_TRUE(plain->GetDungeonEvent()->infoboxName.empty());
    const struct {
        const char* what;
        Entities::INodeDungeonEvent* node;
        bool label;
        std::size_t tiles;
    } rows[] = {{"with infobox name", named, true, 1}, {"without", plain, false, 2}, {"again", named, true, 2}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        Previews().Show(row.node);
        EXPECT_TRUE(Previews().IsShown());
        EXPECT_EQ(Previews().GetGameObject()->ChildCount(), row.tiles);
        UIExploEventPreview* tile = Previews().Tile(row.node);
        ASSERT_NE(tile, nullptr);
        Engine::Transform& transform = tile->GetGameObject()->GetTransform();
        EXPECT_FLOAT_EQ(transform.LocalScale().x, 0.75f);
        Engine::Label* label = NameOf(*tile);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->GetGameObject()->ActiveSelf(), row.label);
        if (row.label) EXPECT_EQ(label->Text(), "Event");
        EXPECT_FALSE(Rollover(*tile)->ActiveSelf());
        Frames(1);
        EXPECT_GT(transform.LocalScale().x, 0.75f);
        EXPECT_LT(transform.LocalScale().x, 1.0f);
        Seconds(0.25f);
        EXPECT_FLOAT_EQ(transform.LocalScale().x, 1.0f);
    }
}

// What is tested: the click and the rollover of a tile as its event becomes busy and free again.
// Actions: the idle interpreter listens; hover the tile; make it not clickable; leave it; click;
// make it clickable; click; leave it.
// Expected end state: the rollover shows on entry and stays through the leave while not
// clickable; the click raises nothing then; clickable, the click reaches the idle interpreter
// with the tile's node, and the next leave hides the rollover.
TEST_F(ExploPreviewsAndBannerTest, ABusyTileKeepsItsRolloverAndIgnoresClicksUntilItIsFreeAgain)
{
    Entities::INodeDungeonEvent* node = Node("DungeonEvent_Ambush");
    ASSERT_NE(node, nullptr);
    Previews().Show(node);
    Seconds(0.5f);
    UIExploEventPreview* tile = Previews().Tile(node);
    ASSERT_NE(tile, nullptr);

    InputInterpreterUIExploIdle idle;
    idle.EnableDependencies();
    std::vector<Entities::INodeDungeonEvent*> reached;
    struct Listener {
        std::vector<Entities::INodeDungeonEvent*>* reached;
        void On(Entities::INodeDungeonEvent* event) { reached->push_back(event); }
    } listener{&reached};
    idle.OnEventTriggered.Add({&listener, &Listener::On});

    Engine::PointerEventData pointer(Engine::EventSystem::Current());
    tile->OnPointerEnter(pointer);
    EXPECT_TRUE(Rollover(*tile)->ActiveSelf());
    Previews().Interactable(node, false);
    tile->OnPointerExit(pointer);
    EXPECT_TRUE(Rollover(*tile)->ActiveSelf()) << "kept while busy";
    ClickTile(*tile);
    EXPECT_TRUE(reached.empty()) << "a busy tile raises nothing";

    Previews().Interactable(node, true);
    ClickTile(*tile);
    EXPECT_EQ(reached, (std::vector<Entities::INodeDungeonEvent*>{node}));
    tile->OnPointerExit(pointer);
    EXPECT_FALSE(Rollover(*tile)->ActiveSelf());
    idle.OnEventTriggered.Remove({&listener, &Listener::On});
    idle.DisableDependencies();
}

// What is tested: a previews screen whose tile template gives no tile.
// Actions: point the shipped screen at a template without a tile, show a node twice.
// Expected end state: no tile, the screen still shown, one warning per show naming the screen
// and its field.
TEST_F(ExploPreviewsAndBannerTest, ATileTemplateWithoutATileIsWarnedNamingTheField)
{
    Entities::INodeDungeonEvent* node = Node("DungeonEvent_Ambush");
    ASSERT_NE(node, nullptr);
    Previews().LoadFields(Engine::FieldReader(nlohmann::json{{"prefabEventPreview", "UI/Exploration/EventsPreview"}}, "test"));
    Previews().Show(node);
    Previews().Show(node);
    Frames(1);
    EXPECT_TRUE(Previews().IsShown());
    EXPECT_EQ(Previews().Tile(node), nullptr);
    EXPECT_EQ(log.Count(Engine::LogType::Warning, {"UIExploEventsPreview", "prefabEventPreview"}), 2) << log.Text();
}

// What is tested: the mission's opening banner through its whole run, and a second display
// halfway through the first.
// Actions: display "X" with deployment 3; sample at the start, 1 s, 1.5 s and 4.3 s; display it
// again at 2 s into a new run.
// Expected end state: the title sound once per display; the name and "Deployment 3"; the rect
// rises 0 to 300 and the background fades 0 to 0.5 in 1 s; lines and texts come in after 0.5 s;
// the group fades out after 4 s and the banner stays active at alpha 0; the second display
// starts every animation from its start values again.
TEST_F(ExploPreviewsAndBannerTest, TheBannerRisesFadesInAndGoesAfterFourSecondsStayingActive)
{
    UIExploMissionStart& banner = Banner();
    auto* rect = banner.Container()->GetComponent<Engine::RectTransform>();
    ASSERT_TRUE(rect && banner.Group() && banner.Background() && banner.LineTop() && banner.LineBottom() &&
                banner.NameLabel() && banner.DeploymentLabel())
        << "the shipped banner has every part";
    EXPECT_FALSE(banner.IsShown()) << "hidden until a mission starts";
    const auto expectStart = [&] {
        EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, 0.0f);
        EXPECT_FLOAT_EQ(banner.Background()->Alpha(), 0.0f);
        EXPECT_FLOAT_EQ(banner.LineTop()->GetGameObject()->GetTransform().LocalScale().x, 0.0f);
        EXPECT_FLOAT_EQ(banner.LineBottom()->GetGameObject()->GetTransform().LocalScale().x, 0.0f);
        EXPECT_FLOAT_EQ(banner.NameLabel()->Alpha(), 0.0f);
        EXPECT_FLOAT_EQ(banner.DeploymentLabel()->Alpha(), 0.0f);
        EXPECT_FLOAT_EQ(banner.Group()->Alpha(), 1.0f);
    };

    for (const float restartAt : {-1.0f, 2.0f}) {
        SCOPED_TRACE(restartAt < 0.0f ? "first display" : "displayed again");
        if (restartAt > 0.0f) {
            banner.Display("Y", 1);
            Seconds(restartAt);
        }
        const std::int64_t from = Engine::Time::FrameCount();
        banner.Display("X", 3);
        expectStart();
        EXPECT_TRUE(banner.IsShown());
        EXPECT_EQ(banner.NameLabel()->Text(), "X");
        EXPECT_EQ(banner.DeploymentLabel()->Text(), "Deployment 3");
        Seconds(1.0f);
        EXPECT_EQ(TitleSoundsSince(from), 1);
        EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, 300.0f);
        EXPECT_FLOAT_EQ(banner.Background()->Alpha(), 0.5f);
        EXPECT_FLOAT_EQ(banner.NameLabel()->Alpha(), 1.0f);
        EXPECT_GT(banner.LineTop()->GetGameObject()->GetTransform().LocalScale().x, 0.0f);
        EXPECT_LT(banner.LineTop()->GetGameObject()->GetTransform().LocalScale().x, 1.0f);
        Seconds(0.5f);
        EXPECT_FLOAT_EQ(banner.LineBottom()->GetGameObject()->GetTransform().LocalScale().x, 1.0f);
        EXPECT_FLOAT_EQ(banner.Group()->Alpha(), 1.0f);
        Seconds(2.8f);
        EXPECT_FLOAT_EQ(banner.Group()->Alpha(), 0.0f);
        EXPECT_TRUE(banner.Container()->ActiveSelf()) << "faded out, still active";
        EXPECT_FALSE(banner.IsShown());
    }
}

// The opening of a room as the player sees it with a mouse: the mission's banner over the
// exploration screen with the room's two event previews, the second not clickable,
// photographed into a 1280x720 PNG in the folder CINDRAL_SCREENSHOT_DIR names, else in the
// temporary folder.
TEST_F(ExploPreviewsAndBannerTest, TheBannerAndThePreviewsArePhotographedAsShown)
{
    namespace fs = std::filesystem;
    const char* wanted = std::getenv("CINDRAL_SCREENSHOT_DIR");
    const fs::path into = wanted && *wanted ? fs::path(wanted) : fs::temp_directory_path() / "cindral-shots";
    fs::create_directories(into);
    Entities::INodeDungeonEvent* named = Node("DungeonEvent_Ambush");
    Entities::INodeDungeonEvent* plain = Node("DungeonEvent_NicheOffering", true);
    ASSERT_TRUE(named && plain);
    Previews().Show(named);
    Previews().Show(plain);
    Previews().Interactable(plain, false);
    Banner().Display("Embers of Sethnar", 1);
    Seconds(1.5f);

    const fs::path file = into / "exploration-previews-headless.png";
    fs::remove(file);
    app.Render().CaptureScreenshotTo(file);
    app.Tick();
    const auto picture = Engine::RenderContent::ReadPng(file, "exploration-previews-headless.png");
    ASSERT_NE(picture, nullptr) << file;
    EXPECT_EQ(picture->Width(), 1280);
    EXPECT_EQ(picture->Height(), 720);
}

} // namespace
} // namespace MissionUITests
