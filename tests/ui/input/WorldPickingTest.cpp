// Pointing at and picking units in the world: the unit interpreter of the unit-control context
// over the scene "TestWorldPicking" (a camera 0.9 up looking along +Z, a ground, and units with
// their collider on a child "Body": Near and Far one behind the other on the screen's centre,
// Fallen whose body lies on the "Ragdoll" layer in front of Behind, Side alone on the left, and
// UnderPanel, put under the UI panel of the bottom-left corner when a test needs it).

#include "ui/input/MissionInputFixture.h"

#include "entities/INodeControllable.h"
#include "framework/input/InputProvider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "scene/ScreenUtils.h"
#include "ui/input/InputInterpreterINodeControllable.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <algorithm>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

namespace Cindral::Dungeon::UI::Testing {
namespace {

using Brasswick::Engine::GameObject;
using Entities::INodeControllable;
using RAW = Brasswick::Input::InputEnum::RAW;
using Brasswick::Engine::KeyCode;

class WorldPickingTest : public MissionInputTest {
protected:
    WorldPickingTest()
    {
        InputInterpreterMouse::endZoomCooldown = 0.0f;  // as once the camera control has run
        std::string error;
        world = app->Scenes().LoadScene("TestWorldPicking", Brasswick::Engine::LoadSceneMode::Additive, &error);
        EXPECT_NE(world, nullptr) << error;
        Frame();
        units = Of<InputContextControlUnit, InputInterpreterINodeControllable>();
        Listen(units, "");
    }

    void Listen(InputInterpreterINodeControllable* interpreter, const std::string& prefix)
    {
        interpreter->OnHovered.Add([this, prefix](INodeControllable* u) { heard.push_back(prefix + "hover " + Name(u)); });
        interpreter->OnSelected.Add([this, prefix](INodeControllable* u) { heard.push_back(prefix + "select " + Name(u)); });
    }

    GameObject* Object(const std::string& name) const
    {
        for (GameObject* root : world->GetRootGameObjects()) {
            if (root->Name() == "Units") return root->FindChild(name);
        }
        return nullptr;
    }
    INodeControllable* Unit(const std::string& name) const
    {
        GameObject* object = Object(name);
        return object ? object->GetComponent<INodeControllable>() : nullptr;
    }
    static std::string Name(INodeControllable* unit)
    {
        if (!unit) return "none";
        auto* component = dynamic_cast<Brasswick::Engine::Component*>(unit);
        return component ? component->GetGameObject()->Name() : "?";
    }
    static std::vector<std::string> Names(const std::vector<INodeControllable*>& found)
    {
        std::vector<std::string> names;
        for (INodeControllable* unit : found) names.push_back(Name(unit));
        return names;
    }
    // The screen point of a unit's body centre.
    glm::vec2 ScreenOf(const std::string& name) const
    {
        const glm::vec3 centre = Object(name)->GetTransform().Position() + glm::vec3(0.0f, 0.9f, 0.0f);
        return glm::vec2(Brasswick::Engine::Camera::Main()->WorldToScreenPoint(centre));
    }
    // Puts a unit where the ray through a screen point meets the ground.
    void PlaceUnder(const std::string& name, glm::vec2 screen)
    {
        const auto ray = Brasswick::Engine::Camera::Main()->ScreenPointToRay({screen.x, screen.y, 0.0f});
        Object(name)->GetTransform().SetPosition(ray.GetPoint(-ray.origin.y / ray.direction.y));
    }

    std::vector<std::string> MoveTo(glm::vec2 p)
    {
        heard.clear();
        Frame({DeviceEvent::MouseMoveTo(p)});
        return heard;
    }
    // A press and a release in place, a frame each.
    std::vector<std::string> Click(glm::vec2 p)
    {
        heard.clear();
        Frame({DeviceEvent::MouseButton(0, true, p)});
        Frame({DeviceEvent::MouseButton(0, false, p)});
        return heard;
    }
    // A click landing where the pointer was never seen to move (a tap of the finger).
    std::vector<std::string> Tap(glm::vec2 p)
    {
        heard.clear();
        Of<InputContextControlUnit, InputInterpreterMouse>()->OnLeftClickUpAsButton.Invoke(p);
        return heard;
    }
    // What a search at a screen point reports.
    std::string Found(glm::vec2 p)
    {
        units->cursorScreenPos = p;
        units->GetObjectsHit();
        return Name(units->NearestHitObject());
    }

