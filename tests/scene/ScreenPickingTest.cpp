// Picking of scene components along rays over the scene "TestScreenPicking": a straight camera
// "View" 1 up looking along +Z and a camera "TiltedView" looking down at Back's foot; Front and
// Back one behind the other on View's centre line; PairFirst and PairSecond in the very same
// place; Fallen alone on the "Ragdoll" layer; Crate under Shelf under Rack, each carrying a
// UniqueId; Speakers with two sound loops around a UniqueId; Awning over Front, on the tilted
// camera's line to Back.

#include "platform/scene/SceneTestSupport.h"
#include "support/GameContent.h"
#include "support/LogCapture.h"

#include "framework/sound/IFmodAttachable.h"
#include "platform/core/Application.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/LoadSceneMode.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/window/Screen.h"
#include "saves/UniqueId.h"
#include "scene/FmodEventLoop.h"
#include "scene/ScreenUtils.h"

#include <gtest/gtest.h>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <string>
#include <vector>

namespace Cindral::Scene {
namespace {

namespace Engine = Brasswick::Engine;
using Brasswick::Sound::IFmodAttachable;
using Saves::UniqueId;

class ScreenPickingTest : public ::testing::Test {
protected:
    static constexpr int kAll = -1;

    ScreenPickingTest()
    {
        Engine::Screen::SetResolution(1920, 1080, false);
        Engine::Screen::Resized(1920, 1080);
        EXPECT_TRUE(GameContent::RegisterComponents(app.Components()));
        std::string error;
        scene = app.Scenes().LoadScene("TestScreenPicking", Engine::LoadSceneMode::Additive, &error);
        EXPECT_NE(scene, nullptr) << error;
        app.Tick();
    }
    ~ScreenPickingTest() override { Engine::Screen::Reset(); }

    // A root by name, or a descendant by "Root/Child" path.
    Engine::GameObject* Object(const std::string& path) const
    {
        const std::string root = path.substr(0, path.find('/'));
        for (Engine::GameObject* each : scene->GetRootGameObjects()) {
            if (each->Name() != root) continue;
            return root == path ? each : each->FindChild(path.substr(root.size() + 1));
        }
        ADD_FAILURE() << "no object " << path;
        return nullptr;
    }
    const Engine::Camera* CameraOf(const std::string& name) const { return Object(name)->GetComponent<Engine::Camera>(); }
    glm::vec2 ScreenOf(const std::string& camera, glm::vec3 world) const
    {
        return glm::vec2(CameraOf(camera)->WorldToScreenPoint(world));
    }
    glm::vec2 ScreenOf(const std::string& camera, const std::string& object) const
    {
        return ScreenOf(camera, Object(object)->GetTransform().Position());
    }
    template <class T>
    static std::vector<std::string> Names(const std::vector<T*>& found)
    {
        std::vector<std::string> names;
        for (T* each : found) names.push_back(dynamic_cast<Engine::Component*>(each)->GetGameObject()->Name());
        return names;
    }
    std::vector<std::string> Picked(const std::string& camera, glm::vec2 screen, bool inParent, int mask = kAll)
    {
        std::vector<UniqueId*> found;
        ScreenUtils::GetObjectsHit(CameraOf(camera), screen, inParent, &found, mask);
        return Names(found);
    }

