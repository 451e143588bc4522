// The timed lasers from their shipped templates on the real timeline: how each bolt is
// stretched, the timed chain of each member, the hit containers of the plasma guns, the sun-beam
// and the flamers, and the sun-beam's snapshot and camera shake.

#include "WeaponShotFixture.h"

#include "platform/render/ParticleSystem.h"
#include "platform/scene/LoadSceneMode.h"
#include "tasks/mission/SoundLibrary.h"
#include "vfx/VFXBrazimorCombustorHitContainer.h"
#include "vfx/VFXExplosionHitContainer.h"
#include "vfx/VFXLumivellSnapshotHold.h"
#include "vfx/VFXPlasmaCaliverHitContainer.h"
#include "vfx/VFXPlasmaCulverinHitContainer.h"
#include "vfx/VFXPyrelanceHitContainer.h"
#include "vfx/VFXTalvicFlammerHitContainer.h"
#include "vfx/VFXTimedLaser.h"
#include "vfx/VFXTimedLaserContainer.h"

#include <glm/geometric.hpp>

namespace EffectTests {
namespace {

using Brasswick::Engine::GameObject;
using Brasswick::Engine::ObjectRef;
using Cindral::Dungeon::Effects::VFX;
using Cindral::Dungeon::Effects::VFXManager;
using TimedLaser = Cindral::Dungeon::Effects::VFXTimedLaserContainer;
using TimedStep = Cindral::Dungeon::Blackbox::Steps::StepVFXProjectileContainerPlay<TimedLaser>;

std::string TimedPath(const std::string& name) { return "Effects/VFX/" + name; }

class TimedLaserShotTest : public WeaponShotFixture {
protected:
    // One shot of the template through the step (stopped at its end, which must change
    // nothing), from a muzzle node at the origin or from the origin, at a target 6 away.
    std::shared_ptr<TimedStep> Shot(const std::string& path, bool muzzle)
    {
        auto step = MakeStep<TimedLaser>(path);
        TimedLaser* container = step->GetVfx();
        EXPECT_NE(container, nullptr) << path;
        if (!container) return step;
        Listen(*container);
        if (container->barrelLoading) WatchPart("barrelLoading", container->barrelLoading.Get());
        if (container->barrel) WatchPart("barrel", container->barrel.Get());
        if (container->laser) WatchPart("laser", container->laser.Get());
        if (container->hitEnd) WatchPart("hitEnd", container->hitEnd.Get());
        fromMuzzle = muzzle;
        if (muzzle) {
            if (!muzzleNode) muzzleNode = scene->CreateGameObject("Muzzle");
            muzzleNode->GetTransform().SetPosition(glm::vec3(0.0f));
            step->SetPosition(&muzzleNode->GetTransform(), target);
        } else {
            step->SetPosition(glm::vec3(0.0f), target);
        }
        step->SetStopAtEnd();
        return step;
    }
    // The parts all go with the container.
    static std::vector<Logged> Gone(std::vector<Logged> log, float at, std::initializer_list<const char*> parts)
    {
        for (const char* part : parts) log.push_back({std::string(part) + " gone", at});
        return log;
    }

