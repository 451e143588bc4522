#include "MissionUIFixture.h"

#include "support/AppTicks.h"
#include "support/GameContent.h"
#include "support/LogCapture.h"

#include "platform/core/Application.h"
#include "platform/core/Time.h"
#include "platform/input/DeviceEvent.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInput.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneTestSupport.h"
#include "platform/scene/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/window/Screen.h"
#include "ui/hud/HUDElement.h"
#include "ui/input/ControllerManager.h"
#include "ui/mission/UIHud.h"
#include "ui/mission/UIHudContainer.h"
#include "ui/mission/UIManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace Cindral::Dungeon::UI {
namespace {

namespace Engine = Brasswick::Engine;
using ::testing::ElementsAre;

constexpr const char* kMarker = "Tests/HudAnchors/Marker";
constexpr const char* kPanel = "Tests/HudAnchors/Panel";

// "TestHudAnchors" on a 1920 x 1080 screen: a canvas scaled to 1280 x 720 holding two anchor
// layers and a drifting element, and a camera at (0, 0, -10) looking along +z.
class UIHudTest : public ::testing::Test {
protected:
    UIHudTest()
    {
        Engine::Screen::SetResolution(1920, 1080, false);
        Engine::Screen::Resized(1920, 1080);
        ControllerManager::SetOverrideControllerType(ControllerManager::CONTROLLER_TYPE::MOUSE);
        EXPECT_TRUE(GameContent::RegisterComponents(app.Components()));
        std::string error;
        scene = app.Scenes().LoadScene("TestHudAnchors", Engine::LoadSceneMode::Additive, &error);
        EXPECT_NE(scene, nullptr) << error;
        app.Tick();
        camera = Find("Eye")->GetComponent<Engine::Camera>();
        battle = Find("Canvas/Battle")->GetComponent<UIHudContainer>();
        explo = Find("Canvas/Explo")->GetComponent<UIHudContainer>();
    }
    ~UIHudTest() override
    {
        app.Shutdown();
        Engine::Screen::Reset();
    }

    Engine::GameObject* Find(std::string_view path) const
    {
        Engine::GameObject* found = nullptr;
        for (Engine::GameObject* root : scene->GetRootGameObjects()) {
            const std::size_t slash = path.find('/');
            if (root->Name() != path.substr(0, slash)) continue;
            found = slash == std::string_view::npos ? root : root->FindChild(path.substr(slash + 1));
        }
        EXPECT_NE(found, nullptr) << path;
        return found;
    }

    // A world object at the point.
    Engine::GameObject* Unit(glm::vec3 at)
    {
        Engine::GameObject* unit = scene->CreateGameObject("Unit");
        unit->GetTransform().SetPosition(at);
        return unit;
    }

    // The world point 12 units in front of the camera that it sees at the viewport point.
    glm::vec3 Seen(glm::vec2 viewport) const
    {
        return camera->ViewportPointToRay(glm::vec3(viewport, 0.0f)).GetPoint(12.0f);
    }

    static glm::vec2 Placed(const UIHud& hud)
    {
        return hud.GetGameObject()->GetComponent<Engine::RectTransform>()->AnchoredPosition();
    }

    static std::vector<std::string> Order(const UIHudContainer& container)
    {
        std::vector<std::string> names;
        const Engine::GameObject* layer = container.GetGameObject();
        for (std::size_t i = 0; i < layer->ChildCount(); ++i) names.push_back(layer->GetChild(i)->Name());
        return names;
    }

