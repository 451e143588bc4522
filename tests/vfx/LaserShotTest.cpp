// The sustained lasers from their shipped templates on the real timeline: how each beam is
// stretched, the timed chain of each weapon (the cannon's told in full, the others as the
// rows that differ), the hit containers, the held camera shake, the snapshot hold, and what
// becomes of a shot whose template or parts are broken.

#include "WeaponShotFixture.h"

#include "platform/render/ParticleSystem.h"
#include "platform/scene/LoadSceneMode.h"
#include "tasks/mission/SoundLibrary.h"
#include "vfx/VFXIsotrelCarbineContainer.h"
#include "vfx/VFXLumivellSnapshotHold.h"
#include "vfx/VFXMoteCasterBeam.h"
#include "vfx/VFXQuelliteRifleContainer.h"
#include "vfx/VFXScathrilRayHitContainer.h"
#include "vfx/VFXSustainedLaser.h"
#include "vfx/VFXSustainedLaserContainer.h"
#include "vfx/VFXThalvernBeam.h"
#include "vfx/VFXTorsionCannonContainer.h"
#include "vfx/VFXTorsionCannonHitContainer.h"

#include <glm/geometric.hpp>

#include <limits>

namespace EffectTests {
namespace {

using Brasswick::Engine::GameObject;
using Brasswick::Engine::Transform;
using Cindral::Dungeon::Effects::VFX;
using Cindral::Dungeon::Effects::VFXManager;
using Cindral::Dungeon::Effects::VFXProjectile;
using Cindral::Dungeon::Effects::VFXProjectileContainer;
using Cindral::Dungeon::Effects::VFXSustainedLaser;
using Laser = Cindral::Dungeon::Effects::VFXSustainedLaserContainer;
using Step = Cindral::Dungeon::Blackbox::Steps::StepVFXProjectileContainerPlay<Laser>;

std::string Path(const std::string& name) { return "Effects/VFX/" + name; }

class LaserShotTest : public WeaponShotFixture {
protected:
    // The laser container of the template, aimed from the origin along +Z over the distance.
    Laser* Aimed(const std::string& name, float distance)
    {
        Laser* container = VFXManager::GetContainer<Laser>(Path(name));
        if (!container) return nullptr;
        container->SetPosition(glm::vec3(0.0f), glm::vec3(0, 0, 1));
        container->SetDestination(glm::vec3(0, 0, distance));
        return container;
    }
    static glm::vec3 Scale(const Brasswick::Engine::ObjectRef<GameObject>& object)
    {
        return object ? object->GetTransform().LocalScale() : glm::vec3(-1.0f);
    }

    // One shot of the template through the step (stopped at its end, which must change
    // nothing), from a muzzle node at the origin or from the origin itself, at a target 6 away.
    std::shared_ptr<Step> Shot(const std::string& name, bool muzzle, float hold = -1.0f)
    {
        auto step = MakeStep<Laser>(Path(name));
        Laser* container = step->GetVfx();
        EXPECT_NE(container, nullptr) << name;
        if (!container) return step;
        if (hold >= 0.0f) container->laser->duration = hold;
        Listen(*container);
        if (container->barrelLoading) WatchPart("barrelLoading", container->barrelLoading.Get());
        if (container->barrel) WatchPart("barrel", container->barrel.Get());
        WatchPart("laser", container->laser.Get());
        if (container->hitExplosion) WatchPart("hitExplosion", container->hitExplosion.Get());
        container->laser->OnLaserStopped.Add([this](Cindral::Dungeon::Effects::VFXProjectileHandle) { Note("laser stopped"); });
        fromMuzzle = muzzle;
        if (muzzle) {
            if (!muzzleNode) muzzleNode = scene->CreateGameObject("Muzzle");
            muzzleNode->GetTransform().SetPosition(glm::vec3(0.0f));
            step->SetPosition(&muzzleNode->GetTransform(), target);
        } else {
            step->SetPosition(glm::vec3(0.0f), target);
        }
        step->SetStopAtEnd();
        farPivot = container->laser->rescalePivot;
        nearPivot = container->laser->startPivot;
        return step;
    }
    // Logs the far-end pivot's hiding once it has been shown.
    void WatchFarPivot(int)
    {
        GameObject* far = farPivot.Get();
        if (!far) return;
        if (far->ActiveSelf()) farShown = true;
        if (farShown && !far->ActiveSelf() && !farHidden) {
            farHidden = true;
            farScaleAtHide = far->GetTransform().LocalScale();
            Note("far pivot hidden");
        }
    }
    void RunShot(std::shared_ptr<Step> step, std::function<void(int)> eachFrame = nullptr)
    {
        Run(std::move(step), 150, [this, eachFrame](int frame) {
            WatchFarPivot(frame);
            if (eachFrame) eachFrame(frame);
        });
    }
    void Reset()
    {
        Clear();
        farShown = farHidden = false;
    }

