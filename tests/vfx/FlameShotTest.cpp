// The two flamers from their shipped templates: how the jet bends with the shooter's turn, and
// its life through the container step driven as the cone sweep drives it (re-aimed every frame,
// stopped at the step's end), with the held camera shake.

#include "WeaponShotFixture.h"

#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "vfx/VFXBrazimorCombustorContainer.h"
#include "vfx/VFXTalvicFlammerContainer.h"
#include "vfx/VFXTalvicFlammerFlammer.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace EffectTests {
namespace {

using Brasswick::Engine::GameObject;
using Brasswick::Engine::MeshRenderer;
using Brasswick::Engine::ObjectRef;
using Cindral::Dungeon::Effects::VFXManager;
using Cindral::Dungeon::Effects::VFXTalvicFlammerFlammer;
using Flamer = Cindral::Dungeon::Effects::VFXTalvicFlammerContainer;

std::string FlamePath(const std::string& name) { return "Effects/VFX/" + name; }

float FlameDegrees(const ObjectRef<MeshRenderer>& mesh)
{
    return mesh && mesh->SharedMaterial() ? mesh->SharedMaterial()->GetFloat("_Degrees") : NAN;
}

class FlameShotTest : public WeaponShotFixture {
protected:
    // The sweep's update callback: the container back at the muzzle, facing a point at the
    // cone's range that turns by `turn` degrees a frame, and aimed at it.
    std::function<void(Flamer*)> Sweep(float range, float turn)
    {
        return [this, range, turn](Flamer* container) {
            if (!container) return;
            const float yaw = glm::radians(turn * static_cast<float>(updates++));
            const glm::vec3 ahead(std::sin(yaw), 0.0f, std::cos(yaw));
            container->SetPosition(glm::vec3(0.0f), ahead);
            container->SetDestination(ahead * range);
        };
    }
    int updates = 0;
};

// What is tested: the bend, per frame, over sequences of the flame's world yaw.
// Actions: play a Talvic flame from a point; before each frame turn the container to the row's
//   yaw; read "_Degrees" on the outer (flammer1, flammer3) and middle (flammer2) meshes after the
//   last frame.
// Expected: the table: the first frame sees no turn; +2 from rest gives -0.2 / 0.4; a sustained
//   turn adds 0.2 a frame up to a bend of 3; 179 to -179 counts as +2; after a bend of 3, 15
//   still frames bring it back to 0 (14 leave 0.2); the same turns at frames 7.5 times longer
//   bend the same.
TEST_F(FlameShotTest, TheFlameBendsWithTheTurnOfEachFrame)
{
    struct Row {
        const char* label;
        std::vector<float> yaws;
        float outer;
        float timeScale = 1.0f;
    };
    auto turning = [](int frames, float step, int still) {
        std::vector<float> yaws{0.0f};
        for (int i = 1; i <= frames; ++i) yaws.push_back(step * static_cast<float>(i));
        for (int i = 0; i < still; ++i) yaws.push_back(yaws.back());
        return yaws;
    };
    const std::vector<Row> rows{
        {"the first frame sees no turn", {30.0f}, 0.0f},
        {"+2 from rest", {0.0f, 2.0f}, -0.2f},
        {"-2 from rest", {0.0f, -2.0f}, 0.2f},
        {"a sustained turn of 2 a frame, 5 frames", turning(5, 2.0f, 0), -1.0f},
        {"a sustained turn reaches 3 and stays", turning(20, 2.0f, 0), -3.0f},
        {"a slow turn of 0.05 a frame bends by twice the turn", turning(3, 0.05f, 0), -0.1f},
        {"179 to -179 is a turn of +2", {179.0f, -179.0f}, -0.2f},
        {"-179 to 179 is a turn of -2", {-179.0f, 179.0f}, 0.2f},
        {"after 3, 14 still frames leave 0.2", turning(20, 2.0f, 14), -0.2f},
        {"after 3, 15 still frames bring it back to 0", turning(20, 2.0f, 15), 0.0f},
        {"longer frames bend the same", turning(5, 2.0f, 0), -1.0f, 7.5f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        Brasswick::Engine::Time::SetTimeScale(row.timeScale);
        Flamer* flame = VFXManager::GetContainer<Flamer>(FlamePath("talvicFlammerAttack"));
        ASSERT_NE(flame, nullptr);
        ASSERT_NE(flame->flammer.Get(), nullptr);
        VFXTalvicFlammerFlammer& jet = *flame->flammer;
        EXPECT_FLOAT_EQ(FlameDegrees(jet.flammer1), 0.0f) << "at rest when made";
        VFXManager::PlayProjectileContainer(flame, glm::vec3(0.0f), glm::vec3(0, 0, 10));
        for (float yaw : row.yaws) {
            flame->GetGameObject()->GetTransform().SetEulerAngles({0.0f, yaw, 0.0f});
            Tick();
        }
        EXPECT_NEAR(FlameDegrees(jet.flammer1), row.outer, 1e-4f);
        EXPECT_NEAR(FlameDegrees(jet.flammer3), row.outer, 1e-4f);
        EXPECT_NEAR(FlameDegrees(jet.flammer2), -2.0f * row.outer, 1e-4f);
        EXPECT_NEAR(jet.velocityY, row.outer, 1e-4f);
        flame->Destroy();
        Tick();
    }
    Brasswick::Engine::Time::SetTimeScale(1.0f);
    EXPECT_EQ(Errors(), 0) << log->Text();
}

// What is tested: two flames drawn with the same materials.
// Actions: make a Talvic flame and a combustor flame; play the first only and turn it by 2
//   degrees a frame for 3 frames.
// Expected: the meshes of both flames hold the same material objects (outer and middle ones
//   apart), so the flame that is only drawn shows the playing one's bend.
TEST_F(FlameShotTest, FlamesSharingAMaterialBendTogether)
{
    Flamer* turning = VFXManager::GetContainer<Flamer>(FlamePath("talvicFlammerAttack"));
    Flamer* still = VFXManager::GetContainer<Cindral::Dungeon::Effects::VFXBrazimorCombustorContainer>(FlamePath("brazimorCombustorAttack"));
    ASSERT_NE(turning, nullptr);
    ASSERT_NE(still, nullptr);
    EXPECT_EQ(turning->flammer->flammer1->SharedMaterial(), still->flammer->flammer1->SharedMaterial());
    EXPECT_EQ(turning->flammer->flammer2->SharedMaterial(), still->flammer->flammer2->SharedMaterial());
    EXPECT_NE(turning->flammer->flammer1->SharedMaterial(), turning->flammer->flammer2->SharedMaterial())
        << "the outer and middle meshes bend apart";
    VFXManager::PlayProjectileContainer(turning, glm::vec3(0.0f), glm::vec3(0, 0, 10));
    for (int frame = 0; frame <= 3; ++frame) {
        turning->GetGameObject()->GetTransform().SetEulerAngles({0.0f, 2.0f * static_cast<float>(frame), 0.0f});
        Tick();
    }
    EXPECT_NEAR(FlameDegrees(still->flammer->flammer1), -0.6f, 1e-4f);
    EXPECT_NEAR(FlameDegrees(still->flammer->flammer2), 1.2f, 1e-4f);
}

// What is tested: the life of each flame through the container step, driven as the cone sweep
//   drives it (a sweep of 40 degrees at 40 a second: custom duration 1 + 0.5 s, the update
//   callback re-placing and re-aiming the container at a point 14.9 away that turns a degree a
//   frame, stop at the end), with a battle view whose rig already holds 0.1.
// Actions: run the Talvic flame, the combustor's three templates and a flame without barrel.
// Expected: barrel and flame play at once; no arrival or completion ever; the flame is 2 long
//   along Z with its X and Y kept; the far cone is shown and sits at the target, the near cone
//   grows from (1, 1, 0.1) to (1, 1, 1) in 0.4 s (Talvic) or 0.2 s (combustor); the rig holds 0.4
//   while it burns; at 1.5 s the stop: the rig is back at 0.1, the barrel goes 0.5 s later, the
//   far cone shrinks to (1, 1, 0.1) and hides 0.9 s later, the flame's particles stop emitting;
//   1.5 s after the stop the flame ends and the container leaves.
TEST_F(FlameShotTest, AFlameBurnsThroughTheSweepAndDiesAwayAfterItsStop)
{
    Brasswick::Camera::CameraShake* shake = BattleView();
    ASSERT_NE(shake, nullptr);
    struct Row {
        const char* path;
        float growTime;
        bool barrel;
    };
    for (const Row& row : std::vector<Row>{{"Effects/VFX/talvicFlammerAttack", 0.4f, true},
                                           {"Effects/VFX/brazimorCombustorAttack", 0.2f, true},
                                           {"Effects/VFX/brazimorCombustorUlmarothAttack", 0.2f, true},
                                           {"Effects/VFX/brazimorCombustorUlmaroth360Attack", 0.2f, true},
                                           {"Effects/Tests/FlamerWithoutBarrel", 0.4f, false}}) {
        SCOPED_TRACE(row.path);
        Clear();
        updates = 0;
        shake->blockedTrauma = 0.1f;
        auto step = MakeStep<Flamer>(row.path);
        Flamer* container = step->GetVfx();
        ASSERT_NE(container, nullptr);
        ASSERT_NE(container->flammer.Get(), nullptr);
        EXPECT_EQ(container->barrel.Get() != nullptr, row.barrel);
        Listen(*container);
        if (row.barrel) WatchPart("barrel", container->barrel.Get());
        WatchPart("flammer", container->flammer.Get());
        VFXTalvicFlammerFlammer& jet = *container->flammer;
        EXPECT_NEAR(jet.GetGrowTime(), row.growTime, 1e-6f);
        jet.GetGameObject()->GetTransform().SetLocalScale({0.7f, 0.4f, 1.0f});
        const ObjectRef<GameObject> far = jet.rescaleConePivot;
        const ObjectRef<GameObject> near = jet.conePivot;
        EXPECT_FALSE(far->ActiveSelf()) << "the far cone is hidden at rest";
        step->SetUpdateCallback(Sweep(14.9f, 1.0f));
        step->SetCustomDuration(40.0f / 40.0f + 0.5f);
        step->SetStopAtEnd();
        step->SetPosition(glm::vec3(0.0f), glm::vec3(0.0f));
        const ObjectRef<VFXTalvicFlammerFlammer> flame(&jet);
        std::vector<glm::vec3> nearScales;
        glm::vec3 farScaleAtHide(-1.0f);
        bool farShown = false;
        bool farHidden = false;
        float heldWhileBurning = -1.0f;
        float afterStop = -1.0f;
        bool emittingAfterStop = false;
        Run(step, 150, [&](int frame) {
            if (near) nearScales.push_back(near->GetTransform().LocalScale());
            if (!flame) return;
            if (frame == 20) {
                heldWhileBurning = shake->blockedTrauma;
                const Brasswick::Engine::Transform& at = flame->GetGameObject()->GetTransform();
                ExpectNear(at.LocalScale(), {0.7f, 0.4f, 2.0f});
                ExpectNear(far->GetTransform().Position(), flame->destination);
                ExpectNear(near->GetTransform().Position(), at.Position());
                EXPECT_TRUE(far->ActiveSelf());
            }
            if (frame == 52) {
                afterStop = shake->blockedTrauma;
                for (const auto& system : flame->Particles()) emittingAfterStop = emittingAfterStop || (system && system->IsEmitting());
            }
            if (far && far->ActiveSelf()) farShown = true;
            if (far && farShown && !far->ActiveSelf() && !farHidden) {
                farHidden = true;
                farScaleAtHide = far->GetTransform().LocalScale();
                Note("far cone hidden");
            }
        });
        std::vector<Logged> expected{{"flammer plays", 0},   {"far cone hidden", 2.4f}, {"flammer ends", 3.0f},
                                     {"destroyed", 3.0f},    {"flammer gone", 3.0f}};
        if (row.barrel) {
            expected.push_back({"barrel plays", 0});
            expected.push_back({"barrel gone", 2.0f});
        }
        ExpectLog(expected, row.path);
        ASSERT_GT(nearScales.size(), 13u);
        ExpectNear(nearScales[0], {1, 1, 0.1f}, 0.05f);
        const std::size_t grown = static_cast<std::size_t>(std::lround(row.growTime * 30.0f)) + 1;
        ExpectNear(nearScales[grown], {1, 1, 1});
        if (row.growTime > 0.3f) EXPECT_LT(nearScales[7].z, 0.95f) << "still growing at 0.23 s";
        ExpectNear(farScaleAtHide, {1, 1, 0.1f});
        EXPECT_NEAR(heldWhileBurning, 0.4f, 1e-5f);
        EXPECT_NEAR(afterStop, 0.1f, 1e-5f) << "released at the stop";
        EXPECT_FALSE(emittingAfterStop);
        EXPECT_NEAR(shake->blockedTrauma, 0.1f, 1e-5f);
        EXPECT_TRUE(timeline->IsEmpty());
    }
    EXPECT_EQ(Errors(), 0) << log->Text();
}

// What is tested: a flame that nothing stops, and the stop step on its own.
// Actions: play a Talvic flame from a point with no step, for 10 s; then call Stop twice.
// Expected: it burns on for the 10 s, raising nothing and holding its shake; one Stop is enough
//   and a second changes nothing: it leaves 1.5 s after the first.
TEST_F(FlameShotTest, AFlameNeverStoppedBurnsOn)
{
    Brasswick::Camera::CameraShake* shake = BattleView();
    ASSERT_NE(shake, nullptr);
    shake->blockedTrauma = 0.0f;
    Flamer* flame = VFXManager::GetContainer<Flamer>(FlamePath("talvicFlammerAttack"));
    ASSERT_NE(flame, nullptr);
    Listen(*flame);
    played = Frame();
    VFXManager::PlayProjectileContainer(flame, glm::vec3(0.0f), glm::vec3(0, 0, 7.45f));
    Tick(300);
    EXPECT_TRUE(shot);
    EXPECT_TRUE(flame->IsBurning());
    EXPECT_TRUE(events.empty()) << Text();
    EXPECT_NEAR(shake->blockedTrauma, 0.3f, 1e-5f);
    const std::int64_t stopped = Frame();
    flame->Stop();
    Tick(20);
    ASSERT_TRUE(shot);
    shot->Stop();
    Tick(30);
    EXPECT_FALSE(shot);
    ASSERT_EQ(events.size(), 1u) << Text();
    EXPECT_EQ(events[0].what, "destroyed");
    EXPECT_NEAR(events[0].at - static_cast<float>(stopped - played) * kShotFrame, 1.5f, 2.1f * kShotFrame);
    EXPECT_FLOAT_EQ(shake->blockedTrauma, 0.0f);
}

} // namespace
} // namespace EffectTests
