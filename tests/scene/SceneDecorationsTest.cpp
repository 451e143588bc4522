// The scene decorations as the scene "TestSceneDecorations" places them: one of every light,
// material, particle and motion decoration, the free camera on a 3D engine root laid out as
// "Camera/Engine3DRoot" (that template stays bare: lower layers build it without the scene
// components), and a flock.

#include "DecorationFixture.h"

#include "framework/camera/CameraContainer.h"
#include "platform/animation/Animator.h"
#include "platform/core/Time.h"
#include "platform/input/InputSystem.h"
#include "platform/input/KeyCode.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderContent.h"
#include "platform/render/ShaderGlobals.h"
#include "platform/scene/Transform.h"
#include "scene/CameraContainerController.h"
#include "scene/Flag.h"
#include "scene/LensCameraAnimation.h"
#include "scene/LiquidShader.h"
#include "scene/LightVariation.h"
#include "scene/LightYoyo.h"
#include "scene/OrbdroneRepairFX.h"
#include "scene/ParticleRandomBurst.h"
#include "scene/QuickMetalEnergy.h"
#include "scene/ReplacementShader.h"
#include "scene/ShadowQualityEdit.h"
#include "scene/SmokeBurst.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <set>
#include <vector>

namespace DecorationTests {
namespace {

using namespace Cindral::Scene;
using Kind = Engine::AudioCall::Kind;

constexpr float kPi = 3.14159265358979f;

class SceneDecorationsTest : public DecorationFixture {
protected:
    SceneDecorationsTest() { scene = Load("TestSceneDecorations"); }

    float Yaw(const Engine::Transform& t) const
    {
        float yaw = std::fmod(t.EulerAngles().y, 360.0f);
        return yaw < 0.0f ? yaw + 360.0f : yaw;
    }
    const Engine::DrawList::LightRecord* LightOf(const std::string& name)
    {
        for (const auto& light : app.Render().LastFrame().lights) {
            if (light.objectPath == name) return &light;
        }
        return nullptr;
    }

