#include "StepFixture.h"

#include "blackbox/StepGameObjectLookAt.h"
#include "blackbox/StepGameObjectRendererDisable.h"
#include "blackbox/StepGameObjectRendererEnable.h"
#include "blackbox/StepGameObjectScale.h"
#include "blackbox/StepGameObjectSetActive.h"
#include "blackbox/StepGameObjectTeleport.h"
#include "blackbox/StepGameObjectTrailRendererClear.h"
#include "blackbox/StepGameObjectTranslate.h"
#include "blackbox/StepTransformReparent.h"
#include "blackbox/StepTransformTweenTransform.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TrailRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tweens/Easing.h"
#include "platform/tweens/Tween.h"
#include "platform/tweens/Tweens.h"
#include "timelines/StepGameObjectRotate.h"
#include "timelines/TweenConfig.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

namespace BlackboxTests {
namespace {

using Brasswick::Engine::Ease;
using Brasswick::Engine::GameObject;
using Brasswick::Engine::RotateMode;
using Brasswick::Engine::Transform;
using Brasswick::Engine::Tweens;
using Cindral::Dungeon::Timelines::TweenConfig;
namespace Steps = Cindral::Dungeon::Blackbox::Steps;

// The angle in degrees about y of the transform's forward (0 along +z, 90 along +x).
float Yaw(const Transform& transform)
{
    const glm::vec3 forward = transform.TransformDirection({0, 0, 1});
    return glm::degrees(std::atan2(forward.x, forward.z));
}

// What is tested: the rotate step sets, tweens or skips the turn, and kills the look-at tweens.
// Actions: turn at 0 °/s (world and local under a turned parent), at 90 °/s while a look-at
// tween and another tween run on the object, and an object destroyed before the step starts.
// Expected: 0 °/s is set in frame 1; 90° at 90 °/s ends with its tween (1 s) and only the
// "<hash>-TWEEN_LOOK_AT" tween is killed; a destroyed object ends at once with one warning.
TEST(SceneObjectStepsTest, RotateSetsAtOnceAtNoSpeedElseKillsTheLookAtTweensAndEndsWithItsOwn)
{
    {
        SCOPED_TRACE("0 degrees per second, world and local");
        StepFixture fixture;
        GameObject* parent = fixture.scene->CreateGameObject("Parent");
        parent->GetTransform().SetEulerAngles({0, 30, 0});
        GameObject* world = parent->CreateChild("World");
        GameObject* local = parent->CreateChild("Local");
        auto toWorld = std::make_shared<Steps::StepGameObjectRotate>(world, glm::vec3(0, 90, 0), 0.0f, Ease::Linear, RotateMode::Shortest);
        auto toLocal = std::make_shared<Steps::StepGameObjectRotate>(local, glm::vec3(0, 90, 0), 0.0f, Ease::Linear, RotateMode::Shortest);
        EXPECT_EQ(&toLocal->SetLocal(true), toLocal.get());
        fixture.Append(toWorld);
        fixture.Append(toLocal, StepFixture::LAYER::CHARACTER_1);
        EXPECT_EQ(fixture.FramesUntilDone(*toWorld), 1);
        EXPECT_TRUE(toLocal->IsCompleted());
        EXPECT_NEAR(Yaw(world->GetTransform()), 90.0f, 1e-3f);
        EXPECT_NEAR(Yaw(local->GetTransform()), 120.0f, 1e-3f) << "90 in the parent turned by 30";
    }
    {
        SCOPED_TRACE("90 degrees per second");
        StepFixture fixture;
        GameObject* unit = fixture.scene->CreateGameObject("Unit");
        auto lookAt = Tweens::LookAt(unit->GetTransform(), {-5, 0, 0}, 10.0f);
        lookAt->SetId(TweenConfig::IdFor(*unit, TweenConfig::ID::TWEEN_LOOK_AT));
        auto other = Tweens::Move(unit->GetTransform(), {0, 0, 0}, 10.0f);
        auto step = std::make_shared<Steps::StepGameObjectRotate>(unit, glm::vec3(0, 90, 0), 90.0f, Ease::Linear, RotateMode::Shortest);
        fixture.Append(step);
        fixture.Tick();
        EXPECT_FALSE(lookAt->IsActive()) << "killed";
        EXPECT_FALSE(lookAt->IsComplete());
        EXPECT_TRUE(other->IsActive());
        EXPECT_FALSE(step->IsCompleted());
        // 1 s of turning ends in frame 4; the step sees it at its next update.
        EXPECT_EQ(fixture.FramesUntilDone(*step) + 1, 5);
        EXPECT_NEAR(Yaw(unit->GetTransform()), 90.0f, 1e-3f);
    }
    {
        SCOPED_TRACE("destroyed object");
        StepFixture fixture;
        GameObject* unit = fixture.scene->CreateGameObject("Unit");
        auto step = std::make_shared<Steps::StepGameObjectRotate>(unit, glm::vec3(0, 90, 0), 90.0f, Ease::Linear, RotateMode::Shortest);
        GameObject::DestroyImmediate(unit);
        fixture.Append(step);
        EXPECT_EQ(fixture.FramesUntilDone(*step), 1);
        EXPECT_EQ(fixture.Warnings(), 1) << fixture.WarningText();
    }
    EXPECT_EQ(TweenConfig::IdFor(7, TweenConfig::ID::TWEEN_LOOK_AT), "7-TWEEN_LOOK_AT");
}

// What is tested: the translate step's timing along its path and its waypoint count.
// Actions: move along two points 3 apart from 1 before the first at speed 2; and an empty path.
// Expected: the move lasts 2 s (its tween ends in frame 8, the step at its next update), index
// counts 1 then 2; the empty path ends in frame 1 without moving the object.
TEST(SceneObjectStepsTest, TranslateLastsItsPathLengthOverItsSpeedAndCountsWaypoints)
{
    StepFixture fixture;
    GameObject* unit = fixture.scene->CreateGameObject("Unit");
    unit->GetTransform().SetPosition({-1, 0, 0});
    auto step = std::make_shared<Steps::StepGameObjectTranslate>(unit, std::vector<glm::vec3>{{0, 0, 0}, {3, 0, 0}}, 2.0f,
                                                                 true, Ease::Linear);
    fixture.Append(step);
    fixture.Tick(4);
    EXPECT_EQ(step->GetIndex(), 1) << "the first point, 1 away, is reached after 0.5 s";
    ExpectNear(unit->GetTransform().Position(), {1, 0, 0});
    EXPECT_EQ(fixture.FramesUntilDone(*step) + 4, 9);
    EXPECT_EQ(step->GetIndex(), 2);
    ExpectNear(unit->GetTransform().Position(), {3, 0, 0});

    auto empty = std::make_shared<Steps::StepGameObjectTranslate>(unit, std::vector<glm::vec3>{}, 2.0f, false, Ease::Linear);
    fixture.Append(empty);
    EXPECT_EQ(fixture.FramesUntilDone(*empty), 1);
    ExpectNear(unit->GetTransform().Position(), {3, 0, 0});
    EXPECT_EQ(fixture.Warnings(), 0) << fixture.WarningText();
}

// What is tested: a translate speed that cannot time the move.
// Actions: translate with speeds 0, -1, NaN and infinity.
// Expected: one error each, the object at the last point, the step done in frame 1.
TEST(SceneObjectStepsTest, TranslateWithASpeedThatCannotTimeTheMoveGoesToTheLastPointWithOneError)
{
    for (float speed : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        SCOPED_TRACE(speed);
        StepFixture fixture;
        GameObject* unit = fixture.scene->CreateGameObject("Unit");
        auto step = std::make_shared<Steps::StepGameObjectTranslate>(unit, std::vector<glm::vec3>{{0, 0, 2}, {4, 0, 2}}, speed,
                                                                     false, Ease::Linear);
        fixture.Append(step);
        EXPECT_EQ(fixture.FramesUntilDone(*step), 1);
        ExpectNear(unit->GetTransform().Position(), {4, 0, 2});
        EXPECT_EQ(fixture.log.Count(Brasswick::Engine::LogType::Error, {"StepGameObjectTranslate", "Unit"}), 1);
    }
}

// What is tested: the instant transform steps: look-at, teleport, scale and re-parent.
// Actions: look at a point above and to the side; teleport; scale over 1 s; re-parent under a
// moved and turned parent, with and without zeroing the local rotation.
// Expected: each is done in frame 1; look-at turns only about the vertical; the scale goes on
// after the step; re-parenting keeps the world pose unless the rotation is zeroed.
TEST(SceneObjectStepsTest, LookAtTeleportScaleAndReparentActAtStartAndAreDoneAtOnce)
{
    StepFixture fixture;
    GameObject* unit = fixture.scene->CreateGameObject("Unit");
    unit->GetTransform().SetPosition({0, 1, 0});

    auto look = std::make_shared<Steps::StepGameObjectLookAt>(unit, glm::vec3(3, 8, 3));
    fixture.Append(look);
    EXPECT_EQ(fixture.FramesUntilDone(*look), 1);
    const glm::vec3 forward = unit->GetTransform().TransformDirection({0, 0, 1});
    ExpectNear(forward, glm::normalize(glm::vec3(1, 0, 1)));
    ExpectNear(unit->GetTransform().TransformDirection({0, 1, 0}), {0, 1, 0});

    auto teleport = std::make_shared<Steps::StepGameObjectTeleport>(unit, glm::vec3(5, 0, 5));
    fixture.Append(teleport);
    EXPECT_EQ(fixture.FramesUntilDone(*teleport), 1);
    ExpectNear(unit->GetTransform().Position(), {5, 0, 5});

    auto scale = std::make_shared<Steps::StepGameObjectScale>(unit, glm::vec3(3, 3, 3), 1.0f, Ease::Linear);
    fixture.Append(scale);
    EXPECT_EQ(fixture.FramesUntilDone(*scale), 1);
    ExpectNear(unit->GetTransform().LocalScale(), {1.5f, 1.5f, 1.5f});
    fixture.Tick(3);
    ExpectNear(unit->GetTransform().LocalScale(), {3, 3, 3});

    for (bool zero : {false, true}) {
        SCOPED_TRACE(zero ? "rotation zeroed" : "world pose kept");
        GameObject* parent = fixture.scene->CreateGameObject("Parent");
        parent->GetTransform().SetPosition({10, 0, 0});
        parent->GetTransform().SetEulerAngles({0, 90, 0});
        GameObject* child = fixture.scene->CreateGameObject("Child");
        child->GetTransform().SetPosition({2, 0, 0});
        child->GetTransform().SetEulerAngles({0, 45, 0});
        auto reparent = std::make_shared<Steps::StepTransformReparent>(&child->GetTransform(), &parent->GetTransform(), zero);
        fixture.Append(reparent);
        EXPECT_EQ(fixture.FramesUntilDone(*reparent), 1);
        EXPECT_EQ(child->Parent(), parent);
        ExpectNear(child->GetTransform().Position(), {2, 0, 0});
        EXPECT_NEAR(Yaw(child->GetTransform()), zero ? 90.0f : 45.0f, 1e-3f);
    }
    EXPECT_EQ(fixture.Warnings(), 0) << fixture.WarningText();
}

// What is tested: the tween-transform step.
// Actions: with a tween already on the transform, move to (4, 0, 0) over 1 s with the first
// constructor; then move and turn from 0 to 270 degrees about y with a linear ease.
// Expected: the earlier tween is killed without completing; the move follows the default ease
// (three quarters of the way at half time) and the step ends with it; the turn goes the
// shortest way (through 315).
TEST(SceneObjectStepsTest, TweenTransformKillsTheTransformsTweensThenMovesAndTurnsTheShortestWay)
{
    StepFixture fixture;
    GameObject* unit = fixture.scene->CreateGameObject("Unit");
    Transform& transform = unit->GetTransform();
    int earlierCompleted = 0;
    Tweens::Move(transform, {0, 0, 9}, 5.0f)->OnComplete([&] { ++earlierCompleted; });

    auto move = std::make_shared<Steps::StepTransformTweenTransform>(&transform, glm::vec3(4, 0, 0), 1.0f);
    fixture.Append(move);
    fixture.Tick(2);
    static_assert(Brasswick::Engine::Easing::Default == Ease::OutQuad);
    ExpectNear(transform.Position(), {3, 0, 0});
    EXPECT_EQ(fixture.FramesUntilDone(*move) + 2, 5);
    ExpectNear(transform.Position(), {4, 0, 0});
    EXPECT_EQ(earlierCompleted, 0);

    auto turn = std::make_shared<Steps::StepTransformTweenTransform>(&transform, glm::vec3(4, 0, 4), glm::vec3(0, 270, 0),
                                                                     1.0f, Ease::Linear);
    fixture.Append(turn);
    fixture.Tick(2);
    EXPECT_NEAR(Yaw(transform), -45.0f, 1e-2f);
    EXPECT_EQ(fixture.FramesUntilDone(*turn) + 2, 5);
    EXPECT_NEAR(Yaw(transform), -90.0f, 1e-2f);
}

// What is tested: trail clearing and renderer switching reach inactive children.
// Actions: clear trails and switch mesh renderers off, then on, on a root with an inactive child.
// Expected: both the root's and the inactive child's trails are emptied and renderers switched.
TEST(SceneObjectStepsTest, TrailClearingAndRendererSwitchingReachInactiveChildren)
{
    StepFixture fixture;
    GameObject* root = fixture.scene->CreateGameObject("Effect");
    GameObject* child = root->CreateChild("Inactive");
    child->SetActive(false);
    std::vector<Brasswick::Engine::TrailRenderer*> trails{root->AddComponent<Brasswick::Engine::TrailRenderer>(),
                                                          child->AddComponent<Brasswick::Engine::TrailRenderer>()};
    std::vector<Brasswick::Engine::MeshRenderer*> meshes{root->AddComponent<Brasswick::Engine::MeshRenderer>(),
                                                         child->AddComponent<Brasswick::Engine::MeshRenderer>()};
    for (auto* trail : trails) {
        trail->emitting = false;  // so the frame's own point does not hide the clearing
        trail->SetPositionCount(3);
    }

    auto clear = std::make_shared<Steps::StepGameObjectTrailRendererClear>(root);
    fixture.Append(clear);
    EXPECT_EQ(fixture.FramesUntilDone(*clear), 1);
    for (auto* trail : trails) EXPECT_EQ(trail->PositionCount(), 0);

    auto off = std::make_shared<Steps::StepGameObjectRendererDisable<Brasswick::Engine::MeshRenderer>>(root);
    fixture.Append(off);
    EXPECT_EQ(fixture.FramesUntilDone(*off), 1);
    for (auto* mesh : meshes) EXPECT_FALSE(mesh->Enabled());
    auto on = std::make_shared<Steps::StepGameObjectRendererEnable<Brasswick::Engine::MeshRenderer>>(root);
    fixture.Append(on);
    EXPECT_EQ(fixture.FramesUntilDone(*on), 1);
    for (auto* mesh : meshes) EXPECT_TRUE(mesh->Enabled());
    for (auto* trail : trails) EXPECT_TRUE(trail->Enabled()) << "only the renderers of the type asked";
}

// What is tested: every scene-object and transform step whose subject was destroyed.
// Actions: build each step, destroy its object, play it.
// Expected: each ends in frame 1 with one warning.
TEST(SceneObjectStepsTest, AStepWhoseObjectIsDestroyedEndsAtOnceWithOneWarning)
{
    using Make = std::function<std::shared_ptr<Steps::IStep>(GameObject*, GameObject*)>;
    const std::vector<std::pair<const char*, Make>> kinds{
        {"set active", [](GameObject* o, GameObject*) { return std::make_shared<Steps::StepGameObjectSetActive>(o, true); }},
        {"scale", [](GameObject* o, GameObject*) { return std::make_shared<Steps::StepGameObjectScale>(o, glm::vec3(2), 1.0f, Ease::Linear); }},
        {"trail", [](GameObject* o, GameObject*) { return std::make_shared<Steps::StepGameObjectTrailRendererClear>(o); }},
        {"renderer on", [](GameObject* o, GameObject*) { return std::make_shared<Steps::StepGameObjectRendererEnable<Brasswick::Engine::MeshRenderer>>(o); }},
        {"renderer off", [](GameObject* o, GameObject*) { return std::make_shared<Steps::StepGameObjectRendererDisable<Brasswick::Engine::MeshRenderer>>(o); }},
        {"teleport", [](GameObject* o, GameObject*) { return std::make_shared<Steps::StepGameObjectTeleport>(o, glm::vec3(1)); }},
        {"look at", [](GameObject* o, GameObject*) { return std::make_shared<Steps::StepGameObjectLookAt>(o, glm::vec3(1)); }},
        {"translate", [](GameObject* o, GameObject*) { return std::make_shared<Steps::StepGameObjectTranslate>(o, std::vector<glm::vec3>{{1, 0, 0}}, 1.0f, false, Ease::Linear); }},
        {"reparent", [](GameObject* o, GameObject* p) { return std::make_shared<Steps::StepTransformReparent>(&o->GetTransform(), &p->GetTransform(), true); }},
        {"reparent to a destroyed parent", [](GameObject* o, GameObject* p) { return std::make_shared<Steps::StepTransformReparent>(&p->GetTransform(), &o->GetTransform(), true); }},
        {"tween transform", [](GameObject* o, GameObject*) { return std::make_shared<Steps::StepTransformTweenTransform>(&o->GetTransform(), glm::vec3(1), 1.0f); }},
    };
    for (const auto& [name, make] : kinds) {
        SCOPED_TRACE(name);
        StepFixture fixture;
        GameObject* object = fixture.scene->CreateGameObject("Gone");
        GameObject* other = fixture.scene->CreateGameObject("Other");
        auto step = make(object, other);
        GameObject::DestroyImmediate(object);
        fixture.Append(step);
        EXPECT_EQ(fixture.FramesUntilDone(*step), 1);
        EXPECT_EQ(fixture.Warnings(), 1) << fixture.WarningText();
        ExpectNear(other->GetTransform().Position(), {0, 0, 0});
    }
}

} // namespace
} // namespace BlackboxTests
