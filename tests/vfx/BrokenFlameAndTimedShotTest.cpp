// Flames and timed lasers with broken content or cut short from outside: a template without a
// part it needs fails its load by file and field and its step goes on; a part removed before the
// chain reaches it is skipped and no lane waits for ever; without a time manager nothing
// scheduled runs and nothing breaks; scheduled calls never touch a shot that is gone.

#include "WeaponShotFixture.h"

#include "vfx/VFXTalvicFlammerContainer.h"
#include "vfx/VFXTalvicFlammerFlammer.h"
#include "vfx/VFXTimedLaser.h"
#include "vfx/VFXTimedLaserContainer.h"

namespace EffectTests {
namespace {

using Brasswick::Engine::GameObject;
using Brasswick::Engine::ObjectRef;
using Cindral::Dungeon::Effects::VFXManager;
using Cindral::Dungeon::Effects::VFXProjectileContainer;
using Flamer = Cindral::Dungeon::Effects::VFXTalvicFlammerContainer;
using Timed = Cindral::Dungeon::Effects::VFXTimedLaserContainer;

class BrokenFlameAndTimedShotTest : public WeaponShotFixture {
protected:
    // The step of the template, aimed from the origin at a target 6 away, stopped at its end
    // (after `duration` when one is given, as the sweep plays a flame).
    std::shared_ptr<Cindral::Dungeon::Blackbox::Steps::StepVFXProjectileContainerPlay<VFXProjectileContainer>> Shot(
        const char* path, float duration = -1.0f)
    {
        auto step = MakeStep<VFXProjectileContainer>(path);
        if (VFXProjectileContainer* container = step->GetVfx()) Listen(*container);
        step->SetPosition(glm::vec3(0.0f), glm::vec3(0, 0, 6)).SetStopAtEnd();
        if (duration > 0.0f) step->SetCustomDuration(duration);
        return step;
    }
};

// What is tested: templates without a part, cone or mesh their class needs, or with a part of
//   the wrong class.
// Actions: make each through the manager; then play a step built on one.
// Expected: null, with one load error naming the template's file and the field; the step warns
//   and completes at once, the lane going on.
TEST_F(BrokenFlameAndTimedShotTest, ATemplateWithoutAPartItNeedsFailsItsLoadAndTheStepGoesOn)
{
    struct Row {
        const char* file;
        const char* field;
    };
    for (const Row& row : std::vector<Row>{{"GlarePistolWithoutLaser", "laser"},
                                           {"PyrelanceWithPlasmaBolt", "laser"},
                                           {"FlamerWithoutMiddleMesh", "flammer2"},
                                           {"CombustorWithAbsentCone", "rescaleConePivot"},
                                           {"PlasmaHitWithAbsentExplosion", "hitExplosion"}}) {
        SCOPED_TRACE(row.file);
        const int before = Errors();
        EXPECT_EQ(VFXManager::GetContainer<VFXProjectileContainer>(std::string("Effects/Tests/") + row.file), nullptr);
        EXPECT_EQ(Errors(), before + 1) << log->Text();
        EXPECT_EQ(log->Count(Brasswick::Engine::LogType::Error, {row.file, row.field}), 1) << log->Text();
    }
    const int warnings = Warnings();
    auto step = Shot("Effects/Tests/FlamerWithoutMiddleMesh", 1.0f);
    ASSERT_EQ(step->GetVfx(), nullptr);
    Run(step, 5);
    EXPECT_TRUE(timeline->IsEmpty()) << "the lane goes on";
    EXPECT_GT(Warnings(), warnings) << "the step says it had nothing to play";
}

// What is tested: parts removed from a shot from outside before its chain reaches them.
// Actions (table): remove the part at the frame, then play on.
// Expected: the shot raises its arrival and completion once each (never, for a flame), in that
//   order, at the row's times, and leaves; the lane goes on.
TEST_F(BrokenFlameAndTimedShotTest, APartRemovedFromOutsideIsSkippedAndNoLaneWaits)
{
    struct Row {
        const char* label;
        const char* path;
        std::function<GameObject*(VFXProjectileContainer&)> part;
        int removeAtFrame;
        std::vector<Logged> log;
        float duration = -1.0f;
    };
    auto bolt = [](VFXProjectileContainer& shot) { return static_cast<Timed&>(shot).laser->GetGameObject(); };
    auto hitEnd = [](VFXProjectileContainer& shot) { return static_cast<Timed&>(shot).hitEnd->GetGameObject(); };
    auto flame = [](VFXProjectileContainer& shot) { return static_cast<Flamer&>(shot).flammer->GetGameObject(); };
    const std::vector<Row> rows{
        {"a pistol's bolt removed before its arrival", "Effects/VFX/glarePistolAttack", bolt, 3,
         {{"arrival", 0.13f}, {"completion", 0.13f}, {"destroyed", 0.63f}}},
        {"a pistol's hit end removed before the arrival", "Effects/VFX/glarePistolAttack", hitEnd, 3,
         {{"arrival", 0.4f}, {"completion", 0.4f}, {"destroyed", 0.4f}}},
        {"a sniper's bolt removed before it fires", "Effects/VFX/neuralUnmakerAttack", bolt, 0,
         {{"arrival", 0.1f}, {"completion", 0.1f}, {"destroyed", 0.6f}}},
        {"a dart blaster's bolt removed before its arrival", "Effects/VFX/flechetteBlasterAttack", bolt, 2,
         {{"arrival", 0.1f}, {"completion", 0.1f}, {"destroyed", 0.5f}}},
        {"a plasma bolt removed while it lasts", "Effects/VFX/plasmaCaliverAttack", bolt, 3,
         {{"arrival", 0}, {"completion", 0}, {"destroyed", 0.1f}}},
        {"a sun-beam's bolt removed while it lasts", "Effects/VFX/pyrelanceAttack", bolt, 3,
         {{"arrival", 0}, {"completion", 0}, {"destroyed", 0.1f}}},
        {"a flame removed while it burns", "Effects/VFX/talvicFlammerAttack", flame, 6, {{"destroyed", 1.0f}}, 1.0f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        Clear();
        auto step = Shot(row.path, row.duration);
        VFXProjectileContainer* container = step->GetVfx();
        ASSERT_NE(container, nullptr);
        const ObjectRef<GameObject> part(row.part(*container));
        if (row.removeAtFrame == 0) GameObject::Destroy(part.Get());
        Run(step, 150, [&](int frame) {
            if (frame + 1 == row.removeAtFrame && part) GameObject::Destroy(part.Get());
        });
        ExpectLog(row.log, row.label);
        EXPECT_TRUE(timeline->IsEmpty());
        EXPECT_FALSE(shot);
    }
    EXPECT_EQ(Errors(), 0) << log->Text();
}

// What is tested: shots without a time manager.
// Actions: rebuild the stage without one; play a pistol, a plasma rifle and a flame (stopped
//   after 0.5 s) for 3 s.
// Expected: the pistol never reports its arrival (its lane waits); the plasma rifle reports
//   both at once but never leaves; the flame never leaves after its stop; nothing fails.
TEST_F(BrokenFlameAndTimedShotTest, WithoutATimeManagerTheTimersNeverRun)
{
    TearDown();
    Build(false);
    Brasswick::Engine::Time::SetTimeScale(1.0f);
    struct Row {
        const char* path;
        std::vector<std::string> log;
        bool laneFree;
        float duration = -1.0f;
    };
    for (const Row& row : std::vector<Row>{{"Effects/VFX/glarePistolAttack", {}, false},
                                           {"Effects/VFX/plasmaCaliverAttack", {"arrival", "completion"}, true},
                                           {"Effects/VFX/talvicFlammerAttack", {}, true, 0.5f}}) {
        SCOPED_TRACE(row.path);
        Clear();
        timeline.reset();
        auto step = Shot(row.path, row.duration);
        ASSERT_NE(step->GetVfx(), nullptr);
        Run(step, 90);
        std::vector<std::string> seen;
        for (const Logged& line : events) seen.push_back(line.what);
        EXPECT_EQ(seen, row.log) << Text();
        EXPECT_TRUE(shot) << "never destroyed";
        EXPECT_EQ(timeline->IsEmpty(), row.laneFree);
    }
}

// What is tested: shots removed from outside while their scheduled calls are pending (a scene
//   unload), with a battle view whose rig holds 0.1.
// Actions (table): remove the container at the frame, then play 4 s more.
// Expected: nothing is raised after the removal, no part is touched (no error), and the rig is
//   back at 0.1 with what the shot held released once.
TEST_F(BrokenFlameAndTimedShotTest, ScheduledCallsNeverTouchAShotThatIsGone)
{
    Brasswick::Camera::CameraShake* shake = BattleView();
    ASSERT_NE(shake, nullptr);
    struct Row {
        const char* label;
        const char* path;
        int removeAtFrame;
        std::vector<std::string> before;
        float duration = -1.0f;
    };
    for (const Row& row : std::vector<Row>{
             {"a pistol before its 0.4 s arrival", "Effects/VFX/glarePistolAttack", 6, {}},
             {"a sniper before its bolt fires", "Effects/VFX/neuralUnmakerAttack", 1, {}},
             {"a dart blaster before its arrival", "Effects/VFX/flechetteBlasterAttack", 2, {}},
             {"a sun-beam before its bolt fades", "Effects/VFX/pyrelanceAttack", 15, {"arrival", "completion"}},
             {"a flame stopped, before its end", "Effects/VFX/talvicFlammerAttack", 30, {}, 0.5f},
         }) {
        SCOPED_TRACE(row.label);
        Clear();
        shake->blockedTrauma = 0.1f;
        auto step = Shot(row.path, row.duration);
        ASSERT_NE(step->GetVfx(), nullptr);
        const ObjectRef<GameObject> object(step->GetVfx()->GetGameObject());
        Run(step, 150, [&](int frame) {
            if (frame == row.removeAtFrame && object) GameObject::Destroy(object.Get());
        });
        Tick(120);
        std::vector<std::string> seen;
        for (const Logged& line : events) seen.push_back(line.what);
        EXPECT_EQ(seen, row.before) << Text();
        EXPECT_FALSE(shot);
        EXPECT_NEAR(shake->blockedTrauma, 0.1f, 1e-5f);
        EXPECT_TRUE(timeline->IsEmpty());
    }
    EXPECT_EQ(Errors(), 0) << log->Text();
}

} // namespace
} // namespace EffectTests
