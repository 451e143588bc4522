// Laser and beam shots with broken content or cut short from outside: a template without a
// part it needs fails its load by file and field and its step goes on; a part removed before
// its chain reaches it is skipped and the shot still arrives, completes and leaves; a torsion
// far pivot that cannot be stretched keeps its last scale; without a time manager nothing
// scheduled runs and nothing breaks; scheduled calls and a part's late events never touch a
// shot that is gone.

#include "WeaponShotFixture.h"

#include "vfx/VFXBeamShotContainer.h"
#include "vfx/VFXExplosionHitContainer.h"
#include "vfx/VFXIsotrelCarbineContainer.h"
#include "vfx/VFXQuelliteRifleContainer.h"
#include "vfx/VFXScathrilRayHitContainer.h"
#include "vfx/VFXSustainedLaser.h"
#include "vfx/VFXSustainedLaserContainer.h"
#include "vfx/VFXTorsionCannonHitContainer.h"

#include <limits>

namespace EffectTests {
namespace {

using Brasswick::Engine::GameObject;
using Cindral::Dungeon::Effects::VFX;
using Cindral::Dungeon::Effects::VFXManager;
using Cindral::Dungeon::Effects::VFXProjectileContainer;
using Cindral::Dungeon::Effects::VFXQuelliteRifleContainer;
using Laser = Cindral::Dungeon::Effects::VFXSustainedLaserContainer;

class BrokenShotTest : public WeaponShotFixture {
protected:
    std::shared_ptr<Cindral::Dungeon::Blackbox::Steps::StepVFXProjectileContainerPlay<Laser>> Shot(const char* path)
    {
        auto step = MakeStep<Laser>(path);
        if (Laser* container = step->GetVfx()) {
            Listen(*container);
            container->laser->OnLaserStopped.Add([this](Cindral::Dungeon::Effects::VFXProjectileHandle) { Note("laser stopped"); });
        }
        step->SetPosition(glm::vec3(0.0f), glm::vec3(0, 0, 6));
        return step;
    }