    glm::vec3 target{0, 0, 6};
    GameObject* muzzleNode = nullptr;
};

// What is tested: how each bolt is stretched to its target.
// Actions: make each shipped shot, place it at the origin facing +Z and aim it at the distance.
// Expected: the bolt's local scale of the table (the whole scale is set, 1 off the axis).
TEST_F(TimedLaserShotTest, EachBoltIsStretchedAlongItsAxisToItsTarget)
{
    struct Row {
        const char* name;
        float distance;
        glm::vec3 expected;
    };
    for (const Row& row : std::vector<Row>{{"glarePistolAttack", 16.98f, {1, 1, 2}},
                                           {"glarePistolOthrinAttack", 4.245f, {1, 1, 0.5f}},
                                           {"flechetteBlasterAttack", 15.356f, {1, 1, 2}},
                                           {"neuralUnmakerAttack", 39.356f, {2, 1, 1}},
                                           {"plasmaCaliverAttack", 19.502f, {1, 1, 2}},
                                           {"plasmaCulverinAttack", 29.253f, {1, 1, 3}},
                                           {"pyrelanceAttack", 19.502f, {1, 1, 2}},
                                           {"pyrelanceKyrathiAttack", 9.751f, {1, 1, 1}}}) {
        SCOPED_TRACE(row.name);
        TimedLaser* shot = VFXManager::GetContainer<TimedLaser>(TimedPath(row.name));
        ASSERT_NE(shot, nullptr);
        shot->laser->GetGameObject()->GetTransform().SetLocalScale({0.5f, 0.5f, 0.5f});
        shot->SetPosition(glm::vec3(0.0f), glm::vec3(0, 0, 1));
        shot->SetDestination(glm::vec3(0, 0, row.distance));
        ExpectNear(shot->laser->GetGameObject()->GetTransform().LocalScale(), row.expected);
        ExpectNear(shot->hitEnd->GetGameObject()->GetTransform().Position(), {0, 0, row.distance});
        // The muzzle part is never placed.
        ExpectNear(shot->barrel->GetGameObject()->GetTransform().LocalPosition(), glm::vec3(0.0f));
    }
    EXPECT_EQ(Errors(), 0) << log->Text();
}

// What is tested: each member's chain, timed, as the rows where they differ.
// Actions: play each shipped shot through the step (stopped at its end) from a muzzle node; the
//   sun-beam with a bolt of duration 2; the dart blaster also with a delay of -1.
// Expected: the timed log of each row: the pistol's arrival, hit and completion at 0.4 with the
//   bolt ending by itself before; the dart blaster's hit end from Play and its arrival at its
//   delay, and it keeps following; the sniper's bolt at 0.1 and arrival at 0.2; the plasma
//   guns' events at Play and their leaving at the bolt's end; the sun-beam's muzzle stopping at 2
//   and removed at 3, its bolt ending and the container leaving at 3.5.
TEST_F(TimedLaserShotTest, EachTimedLaserPlaysItsOwnChain)
{
    struct Row {
        const char* name;
        std::vector<Logged> log;
        std::function<void(TimedLaser&)> before = nullptr;
    };
    const std::vector<Row> rows{
        {"glarePistolAttack",
         Gone({{"barrelLoading plays", 0}, {"barrel plays", 0}, {"laser plays", 0}, {"stops following", 0},
               {"barrel ends", 0.3f}, {"laser ends", 0.3f}, {"barrelLoading ends", 0.4f}, {"arrival", 0.4f},
               {"hitEnd plays", 0.4f}, {"completion", 0.4f}, {"hitEnd ends", 0.9f}, {"destroyed", 0.9f}},
              0.9f, {"barrelLoading", "barrel", "laser", "hitEnd"})},
        {"glarePistolOthrinAttack",
         Gone({{"barrelLoading plays", 0}, {"barrel plays", 0}, {"laser plays", 0}, {"stops following", 0},
               {"barrel ends", 0.3f}, {"barrelLoading ends", 0.4f}, {"arrival", 0.4f}, {"hitEnd plays", 0.4f},
               {"completion", 0.4f}, {"hitEnd ends", 0.9f}, {"destroyed", 0.9f}},
              0.9f, {"barrelLoading", "barrel", "laser", "hitEnd"}),
         // A bolt longer than the shot is cut off with the container.
         [](TimedLaser& shot) { shot.laser->duration = 2.0f; }},
        {"flechetteBlasterAttack",
         Gone({{"barrel plays", 0}, {"laser plays", 0}, {"hitEnd plays", 0}, {"arrival", 0.15f}, {"completion", 0.15f},
               {"laser ends", 0.2f}, {"barrel ends", 0.3f}, {"hitEnd ends", 0.5f}, {"destroyed", 0.5f}},
              0.5f, {"barrel", "laser", "hitEnd"})},
        {"neuralUnmakerAttack",
         Gone({{"barrel plays", 0}, {"stops following", 0}, {"laser plays", 0.1f}, {"arrival", 0.2f}, {"hitEnd plays", 0.2f},
               {"completion", 0.2f}, {"barrel ends", 0.3f}, {"laser ends", 0.4f}, {"hitEnd ends", 0.7f}, {"destroyed", 0.7f}},
              0.7f, {"barrel", "laser", "hitEnd"})},
        {"plasmaCaliverAttack",
         Gone({{"barrel plays", 0}, {"laser plays", 0}, {"arrival", 0}, {"hitEnd plays", 0}, {"completion", 0},
               {"barrel ends", 0.3f}, {"hitEnd ends", 0.4f}, {"laser ends", 0.4f}, {"destroyed", 0.4f}},
              0.4f, {"barrel", "laser", "hitEnd"})},
        {"plasmaCulverinAttack",
         Gone({{"barrel plays", 0}, {"laser plays", 0}, {"arrival", 0}, {"hitEnd plays", 0}, {"completion", 0},
               {"barrel ends", 0.3f}, {"hitEnd ends", 0.5f}, {"laser ends", 0.6f}, {"destroyed", 0.6f}},
              0.6f, {"barrel", "laser", "hitEnd"})},
        {"pyrelanceAttack",
         Gone({{"barrel plays", 0}, {"laser plays", 0}, {"arrival", 0}, {"hitEnd plays", 0}, {"completion", 0},
               {"hitEnd ends", 0.8f}, {"barrel gone", 3.0f}, {"laser ends", 3.5f}, {"destroyed", 3.5f}},
              3.5f, {"laser", "hitEnd"}),
         [](TimedLaser& shot) { shot.laser->duration = 2.0f; }},
        {"pyrelanceKyrathiAttack",
         Gone({{"barrel plays", 0}, {"laser plays", 0}, {"arrival", 0}, {"hitEnd plays", 0}, {"completion", 0},
               {"hitEnd ends", 0.8f}, {"barrel gone", 2.0f}, {"laser ends", 2.5f}, {"destroyed", 2.5f}},
              2.5f, {"laser", "hitEnd"})},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Clear();
        auto step = Shot(TimedPath(row.name), true);
        TimedLaser* container = step->GetVfx();
        ASSERT_NE(container, nullptr);
        if (row.before) row.before(*container);
        const ObjectRef<Cindral::Dungeon::Effects::VFXTimedLaser> bolt = container->laser;
        const float hold = bolt->GetDuration();
        bool emittingAfterHold = false;
        Run(step, 150, [&](int frame) {
            const float at = static_cast<float>(frame) * kShotFrame;
            if (!bolt || container->GetChain() != TimedLaser::Chain::SunBeam || at < hold + 0.1f) return;
            for (const auto& system : bolt->Particles()) emittingAfterHold = emittingAfterHold || (system && system->IsEmitting());
        });
        ExpectLog(row.log, row.name);
        EXPECT_FALSE(emittingAfterHold) << "the sun-beam's bolt stops emitting at its duration";
        EXPECT_TRUE(Before("arrival", "completion"));
        EXPECT_TRUE(timeline->IsEmpty());
    }
    EXPECT_EQ(Errors(), 0) << log->Text();
}

// What is tested: the dart blaster with a delay of -1, and a container that keeps following.
// Actions: play a dart blaster whose bolt's delay is -1; then one from a muzzle node that moves
//   away from the target by 0.5 each frame.
// Expected: arrival then completion inside Play, before the hit end starts playing; the
//   following bolt grows longer every frame (its Z scale the distance over 7.678) and its hit end
//   stays at the target.
TEST_F(TimedLaserShotTest, TheDartBlasterReportsInsidePlayAndFollowsItsMuzzle)
{
    {
        auto step = Shot(TimedPath("flechetteBlasterAttack"), false);
        TimedLaser* container = step->GetVfx();
        ASSERT_NE(container, nullptr);
        container->laser->delayProjectileDestinationReach = -1.0f;
        int hitPlaysAtArrival = -1;
        shot->OnDestinationReached.Add([&] { hitPlaysAtArrival = container->hitEnd->PlayCount(); });
        Run(step);
        ExpectLog(Gone({{"barrel plays", 0}, {"laser plays", 0}, {"arrival", 0}, {"completion", 0}, {"hitEnd plays", 0},
                        {"laser ends", 0.2f}, {"barrel ends", 0.3f}, {"hitEnd ends", 0.5f}, {"destroyed", 0.5f}},
                       0.5f, {"barrel", "laser", "hitEnd"}),
                  "delay -1");
        EXPECT_EQ(hitPlaysAtArrival, 0) << "both events before the hit end starts";
        EXPECT_TRUE(Before("completion", "hitEnd plays"));
    }
    Clear();
    auto step = Shot(TimedPath("flechetteBlasterAttack"), true);
    TimedLaser* container = step->GetVfx();
    ASSERT_NE(container, nullptr);
    const ObjectRef<TimedLaser> handle(container);
    float lastLength = 0.0f;
    int grew = 0;
    Run(step, 150, [&](int frame) {
        muzzleNode->GetTransform().SetPosition(glm::vec3(0, 0, -0.5f * static_cast<float>(frame + 1)));
        TimedLaser* live = handle.Get();
        if (!live || frame == 0) return;
        const float length = live->laser->GetGameObject()->GetTransform().LocalScale().z;
        const float distance = glm::distance(live->GetGameObject()->GetTransform().Position(), target);
        EXPECT_NEAR(length, distance / 7.678f, 1e-3f);
        ExpectNear(live->hitEnd->GetGameObject()->GetTransform().Position(), target);
        if (length > lastLength) ++grew;
        lastLength = length;
    });
    EXPECT_GE(grew, 10) << "lengthened as the muzzle moves away";
    EXPECT_EQ(Errors(), 0) << log->Text();
}

// What is tested: the plain hit containers (plasma guns, sun-beam, both flamers).
// Actions: play each shipped hit from a point at its target through the step.
// Expected: arrival and completion inside Play, the explosion placed at the target and playing;
//   the container leaves when the explosion ends.
TEST_F(TimedLaserShotTest, HitContainersReportInsidePlayAndLeaveWithTheirExplosion)
{
    using Hit = Cindral::Dungeon::Effects::VFXExplosionHitContainer;
    struct Row {
        const char* name;
        float explosion;
    };
    for (const Row& row : std::vector<Row>{{"plasmaCaliverHit", 0.6f},
                                           {"plasmaCulverinHit", 0.8f},
                                           {"pyrelanceHit", 0.8f},
                                           {"pyrelanceKyrathiHit", 0.8f},
                                           {"talvicFlammerHit", 0.6f},
                                           {"brazimorCombustorHit", 0.6f}}) {
        SCOPED_TRACE(row.name);
        Clear();
        auto step = MakeStep<Hit>(TimedPath(row.name));
        Hit* hit = step->GetVfx();
        ASSERT_NE(hit, nullptr);
        Listen(*hit);
        WatchPart("hitExplosion", hit->hitExplosion.Get());
        bool insidePlay = false;
        hit->OnCompleted.Add([&] { insidePlay = hit->hitExplosion && hit->hitExplosion->PlayCount() == 1 && Frame() == played; });
        step->SetPosition(glm::vec3(0.0f), target).SetStopAtEnd();
        Run(step, 150, [&](int frame) {
            if (frame == 0 && hit->hitExplosion) ExpectNear(hit->hitExplosion->GetGameObject()->GetTransform().Position(), target);
        });
        ExpectLog({{"arrival", 0}, {"hitExplosion plays", 0}, {"completion", 0}, {"hitExplosion ends", row.explosion},
                   {"destroyed", row.explosion}, {"hitExplosion gone", row.explosion}},
                  row.name);
        EXPECT_TRUE(insidePlay);
    }
    EXPECT_EQ(Errors(), 0) << log->Text();
}

// What is tested: the sun-beam's camera shake and snapshot, beside another holder of each.
// Actions: with a battle view whose rig holds 0.1, the mission's sound registry awake and the
//   data-net view holding the snapshot or not, play a sun-beam of duration 2 to its end; then one
//   removed from outside at 1 s; then one without a battle view.
// Expected: +0.2 on the rig and one snapshot hold from Play to 3.5 s (or the removal), then
//   exactly what was there before: the rig at 0.1, the other holder's hold kept; without a view
//   nothing is held on a rig and the shot plays all the same.
TEST_F(TimedLaserShotTest, TheSunBeamHoldsItsShakeAndSnapshotUntilItLeaves)
{
    Brasswick::Camera::CameraShake* shake = BattleView();
    ASSERT_NE(shake, nullptr);
    ASSERT_NE(app->Scenes().LoadScene("TestSoundLibrary", Brasswick::Engine::LoadSceneMode::Additive), nullptr);
    Tick();
    Brasswick::Sound::SoundLibrary* sounds = Brasswick::Sound::SoundLibrary::Instance();
    ASSERT_NE(sounds, nullptr);
    struct Row {
        const char* label;
        bool viewHolds;
        int removeAtFrame;
        // When it destroys itself.
        float leaves;
    };
    for (const Row& row : std::vector<Row>{{"the shot alone", false, -1, 3.5f},
                                           {"beside the data-net view", true, -1, 3.5f},
                                           {"removed from outside at 1 s", true, 30, 1.0f}}) {
        SCOPED_TRACE(row.label);
        Clear();
        shake->blockedTrauma = 0.1f;
        Cindral::Dungeon::Effects::VFXLumivellSnapshotHold view;
        if (row.viewHolds) view.Hold(2.0f, 1.0f);
        const int others = row.viewHolds ? 1 : 0;
        auto step = Shot(TimedPath("pyrelanceAttack"), false);
        TimedLaser* container = step->GetVfx();
        ASSERT_NE(container, nullptr);
        container->laser->duration = 2.0f;
        float held = -1.0f;
        int holds = -1;
        shot->OnCompleted.Add([&] {
            held = shake->blockedTrauma;
            holds = sounds->GetLumivellSnapshotHolds();
        });
        const ObjectRef<GameObject> object(container->GetGameObject());
        Run(step, 150, [&](int frame) {
            if (frame == row.removeAtFrame && object) GameObject::Destroy(object.Get());
        });
        EXPECT_NEAR(held, 0.3f, 1e-5f);
        EXPECT_EQ(holds, others + 1);
        EXPECT_NEAR(shake->blockedTrauma, 0.1f, 1e-5f) << "back where it was";
        EXPECT_EQ(sounds->GetLumivellSnapshotHolds(), others);
        EXPECT_FALSE(shot);
        for (const Logged& line : events) {
            if (line.what == "destroyed") EXPECT_NEAR(line.at, row.leaves, 3.1f * kShotFrame);
        }
        view.Release(1.0f);
        EXPECT_EQ(sounds->GetLumivellSnapshotHolds(), 0);
    }
    Cindral::Dungeon::Battle::BattleManager::engine3D = nullptr;
    Clear();
    shake->blockedTrauma = 0.0f;
    auto step = Shot(TimedPath("pyrelanceAttack"), false);
    TimedLaser* container = step->GetVfx();
    ASSERT_NE(container, nullptr);
    bool heldWithoutView = true;
    shot->OnCompleted.Add([&] { heldWithoutView = container->GetShake().IsHeld(); });
    Run(step);
    EXPECT_FALSE(heldWithoutView);
    EXPECT_FLOAT_EQ(shake->blockedTrauma, 0.0f);
    EXPECT_TRUE(Before("arrival", "destroyed"));
    EXPECT_EQ(Errors(), 0) << log->Text();
}

} // namespace
} // namespace EffectTests