    Engine::Scene* scene = nullptr;
};

// What is tested: the breathing factor of LightVariation over game time.
// Expected: 1.5 at t = 0, 3 at the crest, the base itself wherever 2 sin(0.5 t) <= -1/3; the
// inverted one runs the other way, 0.5 at t = 0, 0 at the crest, 1 in the trough.
TEST_F(SceneDecorationsTest, TheBreathingLightFollowsItsCurve)
{
    struct Case {
        double t;
        float factor;
        float invert;
    };
    const double third = 2.0 * std::asin(-1.0 / 6.0) + 4.0 * kPi;  // 2 sin(0.5 t) = -1/3
    const std::vector<Case> cases = {
        {0.0, 1.5f, 0.5f}, {kPi, 3.0f, 0.0f}, {third, 1.0f, 2.0f / 3.0f}, {3.0 * kPi, 1.0f, 1.0f}};
    for (const Case& c : cases) {
        EXPECT_NEAR(LightVariation::Factor(c.t), c.factor, 1e-4f) << "t = " << c.t;
        EXPECT_NEAR(LightVariation::InvertFactor(c.t), c.invert, 1e-4f) << "t = " << c.t;
    }

    Frames(20);
    const float t = static_cast<float>(Engine::Time::TimeSinceStartup());
    EXPECT_NEAR(Part<Engine::Light>(scene, "BreathLight")->intensity, 2.0f * LightVariation::Factor(t), 1e-4f)
        << "its base is the intensity it started with";
}

// What is tested: two inverted lights with materials of different emissive values.
// Expected: both use the base of the one started last (InvertLightB, 2); each glow's own
// material instance follows the light, the shared materials keep their values.
TEST_F(SceneDecorationsTest, InvertedLightsShareTheEmissiveBaseOfTheLastStarted)
{
    Frames(10);
    EXPECT_FLOAT_EQ(LightVariationInvert::emissiveIntensity, 2.0f);
    const float k = LightVariation::InvertFactor(Engine::Time::TimeSinceStartup());
    for (const char* name : {"InvertLightA", "InvertLightB"}) {
        auto* glow = Part<Engine::MeshRenderer>(scene, std::string(name) + "/Glow");
        EXPECT_NEAR(glow->GetMaterial()->GetFloat("_EmissionIntensity"), k * 2.0f, 1e-4f) << name;
    }
    EXPECT_NEAR(Part<Engine::Light>(scene, "InvertLightB")->intensity, 3.0f * k, 1e-4f);
    EXPECT_FLOAT_EQ(app.Render().Content().LoadMaterial("Tests/GlowDim")->GetFloat("_EmissionIntensity"), 0.5f);
    EXPECT_FLOAT_EQ(app.Render().Content().LoadMaterial("Tests/GlowBright")->GetFloat("_EmissionIntensity"), 2.0f);
}

// What is tested: the lens flare's brightness by the camera's horizontal angle from the
// flare's right, and the frame's record of it.
TEST_F(SceneDecorationsTest, TheLensFlareFlashesAtItsAnglesOnly)
{
    struct Case {
        float degrees;
        float brightness;
    };
    for (const Case c : {Case{0, 0.5f}, Case{3, 0.2f}, Case{-3, 0.2f}, Case{5, 0}, Case{60, 0}, Case{117, 0.2f},
                         Case{120, 0.5f}, Case{240, 0.5f}}) {
        const float a = glm::radians(c.degrees);
        const glm::vec3 toCamera(10.0f * std::cos(a), 4.0f, -10.0f * std::sin(a));
        EXPECT_NEAR(LensCameraAnimation::Brightness(toCamera, 0.5f, 5.0f, 120.0f), c.brightness, 1e-4f)
            << c.degrees << " degrees";
    }
    Frames(2);
    const Engine::Camera* camera = Engine::Camera::Main();
    ASSERT_NE(camera, nullptr);
    const glm::vec3 toCamera = camera->GetTransform()->Position() - Object(scene, "Flare")->GetTransform().Position();
    const auto* flare = LightOf("Flare");
    ASSERT_NE(flare, nullptr);
    EXPECT_NEAR(flare->flareBrightness, LensCameraAnimation::Brightness(toCamera, 0.5f, 5.0f, 120.0f), 1e-5f);
}

// What is tested: a swinging light disabled half-way and enabled again.
// Expected: it holds its rotation while disabled and moves on from there once enabled.
TEST_F(SceneDecorationsTest, ASwingingLightFreezesWhileDisabledAndResumes)
{
    Engine::GameObject* swing = Object(scene, "SwingLight");
    Frames(15);
    const glm::quat held = swing->GetTransform().Rotation();
    EXPECT_GT(Yaw(swing->GetTransform()), 1.0f) << "it swings toward 90";
    swing->GetComponent<LightYoyo>()->SetEnabled(false);
    Frames(15);
    EXPECT_EQ(swing->GetTransform().Rotation(), held);
    const float before = Yaw(swing->GetTransform());
    swing->GetComponent<LightYoyo>()->SetEnabled(true);
    Frames(3);
    EXPECT_GT(Yaw(swing->GetTransform()), before) << "on from where it stopped";
    EXPECT_LT(Yaw(swing->GetTransform()), before + 10.0f);
}

// What is tested: the scene's shadow distance.
// Expected: the frame records 25 while ShadowQualityEdit is enabled, 40 once disabled; the
// lights keep their own.
TEST_F(SceneDecorationsTest, TheSceneShadowDistanceHoldsWhileEnabled)
{
    Frames(1);
    EXPECT_EQ(app.Render().LastFrame().shadowDistance, 25.0f);
    Part<ShadowQualityEdit>(scene, "Shadows")->SetEnabled(false);
    Frames(1);
    EXPECT_EQ(app.Render().LastFrame().shadowDistance, 40.0f);
    EXPECT_EQ(LightOf("PulseLight")->shadowDistance, Part<Engine::Light>(scene, "PulseLight")->shadowDistance);
}

// What is tested: the random material offsets.
// Expected: the two flags differ, each within [-0.03, 0.03] on its own instance; the banner
// and the cable carry theirs in a property block; the panel pair share one value on both
// shared materials; the flags' and banner's shared materials have no offset.
TEST_F(SceneDecorationsTest, RandomOffsetsLandOnInstancesBlocksOrSharedMaterialsAsEachWants)
{
    Frames(1);
    auto* flagA = Part<Flag>(scene, "FlagA");
    auto* flagB = Part<Flag>(scene, "FlagB");
    ASSERT_NE(flagA->matdrapeau, nullptr);
    ASSERT_NE(flagB->matdrapeau, nullptr);
    EXPECT_NE(flagA->matdrapeau, flagB->matdrapeau);
    const float a = flagA->matdrapeau->GetFloat("_random");
    const float b = flagB->matdrapeau->GetFloat("_random");
    EXPECT_NE(a, b);
    for (float value : {a, b}) {
        EXPECT_GE(value, -0.03f);
        EXPECT_LE(value, 0.03f);
    }
    EXPECT_EQ(Part<Engine::MeshRenderer>(scene, "FlagA")->GetMaterial(), flagA->matdrapeau);

    for (const char* name : {"Banner", "Cable"}) {
        auto* renderer = Part<Engine::Renderer>(scene, name);
        ASSERT_TRUE(renderer->PropertyBlock().Has("_random")) << name;
        const float value = renderer->PropertyBlock().GetFloat("_random");
        EXPECT_GE(value, 0.0f) << name;
        EXPECT_LE(value, 1.0f) << name;
        EXPECT_FALSE(renderer->SharedMaterial()->HasProperty("_random")) << name;
    }
    Engine::RenderContent& content = app.Render().Content();
    EXPECT_FALSE(content.LoadMaterial("Figures/CindralCloth")->HasProperty("_random"));
    const float pair = content.LoadMaterial("Figures/PylonDark")->GetFloat("_random");
    EXPECT_EQ(content.LoadMaterial("Figures/PylonLit")->GetFloat("_random"), pair);
    EXPECT_GT(pair, 0.0f);
}

// What is tested: the camera shader swap by tag, and that the framework's whole-scene swap is
// still there beside it.
TEST_F(SceneDecorationsTest, TheReplacementShaderSwapsByTagWhileEnabled)
{
    Frames(1);
    auto* camera = Part<Engine::Camera>(scene, "ShaderCamera");
    EXPECT_EQ(camera->replacementShader, "Cindral/Unlit");
    EXPECT_EQ(camera->replacementTag, "RenderType");
    Part<ReplacementShader>(scene, "ShaderCamera")->SetEnabled(false);
    EXPECT_TRUE(camera->replacementShader.empty());
    EXPECT_TRUE(camera->replacementTag.empty());
    EXPECT_TRUE(app.Components().Contains("ReplacementShader"));
    EXPECT_TRUE(app.Components().Contains("Scene.ReplacementShader"));
}

// What is tested: the liquid's surface after a tilt.
// Actions: 5 frames upright, 10 frames tilted 30 degrees about x, upright again for 120 frames.
// Expected: "_Rotation" is 0 before the tilt, leans during it, and is back within 0.001 of 0.
TEST_F(SceneDecorationsTest, TheLiquidSettlesAfterATilt)
{
    Frames(5);
    auto* liquid = Part<LiquidShader>(scene, "Liquid");
    ASSERT_NE(liquid->fluid, nullptr);
    EXPECT_EQ(liquid->fluid->GetVector("_Rotation"), glm::vec4(0.0f));
    Engine::Transform& t = Object(scene, "Liquid")->GetTransform();
    t.SetEulerAngles({30.0f, 0.0f, 0.0f});
    Frames(10);
    EXPECT_GT(std::fabs(liquid->fluid->GetVector("_Rotation").x), 0.01f);
    t.SetEulerAngles({0.0f, 0.0f, 0.0f});
    Frames(120);
    EXPECT_LT(glm::length(liquid->fluid->GetVector("_Rotation")), 0.001f);
}

// What is tested: two quick-metal waves.
// Expected: during a wave "QuickMetalDuration" is sin(pi x elapsed / duration); each wave lasts
// and then rests 3 to 8 s; the next starts at a new point within the collider (x 2 +- 5,
// z -1 +- 3) with a whole radius of 6 to 11.
TEST_F(SceneDecorationsTest, QuickMetalWavesPulseRestAndMove)
{
    Frames(1);
    auto* metal = Part<QuickMetalEnergy>(scene, "QuickMetal");
    const float dt = 1.0f / kFramesPerSecond;
    std::vector<glm::vec2> points;
    for (int wave = 0; wave < 2; ++wave) {
        ASSERT_GT(metal->nextDelay, 0.0f);
        const float duration = metal->duration;
        EXPECT_GE(duration, 3.0f);
        EXPECT_LE(duration, 8.0f);
        EXPECT_GE(metal->waitDuration, 3.0f);
        EXPECT_LE(metal->waitDuration, 8.0f);
        points.push_back(metal->randomPoint);
        EXPECT_GE(metal->randomPoint.x, -3.0f);
        EXPECT_LE(metal->randomPoint.x, 7.0f);
        EXPECT_GE(metal->randomPoint.y, -4.0f);
        EXPECT_LE(metal->randomPoint.y, 2.0f);
        const float radius = Engine::ShaderGlobals::GetGlobalFloat("QuickMetalRadius");
        EXPECT_EQ(radius, std::round(radius));
        EXPECT_GE(radius, 6.0f);
        EXPECT_LE(radius, 11.0f);
        const glm::vec4 centre = Engine::ShaderGlobals::GetGlobalVector("QuickMetalEnergy");
        EXPECT_EQ(glm::vec2(centre.x, centre.y), metal->randomPoint);

        for (int k = 1; k <= 20; ++k) {
            Frames(1);
            const float elapsed = (k - 1) * dt;
            EXPECT_NEAR(Engine::ShaderGlobals::GetGlobalFloat("QuickMetalDuration"),
                        std::sin(elapsed / duration * kPi), 1e-3f);
        }
        int frames = 20;
        while (metal->nextDelay > 0.0f && frames < 400) {
            Frames(1);
            ++frames;
        }
        EXPECT_NEAR(frames * dt, duration, 2 * dt);
        const float rest = metal->waitDuration;
        int resting = 0;
        while (metal->waitDuration > 0.0f && resting < 400) {
            Frames(1);
            ++resting;
        }
        EXPECT_NEAR(resting * dt, rest, 2 * dt);
        Frames(1);  // the next wave starts
    }
    EXPECT_NE(points[0], points[1]);
}

// What is tested: the random particle bursts over 60 s.
// Expected: ParticleRandomBurst's first wait lies in [0, 10] and each burst draws a new one in
// [3, 10]; SmokeBurst keeps one interval while enabled (its sound on every beat), and a new
// one after a re-enable; the repair drone's first "go" comes within 7 s, and its sparks with
// an empty random-sound list play no sound.
TEST_F(SceneDecorationsTest, BurstsKeepOrRedrawTheirIntervalsAsEachWants)
{
    Frames(1);
    auto* burst = Part<ParticleRandomBurst>(scene, "Burst");
    EXPECT_GE(burst->waitSeconds, 0.0f);
    EXPECT_LE(burst->waitSeconds, 10.0f);
    auto* smoke = Part<SmokeBurst>(scene, "Smoke");
    const float beat = smoke->waitSeconds;
    auto* drone = Object(scene, "RepairDrone");
    auto* animator = drone->GetComponent<Engine::Animator>();
    ASSERT_NE(animator, nullptr);

    std::vector<float> waits{burst->waitSeconds};
    std::vector<std::int64_t> puffs;
    std::int64_t firstGo = -1;
    const std::int64_t start = Engine::Time::FrameCount();
    const std::string sfx = "event:/Ambiance/M_Amb_RoomMechanism";
    for (int i = 0; i < 60 * kFramesPerSecond; ++i) {
        const std::size_t heard = Recorder().Calls().size();
        Frames(1);
        if (burst->waitSeconds != waits.back()) waits.push_back(burst->waitSeconds);
        for (std::size_t c = heard; c < Recorder().Calls().size(); ++c) {
            const Engine::AudioCall& call = Recorder().Calls()[c];
            if (call.kind == Kind::OneShotAttached && call.path == sfx) puffs.push_back(call.frame);
        }
        if (firstGo < 0 && animator->CurrentStateName() == "Repair") firstGo = Engine::Time::FrameCount() - start;
    }
    ASSERT_GE(waits.size(), 4u) << "a new interval after every burst";
    for (std::size_t i = 1; i < waits.size(); ++i) {
        EXPECT_GE(waits[i], 3.0f);
        EXPECT_LE(waits[i], 10.0f);
    }
    EXPECT_GT(std::set<float>(waits.begin(), waits.end()).size(), 2u);

    ASSERT_GE(puffs.size(), 3u);
    for (std::size_t i = 1; i < puffs.size(); ++i) {
        EXPECT_NEAR(static_cast<float>(puffs[i] - puffs[i - 1]) / kFramesPerSecond, beat, 2.0f / kFramesPerSecond)
            << "one interval while enabled";
    }
    smoke->SetEnabled(false);
    smoke->SetEnabled(true);
    EXPECT_NE(smoke->waitSeconds, beat) << "a new interval after a re-enable";

    ASSERT_GE(firstGo, 0) << "the drone's animator got \"go\"";
    EXPECT_LE(static_cast<float>(firstGo) / kFramesPerSecond, 7.0f + 2.0f / kFramesPerSecond);
    const std::size_t heard = Recorder().Calls().size();
    auto* repair = drone->GetComponent<OrbdroneRepairFX>();
    repair->RepairFX();
    for (std::size_t c = heard; c < Recorder().Calls().size(); ++c) {
        EXPECT_NE(Recorder().Calls()[c].attachedObject, "RepairDrone") << "no sound from an empty list";
    }
    EXPECT_TRUE(drone->GetComponent<Engine::ParticleSystem>()->IsPlaying());
}

// What is tested: the free camera's quarter turns, from three yaws.
// Expected: A turns to 90 n + 45 and E to 90 n - 45, n rounded with halves to the even one;
// played on the rig by a key release, the turn takes 0.25 s.
TEST_F(SceneDecorationsTest, TheFreeCameraTurnsAQuarterToTheNextDiagonal)
{
    struct Case {
        float yaw;
        float a;
        float e;
    };
    for (const Case c : {Case{45, 135, -45}, Case{0, 45, -45}, Case{90, 225, -45}, Case{135, 225, 45}}) {
        EXPECT_EQ(CameraContainerController::TurnTarget(c.yaw, true), c.a) << "A from " << c.yaw;
        EXPECT_EQ(CameraContainerController::TurnTarget(c.yaw, false), c.e) << "E from " << c.yaw;
    }

    Frames(2);
    auto* rig = Part<CameraContainerController>(scene, "Engine3D")->cameraContainer.Get();
    ASSERT_NE(rig, nullptr);
    rig->RotateYTo(45.0f, 0.0f);
    Frames(1);
    Engine::ScriptedInput& script = Engine::InputSystem::Current()->Script();
    script.TapKey(Engine::Time::FrameCount() + 1, Engine::KeyCode::A);
    Seconds(0.5f);
    EXPECT_NEAR(std::fmod(rig->GetRotationY() + 360.0f, 360.0f), 135.0f, 0.01f);
    script.TapKey(Engine::Time::FrameCount() + 1, Engine::KeyCode::E);
    Seconds(0.5f);
    EXPECT_NEAR(std::fmod(rig->GetRotationY() + 360.0f, 360.0f), 45.0f, 0.01f) << "E from 135 gives 45";
}

// What is tested: the free camera's focal length and room points.
// Expected: Plus stops at 300, Minus at 0; Tab over the three room points centres 1, 2, 0, 1;
// Tab without room points does nothing.
TEST_F(SceneDecorationsTest, TheFreeCameraKeepsItsFocalRangeAndCyclesRoomPoints)
{
    Frames(2);
    auto* controller = Part<CameraContainerController>(scene, "Engine3D");
    auto* rig = controller->cameraContainer.Get();
    ASSERT_NE(rig, nullptr);
    Engine::ScriptedInput& script = Engine::InputSystem::Current()->Script();
    const auto tap = [&](Engine::KeyCode key, int times) {
        for (int i = 0; i < times; ++i) {
            script.TapKey(Engine::Time::FrameCount() + 1, key);
            Frames(2);
        }
    };
    tap(Engine::KeyCode::KeypadPlus, 62);
    EXPECT_EQ(rig->focalLength, 300.0f);
    tap(Engine::KeyCode::Minus, 62);
    EXPECT_EQ(rig->focalLength, 0.0f);

    ASSERT_EQ(controller->roomCoordinates.size(), 3u);
    for (const int expected : {1, 2, 0, 1}) {
        tap(Engine::KeyCode::Tab, 1);
        EXPECT_EQ(controller->currentRoomCoordinatesIndex, expected);
        Seconds(1.5f);
        const glm::vec3 point = controller->roomCoordinates[static_cast<std::size_t>(expected)];
        const glm::vec3 at = rig->GetTransform()->Position();
        EXPECT_LE(glm::length(glm::vec2(at.x - point.x, at.z - point.z)), 2.01f) << "centred on point " << expected;
    }

    controller->roomCoordinates.clear();
    const glm::vec3 before = rig->GetTransform()->Position();
    tap(Engine::KeyCode::Tab, 1);
    Seconds(0.5f);
    EXPECT_EQ(controller->currentRoomCoordinatesIndex, 1);
    EXPECT_EQ(rig->GetTransform()->Position(), before);
}

// What is tested: the simple spinner with its default speed.
// Expected: 10 degrees about the up axis after a second of game time.
TEST_F(SceneDecorationsTest, TheSpinnerTurnsTenDegreesASecond)
{
    Frames(1);
    Engine::Transform& t = Object(scene, "Spinner")->GetTransform();
    const glm::quat start = t.LocalRotation();
    Frames(kFramesPerSecond);
    const glm::quat turned = t.LocalRotation() * glm::inverse(start);
    EXPECT_NEAR(glm::degrees(glm::angle(turned)), 10.0f, 0.01f);
    const glm::vec3 axis = glm::axis(turned);
    EXPECT_NEAR(std::fabs(axis.y), 1.0f, 1e-4f);
}

// What is tested: the moving decorations over 8 s of play.
// Expected: the pulsing light stays between its start (0.4) and its maximum (2) and moves; the
// rotating light turns and its colour leaves red toward blue; the shaker stays within its
// amounts; the floating prop within [-0.5, 1] of its height; the floating camera rests 2 s,
// then drifts toward (1.5, 1.5, 1.5) or its opposite; the planet turns; the vents' systems are
// stopped at start; the cleaner's position is the shaders' "_TargetPos".
TEST_F(SceneDecorationsTest, MovingDecorationsStayWithinTheirRanges)
{
    Frames(1);
    auto* pulse = Part<Engine::Light>(scene, "PulseLight");
    auto* rotator = Part<Engine::Light>(scene, "RotatorLight");
    Engine::Transform& shaker = Object(scene, "Shaker")->GetTransform();
    Engine::Transform& prop = Object(scene, "FloatingProp")->GetTransform();
    Engine::Transform& camera = Object(scene, "FloatingCamera")->GetTransform();
    Engine::Transform& planet = Object(scene, "Planet")->GetTransform();
    const glm::quat rotatorStart = rotator->GetTransform()->Rotation();
    const glm::quat planetStart = planet.Rotation();
    for (const char* vent : {"Vents/Steam", "Vents/Sparks"}) {
        EXPECT_FALSE(Part<Engine::ParticleSystem>(scene, vent)->IsPlaying()) << vent;
    }
    EXPECT_EQ(Engine::ShaderGlobals::GetGlobalVector("_TargetPos"), glm::vec4(1.0f, 0.0f, 2.0f, 0.0f));

    std::set<float> intensities;
    for (int i = 0; i < 8 * kFramesPerSecond; ++i) {
        Frames(1);
        intensities.insert(pulse->intensity);
        ASSERT_GE(pulse->intensity, 0.4f - 1e-4f);
        ASSERT_LE(pulse->intensity, 2.0f + 1e-4f);
        const glm::vec3 offset = shaker.LocalPosition();
        ASSERT_LE(std::fabs(offset.x), 0.1f + 1e-4f);
        ASSERT_LE(std::fabs(offset.y), 0.1f + 1e-4f);
        ASSERT_GE(prop.LocalPosition().y, 0.5f - 1e-4f);
        ASSERT_LE(prop.LocalPosition().y, 2.0f + 1e-4f);
        if (i == 2 * kFramesPerSecond - 5) EXPECT_EQ(camera.LocalPosition(), glm::vec3(0.0f)) << "resting";
    }
    EXPECT_GT(intensities.size(), 10u);
    EXPECT_NE(shaker.LocalPosition(), glm::vec3(0.0f));
    EXPECT_NE(rotator->GetTransform()->Rotation(), rotatorStart);
    EXPECT_LT(rotator->color.r, 1.0f);
    EXPECT_GT(rotator->color.b, 0.0f);
    EXPECT_NE(planet.Rotation(), planetStart);
    const glm::vec3 drift = camera.LocalPosition();
    EXPECT_GT(glm::length(drift), 0.5f);
    EXPECT_NEAR(drift.x, drift.y, 1e-3f) << "along the diagonal";
    EXPECT_NEAR(drift.y, drift.z, 1e-3f);
}

// What is tested: the whole scene running for a while, the game's generator counting draws.
// Expected: every decoration runs 10 s without a warning or an error, and none takes a draw
// from the game's seeded generator (they would shift what a mission draws after the hub).
TEST_F(SceneDecorationsTest, EveryDecorationRunsQuietlyOnItsOwnDraws)
{
    const auto counted = std::make_shared<FixedRandom>(0x12345678u);
    Engine::Random::SetSource(counted);
    Seconds(10.0f);
    EXPECT_EQ(counted->draws, 0);
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 0) << log.Text();
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0) << log.Text();
}