    LogCapture log;
    GameContent content;
    Engine::Application app{SceneTests::ContentDir()};
    Engine::Scene* scene = nullptr;
    Engine::Camera* camera = nullptr;
    UIHudContainer* battle = nullptr;
    UIHudContainer* explo = nullptr;
};

// What is tested: where an anchor lands on the centred 1280 x 720 canvas.
// Actions: anchor copies to objects and to fixed points the camera sees at known viewport
// points; one with neither; a frame for layout.
// Expected: (x·1280 − 640, y·720 − 360) in whole units, the same for both forms, the centre
// at (0, 0), neither at the lower-left corner; on the 1920 x 1080 screen each marker is drawn
// where the camera sees its point.
TEST_F(UIHudTest, AnAnchorLandsOnTheCentredCanvasWhereItsCameraSeesThePoint)
{
    struct Case {
        glm::vec2 viewport;
        glm::vec2 expected;
    };
    const std::vector<Case> cases = {
        {{0.5f, 0.5f}, {0.0f, 0.0f}},
        {{0.25f, 0.8f}, {-320.0f, 216.0f}},
        {{0.3337f, 0.5004f}, {-213.0f, 0.0f}},     // -212.864 and 0.288
        {{0.9f, 0.1003f}, {512.0f, -288.0f}},      // 512 and -287.784
        {{0.0994f, 0.999f}, {-513.0f, 359.0f}},    // -512.768 and 359.28
    };
    std::vector<std::pair<UIHud*, const Case*>> anchors;
    for (const Case& c : cases) {
        UIHud* onObject = battle->Add(kMarker, Unit(Seen(c.viewport)), camera);
        UIHud* onPoint = battle->Add(kMarker, Seen(c.viewport), camera);
        ASSERT_TRUE(onObject && onPoint);
        for (UIHud* hud : {onObject, onPoint}) {
            EXPECT_EQ(Placed(*hud), c.expected) << "placed by Add, viewport " << c.viewport.x << ", " << c.viewport.y;
            anchors.emplace_back(hud, &c);
        }
    }
    UIHud* nowhere = battle->Add(kMarker, nullptr, camera);
    ASSERT_NE(nowhere, nullptr);
    EXPECT_EQ(Placed(*nowhere), glm::vec2(-640.0f, -360.0f));
    EXPECT_EQ(UIManager::AddHud(battle, kMarker, glm::vec3(0.0f, 0.0f, 2.0f), camera)->GetPosition(),
              glm::vec3(0.0f, 0.0f, 2.0f));

    app.Tick();
    for (const auto& [hud, c] : anchors) {
        EXPECT_EQ(Placed(*hud), c->expected) << "after the frame";
        const Engine::UIRect drawn = hud->GetGameObject()->GetComponent<Engine::RectTransform>()->ScreenRect();
        const glm::vec2 seen = glm::vec2(c->viewport.x * 1920.0f, c->viewport.y * 1080.0f);
        EXPECT_NEAR(drawn.Center().x, seen.x, 1.0f);
        EXPECT_NEAR(drawn.Center().y, seen.y, 1.0f);
        EXPECT_NEAR(drawn.Size().x, 30.0f, 0.01f) << "20 canvas units at scale 1.5";
    }
    EXPECT_EQ(Placed(*nowhere), glm::vec2(-640.0f, -360.0f));
}

// What is tested: points level with or behind the camera, and the depth key.
// Actions: anchor to objects and points exactly beside the camera (dot product 0), behind it,
// and just in front; a frame.
// Expected: beside and behind sent far off the canvas, in front on it; the key is the depth.
TEST_F(UIHudTest, APointLevelWithOrBehindTheCameraIsSentOffTheCanvas)
{
    struct Case {
        glm::vec3 at;
        bool offCanvas;
        float depth;
    };
    const std::vector<Case> cases = {
        {{3.0f, 0.0f, -10.0f}, true, 0.0f},
        {{0.0f, 1.0f, -10.0f}, true, 0.0f},
        {{0.0f, 0.0f, -11.0f}, true, -1.0f},
        {{0.5f, 0.0f, -9.0f}, false, 1.0f},
    };
    for (const Case& c : cases) {
        for (UIHud* hud : {battle->Add(kMarker, Unit(c.at), camera), battle->Add(kMarker, c.at, camera)}) {
            ASSERT_NE(hud, nullptr);
            app.Tick();
            const glm::vec2 placed = Placed(*hud);
            EXPECT_EQ(placed.x > 100000.0f && placed.y > 100000.0f, c.offCanvas) << c.at.x << " " << c.at.y << " " << c.at.z;
            EXPECT_FLOAT_EQ(hud->GetZIndex(), c.depth);
        }
    }
}

// What is tested: an overridden depth key against a moving target.
// Actions: override one anchor's key with the lowest float, set it again, move both targets
// nearer over frames.
// Expected: the overridden key stays while its anchor still follows; the other's follows the
// depth; SetZIndex is ignored once overridden.
TEST_F(UIHudTest, AnOverriddenDepthStaysWhileItsTargetMoves)
{
    Engine::GameObject* unit = Unit({0.0f, 0.0f, 10.0f});
    UIHud* latched = battle->Add(kMarker, unit, camera);
    UIHud* free = battle->Add(kMarker, unit, camera);
    ASSERT_TRUE(latched && free);
    const float lowest = std::numeric_limits<float>::lowest();
    latched->OverrideZIndex(lowest);
    latched->SetZIndex(3.0f);
    EXPECT_TRUE(latched->IsZIndexOverridden());
    for (float z : {5.0f, 0.0f, -5.0f}) {
        unit->GetTransform().SetPosition({2.0f, 0.0f, z});
        app.Tick();
        EXPECT_EQ(latched->GetZIndex(), lowest);
        EXPECT_FLOAT_EQ(free->GetZIndex(), z + 10.0f);
        EXPECT_EQ(Placed(*latched), Placed(*free)) << "it follows all the same";
    }
    free->SetZIndex(99.0f);
    EXPECT_EQ(free->GetZIndex(), 99.0f);
}

// What is tested: the after-frame order of a container.
// Actions: anchors at depths 20, 5, 20, a destroyed one, 12, one drawn last (lowest key) and
// one behind the camera; frames while the depths change.
// Expected: farthest first, equal depths in creation order, the destroyed one skipped: the
// sibling indices of the live ones run 0…n−1; the order follows the depths of the last frame.
TEST_F(UIHudTest, AfterTheFrameAnchorsAreOrderedFarthestFirstAndStably)
{
    struct Made {
        const char* name;
        glm::vec3 at;
    };
    const std::vector<Made> made = {
        {"Far", {0, 0, 10}}, {"Near", {0, 0, -5}}, {"FarToo", {1, 0, 10}}, {"Gone", {0, 0, 30}},
        {"Middle", {0, 0, 2}}, {"Last", {0, 0, 40}}, {"Behind", {0, 0, -12}},
    };
    std::vector<Engine::GameObject*> units;
    std::vector<UIHud*> huds;
    for (const Made& m : made) {
        units.push_back(Unit(m.at));
        huds.push_back(battle->Add(kMarker, units.back(), camera));
        huds.back()->GetGameObject()->SetName(m.name);
    }
    huds[5]->OverrideZIndex(std::numeric_limits<float>::lowest());
    Engine::GameObject::Destroy(huds[3]->GetGameObject());
    app.Tick();
    EXPECT_THAT(Order(*battle), ElementsAre("Far", "FarToo", "Middle", "Near", "Behind", "Last"));
    const std::vector<UIHud*> live = battle->GetHuds();
    for (std::size_t i = 0; i < live.size(); ++i) EXPECT_EQ(live[i]->GetGameObject()->SiblingIndex(), i);

    // The sort reads the keys of the frame before, then re-places: one frame late.
    units[1]->GetTransform().SetPosition({0, 0, 20});
    app.Tick();
    EXPECT_THAT(Order(*battle), ElementsAre("Far", "FarToo", "Middle", "Near", "Behind", "Last"));
    app.Tick();
    EXPECT_THAT(Order(*battle), ElementsAre("Near", "Far", "FarToo", "Middle", "Behind", "Last"));
}

// What is tested: what Add makes.
// Actions: add a marker (template scale 2) and a panel holding a world HUD container (scale
// 0.5, one element and an empty entry); add without a template and with an unknown one.
// Expected: copies under the container at scale one, the panel's element made inside it at
// local zero; no template: null and a warning naming the container; an unknown one: an error.
TEST_F(UIHudTest, AddCopiesTheTemplateUnderTheContainerAndInitialisesItsElements)
{
    UIHud* marker = battle->Add(kMarker, Unit({}), camera);
    UIHud* panel = battle->Add(kPanel, glm::vec3(0.0f), camera);
    ASSERT_TRUE(marker && panel);
    for (UIHud* hud : {marker, panel}) {
        EXPECT_EQ(hud->GetGameObject()->Parent(), battle->GetGameObject());
        EXPECT_EQ(hud->GetGameObject()->GetTransform().LocalScale(), glm::vec3(1.0f));
        EXPECT_EQ(hud->GetCamera(), camera);
    }
    const Engine::GameObject* panelObject = panel->GetGameObject();
    ASSERT_EQ(panelObject->ChildCount(), 1u);
    const Engine::GameObject* element = panelObject->GetChild(0);
    EXPECT_EQ(element->Name(), "Element");
    EXPECT_NE(element->GetComponent<HUDElement>(), nullptr);
    EXPECT_EQ(element->GetTransform().LocalPosition(), glm::vec3(0.0f));
    EXPECT_THAT(battle->GetHuds(), ElementsAre(marker, panel));

    EXPECT_EQ(battle->Add("", Unit({}), camera), nullptr);
    EXPECT_EQ(battle->Add("", glm::vec3(0.0f), camera, this), nullptr);
    EXPECT_EQ(log.Count(Engine::LogType::Warning, {"Battle", "template"}), 2);
    EXPECT_EQ(battle->Add("Tests/HudAnchors/NoSuchHud", glm::vec3(0.0f), camera), nullptr);
    EXPECT_EQ(log.Count(Engine::LogType::Error, {"Battle", "Tests/HudAnchors/NoSuchHud"}), 1);
    EXPECT_EQ(UIHudContainer::GetFromLibrary(this), nullptr);
    EXPECT_EQ(UIManager::AddHud(nullptr, kMarker, Unit({}), camera), nullptr);
    EXPECT_THAT(battle->GetHuds(), ElementsAre(marker, panel));
}

// What is tested: removing anchors and the shared keys.
// Actions: remove by object (also through UIManager::RemoveHud), by key, by an unknown and a
// null key; re-add under a used key in the same and in the other container; destroy the
// exploration container.
// Expected: each removal takes the anchor off the list and destroys it; a re-added key's
// earlier anchor is removed and destroyed, whichever container held it; once a container is
// destroyed no key is known, so removing by key does nothing.
TEST_F(UIHudTest, AnchorsAreRemovedByObjectOrByKeyAndAKeyHoldsOneAnchor)
{
    int first = 0, second = 0, unknown = 0;
    const Engine::ObjectRef<UIHud> byObject(battle->Add(kMarker, Unit({}), camera));
    const Engine::ObjectRef<UIHud> byManager(UIManager::AddHud(battle, kMarker, Unit({}), camera));
    const Engine::ObjectRef<UIHud> byKey(battle->Add(kMarker, glm::vec3(0.0f), camera, &first));
    const Engine::ObjectRef<UIHud> kept(battle->Add(kMarker, glm::vec3(0.0f), camera, &second));
    ASSERT_TRUE(byObject && byManager && byKey && kept);
    EXPECT_EQ(UIHudContainer::GetFromLibrary(&first), byKey.Get());

    battle->Remove(byObject->GetGameObject());
    UIManager::RemoveHud(battle, byManager->GetGameObject());
    battle->Remove(&first);
    battle->Remove(&unknown);
    battle->Remove(static_cast<const void*>(nullptr));
    EXPECT_THAT(battle->GetHuds(), ElementsAre(kept.Get()));
    app.Tick();
    EXPECT_FALSE(byObject);
    EXPECT_FALSE(byManager);
    EXPECT_FALSE(byKey);
    EXPECT_EQ(UIHudContainer::GetFromLibrary(&first), nullptr);

    // A key added again: its earlier anchor goes, in this container or the other.
    const Engine::ObjectRef<UIHud> again(battle->Add(kMarker, glm::vec3(1.0f), camera, &second));
    const Engine::ObjectRef<UIHud> elsewhere(explo->Add(kMarker, glm::vec3(2.0f), camera, &second));
    EXPECT_THAT(battle->GetHuds(), ElementsAre());
    EXPECT_THAT(explo->GetHuds(), ElementsAre(elsewhere.Get()));
    app.Tick();
    EXPECT_FALSE(kept);
    EXPECT_FALSE(again);
    EXPECT_EQ(UIHudContainer::GetFromLibrary(&second), elsewhere.Get());
    explo->Remove(&second);
    app.Tick();
    EXPECT_FALSE(elsewhere);

    // Destroying one container forgets the keys of the other's anchors.
    const Engine::ObjectRef<UIHud> stays(battle->Add(kMarker, glm::vec3(0.0f), camera, &first));
    Engine::GameObject::Destroy(explo->GetGameObject());
    app.Tick();
    EXPECT_EQ(UIHudContainer::GetFromLibrary(&first), nullptr);
    battle->Remove(&first);
    app.Tick();
    EXPECT_TRUE(stays);
    EXPECT_THAT(battle->GetHuds(), ElementsAre(stays.Get()));
}

// What is tested: placings that cannot be made.
// Actions: place anchors, then destroy one's target, move another's target to a point that is
// not a number, and anchor one with no camera; frames.
// Expected: each keeps its last position and nothing is thrown or logged as an error; a
// target brought back to a real point is followed again.
TEST_F(UIHudTest, AnAnchorWhosePlacingFailsKeepsItsLastPosition)
{
    Engine::GameObject* doomed = Unit(Seen({0.25f, 0.75f}));
    Engine::GameObject* broken = Unit(Seen({0.75f, 0.25f}));
    UIHud* lost = battle->Add(kMarker, doomed, camera);
    UIHud* odd = battle->Add(kMarker, broken, camera);
    UIHud* blind = battle->Add(kMarker, Unit(Seen({0.75f, 0.75f})), nullptr);
    ASSERT_TRUE(lost && odd && blind);
    const glm::vec2 lostAt = Placed(*lost), oddAt = Placed(*odd), blindAt = Placed(*blind);
    const float oddDepth = odd->GetZIndex();

    Engine::GameObject::Destroy(doomed);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    broken->GetTransform().SetPosition({nan, 0.0f, 1.0f});
    TickFrames(app, 2);
    EXPECT_EQ(Placed(*lost), lostAt);
    EXPECT_EQ(Placed(*odd), oddAt);
    EXPECT_EQ(odd->GetZIndex(), oddDepth);
    EXPECT_EQ(Placed(*blind), blindAt);
    EXPECT_EQ(lost->GetTarget(), nullptr);

    broken->GetTransform().SetPosition(Seen({0.5f, 0.5f}));
    app.Tick();
    EXPECT_EQ(Placed(*odd), glm::vec2(0.0f));
    EXPECT_EQ(log.Count(Engine::LogType::Error) + log.Count(Engine::LogType::Exception), 0);
}

// What is tested: the drifting element.
// Actions: point at the screen centre, the lower-left and the upper-right corners; frames.
// Expected: (2 sin t, 2 sin t) at the centre, half a unit more or less at the corners, with t
// the time since start.
TEST_F(UIHudTest, TheScalerDriftsAgainstThePointerAndSwaysWithTime)
{
    auto* drift = Find("Canvas/Drift")->GetComponent<Engine::RectTransform>();
    struct Case {
        glm::vec2 pointer;
        float offset;
    };
    for (const Case& c : std::vector<Case>{{{960, 540}, 0.0f}, {{0, 0}, 0.5f}, {{1920, 1080}, -0.5f}}) {
        app.Input().Script().Queue(Engine::Time::FrameCount() + 1, Engine::DeviceEvent::MouseMoveTo(c.pointer));
        TickFrames(app, 3);
        const float sway = 2.0f * static_cast<float>(std::sin(Engine::Time::TimeSinceStartup()));
        EXPECT_NEAR(drift->AnchoredPosition().x, c.offset + sway, 1e-4f) << c.pointer.x;
        EXPECT_NEAR(drift->AnchoredPosition().y, c.offset + sway, 1e-4f) << c.pointer.y;
    }
}

using MissionAnchorTest = MissionUITests::MissionUITest;

// What is tested: the mission interface's two HUD layers on a screen its canvas scales.
// Actions: on a 1920 x 1080 screen, anchor the interface HUD of units to a unit in each layer
// through a camera; move the unit; frames.
// Expected: each is drawn centred where the camera sees the unit, and follows it.
TEST_F(MissionAnchorTest, TheMissionLayersDrawAnAnchorWhereTheCameraSeesItsPoint)
{
    Engine::Screen::SetResolution(1920, 1080, false);
    Engine::Screen::Resized(1920, 1080);
    Engine::GameObject* eye = scene->CreateGameObject("Eye");
    eye->GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    auto* camera = eye->AddComponent<Engine::Camera>();
    Engine::GameObject* unit = scene->CreateGameObject("Unit");
    std::vector<UIHud*> huds;
    for (UIHudContainer* layer : {UIManager::containerHudBattle.Get(), UIManager::containerHudExplo.Get()}) {
        ASSERT_NE(layer, nullptr);
        huds.push_back(UIManager::AddHud(layer, "UI/NodeHudInterface", unit, camera));
        ASSERT_NE(huds.back(), nullptr);
    }
    for (glm::vec3 at : {glm::vec3(2.0f, 1.0f, 3.0f), glm::vec3(-4.0f, -2.0f, 6.0f)}) {
        unit->GetTransform().SetPosition(at);
        Frames(2);
        const glm::vec3 seen = camera->WorldToScreenPoint(at);
        for (const UIHud* hud : huds) {
            const Engine::UIRect drawn = hud->GetGameObject()->GetComponent<Engine::RectTransform>()->ScreenRect();
            EXPECT_NEAR(drawn.Center().x, seen.x, 1.0f) << hud->GetGameObject()->Parent()->Name();
            EXPECT_NEAR(drawn.Center().y, seen.y, 1.0f) << hud->GetGameObject()->Parent()->Name();
        }
    }
}

} // namespace
} // namespace Cindral::Dungeon::UI