    // A shot removed from outside while `part` still has its end to raise: the shot is played
    // through its step, removed at the frame, and played on 4 s. Its whole object goes (a scene
    // unload: the part's end then comes from its event block), or with `containerOnly` the
    // container alone (the part lives on and ends as usual). What the log shows beyond the
    // part's own lines came from the shot.
    struct Removal {
        const char* label;
        const char* path;
        const char* part;
        std::function<VFX*(VFXProjectileContainer&)> find;
        int removeAtFrame;
        std::vector<Logged> log;
        bool containerOnly = false;
    };
    void ExpectRemovedShotStaysSilent(const Removal& row)
    {
        SCOPED_TRACE(row.label);
        Clear();
        auto step = MakeStep<VFXProjectileContainer>(row.path);
        VFXProjectileContainer* container = step->GetVfx();
        ASSERT_NE(container, nullptr);
        Listen(*container);
        WatchPart(row.part, row.find(*container));
        step->SetPosition(glm::vec3(0.0f), glm::vec3(0, 0, 6));
        const Brasswick::Engine::ObjectRef<GameObject> object(container->GetGameObject());
        Run(step, 150, [&](int frame) {
            if (frame != row.removeAtFrame || !shot) return;
            if (row.containerOnly) {
                GameObject::Destroy(shot.Get());
            } else {
                GameObject::Destroy(object.Get());
            }
        });
        Tick(120);
        ExpectLog(row.log, row.label);
        EXPECT_FALSE(shot);
        EXPECT_TRUE(timeline->IsEmpty()) << "no lane waits for ever";
    }
};

// What is tested: templates without a part, pivot or muzzle system their class needs, or with
//   a part of the wrong class.
// Actions: make each through the manager; then play a step built on one.
// Expected: null, with one load error naming the template's file and the field; the step
//   warns and completes at once, the lane going on.
TEST_F(BrokenShotTest, ATemplateWithoutAPartItNeedsFailsItsLoadAndTheStepGoesOn)
{
    struct Row {
        const char* path;
        const char* file;
        const char* field;
    };
    for (const Row& row : std::vector<Row>{{"Effects/Tests/CannonWithoutHit", "CannonWithoutHit", "hitExplosion"},
                                           {"Effects/Tests/CannonWithoutPivot", "CannonWithoutPivot", "startPivot"},
                                           {"Effects/Tests/TorsionWithoutMuzzle", "TorsionWithoutMuzzle", "barrelVFX3"},
                                           {"Effects/Tests/QuelliteWithBeamAsHit", "QuelliteWithBeamAsHit", "hitExplosion"}}) {
        SCOPED_TRACE(row.path);
        const int before = Errors();
        EXPECT_EQ(VFXManager::GetContainer<Cindral::Dungeon::Effects::VFXProjectileContainer>(row.path), nullptr);
        EXPECT_EQ(Errors(), before + 1) << log->Text();
        EXPECT_EQ(log->Count(Brasswick::Engine::LogType::Error, {row.file, row.field}), 1) << log->Text();
    }
    const int warnings = Warnings();
    auto step = Shot("Effects/Tests/CannonWithoutHit");
    ASSERT_EQ(step->GetVfx(), nullptr);
    Run(step, 5);
    EXPECT_TRUE(timeline->IsEmpty()) << "the lane goes on";
    EXPECT_GT(Warnings(), warnings) << "the step says it had nothing to play";
}

// What is tested: parts removed from a shot from outside.
// Actions: a cannon whose beam is removed before Play; a cannon whose beam is removed during
//   its hold; a shredder whose charging glow is removed before Play; a cannon whose muzzle-end
//   pivot is removed while it grows; a cannon whose hit explosion is removed before its arrival.
// Expected: the shot still raises its arrival and completion once, in that order, and leaves;
//   the shredder fires at once; the cannon without a hit holds and collapses as usual.
TEST_F(BrokenShotTest, APartRemovedFromOutsideIsSkippedAndTheShotStillEnds)
{
    struct Row {
        const char* label;
        const char* path;
        std::function<GameObject*(Laser&)> part;
        int removeAtFrame;
        std::vector<Logged> log;
    };
    auto beam = [](Laser& shot) { return shot.laser->GetGameObject(); };
    const std::vector<Row> rows{
        {"beam before Play", "Effects/VFX/ravagerNerrowCannonAttack", beam, -1,
         {{"arrival", 0}, {"completion", 0}, {"destroyed", 0}}},
        {"beam during the hold", "Effects/VFX/ravagerNerrowCannonAttack", beam, 15,
         {{"arrival", 0.05f}, {"completion", 0.53f}, {"destroyed", 0.53f}}},
        {"charging glow before Play", "Effects/VFX/nerrowShredderAttack",
         [](Laser& shot) { return shot.barrelLoading->GetGameObject(); }, -1,
         {{"arrival", 0.05f}, {"laser stopped", 1.05f}, {"completion", 1.05f}, {"destroyed", 2.55f}}},
        {"muzzle-end pivot while it grows", "Effects/VFX/ravagerNerrowCannonAttack",
         [](Laser& shot) { return shot.laser->startPivot.Get(); }, 0,
         {{"arrival", 0.05f}, {"laser stopped", 1.05f}, {"completion", 1.05f}, {"destroyed", 2.55f}}},
        {"hit before the arrival", "Effects/VFX/ravagerNerrowCannonAttack",
         [](Laser& shot) { return shot.hitExplosion->GetGameObject(); }, -1,
         {{"arrival", 0.05f}, {"laser stopped", 1.05f}, {"completion", 1.05f}, {"destroyed", 2.55f}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        Clear();
        auto step = Shot(row.path);
        Laser* container = step->GetVfx();
        ASSERT_NE(container, nullptr);
        const Brasswick::Engine::ObjectRef<GameObject> removed(row.part(*container));
        if (row.removeAtFrame < 0) {
            GameObject::Destroy(removed.Get());
            Tick();
        }
        Run(step, 120, [&](int frame) {
            if (frame == row.removeAtFrame && removed) GameObject::Destroy(removed.Get());
        });
        ExpectLog(row.log, row.label);
        EXPECT_TRUE(Before("arrival", "completion"));
        EXPECT_TRUE(timeline->IsEmpty()) << "no lane waits for ever";
        EXPECT_FALSE(shot);
    }
    EXPECT_EQ(Errors(), 0) << log->Text();
}

// What is tested: a torsion far pivot that cannot be stretched.
// Actions: aim a torsion shot once; then with the pivot's world Z scale at 0 aim it twice; then
//   aim it at a point that is not a number.
// Expected: the pivot keeps its last scale each time, one warning in all, and no transform of
//   the shot holds a value that is not finite.
TEST_F(BrokenShotTest, AFarPivotThatCannotBeStretchedKeepsItsLastScale)
{
    Laser* shot = VFXManager::GetContainer<Laser>("Effects/VFX/torsionCannonAttack");
    ASSERT_NE(shot, nullptr);
    shot->SetPosition(glm::vec3(0.0f), glm::vec3(0, 0, 1));
    shot->SetDestination(glm::vec3(0, 0, 11.845f));
    Brasswick::Engine::Transform& pivot = shot->laser->rescalePivot->GetTransform();
    ExpectNear(pivot.LocalScale(), {1, 1, 0.5f});
    const int warnings = Warnings();
    pivot.SetLocalScale({1, 1, 0});
    shot->SetDestination(glm::vec3(0, 0, 20));
    shot->SetDestination(glm::vec3(0, 0, 30));
    ExpectNear(pivot.LocalScale(), {1, 1, 0});
    pivot.SetLocalScale({1, 1, 0.5f});
    const float nan = std::numeric_limits<float>::quiet_NaN();
    shot->SetDestination(glm::vec3(nan, 0, 1));
    ExpectNear(pivot.LocalScale(), {1, 1, 0.5f});
    EXPECT_EQ(Warnings(), warnings + 1) << log->Text();
    for (GameObject* object : {shot->GetGameObject(), shot->laser->GetGameObject(), shot->laser->rescalePivot.Get(),
                               shot->laser->startPivot.Get()}) {
        EXPECT_TRUE(Finite(object->GetTransform().Position())) << object->Name();
        EXPECT_TRUE(Finite(object->GetTransform().LocalScale())) << object->Name();
    }
}

// What is tested: shots without a time manager.
// Actions: rebuild the stage without one; play a cannon and a ray for 3 s.
// Expected: the cannon arrives (its growth is a tween) but never collapses, completes or
//   leaves; the ray never gets past its charge; nothing fails.
TEST_F(BrokenShotTest, WithoutATimeManagerTheScheduledStepsNeverRun)
{
    TearDown();
    Build(false);
    Brasswick::Engine::Time::SetTimeScale(1.0f);
    for (const char* path : {"Effects/VFX/ravagerNerrowCannonAttack", "Effects/VFX/scathrilRayAttack"}) {
        SCOPED_TRACE(path);
        Clear();
        timeline.reset();
        auto step = Shot(path);
        ASSERT_NE(step->GetVfx(), nullptr);
        Run(step, 90);
        const bool ray = std::string(path).find("scathril") != std::string::npos;
        ExpectLog(ray ? std::vector<Logged>{} : std::vector<Logged>{{"arrival", 0.05f}}, path);
        EXPECT_TRUE(shot) << "it stays";
    }
    EXPECT_EQ(Errors(), 0) << log->Text();
}

// What is tested: scheduled calls after the shot is gone.
// Actions: a cannon whose container is destroyed during its hold, and a blaster destroyed while
//   its beam grows; a Quellite shot destroyed right after Play; play on for 3 s.
// Expected: nothing more comes from the lasers (no collapse) and nothing fails; the Quellite
//   shot's arrival and completion still come 0.2 s after Play, from its event block.
TEST_F(BrokenShotTest, ScheduledCallsNeverTouchAShotThatIsGone)
{
    struct Row {
        const char* path;
        int destroyAt;
        std::vector<Logged> log;
    };
    for (const Row& row : std::vector<Row>{
             {"Effects/VFX/ravagerNerrowCannonAttack", 15, {{"arrival", 0.05f}, {"destroyed", 0.5f}}},
             {"Effects/VFX/scorvaneBlasterAttack", 2, {{"destroyed", 0.067f}}}}) {
        SCOPED_TRACE(row.path);
        Clear();
        auto step = Shot(row.path);
        ASSERT_NE(step->GetVfx(), nullptr);
        Run(step, 90, [&](int frame) {
            if (frame == row.destroyAt && shot) shot->Destroy();
        });
        ExpectLog(row.log, row.path);
    }
    Clear();
    auto step = MakeStep<VFXQuelliteRifleContainer>("Effects/VFX/quelliteRifleAttack");
    ASSERT_NE(step->GetVfx(), nullptr);
    Listen(*step->GetVfx());
    step->SetPosition(glm::vec3(0.0f), glm::vec3(0, 0, 6));
    Run(step, 30, [&](int frame) {
        if (frame == 0 && shot) shot->Destroy();
    });
    // The lane has gone on with the container: the events still to come.
    Tick(10);
    ExpectLog({{"destroyed", 0}, {"arrival", 0.2f}, {"completion", 0.2f}}, "Quellite gone");
    EXPECT_EQ(Errors(), 0) << log->Text();
}

// What is tested: the hit containers removed from outside while their explosion's end is
//   still to come (the ray's and the guns' shared chain, and the torsion's, which completes at
//   that end).
// Actions (table): play each hit, remove its object 0.1 s after Play, play on 4 s.
// Expected: the explosion's end still comes from its event block at its time, and nothing
//   more comes from the container: no completion, no second removal, no error.
TEST_F(BrokenShotTest, AHitRemovedBeforeItsExplosionEndsHearsNothingMore)
{
    auto explosion = [](VFXProjectileContainer& shot) {
        return dynamic_cast<Cindral::Dungeon::Effects::VFXExplosionHitContainer&>(shot).hitExplosion.Get();
    };
    for (const Removal& row : std::vector<Removal>{
             {"ray hit", "Effects/VFX/scathrilRayHitExplosion", "hitExplosion",
              [](VFXProjectileContainer& shot) {
                  return dynamic_cast<Cindral::Dungeon::Effects::VFXScathrilRayHitContainer&>(shot).hitExplosion.Get();
              },
              3,
              {{"arrival", 0}, {"completion", 0}, {"hitExplosion plays", 0}, {"hitExplosion gone", 0.1f},
               {"hitExplosion ends", 0.8f}}},
             {"plasma hit", "Effects/VFX/plasmaCaliverHit", "hitExplosion", explosion, 3,
              {{"arrival", 0}, {"completion", 0}, {"hitExplosion plays", 0}, {"hitExplosion gone", 0.1f},
               {"hitExplosion ends", 0.6f}}},
             {"torsion hit", "Effects/VFX/torsionCannonHit", "hitExplosion",
              [](VFXProjectileContainer& shot) {
                  return dynamic_cast<Cindral::Dungeon::Effects::VFXTorsionCannonHitContainer&>(shot).hitExplosion.Get();
              },
              3, {{"arrival", 0}, {"hitExplosion plays", 0}, {"hitExplosion ends", 1.5f}}, true},
         }) {
        ExpectRemovedShotStaysSilent(row);
    }
    EXPECT_EQ(Errors(), 0) << log->Text();
}

// What is tested: a sustained laser removed from outside while its charging glow's end is
//   still to come (the shredder fires when its glow ends).
// Actions: play the shredder, remove its object 0.1 s after Play, play on 4 s.
// Expected: the glow's end still comes at 0.5 s from its event block, and the shot never
//   fires: no arrival, no completion, no error.
TEST_F(BrokenShotTest, ALaserRemovedWhileItChargesNeverFires)
{
    ExpectRemovedShotStaysSilent({"shredder charging", "Effects/VFX/nerrowShredderAttack", "barrelLoading",
                                  [](VFXProjectileContainer& shot) { return dynamic_cast<Laser&>(shot).barrelLoading.Get(); },
                                  3,
                                  {{"barrelLoading plays", 0}, {"barrelLoading gone", 0.1f}, {"barrelLoading ends", 0.5f}}});
    EXPECT_EQ(Errors(), 0) << log->Text();
}

// What is tested: the beam shots with their container removed alone while the part they wait
//   for plays on (the glow-and-beam shots' hit explosion, the caster's beam).
// Actions (table): play each shot, remove its container 0.1 s after Play, play on 4 s.
// Expected: the part ends at its time; the rifle's arrival and completion still come at
//   0.2 s from its event block, as they do once the container is gone; nothing more comes from
//   either container, and no error.
TEST_F(BrokenShotTest, ABeamShotRemovedBeforeItsPartEndsHearsNothingMore)
{
    for (const Removal& row : std::vector<Removal>{
             {"carbine", "Effects/VFX/isotrelCarbineAttack", "hitExplosion",
              [](VFXProjectileContainer& shot) {
                  return dynamic_cast<Cindral::Dungeon::Effects::VFXIsotrelCarbineContainer&>(shot).hitExplosion.Get();
              },
              3, {{"arrival", 0}, {"completion", 0}, {"hitExplosion plays", 0}, {"hitExplosion ends", 0.6f}}, true},
             {"rifle", "Effects/VFX/quelliteRifleAttack", "hitExplosion",
              [](VFXProjectileContainer& shot) { return dynamic_cast<VFXQuelliteRifleContainer&>(shot).hitExplosion.Get(); },
              3, {{"hitExplosion plays", 0}, {"arrival", 0.2f}, {"completion", 0.2f}, {"hitExplosion ends", 0.6f}}, true},
             {"caster beam", "Effects/VFX/moteCasterRangeAttack", "beam",
              [](VFXProjectileContainer& shot) {
                  return static_cast<VFX*>(dynamic_cast<Cindral::Dungeon::Effects::VFXBeamShotContainer&>(shot).beam.Get());
              },
              3, {{"arrival", 0}, {"beam plays", 0}, {"beam ends", 0.5f}}, true},
         }) {
        ExpectRemovedShotStaysSilent(row);
    }
    EXPECT_EQ(Errors(), 0) << log->Text();
}

} // namespace
} // namespace EffectTests