class SceneDecorationsBadInputTest : public DecorationFixture {};

// What is tested: decorations with speeds or angles of 0 or less, and decorations missing the
// part they work on.
// Expected: a load warning naming the file and field for each value; the components idle
// (the flare at 0, nothing turns or moves, no division by zero); one warning naming the
// object for each missing part.
TEST_F(SceneDecorationsBadInputTest, NonPositiveSpeedsAndMissingPartsLeaveTheDecorationIdle)
{
    Engine::Scene* idle = Load("TestSceneDecorationsIdle");
    ASSERT_NE(idle, nullptr);
    Seconds(3.0f);
    for (const char* field : {"'angleMaxOffset'", "'speed'"}) {
        EXPECT_GE(log.Count(Engine::LogType::Warning, {"TestSceneDecorationsIdle", field}), 1) << field << log.Text();
    }
    EXPECT_EQ(log.Count(Engine::LogType::Warning, {"'speed'"}), 3) << log.Text();
    EXPECT_EQ(Part<Engine::Light>(idle, "DarkFlare")->flareBrightness, 0.0f);
    for (const char* still : {"StillLight", "StillPlanet", "StillCamera"}) {
        EXPECT_EQ(Object(idle, still)->GetTransform().Position(), glm::vec3(0.0f)) << still;
        EXPECT_EQ(Object(idle, still)->GetTransform().Rotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f)) << still;
    }
    EXPECT_EQ(Part<Engine::Light>(idle, "StillLight")->color, (Engine::Color{1.0f, 1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(log.Count(Engine::LogType::Warning, {"'Unlit'", "no light"}), 1) << log.Text();
    EXPECT_EQ(log.Count(Engine::LogType::Warning, {"'BareMetal'", "no collider"}), 1) << log.Text();
}

// What is tested: a decoration field of the wrong type.
// Expected: the load fails, naming the file and the field.
TEST_F(SceneDecorationsBadInputTest, AFieldOfTheWrongTypeFailsTheLoadNamingFileAndField)
{
    std::string error;
    EXPECT_EQ(app.Scenes().LoadScene("TestSceneDecorationsWrongType", Engine::LoadSceneMode::Additive, &error),
              nullptr);
    EXPECT_NE(error.find("TestSceneDecorationsWrongType"), std::string::npos) << error;
    EXPECT_NE(error.find("angularVelocity"), std::string::npos) << error;
}

} // namespace
} // namespace DecorationTests