    static constexpr glm::vec2 kGround{960.0f, 200.0f};
    static constexpr glm::vec2 kFurtherGround{1300.0f, 150.0f};

    Brasswick::Engine::Scene* world = nullptr;
    InputInterpreterINodeControllable* units = nullptr;
};

// What is tested: the hover and select events along one pointer walk.
// Actions: onto a unit, within it, off to the ground and further, clicks and taps on the ground
// and on units, with and without the hover changing.
// Expected: a hover event only when the unit under the pointer changes; a click on the ground
// selects nothing and unhovers only what was hovered; a click on a unit hovers it again and
// selects it, twice hovered when the click itself moved the hover; the pick keeps the hover.
TEST_F(WorldPickingTest, HoverFollowsTheUnitUnderThePointerAndAClickSelectsIt)
{
    enum class Act { Move, Click, Tap };
    struct Step {
        const char* what;
        Act act;
        glm::vec2 at;
        std::vector<std::string> heard;
        const char* hovered;
    };
    const glm::vec2 side = ScreenOf("Side");
    const glm::vec2 centre = ScreenOf("Near");
    const Step steps[] = {
        {"onto a unit", Act::Move, side, {"hover Side"}, "Side"},
        {"within the same unit", Act::Move, side + glm::vec2(0.0f, 20.0f), {}, "Side"},
        {"off to the ground", Act::Move, kGround, {"hover none"}, "none"},
        {"further over the ground", Act::Move, kFurtherGround, {}, "none"},
        {"a click on the ground, nothing hovered", Act::Click, kFurtherGround, {}, "none"},
        {"back onto the unit", Act::Move, side, {"hover Side"}, "Side"},
        {"a tap on the ground, a unit hovered", Act::Tap, kGround, {"hover none"}, "none"},
        // The tap did not move the pointer: it is still on the unit.
        {"onto the unit again", Act::Move, side + glm::vec2(0.0f, 10.0f), {"hover Side"}, "Side"},
        {"a click on the hovered unit", Act::Click, side, {"hover Side", "select Side"}, "Side"},
        {"a tap on another unit", Act::Tap, centre, {"hover Near", "hover Near", "select Near"}, "Near"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        const std::vector<std::string> got = step.act == Act::Move    ? MoveTo(step.at)
                                             : step.act == Act::Click ? Click(step.at)
                                                                      : Tap(step.at);
        EXPECT_EQ(got, step.heard);
        EXPECT_EQ(Name(units->HoveredObject()), step.hovered);
    }
}

// What is tested: which unit a search reports along one ray.
// Actions: search on the screen's centre (Near in front of Far) and on Fallen (a body on the
// "Ragdoll" layer in front of Behind), with constraint sets and without, and with a layer
// mask that leaves the units' layer out.
// Expected: the nearest unit that passes the constraints, none when none does; a ragdoll body
// is never found, even when its unit is the only one allowed; the mask hides every unit.
TEST_F(WorldPickingTest, TheNearestUnitAlongTheRayThatPassesTheConstraintsIsReported)
{
    struct Case {
        const char* what;
        const char* at;
        std::optional<std::vector<std::string>> allowed;
        const char* found;
    };
    const Case cases[] = {
        {"two units on one ray", "Near", std::nullopt, "Near"},
        {"the nearer one excluded", "Near", std::vector<std::string>{"Far", "Side"}, "Far"},
        {"only the nearer one allowed", "Near", std::vector<std::string>{"Near"}, "Near"},
        {"neither allowed", "Near", std::vector<std::string>{"Side"}, "none"},
        {"an empty set", "Near", std::vector<std::string>{}, "none"},
        {"constraints lifted", "Near", std::nullopt, "Near"},
        {"a ragdoll in front", "Fallen", std::nullopt, "Behind"},
        {"only the ragdoll's unit allowed", "Fallen", std::vector<std::string>{"Fallen"}, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.allowed) {
            std::unordered_set<INodeControllable*> set;
            for (const std::string& name : *c.allowed) set.insert(Unit(name));
            units->SetConstraints(set);
        } else {
            units->SetConstraints(std::nullopt);
        }
        EXPECT_EQ(Found(ScreenOf(c.at)), c.found);
    }
    units->SetConstraints(std::nullopt);
    units->SetLayerMask(Brasswick::Engine::Physics::GetMask({"Ground"}));
    EXPECT_EQ(Found(ScreenOf("Near")), "none") << "the units' layer outside the mask";
}

// What is tested: the picking service's own order and guards, which the interpreter builds on.
// Actions: collect units on the centre ray and on Fallen's with parents and without, straight
// down onto Side's and Near's ground points, and with no camera or no list.
// Expected: farthest first; without parents nothing (the colliders' objects carry no unit);
// the gamepad ray finds only what stands on the point; no camera or list finds nothing.
TEST_F(WorldPickingTest, ScreenUtilsListsTheHitsFromTheFarthestAndSkipsRagdolls)
{
    using Scene::ScreenUtils;
    const auto* camera = Brasswick::Engine::Camera::Main();
    const int all = -1;
    std::vector<INodeControllable*> found;
    ScreenUtils::GetObjectsHit(camera, ScreenOf("Near"), true, &found, all);
    EXPECT_EQ(Names(found), (std::vector<std::string>{"Far", "Near"}));
    found.clear();
    ScreenUtils::GetObjectsHit(camera, ScreenOf("Fallen"), true, &found, all);
    EXPECT_EQ(Names(found), (std::vector<std::string>{"Behind"}));
    found.clear();
    ScreenUtils::GetObjectsHit(camera, ScreenOf("Near"), false, &found, all);
    EXPECT_TRUE(found.empty());

    ScreenUtils::GetObjectsHitGamepad(Object("Side")->GetTransform().Position(), true, &found, all);
    EXPECT_EQ(Names(found), (std::vector<std::string>{"Side"}));
    found.clear();
    ScreenUtils::GetObjectsHitGamepad(Object("Near")->GetTransform().Position(), true, &found, all);
    EXPECT_EQ(Names(found), (std::vector<std::string>{"Near"}));
    found.clear();

    ScreenUtils::GetObjectsHit<INodeControllable>(nullptr, ScreenOf("Near"), true, &found, all);
    EXPECT_TRUE(found.empty());
    ScreenUtils::GetObjectsHit<INodeControllable>(camera, ScreenOf("Near"), true, nullptr, all);
    ScreenUtils::GetObjectsHitGamepad<INodeControllable>(glm::vec3(0.0f), true, nullptr, all);
}

// What is tested: what a task sets on the interpreter outlives the context being enabled again.
// Actions: hover Side, set constraints and a mask, make the unit context current again.
// Expected: the hover, the pointer, the constraints and the mask are kept.
TEST_F(WorldPickingTest, ResetKeepsTheHoverTheConstraintsAndTheMask)
{
    const glm::vec2 side = ScreenOf("Side");
    MoveTo(side);
    units->SetConstraints(std::unordered_set<INodeControllable*>{Unit("Side"), Unit("Far")});
    const int mask = Brasswick::Engine::Physics::GetMask({"Obstacle3", "Ground"});
    units->SetLayerMask(mask);
    InputManager::SetContext<InputContextControlUnit>(0);
    EXPECT_EQ(Name(units->HoveredObject()), "Side");
    EXPECT_EQ(units->cursorScreenPos, side);
    ASSERT_TRUE(units->constraints.has_value());
    EXPECT_EQ(*units->constraints, (std::unordered_set<INodeControllable*>{Unit("Side"), Unit("Far")}));
    EXPECT_EQ(units->layerMask, mask);
    EXPECT_EQ(Found(ScreenOf("Near")), "Far") << "the kept constraints still apply";
}

// What is tested: with the gamepad, the search goes straight down onto the virtual cursor.
// Actions: under GAMEPAD, the pointer left on the ground, the cursor put on Side, then on
// Near's ground point, then on open ground, the hover refreshed each time; then the cursor
// emptied with no camera rig to start it on.
// Expected: the unit standing on the cursor, whatever the pointer; Far, behind Near on the
// screen, is not on that vertical ray; none on open ground; none without a cursor.
TEST_F(WorldPickingTest, WithTheGamepadTheRayGoesDownOntoTheVirtualCursor)
{
    MoveTo(kGround);
    ControllerManager::SetOverrideControllerType(Type::GAMEPAD);
    auto* mouse = Of<InputContextControlUnit, InputInterpreterMouse>();
    struct Case {
        glm::vec3 cursor;
        std::vector<std::string> heard;
    };
    const Case cases[] = {
        {Object("Side")->GetTransform().Position(), {"hover Side"}},
        {Object("Near")->GetTransform().Position(), {"hover Near"}},
        {{10.0f, 0.0f, 10.0f}, {"hover none"}},
    };
    for (const Case& c : cases) {
        heard.clear();
        InputInterpreterGamepadCamera::virtualPosition = c.cursor;
        mouse->TriggerOnCursorMoving();
        EXPECT_EQ(heard, c.heard);
    }

    InputInterpreterGamepadCamera::virtualPosition = Object("Side")->GetTransform().Position();
    mouse->TriggerOnCursorMoving();
    heard.clear();
    InputInterpreterGamepadCamera::virtualPosition.reset();
    mouse->TriggerOnCursorMoving();
    EXPECT_EQ(heard, (std::vector<std::string>{"hover none"})) << "no cursor and no rig: not Far, on the origin";
}

// What is tested: pointer input over the UI reaches no unit.
// Actions: UnderPanel put under the bottom-left panel; move, click and press Tab there; then
// the panel hidden and the same move made.
// Expected: nothing while the panel covers it; the unit is found once the panel is gone.
TEST_F(WorldPickingTest, InputOverTheUiReachesNoUnit)
{
    const glm::vec2 onPanel(100.0f, 100.0f);
    PlaceUnder("UnderPanel", onPanel);
    Frame();
    units->OnNext.Add([this] { heard.push_back("next"); });
    EXPECT_TRUE(MoveTo(onPanel).empty());
    EXPECT_TRUE(Click(onPanel).empty());
    heard.clear();
    Frame({DeviceEvent::Key(KeyCode::Tab, true)});
    Frame({DeviceEvent::Key(KeyCode::Tab, false)});
    EXPECT_TRUE(heard.empty());

    for (GameObject* root : scene->GetRootGameObjects()) {
        if (GameObject* panel = root->FindChild("Panel")) panel->SetActive(false);
    }
    EXPECT_EQ(MoveTo(onPanel + glm::vec2(1.0f, 0.0f)), (std::vector<std::string>{"hover UnderPanel"}));
}

// What is tested: a hovered unit that is destroyed reads as none.
// Actions: hover Side, destroy it, move over the ground.
// Expected: HoveredObject is none at once, and the move raises nothing (nothing was hovered).
TEST_F(WorldPickingTest, ADestroyedHoveredUnitReadsAsNone)
{
    MoveTo(ScreenOf("Side"));
    ASSERT_EQ(Name(units->HoveredObject()), "Side");
    GameObject::DestroyImmediate(Object("Side"));
    EXPECT_EQ(units->HoveredObject(), nullptr);
    EXPECT_TRUE(MoveTo(kGround).empty());
}

// What is tested: the unit interpreter's keys and the cleaning of its events.
// Actions: Tab; shift pressed, held, released; ResetFocus; then CleanEvents and all of it
// again, with a move and a tap on a unit.
// Expected: next; start, hold (every tick held) and end of the select mode; reset focus; after
// the cleaning, nothing on any of the seven events.
TEST_F(WorldPickingTest, TheUnitKeysRaiseTheirEventsAndCleanEventsLeavesNoHandler)
{
    MoveTo(kGround);  // off the UI panel, where keys would not reach it
    units->OnNext.Add([this] { heard.push_back("next"); });
    units->OnStartSelectMode.Add([this] { heard.push_back("start"); });
    units->OnHoldSelectMode.Add([this] { heard.push_back("hold"); });
    units->OnEndSelectMode.Add([this] { heard.push_back("end"); });
    units->OnResetFocus.Add([this] { heard.push_back("reset"); });
    const auto keys = [this] {
        heard.clear();
        Frame({DeviceEvent::Key(KeyCode::Tab, true)});
        Frame({DeviceEvent::Key(KeyCode::Tab, false)});
        Frame({DeviceEvent::Key(KeyCode::LeftShift, true)});
        Frame();
        Frame({DeviceEvent::Key(KeyCode::LeftShift, false)});
        units->ResetFocus();
        return heard;
    };
    const std::vector<std::string> got = keys();
    // Shift is held on the frame it goes down and on the next.
    EXPECT_EQ(got, (std::vector<std::string>{"next", "start", "hold", "hold", "end", "reset"}));

    units->CleanEvents();
    EXPECT_TRUE(keys().empty());
    EXPECT_TRUE(MoveTo(ScreenOf("Side")).empty());
    EXPECT_TRUE(Tap(ScreenOf("Near")).empty());
}

// What is tested: the interpreter reads the pointer through the mouse interpreter of its own
// context only.
// Actions: look at the unit context's order and dependencies; then raise pointer moves on the
// skill context's mouse and on the unit context's, with the unit context current, and again
// after the skill context took slot 0.
// Expected: the mouse comes before the unit interpreter and is its dependency; each unit
// interpreter hears only its context's mouse, and a disabled one hears none.
TEST_F(WorldPickingTest, ItListensOnlyToTheMouseOfItsOwnContext)
{
    auto* context = InputManager::Get<InputContextControlUnit>();
    auto* mouse = context->Get<InputInterpreterMouse>();
    const auto& order = context->Interpreters();
    const auto at = [&order](const Brasswick::Input::InputInterpreter* i) {
        return std::find(order.begin(), order.end(), i) - order.begin();
    };
    EXPECT_LT(at(mouse), at(units));
    EXPECT_EQ(units->Dependencies(), (std::vector<Brasswick::Input::InputInterpreter*>{mouse}));

    auto* skillUnits = Of<InputContextControlSkill, InputInterpreterINodeControllable>();
    auto* skillMouse = Of<InputContextControlSkill, InputInterpreterMouse>();
    ASSERT_NE(skillUnits, units);
    Listen(skillUnits, "skill ");

    heard.clear();
    skillMouse->OnCursorMoving.Invoke(ScreenOf("Side"));
    EXPECT_TRUE(heard.empty()) << "the skill context is not current: its unit interpreter is not subscribed";
    mouse->OnCursorMoving.Invoke(ScreenOf("Side"));
    EXPECT_EQ(heard, (std::vector<std::string>{"hover Side"}));

    InputManager::SetContext<InputContextControlSkill>(0);
    heard.clear();
    mouse->OnCursorMoving.Invoke(ScreenOf("Near"));
    EXPECT_TRUE(heard.empty()) << "the unit context was disabled";
    skillMouse->OnCursorMoving.Invoke(ScreenOf("Near"));
    EXPECT_EQ(heard, (std::vector<std::string>{"skill hover Near"}));
}

} // namespace
} // namespace Cindral::Dungeon::UI::Testing