    glm::vec3 target{0, 0, 6};
    GameObject* muzzleNode = nullptr;
    Brasswick::Engine::ObjectRef<GameObject> farPivot;
    Brasswick::Engine::ObjectRef<GameObject> nearPivot;
    bool farShown = false;
    bool farHidden = false;
    glm::vec3 farScaleAtHide{0.0f};
    glm::vec3 firstLength{0.0f};
};

// What is tested: how each beam is stretched to its target.
// Actions: make each shipped shot, place it at the origin facing +Z and aim it at the distance
//   (the ray's cone with an authored width first, the torsion far pivot at world Z scale 2 first,
//   the overload beam aimed a second time closer).
// Expected: the local scale of the table on the part that carries the stretch.
TEST_F(LaserShotTest, EachBeamIsStretchedAlongItsAxisToItsTarget)
{
    struct Row {
        const char* label;
        std::function<glm::vec3()> stretch;
        glm::vec3 expected;
    };
    auto laserScale = [this](const char* name, float distance) {
        return [this, name, distance] {
            Laser* shot = Aimed(name, distance);
            return shot ? shot->laser->GetGameObject()->GetTransform().LocalScale() : glm::vec3(-1.0f);
        };
    };
    auto partScale = [](VFX* part) { return part ? part->GetGameObject()->GetTransform().LocalScale() : glm::vec3(-1.0f); };
    auto alone = [this](auto* beam, float distance) {
        if (!beam) return glm::vec3(-1.0f);
        beam->SetPosition(glm::vec3(0.0f), glm::vec3(0, 0, 1), true);
        beam->SetDestination(glm::vec3(0, 0, distance));
        return beam->GetGameObject()->GetTransform().LocalScale();
    };
    const std::vector<Row> rows{
        {"cannon 19.94", laserScale("ravagerNerrowCannonAttack", 19.94f), {1, 1, 2}},
        {"heavy cannon 19.94", laserScale("ravagerHeavyNerrowCannonAttack", 19.94f), {1, 1, 2}},
        {"shredder 14.1", laserScale("nerrowShredderAttack", 14.1f), {1, 1, 2}},
        {"heavy shredder 5", laserScale("nerrowShredderDeathlessAttack", 5.0f), {0.5f, 1, 1}},
        {"blaster 20.28", laserScale("scorvaneBlasterAttack", 20.28f), {1, 1, 2}},
        {"blaster of the second template 20.28", laserScale("scorvaneBlasterOthrinAttack", 20.28f), {1, 1, 2}},
        {"ray 32.32 keeps its width",
         [this] {
             Laser* shot = VFXManager::GetContainer<Laser>(Path("scathrilRayAttack"));
             if (!shot) return glm::vec3(-1.0f);
             shot->laser->GetGameObject()->GetTransform().SetLocalScale({0.7f, 0.4f, 1.0f});
             shot->SetPosition(glm::vec3(0.0f), glm::vec3(0, 0, 1));
             shot->SetDestination(glm::vec3(0, 0, 32.32f));
             return shot->laser->GetGameObject()->GetTransform().LocalScale();
         },
         {0.7f, 0.4f, 2}},
        {"torsion far pivot at world Z scale 2, 23.69 away",
         [this] {
             Laser* shot = VFXManager::GetContainer<Laser>(Path("torsionCannonAttack"));
             if (!shot) return glm::vec3(-1.0f);
             shot->laser->rescalePivot->GetTransform().SetLocalScale({1, 1, 2});
             shot->SetPosition(glm::vec3(0.0f), glm::vec3(0, 0, 1));
             shot->SetDestination(glm::vec3(0, 0, 23.69f));
             EXPECT_EQ(shot->laser->GetGameObject()->GetTransform().LocalScale(), glm::vec3(1.0f)) << "the beam itself stays";
             return Scale(shot->laser->rescalePivot);
         },
         {1, 1, 0.5f}},
        {"overload keeps its first length",
         [this] {
             Laser* shot = Aimed("nerrowShredderOverloadAttack", 21.15f);
             if (!shot) return glm::vec3(-1.0f);
             shot->SetDestination(glm::vec3(0, 0, 7.05f));
             return shot->laser->GetGameObject()->GetTransform().LocalScale();
         },
         {1, 1, 3}},
        {"Quellite 20.31",
         [&] {
             auto* shot = VFXManager::GetContainer<Cindral::Dungeon::Effects::VFXQuelliteRifleContainer>(Path("quelliteRifleAttack"));
             if (!shot) return glm::vec3(-1.0f);
             VFXManager::PlayProjectileContainer(shot, glm::vec3(0.0f), glm::vec3(0, 0, 20.31f));
             return partScale(shot->beam.Get());
         },
         {1, 1, 1}},
        {"Quellite 40.62",
         [&] {
             auto* shot = VFXManager::GetContainer<Cindral::Dungeon::Effects::VFXQuelliteRifleContainer>(Path("quelliteRifleAttack"));
             if (!shot) return glm::vec3(-1.0f);
             shot->SetPosition(glm::vec3(0.0f), glm::vec3(0, 0, 1));
             shot->SetDestination(glm::vec3(0, 0, 40.62f));
             return partScale(shot->beam.Get());
         },
         {2, 1, 1}},
        {"Isotrel 19.68: the glow along X",
         [&] {
             auto* shot = VFXManager::GetContainer<Cindral::Dungeon::Effects::VFXIsotrelCarbineContainer>(Path("isotrelCarbineAttack"));
             if (!shot) return glm::vec3(-1.0f);
             shot->SetPosition(glm::vec3(0.0f), glm::vec3(0, 0, 1));
             shot->SetDestination(glm::vec3(0, 0, 9.84f));
             ExpectNear(partScale(shot->barrelLoading.Get()), {1, 1, 1});
             ExpectNear(partScale(shot->beam.Get()), {1, 1, 1});
             shot->SetDestination(glm::vec3(0, 0, 19.68f));
             ExpectNear(partScale(shot->beam.Get()), {1, 1, 2});
             return partScale(shot->barrelLoading.Get());
         },
         {2, 1, 1}},
        {"mote caster 15.78",
         [&] { return alone(VFXManager::Get<Cindral::Dungeon::Effects::VFXMoteCasterBeam>("Effects/Tests/MoteCasterBeam"), 15.78f); },
         {1, 1, 2}},
        {"Thalvern 17.052",
         [&] { return alone(VFXManager::Get<Cindral::Dungeon::Effects::VFXThalvernBeam>("Effects/Tests/ThalvernBeam"), 17.052f); },
         {1, 2, 1}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        ExpectNear(row.stretch(), row.expected);
    }
    EXPECT_EQ(Errors(), 0) << log->Text();
}

// What is tested: the cannon's sustained chain, timed, with a hold of 1 s and of 0.
// Actions: play the cannon shot from a muzzle node through the step (stopped at its end).
// Expected (hold 1): barrel and beam at Play, following stops at Play; the muzzle-end pivot
//   grows from (1, 1, 0.1) to (1, 1, 1) by the arrival at 0.05 s, where the hit plays; the
//   collapse and completion at 1.05; the barrel goes at 1.35, the hit at 2.05; the far-end
//   pivot shrinks to (0.1, 0.1, 1) and hides at 1.95; the beam ends and the container goes at
//   2.55. Hold 0: the collapse and completion in the arrival's frame, everything after 1 s sooner.
TEST_F(LaserShotTest, TheCannonSpringsHoldsCollapsesAndLeavesOnTime)
{
    struct Row {
        float hold;
        std::vector<Logged> log;
    };
    const std::vector<Row> rows{
        {1.0f,
         {{"barrel plays", 0}, {"laser plays", 0}, {"stops following", 0}, {"arrival", 0.05f}, {"hitExplosion plays", 0.05f},
          {"laser stopped", 1.05f}, {"completion", 1.05f}, {"barrel gone", 1.35f}, {"far pivot hidden", 1.95f},
          {"hitExplosion gone", 2.05f}, {"laser ends", 2.55f}, {"destroyed", 2.55f}, {"laser gone", 2.55f}}},
        {0.0f,
         {{"barrel plays", 0}, {"laser plays", 0}, {"stops following", 0}, {"arrival", 0.05f}, {"hitExplosion plays", 0.05f},
          {"laser stopped", 0.05f}, {"completion", 0.05f}, {"barrel gone", 0.35f}, {"far pivot hidden", 0.95f},
          {"hitExplosion gone", 1.05f}, {"laser ends", 1.55f}, {"destroyed", 1.55f}, {"laser gone", 1.55f}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("hold " + std::to_string(row.hold));
        Reset();
        auto step = Shot("ravagerNerrowCannonAttack", true, row.hold);
        glm::vec3 grownAtArrival(-1.0f);
        glm::vec3 justPlayed(-1.0f);
        shot->OnDestinationReached.Add([&] { grownAtArrival = Scale(nearPivot); });
        RunShot(step, [&](int frame) {
            if (frame == 0) justPlayed = Scale(nearPivot);
        });
        ExpectLog(row.log, "cannon");
        ExpectNear(justPlayed, {1, 1, 0.1f}, 0.05f);
        ExpectNear(grownAtArrival, {1, 1, 1});
        ExpectNear(farScaleAtHide, {0.1f, 0.1f, 1});
        if (row.hold == 0.0f) {
            ASSERT_FALSE(events.empty());
            float arrival = -1.0f;
            float completion = -2.0f;
            for (const Logged& line : events) {
                if (line.what == "arrival") arrival = line.at;
                if (line.what == "completion") completion = line.at;
            }
            EXPECT_EQ(arrival, completion) << "the collapse comes in the arrival's frame";
        }
        EXPECT_TRUE(Before("arrival", "completion"));
        EXPECT_TRUE(timeline->IsEmpty());
    }
    EXPECT_EQ(Errors(), 0) << log->Text();
}

// What is tested: the other members' chains, as the rows where they differ from the cannon.
// Actions: play each shipped shot through the step (stopped at its end) from a muzzle node or
//   a point; the ray with a charging glow shorter than its charge; the overload from a muzzle
//   that moves every frame.
// Expected: the timed log of each row; the heavy shredder grows along X and collapses to
//   (1, 0.1, 0.1); the overload keeps its first length and faces the target while it follows;
//   the torsion barrel is never placed nor played and its three muzzle systems are stopped and
//   cleared as it collapses.
TEST_F(LaserShotTest, EachLaserPlaysItsOwnChain)
{
    struct Row {
        const char* name;
        bool muzzle;
        std::vector<Logged> log;
        std::function<void(Laser&)> before = nullptr;
        std::function<void(Laser&, int)> eachFrame = nullptr;
        std::function<void(Laser&)> after = nullptr;
    };
    glm::vec3 grownFrom(-1.0f);
    const std::vector<Logged> shredder{
        {"barrelLoading plays", 0}, {"barrelLoading ends", 0.5f}, {"stops following", 0.5f}, {"barrel plays", 0.5f},
        {"laser plays", 0.5f}, {"arrival", 0.55f}, {"hitExplosion plays", 0.55f}, {"barrelLoading gone", 1.0f},
        {"laser stopped", 1.55f}, {"completion", 1.55f}, {"barrel gone", 1.85f}, {"far pivot hidden", 2.45f},
        {"hitExplosion gone", 2.55f}, {"laser ends", 3.05f}, {"destroyed", 3.05f}, {"laser gone", 3.05f}};
    std::vector<Logged> heavyShredder = shredder;
    for (Logged& line : heavyShredder) {
        if (line.what == "far pivot hidden") line.at = 1.95f;
    }
    const std::vector<Row> rows{
        {"ravagerHeavyNerrowCannonAttack", true,
         {{"barrel plays", 0}, {"laser plays", 0}, {"stops following", 0}, {"arrival", 0.05f}, {"hitExplosion plays", 0.05f},
          {"laser stopped", 1.05f}, {"completion", 1.05f}, {"barrel gone", 1.35f}, {"far pivot hidden", 1.95f},
          {"hitExplosion gone", 2.05f}, {"laser ends", 2.55f}, {"destroyed", 2.55f}, {"laser gone", 2.55f}}},
        {"nerrowShredderAttack", true, shredder},
        {"nerrowShredderDeathlessAttack", true, heavyShredder, nullptr,
         [&](Laser& shot, int) {
             if (shot.laser && shot.laser->IsPlaying() && grownFrom.x < 0.0f) grownFrom = Scale(nearPivot);
         },
         [&](Laser&) {
             ExpectNear(grownFrom, {0.1f, 1, 1}, 0.05f);
             ExpectNear(farScaleAtHide, {1, 0.1f, 0.1f});
         }},
        {"scorvaneBlasterAttack", true,
         {{"barrel plays", 0}, {"laser plays", 0}, {"arrival", 0.2f}, {"completion", 0.2f}, {"hitExplosion plays", 0.2f},
          {"laser stopped", 1.2f}, {"barrel gone", 1.5f}, {"far pivot hidden", 2.1f}, {"hitExplosion gone", 2.2f},
          {"laser ends", 2.7f}, {"destroyed", 2.7f}, {"laser gone", 2.7f}},
         nullptr, nullptr, [&](Laser&) { ExpectNear(farScaleAtHide, {0.1f, 0.1f, 0.1f}); }},
        {"scathrilRayAttack", true,
         {{"barrelLoading plays", 0}, {"barrelLoading ends", 0.4f}, {"laser plays", 1.2f}, {"arrival", 1.2f},
          {"completion", 1.2f}, {"stops following", 1.2f}, {"laser stopped", 2.2f}, {"far pivot hidden", 3.1f},
          {"laser ends", 3.7f}, {"destroyed", 3.7f}, {"laser gone", 3.7f}, {"barrelLoading gone", 3.7f}},
         [](Laser& shot) { shot.barrelLoading->duration = 0.4f; }},
        {"torsionCannonAttack", true,
         {{"laser plays", 0}, {"stops following", 0}, {"arrival", 0.1f}, {"laser stopped", 1.1f}, {"completion", 1.1f},
          {"far pivot hidden", 2.0f}, {"laser ends", 2.6f}, {"destroyed", 2.6f}, {"laser gone", 2.6f}, {"barrel gone", 2.6f}},
         [](Laser& shot) {
             ASSERT_EQ(shot.vfxs.size(), 2u);
             EXPECT_EQ(shot.vfxs[0].Get(), shot.laser.Get()) << "the beam comes first";
             EXPECT_EQ(shot.vfxs[1].Get(), shot.barrel.Get());
             for (auto* system : {shot.laser->barrelVFX1.Get(), shot.laser->barrelVFX2.Get(), shot.laser->barrelVFX3.Get()}) {
                 ASSERT_NE(system, nullptr);
             }
             shot.laser->OnLaserStopped.Add([](Cindral::Dungeon::Effects::VFXProjectileHandle beam) {
                 // Listeners hear of the collapse before the muzzle systems are cleared.
                 EXPECT_NE(beam.Get(), nullptr);
             });
         },
         [](Laser& shot, int) {
             EXPECT_EQ(shot.barrel->GetGameObject()->GetTransform().Position(), glm::vec3(0.0f)) << "never placed";
         },
         nullptr},
        {"nerrowShredderOverloadAttack", true,
         {{"laser plays", 0}, {"arrival", 0.05f}, {"laser stopped", 1.05f}, {"completion", 1.05f}, {"laser ends", 2.55f},
          {"destroyed", 2.55f}, {"laser gone", 2.55f}},
         nullptr,
         [this](Laser& shot, int frame) {
             if (frame == 0) firstLength = shot.laser->GetGameObject()->GetTransform().LocalScale();
             muzzleNode->GetTransform().SetPosition(glm::vec3(0.05f * static_cast<float>(frame), 0, 0));
             if (frame > 0) {
                 ExpectNear(shot.laser->GetGameObject()->GetTransform().LocalScale(), firstLength);
                 const Transform& at = shot.GetGameObject()->GetTransform();
                 ExpectNear(at.Position(), glm::vec3(0.05f * static_cast<float>(frame - 1), 0, 0));
                 ExpectNear(at.TransformDirection({0, 0, 1}), glm::normalize(target - at.Position()));
             }
         },
         nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Reset();
        grownFrom = glm::vec3(-1.0f);
        farScaleAtHide = glm::vec3(-1.0f);
        auto step = Shot(row.name, row.muzzle);
        Laser* container = step->GetVfx();
        ASSERT_NE(container, nullptr);
        if (row.before) row.before(*container);
        const Brasswick::Engine::ObjectRef<Laser> handle(container);
        bool mutedMuzzles = true;
        RunShot(step, [&](int frame) {
            Laser* live = handle.Get();
            if (!live) return;
            if (row.eachFrame) row.eachFrame(*live, frame);
            if (live->laser && live->laser->barrelVFX1 && farHidden) {
                for (auto* system : {live->laser->barrelVFX1.Get(), live->laser->barrelVFX2.Get(), live->laser->barrelVFX3.Get()}) {
                    mutedMuzzles = mutedMuzzles && system && !system->IsPlaying() && system->ParticleCount() == 0;
                }
            }
        });
        ExpectLog(row.log, row.name);
        EXPECT_TRUE(mutedMuzzles) << "the muzzle systems are stopped and cleared";
        if (row.after) row.after(*container);
        EXPECT_TRUE(timeline->IsEmpty());
    }
    EXPECT_EQ(Errors(), 0) << log->Text();
}

// What is tested: the two hit containers.
// Actions: play each from a point at its target through the step.
// Expected: the ray's raises arrival and completion inside Play and leaves when its explosion
//   ends; the torsion's raises its arrival inside Play and completes only when the explosion
//   has ended, its duration and 0.5 s after Play, the explosion having swelled from 0.1 to 1 in
//   0.1 s and shrunk to 0 over the last 0.5 s.
TEST_F(LaserShotTest, HitContainersReportTheHitAndLeaveWithTheirExplosion)
{
    {
        auto step = MakeStep<Cindral::Dungeon::Effects::VFXScathrilRayHitContainer>(Path("scathrilRayHitExplosion"));
        auto* hit = step->GetVfx();
        ASSERT_NE(hit, nullptr);
        Listen(*hit);
        WatchPart("hitExplosion", hit->hitExplosion.Get());
        step->SetPosition(glm::vec3(0.0f), target).SetStopAtEnd();
        Run(step);
        ExpectLog({{"arrival", 0}, {"completion", 0}, {"hitExplosion plays", 0}, {"hitExplosion ends", 0.8f},
                   {"destroyed", 0.8f}, {"hitExplosion gone", 0.8f}},
                  "ray hit");
    }
    Clear();
    {
        auto step = MakeStep<Cindral::Dungeon::Effects::VFXTorsionCannonHitContainer>(Path("torsionCannonHit"));
        auto* hit = step->GetVfx();
        ASSERT_NE(hit, nullptr);
        Listen(*hit);
        WatchPart("hitImpact", hit->hitImpact.Get());
        WatchPart("hitExplosion", hit->hitExplosion.Get());
        const Brasswick::Engine::ObjectRef<VFX> explosion = hit->hitExplosion;
        step->SetPosition(glm::vec3(0.0f), target).SetStopAtEnd();
        glm::vec3 atPlay(-1.0f);
        glm::vec3 swelled(-1.0f);
        glm::vec3 shrinking(-1.0f);
        Run(step, 150, [&](int frame) {
            if (!explosion) return;
            const glm::vec3 scale = explosion->GetGameObject()->GetTransform().LocalScale();
            if (frame == 0) atPlay = scale;
            if (frame == 6) swelled = scale;
            if (frame == 42) shrinking = scale;
        });
        ExpectLog({{"arrival", 0}, {"hitImpact plays", 0}, {"hitExplosion plays", 0}, {"hitImpact ends", 1.0f},
                   {"hitExplosion ends", 1.5f}, {"completion", 1.5f}, {"destroyed", 1.5f}, {"hitImpact gone", 1.5f},
                   {"hitExplosion gone", 1.5f}},
                  "torsion hit");
        ExpectNear(atPlay, glm::vec3(0.1f), 0.05f);
        ExpectNear(swelled, glm::vec3(1.0f));
        EXPECT_LT(shrinking.x, 0.9f) << "shrinking over the last 0.5 s";
        EXPECT_GT(shrinking.x, 0.0f);
    }
    EXPECT_EQ(Errors(), 0) << log->Text();
}

// What is tested: the camera shake a beam holds.
// Actions: with a battle view whose rig already holds 0.1, play each shot; then without a view.
// Expected: the blaster and the ray hold +0.2, the torsion +0.3, from the beam's Play to its
//   collapse, and the rig is back at 0.1 after; the cannon holds nothing; without a view nothing
//   is held and the shot plays all the same.
TEST_F(LaserShotTest, BeamsHoldTheirShakeFromPlayToTheCollapse)
{
    Brasswick::Camera::CameraShake* shake = BattleView();
    ASSERT_NE(shake, nullptr);
    struct Row {
        const char* name;
        float amount;
    };
    for (const Row& row : std::vector<Row>{{"scorvaneBlasterAttack", 0.2f}, {"scathrilRayAttack", 0.2f},
                                           {"torsionCannonAttack", 0.3f}, {"ravagerNerrowCannonAttack", 0.0f}}) {
        SCOPED_TRACE(row.name);
        Reset();
        shake->blockedTrauma = 0.1f;
        auto step = Shot(row.name, false);
        float held = -1.0f;
        float atStop = -1.0f;
        shot->OnDestinationReached.Add([&] { held = shake->blockedTrauma; });
        step->GetVfx()->laser->OnLaserStopped.Add([&](Cindral::Dungeon::Effects::VFXProjectileHandle) { atStop = shake->blockedTrauma; });
        RunShot(step);
        EXPECT_NEAR(held, 0.1f + row.amount, 1e-5f);
        EXPECT_NEAR(atStop, 0.1f + row.amount, 1e-5f) << "held up to the collapse";
        EXPECT_NEAR(shake->blockedTrauma, 0.1f, 1e-5f) << "back where it was";
        EXPECT_FALSE(shot);
    }
    Cindral::Dungeon::Battle::BattleManager::engine3D = nullptr;
    Reset();
    shake->blockedTrauma = 0.0f;
    auto step = Shot("scorvaneBlasterAttack", false);
    bool heldWithoutView = true;
    shot->OnDestinationReached.Add([&] { heldWithoutView = step->GetVfx() && step->GetVfx()->laser->GetShake().IsHeld(); });
    RunShot(step);
    EXPECT_FALSE(heldWithoutView);
    EXPECT_FLOAT_EQ(shake->blockedTrauma, 0.0f);
    ASSERT_FALSE(events.empty());
    EXPECT_TRUE(Before("arrival", "destroyed"));
    EXPECT_EQ(Errors(), 0) << log->Text();
}

// What is tested: the torsion shot's share of the data-net snapshot beside another holder.
// Actions: wake the mission's sound registry; with another holder (the data-net view) on or
//   off, play a torsion shot to its end; then drop the other holder.
// Expected (table): the shot holds while it lives; the snapshot starts once, on the first
//   hold, and stops once, on the last release, with that release's fade.
TEST_F(LaserShotTest, TheTorsionShotHoldsTheSnapshotBesideOtherHolders)
{
    ASSERT_NE(app->Scenes().LoadScene("TestSoundLibrary", Brasswick::Engine::LoadSceneMode::Additive), nullptr);
    Tick();
    Brasswick::Sound::SoundLibrary* sounds = Brasswick::Sound::SoundLibrary::Instance();
    ASSERT_NE(sounds, nullptr);
    const std::string snapshot = sounds->lumivellSnapshot.GetEventPath();
    struct Row {
        bool viewHolds;
        int startsDuringShot;
        int stopsAtShotEnd;
        int stopsAtViewRelease;
    };
    for (const Row& row : std::vector<Row>{{false, 1, 1, 0}, {true, 1, 0, 1}}) {
        SCOPED_TRACE(row.viewHolds ? "the view holds too" : "the shot alone");
        Reset();
        const std::int64_t since = Frame();
        auto count = [&](Brasswick::Engine::AudioCall::Kind kind) {
            int n = 0;
            for (const auto& call : audio->Calls()) n += call.frame >= since && call.kind == kind && call.path == snapshot ? 1 : 0;
            return n;
        };
        Cindral::Dungeon::Effects::VFXLumivellSnapshotHold view;
        if (row.viewHolds) view.Hold(2.0f, 1.0f);
        auto step = Shot("torsionCannonAttack", false);
        int holdsWhileLive = -1;
        shot->OnDestinationReached.Add([&] { holdsWhileLive = sounds->GetLumivellSnapshotHolds(); });
        RunShot(step);
        // The snapshot's stop comes at the end of its fade.
        Tick(40);
        EXPECT_EQ(holdsWhileLive, row.viewHolds ? 2 : 1);
        EXPECT_EQ(count(Brasswick::Engine::AudioCall::Kind::Start), row.startsDuringShot);
        EXPECT_EQ(count(Brasswick::Engine::AudioCall::Kind::StopFadeOut), row.stopsAtShotEnd);
        view.Release(1.0f);
        Tick(40);
        EXPECT_EQ(count(Brasswick::Engine::AudioCall::Kind::StopFadeOut), row.stopsAtShotEnd + row.stopsAtViewRelease);
        EXPECT_EQ(sounds->GetLumivellSnapshotHolds(), 0);
    }
}

} // namespace
} // namespace EffectTests