    LogCapture log;
    Engine::Application app{SceneTests::ContentDir()};
    Engine::Scene* scene = nullptr;
};

// What is tested: the order of the picked components of a component class along one ray.
// Actions: pick UniqueIds through View on each object's centre, with the parent walk and without.
// Expected: farthest first; equal distances in the physics' order (the scene's); with the walk
// each hit's own match twice, then its ancestors' up to the root.
TEST_F(ScreenPickingTest, HitsComeFarthestFirstAndTheParentWalkRepeatsTheObjectsOwn)
{
    struct Case {
        const char* what;
        const char* at;
        bool inParent;
        std::vector<std::string> picked;
    };
    const Case cases[] = {
        {"two stacked objects", "Front", false, {"Back", "Front"}},
        {"stacked, with the walk", "Front", true, {"Back", "Back", "Front", "Front"}},
        {"two at one distance", "PairFirst", false, {"PairFirst", "PairSecond"}},
        {"a child without the walk", "Rack/Shelf/Crate", false, {"Crate"}},
        {"a child with the walk", "Rack/Shelf/Crate", true, {"Crate", "Crate", "Shelf", "Rack"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Picked("View", ScreenOf("View", c.at), c.inParent), c.picked);
    }
}

// What is tested: what leaves the caller's list as it was.
// Actions: a list holding Back's UniqueId, then picks at the sky, at bare ground, at Fallen (on
// the "Ragdoll" layer, the only hit there), at Front with a mask without its layer, and with
// GetObject on no object.
// Expected: the list still holds Back's UniqueId alone every time.
TEST_F(ScreenPickingTest, NoMatchLeavesAFilledListAsItWasAndARagdollIsNeverPicked)
{
    struct Case {
        const char* what;
        glm::vec2 screen;
        bool gamepad;
        glm::vec3 ground;
        int mask;
    };
    const int ground = Engine::Physics::GetMask({"Ground"});
    const Case cases[] = {
        {"the sky", {20.0f, 1070.0f}, false, {}, kAll},
        {"bare ground", ScreenOf("View", glm::vec3(-2.0f, 0.0f, -6.0f)), false, {}, kAll},
        {"a ragdoll, the only hit", ScreenOf("View", "Fallen"), false, {}, kAll},
        {"a ragdoll straight down", {}, true, Object("Fallen")->GetTransform().Position(), kAll},
        {"a mask without the objects' layer", ScreenOf("View", "Front"), false, {}, ground},
    };
    UniqueId* back = Object("Back")->GetComponent<UniqueId>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<UniqueId*> found{back};
        if (c.gamepad) {
            ScreenUtils::GetObjectsHitGamepad(c.ground, true, &found, c.mask);
        } else {
            ScreenUtils::GetObjectsHit(CameraOf("View"), c.screen, true, &found, c.mask);
        }
        EXPECT_EQ(found, std::vector<UniqueId*>{back});
    }
    std::vector<UniqueId*> found{back};
    ScreenUtils::GetObject<UniqueId>(nullptr, true, &found);
    EXPECT_EQ(found, std::vector<UniqueId*>{back});
}

// What is tested: an interface type takes every implementer, in component order.
// Actions: pick IFmodAttachable on Speakers (loop, UniqueId, loop), with and without the walk,
// and through GetObject directly.
// Expected: the two loops in their order, the UniqueId between them left out; with the walk
// the pair again.
TEST_F(ScreenPickingTest, AnInterfaceTypeTakesItsImplementersInComponentOrder)
{
    const auto loops = [](const std::vector<IFmodAttachable*>& found) {
        std::vector<std::string> events;
        for (IFmodAttachable* each : found) events.push_back(dynamic_cast<FmodEventLoop&>(*each).loopEvent);
        return events;
    };
    const std::string projectile = "event:/SFX/M_Sfx_Loop_Projectile";
    const std::string steps = "event:/ANIMATIONS_PERSONNAGES/BRULGOTH/M_Anim_BRULGOTH_Pas";
    std::vector<IFmodAttachable*> found;
    ScreenUtils::GetObjectsHit(CameraOf("View"), ScreenOf("View", "Speakers"), false, &found, kAll);
    EXPECT_EQ(loops(found), (std::vector<std::string>{projectile, steps}));
    found.clear();
    ScreenUtils::GetObjectsHit(CameraOf("View"), ScreenOf("View", "Speakers"), true, &found, kAll);
    EXPECT_EQ(loops(found), (std::vector<std::string>{projectile, steps, projectile, steps}));
    found.clear();
    ScreenUtils::GetObject(Object("Speakers"), false, &found);
    EXPECT_EQ(loops(found), (std::vector<std::string>{projectile, steps}));
}

// What is tested: the gamepad ray goes straight down onto the virtual cursor, whatever the view.
// Actions: through the tilted camera, pick at the screen point of Back's foot; then pick
// straight down onto that foot and onto Front's.
// Expected: the tilted view's ray meets Awning before Back; straight down finds Back alone,
// and on Front's point Front, then Awning over it (nearer the ray's start high above).
TEST_F(ScreenPickingTest, TheGamepadRayFindsWhatStandsOnTheCursorWithTheCameraTilted)
{
    const glm::vec3 backFoot = Object("Back")->GetTransform().Position() - glm::vec3(0.0f, 1.0f, 0.0f);
    EXPECT_EQ(Picked("TiltedView", ScreenOf("TiltedView", backFoot), false), (std::vector<std::string>{"Back", "Awning"}));

    std::vector<UniqueId*> found;
    ScreenUtils::GetObjectsHitGamepad(backFoot, false, &found, kAll);
    EXPECT_EQ(Names(found), (std::vector<std::string>{"Back"}));
    found.clear();
    ScreenUtils::GetObjectsHitGamepad(Object("Front")->GetTransform().Position(), false, &found, kAll);
    EXPECT_EQ(Names(found), (std::vector<std::string>{"Front", "Awning"}));
}

// What is tested: the guards of the three calls.
// Actions: pick with no camera, with no list (both rays), and GetObject with no list.
// Expected: nothing appended, nothing broken.
TEST_F(ScreenPickingTest, NoCameraOrNoListDoesNothing)
{
    std::vector<UniqueId*> found;
    ScreenUtils::GetObjectsHit<UniqueId>(nullptr, ScreenOf("View", "Front"), true, &found, kAll);
    EXPECT_TRUE(found.empty());
    ScreenUtils::GetObjectsHit<UniqueId>(CameraOf("View"), ScreenOf("View", "Front"), true, nullptr, kAll);
    ScreenUtils::GetObjectsHitGamepad<UniqueId>(Object("Front")->GetTransform().Position(), true, nullptr, kAll);
    ScreenUtils::GetObject<UniqueId>(Object("Front"), true, nullptr);
}

} // namespace
} // namespace Cindral::Scene
