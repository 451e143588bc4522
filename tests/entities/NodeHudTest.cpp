#include "NodeHudTestSupport.h"

#include "entities/Node.h"
#include "entities/NodeHUDBattle.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace EntityTests {
namespace {

using Cindral::Config::Search;
using Cindral::Dungeon::Entities::Node;
using Cindral::Dungeon::Entities::NodeHUD;
using Cindral::Dungeon::Entities::NodeHUDBattle;
using Cindral::Dungeon::UI::HUDElement;
using Cindral::Dungeon::UI::UIManager;
using ::testing::ElementsAre;
using Brasswick::Engine::GameObject;
using Brasswick::Engine::LogType;

class NodeHudTest : public NodeHudFixture {
protected:
    // Every live room item of the registry, as the battle room walks them.
    static void ForEachRoomItem(void (Cindral::Dungeon::Battle::IRoomItem::*call)())
    {
        for (auto* entry : Search::IRoomItems.GetAll()) {
            if (auto* item = dynamic_cast<Cindral::Dungeon::Battle::IRoomItem*>(entry)) (item->*call)();
        }
    }
};

// A battle unit's HUD made from content, with a camera and a battle HUD layer.
// Actions: spawn a size-2 unit whose template has an inactive element, a world template and an
// interface template. End: elements in scene order, world before interface, all initialised once.
TEST_F(NodeHudTest, PreparationCollectsElementsAndInitialisationAnchorsHidesAndInitialisesInOrder)
{
    auto* hud = Spawn<NodeHUDBattle>("Tests/NodeHud/BattleUnit", {4.0f, 0.0f, 4.0f});
    ASSERT_NE(hud, nullptr);
    GameObject* unit = hud->GetGameObject();
    ASSERT_NE(hud->Node, nullptr);
    EXPECT_EQ(hud->Node, unit->GetComponent<Node>());
    EXPECT_EQ(hud->Node->GetHud(), hud) << "the node finds its HUD";

    EXPECT_THAT(Names(hud->hudElements), ElementsAre("Badge", "WorldMarker")) << "inactive elements count";
    GameObject* marker = hud->hudElements[1]->GetGameObject();
    EXPECT_EQ(marker->Parent(), unit);
    EXPECT_EQ(marker->GetTransform().LocalPosition(), glm::vec3(0.5f, 0.0f, 0.5f)) << "the size-2 node's centre offset";

    ASSERT_NE(hud->uiHud.Get(), nullptr);
    EXPECT_THAT(battleLayer->GetHuds(), ElementsAre(hud->uiHud.Get()));
    EXPECT_TRUE(exploLayer->GetHuds().empty());
    EXPECT_FALSE(Shown(*hud)) << "anchored hidden";
    EXPECT_EQ(hud->uiHud->GetTarget(), unit->FindChild("HudPoint"));
    EXPECT_EQ(hud->uiHud->GetCamera(), view->MainCamera());
    EXPECT_THAT(Names(hud->uiHudElements), ElementsAre("Life", "Marker"));

    EXPECT_THAT(hudJournal, ElementsAre("Initialize Badge", "Initialize WorldMarker", "Initialize Life", "Initialize Marker"));
    bool registered = false;
    for (auto* entry : Search::IRoomItems.GetAll()) registered = registered || entry == hud;
    EXPECT_TRUE(registered) << "the battle HUD is a room item from its preparation";
}

// A node HUD that cannot have an interface HUD still makes its world elements.
// Actions: spawn without an interface template, without a battle view, without a HUD layer.
// End: no interface HUD, no error; the world elements made and initialised in order.
TEST_F(NodeHudTest, WorldElementsComeWithoutAnInterfaceHud)
{
    struct Case {
        const char* what;
        const char* path;
        bool camera;
        bool layer;
        std::vector<std::string> initialised;
    };
    const Case cases[] = {
        {"no interface template", "Tests/NodeHud/WorldOnlyUnit", true, true, {"Initialize WorldLife", "Initialize WorldMarker"}},
        {"no battle view", "Tests/NodeHud/BattleUnit", false, true, {"Initialize Badge", "Initialize WorldMarker"}},
        {"no HUD layer", "Tests/NodeHud/BattleUnit", true, false, {"Initialize Badge", "Initialize WorldMarker"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        hudJournal.clear();
        Cindral::Dungeon::Battle::BattleManager::engine3D = c.camera ? view : nullptr;
        UIManager::containerHudBattle = c.layer ? battleLayer : nullptr;
        auto* hud = Spawn<NodeHUDBattle>(c.path);
        ASSERT_NE(hud, nullptr);
        EXPECT_EQ(hud->uiHud.Get(), nullptr);
        EXPECT_TRUE(hud->uiHudElements.empty());
        EXPECT_EQ(hud->hudElements.size(), 2u);
        EXPECT_EQ(hudJournal, c.initialised);
        EXPECT_TRUE(battleLayer->GetHuds().empty());
        app->Tick();
        EXPECT_EQ(log.Count(LogType::Error), 0);
    }
}

TEST_F(NodeHudTest, OnlyAViewportPointStrictlyInsideAndInFrontIsInView)
{
    struct Case {
        glm::vec3 point;
        bool inView;
    };
    const Case cases[] = {
        {{0.5f, 0.5f, 10.0f}, true},   {{0.001f, 0.999f, 0.01f}, true}, {{0.0f, 0.5f, 10.0f}, false},
        {{1.0f, 0.5f, 10.0f}, false},  {{0.5f, 0.0f, 10.0f}, false},    {{0.5f, 1.0f, 10.0f}, false},
        {{0.5f, 0.5f, 0.0f}, false},   {{0.5f, 0.5f, -5.0f}, false},    {{-0.2f, 0.5f, 10.0f}, false},
        {{0.5f, 1.3f, 10.0f}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NodeHUD::IsInView(c.point), c.inView) << c.point.x << ", " << c.point.y << ", " << c.point.z;
    }
}

// The interface HUD follows what the battle camera sees of its anchor, frame by frame.
// Actions: move the anchor (the uiPoint child) in front, aside, behind the camera, drop the view.
// End: shown (at the point's screen spot) only in front and inside; else and without camera hidden.
TEST_F(NodeHudTest, TheInterfaceHudShowsWhileItsAnchorIsInTheCamerasView)
{
    auto* hud = Spawn<NodeHUDBattle>("Tests/NodeHud/BattleUnit");
    ASSERT_NE(hud->uiHud.Get(), nullptr);
    const Brasswick::Engine::Camera* camera = view->MainCamera();
    GameObject* anchor = hud->GetGameObject()->FindChild("HudPoint");
    const glm::vec3 eye = camera->Position();
    struct Step {
        const char* what;
        glm::vec3 position;
        bool shown;
    };
    const Step steps[] = {
        {"where the camera looks", glm::vec3(0.0f), true},
        {"far aside", {200.0f, 0.0f, 0.0f}, false},
        {"back in view", {1.0f, 0.0f, 1.0f}, true},
        {"behind the camera", eye + eye, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        anchor->GetTransform().SetPosition(step.position);
        app->Tick();
        EXPECT_EQ(Shown(*hud), step.shown);
    }
    anchor->GetTransform().SetPosition({1.0f, 1.0f, 2.0f});
    app->Tick();
    app->Tick();
    const glm::vec3 screen = camera->WorldToScreenPoint(anchor->GetTransform().Position());
    const auto* rect = hud->uiHud->GetGameObject()->GetComponent<Brasswick::Engine::RectTransform>();
    ASSERT_NE(rect, nullptr);
    const Brasswick::Engine::UIRect drawn = rect->ScreenRect();
    EXPECT_NEAR(drawn.Center().x, screen.x, 0.5f) << "the anchor sits where the camera sees its point";
    EXPECT_NEAR(drawn.Center().y, screen.y, 0.5f);

    anchor->GetTransform().SetPosition(eye + eye);
    app->Tick();
    ASSERT_FALSE(Shown(*hud));
    anchor->GetTransform().SetPosition(glm::vec3(0.0f));
    Cindral::Dungeon::Battle::BattleManager::engine3D = nullptr;
    app->Tick();
    EXPECT_FALSE(Shown(*hud)) << "no camera: the update leaves the hidden HUD alone";
}

TEST_F(NodeHudTest, GetHudCountsWorldElementsFirstAndWarnsOncePerMiss)
{
    auto* hud = Spawn<NodeHUDBattle>("Tests/NodeHud/BattleUnit");
    ASSERT_EQ(hud->uiHudElements.size(), 2u);
    EXPECT_EQ(hud->GetHud<TestHudLife>(0), hud->hudElements[0].Get());
    EXPECT_EQ(hud->GetHud<TestHudLife>(1), hud->uiHudElements[0].Get()) << "one world match, then the interface one";
    EXPECT_EQ(hud->GetHud<TestHudMarker>(1), hud->uiHudElements[1].Get());
    EXPECT_EQ(hud->GetHud<HUDElement>(3), hud->uiHudElements[1].Get()) << "subclasses count";
    EXPECT_EQ(log.Count(LogType::Warning), 0);

    EXPECT_EQ(hud->GetHud<TestHudLife>(2), nullptr);
    EXPECT_EQ(log.Count(LogType::Warning, {"HudUnit try to get TestHudLife but the HUD doesn't exist"}), 1);
    EXPECT_EQ(hud->GetHud<TestHudMarker>(5), nullptr);
    EXPECT_EQ(log.Count(LogType::Warning), 2) << "one warning per call";

    std::vector<TestHudMarker*> markers = hud->GetHuds<TestHudMarker>();
    EXPECT_EQ(markers, (std::vector<TestHudMarker*>{hud->GetHud<TestHudMarker>(0), hud->GetHud<TestHudMarker>(1)}));
    auto* extra = scene->CreateGameObject("BattleHudLife")->AddComponent<TestHudLife>();
    hud->AddUiHud(extra);
    EXPECT_EQ(hud->GetHud<TestHudLife>(2), extra) << "elements anchored by the battle HUD count as interface ones";
}

// Disabling hides the HUD for good; enabling and disabling the component shows and hides it.
// Actions: bring the anchor into view, toggle the component, then Disable and toggle again.
// End: the toggles follow the component until Disable; after it nothing shows, world or interface.
TEST_F(NodeHudTest, ComponentTogglesShowAndHideUntilDisableHidesForGood)
{
    auto* hud = Spawn<NodeHUDBattle>("Tests/NodeHud/BattleUnit");
    app->Tick();
    ASSERT_TRUE(Shown(*hud));
    hud->SetEnabled(false);
    EXPECT_FALSE(Shown(*hud));
    hud->SetEnabled(true);
    EXPECT_TRUE(Shown(*hud));

    hud->Disable();
    EXPECT_TRUE(hud->isDisable);
    EXPECT_FALSE(Shown(*hud));
    for (const auto& element : hud->hudElements) EXPECT_FALSE(element->GetGameObject()->ActiveSelf());
    app->Tick();
    hud->SetEnabled(false);
    hud->SetEnabled(true);
    app->Tick();
    EXPECT_FALSE(Shown(*hud)) << "a disabled HUD never comes back";
}

// Destroying the HUD clears it, and the registry never reaches a destroyed battle HUD.
// Actions: spawn two units, forward the room calls, destroy one unit's HUD, forward Deactivate.
// End: room-item elements get each call, world first; the destroyed HUD's objects and anchor are gone.
TEST_F(NodeHudTest, RoomCallsReachRoomItemElementsAndDestructionClears)
{
    auto* kept = Spawn<NodeHUDBattle>("Tests/NodeHud/BattleUnit");
    auto* gone = Spawn<NodeHUDBattle>("Tests/NodeHud/BattleUnit", {3.0f, 0.0f, 0.0f});
    gone->hudElements[1]->GetGameObject()->SetName("GoneWorldMarker");
    gone->uiHudElements[1]->GetGameObject()->SetName("GoneMarker");
    hudJournal.clear();

    ForEachRoomItem(&Cindral::Dungeon::Battle::IRoomItem::BeforeActivate);
    ForEachRoomItem(&Cindral::Dungeon::Battle::IRoomItem::Activate);
    EXPECT_THAT(hudJournal, ElementsAre("BeforeActivate WorldMarker", "BeforeActivate Marker",
                                        "BeforeActivate GoneWorldMarker", "BeforeActivate GoneMarker",
                                        "Activate WorldMarker", "Activate Marker", "Activate GoneWorldMarker",
                                        "Activate GoneMarker"));

    GameObject* goneUnit = gone->GetGameObject();
    const Cindral::Dungeon::UI::UIHud* goneAnchor = gone->uiHud.Get();
    GameObject::Destroy(gone);
    app->Tick();
    EXPECT_EQ(goneUnit->FindChild("GoneWorldMarker"), nullptr) << "world elements destroyed with the HUD";
    EXPECT_EQ(goneUnit->FindChild("Model/Badge"), nullptr);
    EXPECT_EQ(goneUnit->GetComponent<Node>()->GetHud(), nullptr);
    EXPECT_THAT(battleLayer->GetHuds(), ElementsAre(kept->uiHud.Get())) << "its interface HUD left the layer";
    EXPECT_NE(goneAnchor, kept->uiHud.Get());

    hudJournal.clear();
    ForEachRoomItem(&Cindral::Dungeon::Battle::IRoomItem::Deactivate);
    EXPECT_THAT(hudJournal, ElementsAre("Deactivate WorldMarker", "Deactivate Marker"));
}

// A world HUD template without an element on its root is a content fault, found when it is made.
// Actions: spawn a unit whose first world template is a plain object, its second a marker.
// End: one error naming the template, the plain copy destroyed, the marker made and initialised.
TEST_F(NodeHudTest, AWorldTemplateWithoutAnElementIsRefusedAndTheOthersAreMade)
{
    auto* hud = Spawn<NodeHUDBattle>("Tests/NodeHud/StrayWorldTemplate");
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(log.Count(LogType::Error, {"HudUnitStray", "Tests/NodeHud/NotAnElement", "HUDElement"}), 1);
    EXPECT_THAT(Names(hud->hudElements), ElementsAre("WorldMarker"));
    EXPECT_THAT(hudJournal, ElementsAre("Initialize WorldMarker"));
    app->Tick();
    EXPECT_EQ(hud->GetGameObject()->FindChild("Decoration"), nullptr);
}

TEST_F(NodeHudTest, ATemplatePathThatNamesNoTemplateIsALoadErrorNamingIt)
{
    struct Case {
        const char* path;
        std::vector<std::string> named;
    };
    const Case cases[] = {
        {"Tests/NodeHud/MissingInterfaceTemplate", {"MissingInterfaceTemplate", "templateHudInUi", "Tests/NodeHud/NoSuchHud"}},
        {"Tests/NodeHud/MissingWorldTemplate", {"MissingWorldTemplate", "huds", "Tests/NodeHud/NoSuchMarker"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        std::string error;
        EXPECT_EQ(app->Scenes().Instantiate(c.path, nullptr, &error), nullptr);
        for (const std::string& piece : c.named) EXPECT_NE(error.find(piece), std::string::npos) << error;
    }
}

} // namespace
} // namespace EntityTests
