// The bullet weapons from their shipped templates on the real timeline: the ball weapons'
// charge, growing ball, travelling sound and snapshot; their hits' held shake; the incendiary
// blasters with their impact sounds, their muzzle flashes, the blast pistol and the Vipristle;
// the brute pistol's scattered burst of four; and broken content, parts removed from outside,
// a missing time manager and shots destroyed before their scheduled calls.

#include "WeaponShotFixture.h"

#include "framework/sound/FmodEventInstance.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TrailRenderer.h"
#include "platform/scene/LoadSceneMode.h"
#include "tasks/mission/SoundLibrary.h"
#include "vfx/VFXBallBullet.h"
#include "vfx/VFXBrutePistolBullet.h"
#include "vfx/VFXBrutePistolContainer.h"
#include "vfx/VFXFireballContainer.h"
#include "vfx/VFXFireballHitContainer.h"
#include "vfx/VFXGlimmartBlastPistolContainer.h"
#include "vfx/VFXGlimmartBlasterBarrelContainer.h"
#include "vfx/VFXGlimmartBlasterContainer.h"
#include "vfx/VFXGlimmartVipristleContainer.h"
#include "vfx/VFXHeavyGlimmartBlasterBarrelContainer.h"
#include "vfx/VFXHeavyGlimmartBlasterContainer.h"
#include "vfx/VFXHeavyGravCannonContainer.h"
#include "vfx/VFXHeavyGravCannonHitContainer.h"
#include "vfx/VFXIncendiaryBullet.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace EffectTests {
namespace BulletShots {

using Brasswick::Engine::GameObject;
using Cindral::Dungeon::Effects::VFX;
using Cindral::Dungeon::Effects::VFXBallContainer;
using Cindral::Dungeon::Effects::VFXBallHitContainer;
using Cindral::Dungeon::Effects::VFXBrutePistolContainer;
using Cindral::Dungeon::Effects::VFXIncendiaryShotContainer;
using Cindral::Dungeon::Effects::VFXManager;
using Cindral::Dungeon::Effects::VFXMuzzleFlashContainer;
using Cindral::Dungeon::Effects::VFXProjectileContainer;
using Cindral::Dungeon::Effects::VFXProjectileHandle;

std::string Path(const std::string& name) { return "Effects/VFX/" + name; }

class BulletShotTest : public WeaponShotFixture {
protected:
    // The step of the template, played from a muzzle node at the origin (or from the origin)
    // toward the target, stopped at its end (which must change nothing).
    template <class T>
    std::shared_ptr<Cindral::Dungeon::Blackbox::Steps::StepVFXProjectileContainerPlay<T>> Shot(const std::string& path,
                                                                                                bool muzzle = true)
    {
        auto step = MakeStep<T>(path);
        T* container = step->GetVfx();
        EXPECT_NE(container, nullptr) << path;
        if (!container) return step;
        Listen(*container);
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
    // Sounds of the path played since the frame, as "on object".
    std::vector<std::string> Played(const std::string& path, std::int64_t since) const
    {
        std::vector<std::string> found;
        for (const Brasswick::Engine::AudioCall& call : audio->PlayedSince(since)) {
            if (call.path == path) found.push_back(call.attachedObject);
        }
        return found;
    }
    int Calls(const std::string& path, Brasswick::Engine::AudioCall::Kind kind, std::int64_t since) const
    {
        int n = 0;
        for (const auto& call : audio->Calls()) n += call.frame >= since && call.kind == kind && call.path == path ? 1 : 0;
        return n;
    }

    glm::vec3 target{0, 0, 6};
    GameObject* muzzleNode = nullptr;
};

// What is tested: the fireball's and the heavy grav cannon's chain, ball and sound.
// Actions: wake the mission's sound registry; play each from a muzzle node, its ball slowed to
//   2 units/s (a 3 s flight) and its barrel authored 3 s long; watch the ball every frame.
// Expected (table of the log): glow and barrel at Play; the ball leaves at 1.1 s and the shot
//   stops following then; the barrel is removed at 3 s; the arrival at 4.1 s; 0.3 s later the
//   ball goes, the completion comes and the container goes. The ball is at scale 0 until it
//   plays and 0.23 within 0.1 s; the fireball's trail was cleared; the travelling sound starts
//   on the ball and follows it, and fades out from the arrival; the snapshot is held while the
//   shot lives and released once with a fade.
TEST_F(BulletShotTest, BallWeaponsChargeFireAGrowingBallAndCompleteWhenItGoes)
{
    ASSERT_NE(app->Scenes().LoadScene("TestSoundLibrary", Brasswick::Engine::LoadSceneMode::Additive), nullptr);
    Tick();
    Brasswick::Sound::SoundLibrary* sounds = Brasswick::Sound::SoundLibrary::Instance();
    ASSERT_NE(sounds, nullptr);
    const std::string snapshot = sounds->lumivellSnapshot.GetEventPath();
    struct Row {
        const char* name;
        const char* sound;
        bool clearsTrail;
    };
    const std::vector<Logged> chain{
        {"anticipation plays", 0}, {"barrel plays", 0}, {"anticipation ends", 1.1f}, {"barrel ends", 1.1f},
        {"bullet1 plays", 1.1f}, {"stops following", 1.1f}, {"barrel gone", 3.0f}, {"arrival", 4.1f},
        {"bullet1 gone", 4.4f}, {"completion", 4.4f}, {"destroyed", 4.4f}, {"anticipation gone", 4.4f}};
    for (const Row& row : std::vector<Row>{{"fireballAttack", Cindral::Dungeon::Effects::VFXFireballBullet::TRAVELLING_SOUND, true},
                                           {"heavyGravCannonAttack", Cindral::Dungeon::Effects::VFXHeavyGravCannonBullet::TRAVELLING_SOUND, false}}) {
        SCOPED_TRACE(row.name);
        Clear();
        const std::int64_t since = Frame();
        auto step = Shot<VFXBallContainer>(Path(row.name));
        VFXBallContainer* container = step->GetVfx();
        ASSERT_NE(container, nullptr);
        ASSERT_EQ(container->vfxs.size(), 3u);
        EXPECT_EQ(container->vfxs[0].Get(), container->bullet1.Get()) << "the ball comes first";
        Cindral::Dungeon::Effects::VFXBallBullet* ball = container->bullet1.Get();
        ball->speed = 2.0f;
        container->barrel->duration = 3.0f;
        WatchPart("anticipation", container->anticipation.Get());
        WatchPart("barrel", container->barrel.Get());
        WatchPart("bullet1", ball);
        EXPECT_EQ(ball->GetGameObject()->GetTransform().LocalScale(), glm::vec3(0.0f)) << "unseen when made";
        Brasswick::Engine::TrailRenderer* trail = ball->GetGameObject()->GetComponentInChildren<Brasswick::Engine::TrailRenderer>(true);
        if (row.clearsTrail) {
            ASSERT_NE(trail, nullptr);
            // A trail left from where the template was made.
            trail->GetGameObject()->GetTransform().SetPosition({5, 0, 0});
            Tick();
            trail->GetGameObject()->GetTransform().SetPosition({0, 0, 0});
            Tick();
            ASSERT_GT(static_cast<std::size_t>(trail->PositionCount()), 0u);
        }
        const Brasswick::Engine::ObjectRef<Cindral::Dungeon::Effects::VFXBallBullet> watched(ball);
        float playedAt = -1.0f;
        float reachedAt = -1.0f;
        glm::vec3 scaleBefore(-1.0f);
        glm::vec3 grown(-1.0f);
        float volumeLate = -1.0f;
        bool followed = false;
        std::size_t trailAtPlay = 99;
        int holdsWhileLive = -1;
        shot->OnDestinationReached.Add([&] {
            reachedAt = events.empty() ? 0.0f : events.back().at;
            holdsWhileLive = sounds->GetLumivellSnapshotHolds();
        });
        Run(step, 200, [&](int frame) {
            Cindral::Dungeon::Effects::VFXBallBullet* live = watched.Get();
            if (!live) return;
            const float now = static_cast<float>(frame) * kShotFrame;
            if (live->PlayCount() == 0) scaleBefore = live->GetGameObject()->GetTransform().LocalScale();
            if (live->PlayCount() > 0 && playedAt < 0.0f) {
                playedAt = now;
                if (trail) trailAtPlay = static_cast<std::size_t>(trail->PositionCount());
                followed = live->fmodBullet && live->fmodBullet->IsFollowing();
            }
            if (playedAt >= 0.0f && grown.x < 0.0f && now >= playedAt + 0.1f + 1e-4f) grown = live->GetGameObject()->GetTransform().LocalScale();
            if (reachedAt >= 0.0f && volumeLate < 0.0f && now >= reachedAt + 0.2f && live->fmodBullet) volumeLate = live->fmodBullet->Volume();
        });
        ExpectLog(chain, row.name);
        ExpectNear(scaleBefore, glm::vec3(0.0f));
        ExpectNear(grown, glm::vec3(0.23f), 1e-3f);
        if (row.clearsTrail) { EXPECT_LE(trailAtPlay, 1u) << "the trail starts afresh"; }
        EXPECT_TRUE(followed) << "the travelling sound follows the ball";
        EXPECT_EQ(Played(row.sound, since).size(), 1u);
        EXPECT_GT(volumeLate, 0.3f) << "fading out over 1 s from the arrival, not cut";
        EXPECT_LT(volumeLate, 0.95f) << "fading out from the arrival";
        EXPECT_EQ(holdsWhileLive, 1);
        Tick(40);
        EXPECT_EQ(sounds->GetLumivellSnapshotHolds(), 0);
        EXPECT_EQ(Calls(snapshot, Brasswick::Engine::AudioCall::Kind::Start, since), 1);
        EXPECT_EQ(Calls(snapshot, Brasswick::Engine::AudioCall::Kind::StopFadeOut, since), 1);
        EXPECT_TRUE(timeline->IsEmpty());
    }
    EXPECT_EQ(Errors(), 0) << log->Text();
}

// What is tested: the ball hits and their held shake.
// Actions: with a battle view whose rig already holds 0.1, play each hit at its target; then
//   the fireball's without a view.
// Expected: arrival and completion inside Play; the rig holds 0.4 while the explosion lasts
//   and is back at 0.1 when the container goes with it; without a view nothing is held.
TEST_F(BulletShotTest, BallHitsShakeTheCameraWhileTheirExplosionLasts)
{
    Brasswick::Camera::CameraShake* camera = BattleView();
    ASSERT_NE(camera, nullptr);
    struct Row {
        const char* name;
        bool view;
    };
    for (const Row& row : std::vector<Row>{{"fireballHit", true}, {"heavyGravCannonHit", true}, {"fireballHit", false}}) {
        SCOPED_TRACE(std::string(row.name) + (row.view ? " in a battle" : " without a view"));
        Clear();
        if (!row.view) Cindral::Dungeon::Battle::BattleManager::engine3D = nullptr;
        camera->blockedTrauma = 0.1f;
        auto step = Shot<VFXBallHitContainer>(Path(row.name), false);
        ASSERT_NE(step->GetVfx(), nullptr);
        WatchPart("hitExplosion", step->GetVfx()->hitExplosion.Get());
        float during = -1.0f;
        Run(step, 150, [&](int frame) {
            if (frame == 10) during = camera->blockedTrauma;
        });
        ExpectLog({{"hitExplosion plays", 0}, {"arrival", 0}, {"completion", 0}, {"hitExplosion ends", 1.0f},
                   {"destroyed", 1.0f}, {"hitExplosion gone", 1.0f}},
                  row.name);
        EXPECT_NEAR(during, row.view ? 0.4f : 0.1f, 1e-5f);
        EXPECT_NEAR(camera->blockedTrauma, 0.1f, 1e-5f) << "back where it was";
    }
    EXPECT_EQ(Errors(), 0) << log->Text();
}

// What is tested: the incendiary blasters, their muzzle flashes, the blast pistol and the
//   Vipristle.
// Actions: play each from a muzzle node at a target 6 away, the blasters with SetOnFloor called
//   or not and their hit explosions lengthened to 3 s (so the bullet's end shows).
// Expected (table): the log of each chain; the blasters' impact sound once, on the hit
//   explosion's object, chosen by SetOnFloor, and none for the pistols; 0.3 s after the arrival
//   the bullet's particles are stopped and cleared. The flash containers complete inside Play,
//   never arrive, and go with their flash.
TEST_F(BulletShotTest, EachIncendiaryShotPlaysItsChain)
{
    struct Row {
        const char* name;
        bool floor;
        const char* impact;
        float arrival;
    };
    using Blaster = Cindral::Dungeon::Effects::VFXGlimmartBlasterContainer;
    using Heavy = Cindral::Dungeon::Effects::VFXHeavyGlimmartBlasterContainer;
    const std::vector<Row> rows{
        {"glimmartBlasterAttack", false, Blaster::IMPACT_BODY, 0.2f},
        {"glimmartBlasterAttack", true, Blaster::IMPACT_FLOOR, 0.2f},
        {"heavyGlimmartBlasterAttack", false, Heavy::IMPACT_BODY, 6.0f / 26.0f},
        {"heavyGlimmartBlasterAttack", true, Heavy::IMPACT_FLOOR, 6.0f / 26.0f},
        {"glimmartBlastPistolAttack", false, nullptr, 0.2f},
        {"glimmartVipristleAttack", false, nullptr, 6.0f / 34.0f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.name) + (row.floor ? " on the floor" : ""));
        Clear();
        const std::int64_t since = Frame();
        auto step = Shot<VFXIncendiaryShotContainer>(Path(row.name));
        VFXIncendiaryShotContainer* container = step->GetVfx();
        ASSERT_NE(container, nullptr);
        auto* floorShot = dynamic_cast<Cindral::Dungeon::Effects::VFXFloorImpactContainer*>(container);
        ASSERT_EQ(floorShot != nullptr, row.impact != nullptr);
        if (row.floor) floorShot->SetOnFloor();
        const float a = row.arrival;
        std::vector<Logged> expected{{"bullet1 plays", 0}, {"stops following", 0}, {"arrival", a}, {"completion", a},
                                     {"hitExplosion1 plays", a}};
        float hitEnd = a + 0.5f;
        if (floorShot) {
            container->hitExplosion1->duration = 3.0f;
            hitEnd = a + 3.0f;
            expected.push_back({"bullet1 ends", a + 2.3f});
        } else {
            WatchPart("barrelExplosion1", container->barrelExplosion1.Get());
            expected.push_back({"barrelExplosion1 plays", 0});
            expected.push_back({"barrelExplosion1 ends", 0.3f});
            expected.push_back({"barrelExplosion1 gone", hitEnd});
        }
        for (const Logged& line : std::vector<Logged>{
                 {"hitExplosion1 ends", hitEnd}, {"destroyed", hitEnd}, {"bullet1 gone", hitEnd}, {"hitExplosion1 gone", hitEnd}}) {
            expected.push_back(line);
        }
        WatchPart("bullet1", container->bullet1.Get());
        WatchPart("hitExplosion1", container->hitExplosion1.Get());
        const std::string hitObject = container->hitExplosion1->GetGameObject()->Name();
        const auto* bullet = container->bullet1.Get();
        const Brasswick::Engine::ObjectRef<Brasswick::Engine::ParticleSystem> particles[] = {bullet->bullet, bullet->explosion};
        ASSERT_TRUE(particles[0]);
        EXPECT_EQ(static_cast<bool>(particles[1]), floorShot != nullptr);
        bool playingBefore = false;
        bool clearedAfter = false;
        Run(step, 200, [&](int frame) {
            const float now = static_cast<float>(frame) * kShotFrame;
            for (const auto& system : particles) {
                if (!system) continue;
                if (now > 0.05f && now < a) playingBefore = playingBefore || system->IsPlaying();
                if (now > a + 0.4f && now < a + 1.0f) clearedAfter = !system->IsPlaying() && system->ParticleCount() == 0;
            }
        });
        ExpectLog(expected, row.name);
        EXPECT_TRUE(playingBefore) << "the bullet's particles play in flight";
        EXPECT_TRUE(clearedAfter) << "stopped and cleared 0.3 s after the arrival";
        for (const Row& other : rows) {
            if (other.impact && other.impact != row.impact) { EXPECT_TRUE(Played(other.impact, since).empty()) << other.impact; }
        }
        if (row.impact) { EXPECT_EQ(Played(row.impact, since), std::vector<std::string>{hitObject}); }
        EXPECT_TRUE(timeline->IsEmpty());
    }

    for (const char* name : {"glimmartBlasterBarrelAttack", "heavyGlimmartBlasterBarrelAttack"}) {
        SCOPED_TRACE(name);
        Clear();
        auto step = Shot<VFXMuzzleFlashContainer>(Path(name));
        ASSERT_NE(step->GetVfx(), nullptr);
        WatchPart("barrelExplosion1", step->GetVfx()->barrelExplosion1.Get());
        Run(step);
        ExpectLog({{"barrelExplosion1 plays", 0}, {"completion", 0}, {"barrelExplosion1 ends", 0.3f},
                   {"barrelExplosion1 gone", 0.3f}, {"destroyed", 0.3f}},
                  name);
    }
    EXPECT_EQ(Errors(), 0) << log->Text();
}

// What is tested: the brute pistol's burst.
// Actions: with a battle view, play bursts of impactAreaRange 0 and 0.5 from a muzzle node; a
//   listener that removes itself on the first arrival; each frame the rig's trauma is read and
//   zeroed.
// Expected: shots at 0, 0.3, 0.6, 0.9 s, each with its flash; four arrivals, the self-removing
//   listener called once; the completion on the fourth; the container goes when the fourth hit
//   ends; each slug and its hit on the destination (range 0) or within 0.5 of it; each arrived
//   slug's children switched off; one 0.3 shake per arrival.
TEST_F(BulletShotTest, TheBrutePistolFiresAScatteredBurstOfFour)
{
    Brasswick::Camera::CameraShake* camera = BattleView();
    ASSERT_NE(camera, nullptr);
    for (const float range : {0.0f, 0.5f}) {
        SCOPED_TRACE(range);
        Clear();
        auto step = Shot<VFXBrutePistolContainer>(Path("brutePistolAttack"));
        VFXBrutePistolContainer* burst = step->GetVfx();
        ASSERT_NE(burst, nullptr);
        ASSERT_EQ(burst->vfxs.size(), 12u);
        burst->impactAreaRange = range;
        std::vector<Logged> expected;
        for (int i = 0; i < 4; ++i) {
            const std::string n = std::to_string(i + 1);
            const float shotAt = 0.3f * static_cast<float>(i);
            const float landed = shotAt + 0.15f;
            WatchPart("bullet" + n, burst->bullets[i].Get());
            WatchPart("barrel" + n, burst->barrelExplosions[i].Get());
            WatchPart("hit" + n, burst->hitExplosions[i].Get());
            for (const Logged& line : std::vector<Logged>{{"barrel" + n + " plays", shotAt}, {"bullet" + n + " plays", shotAt},
                                                          {"barrel" + n + " ends", shotAt + 0.2f}, {"arrival", landed},
                                                          {"bullet" + n + " ends", landed}, {"hit" + n + " plays", landed},
                                                          {"hit" + n + " ends", landed + 0.4f}, {"bullet" + n + " gone", 1.45f},
                                                          {"barrel" + n + " gone", 1.45f}, {"hit" + n + " gone", 1.45f}}) {
                expected.push_back(line);
            }
        }
        for (const Logged& line : std::vector<Logged>{{"stops following", 0}, {"completion", 1.05f}, {"destroyed", 1.45f}}) {
            expected.push_back(line);
        }
        int firstOnly = 0;
        Brasswick::Delegates::Delegate<> once;
        once = Brasswick::Delegates::Delegate<>([&] {
            ++firstOnly;
            if (shot) shot->OnDestinationReached.Remove(once);
        });
        shot->OnDestinationReached.Add(once);
        Brasswick::Engine::ObjectRef<GameObject> slugs[4];
        for (int i = 0; i < 4; ++i) slugs[i] = burst->bullets[i]->GetGameObject()->GetChild(0);
        int shakes = 0;
        bool slugsOff = true;
        std::vector<glm::vec3> aims;
        std::vector<glm::vec3> hits;
        Run(step, 150, [&](int frame) {
            if (camera->trauma > 0.2f) ++shakes;
            camera->trauma = 0.0f;
            VFXBrutePistolContainer* live = step->GetVfx();
            if (!live) return;
            if (frame == 0) {
                for (int i = 0; i < 4; ++i) {
                    aims.push_back(live->bullets[i]->destination);
                    hits.push_back(live->hitExplosions[i]->GetGameObject()->GetTransform().Position());
                }
            }
            for (int i = 0; i < 4; ++i) {
                const bool landed = static_cast<float>(frame) * kShotFrame > 0.3f * static_cast<float>(i) + 0.15f + 0.07f;
                if (landed && slugs[i]) slugsOff = slugsOff && !slugs[i]->ActiveSelf();
            }
        });
        ExpectLog(expected, "burst");
        EXPECT_EQ(firstOnly, 1);
        EXPECT_EQ(shakes, 4);
        EXPECT_TRUE(slugsOff) << "an arrived slug's children are switched off";
        ASSERT_EQ(aims.size(), 4u);
        for (int i = 0; i < 4; ++i) {
            EXPECT_LE(glm::distance(aims[i], target), range + 1e-4f);
            ExpectNear(hits[i], aims[i]);
        }
        if (range > 0.0f) { EXPECT_GT(glm::distance(aims[0], aims[1]), 0.0f) << "scattered"; }
        EXPECT_TRUE(timeline->IsEmpty());
    }
    EXPECT_EQ(Errors(), 0) << log->Text();
}

// What is tested: broken bullet content.
// Actions: make templates without a part or particle system their class needs, or with a
//   part of the wrong class, or a brute pistol's range beyond any float, through the manager,
//   then play a step on one; play a brute pistol of negative impactAreaRange.
// Expected: null with one load error naming the file and the field, and the step warns and goes
//   on (a range too large for a float is refused so too); the negative range a content error
//   naming the template, read as 0 (every slug on the destination).
TEST_F(BulletShotTest, BrokenBulletContentIsALoadErrorOrFallsBackToNoScatter)
{
    struct Row {
        const char* file;
        const char* field;
    };
    for (const Row& row : std::vector<Row>{{"FireballWithoutBarrel", "barrel"},
                                           {"BlasterWithoutExplosion", "explosion"},
                                           {"BlastPistolWithHitAsBullet", "bullet1"},
                                           {"GravHitWithoutExplosion", "hitExplosion"},
                                           // Not a float at all: the reader refuses it.
                                           {"BrutePistolInfiniteRange", "impactAreaRange"}}) {
        SCOPED_TRACE(row.file);
        const int before = Errors();
        EXPECT_EQ(VFXManager::GetContainer<VFXProjectileContainer>(std::string("Effects/Tests/") + row.file), nullptr);
        EXPECT_EQ(Errors(), before + 1) << log->Text();
        EXPECT_EQ(log->Count(Brasswick::Engine::LogType::Error, {row.file, row.field}), 1) << log->Text();
    }
    const int warnings = Warnings();
    auto broken = MakeStep<VFXBallContainer>("Effects/Tests/FireballWithoutBarrel");
    ASSERT_EQ(broken->GetVfx(), nullptr);
    broken->SetPosition(glm::vec3(0.0f), target);
    Run(broken, 5);
    EXPECT_TRUE(timeline->IsEmpty()) << "the lane goes on";
    EXPECT_GT(Warnings(), warnings);

    {
        const char* file = "BrutePistolNegativeRange";
        Clear();
        const int before = Errors();
        auto step = Shot<VFXBrutePistolContainer>(std::string("Effects/Tests/") + file);
        ASSERT_NE(step->GetVfx(), nullptr);
        EXPECT_EQ(Errors(), before + 1);
        EXPECT_EQ(log->Count(Brasswick::Engine::LogType::Error, {file, "impactAreaRange"}), 1) << log->Text();
        EXPECT_EQ(step->GetVfx()->impactAreaRange, 0.0f);
        std::vector<glm::vec3> aims;
        Run(step, 100, [&](int frame) {
            if (frame == 0 && step->GetVfx()) {
                for (const auto& bullet : step->GetVfx()->bullets) aims.push_back(bullet->destination);
            }
        });
        ASSERT_EQ(aims.size(), 4u);
        for (const glm::vec3& aim : aims) ExpectNear(aim, target);
        EXPECT_EQ(std::count_if(events.begin(), events.end(), [](const Logged& l) { return l.what == "arrival"; }), 4);
    }
}

// What is tested: parts removed from outside before the chain reaches them.
// Actions (table): each shot with one part's object destroyed before Play or mid-chain.
// Expected: the part is skipped; arrival and completion still come once, in that order, and
//   the shot leaves, so no lane waits for ever.
TEST_F(BulletShotTest, APartRemovedFromOutsideIsSkippedAndTheShotStillEnds)
{
    struct Row {
        const char* label;
        const char* name;
        std::function<GameObject*(VFXProjectileContainer&)> part;
        int removeAtFrame;
        std::vector<Logged> log;
    };
    auto ball = [](VFXProjectileContainer& c) { return static_cast<VFXBallContainer&>(c).bullet1->GetGameObject(); };
    auto barrel = [](VFXProjectileContainer& c) { return static_cast<VFXBallContainer&>(c).barrel->GetGameObject(); };
    auto blasterBullet = [](VFXProjectileContainer& c) { return static_cast<VFXIncendiaryShotContainer&>(c).bullet1->GetGameObject(); };
    auto blasterHit = [](VFXProjectileContainer& c) { return static_cast<VFXIncendiaryShotContainer&>(c).hitExplosion1->GetGameObject(); };
    auto lastSlug = [](VFXProjectileContainer& c) { return static_cast<VFXBrutePistolContainer&>(c).bullets[3]->GetGameObject(); };
    auto flash = [](VFXProjectileContainer& c) { return static_cast<VFXMuzzleFlashContainer&>(c).barrelExplosion1->GetGameObject(); };
    const std::vector<Row> rows{
        {"ball before Play", "heavyGravCannonAttack", ball, -1, {{"arrival", 1.1f}, {"completion", 1.1f}, {"destroyed", 1.1f}}},
        {"ball in flight", "heavyGravCannonAttack", ball, 36, {{"stops following", 1.1f}, {"arrival", 1.2f}, {"completion", 1.2f}, {"destroyed", 1.2f}}},
        {"barrel before Play", "fireballAttack", barrel, -1, {{"stops following", 0}, {"arrival", 0.5f}, {"completion", 0.8f}, {"destroyed", 0.8f}}},
        {"bullet before Play", "glimmartBlasterAttack", blasterBullet, -1, {{"stops following", 0}, {"arrival", 0}, {"completion", 0}, {"destroyed", 0.5f}}},
        {"hit before the arrival", "glimmartBlasterAttack", blasterHit, -1, {{"stops following", 0}, {"arrival", 0.2f}, {"completion", 0.2f}, {"destroyed", 0.2f}}},
        {"fourth slug before Play", "brutePistolAttack", lastSlug, -1,
         {{"stops following", 0}, {"arrival", 0.15f}, {"arrival", 0.45f}, {"arrival", 0.75f}, {"arrival", 0.9f}, {"completion", 0.9f},
          {"destroyed", 1.3f}}},
        {"flash before Play", "glimmartBlasterBarrelAttack", flash, -1, {{"completion", 0}, {"destroyed", 0.03f}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        Clear();
        auto step = Shot<VFXProjectileContainer>(Path(row.name));
        VFXProjectileContainer* container = step->GetVfx();
        ASSERT_NE(container, nullptr);
        const Brasswick::Engine::ObjectRef<GameObject> removed(row.part(*container));
        if (row.removeAtFrame < 0) {
            GameObject::Destroy(removed.Get());
            Tick();
        }
        Run(step, 200, [&](int frame) {
            if (frame == row.removeAtFrame && removed) GameObject::Destroy(removed.Get());
        });
        ExpectLog(row.log, row.label);
        if (std::string(row.name).find("Barrel") == std::string::npos) { EXPECT_TRUE(Before("arrival", "completion")); }
        EXPECT_TRUE(timeline->IsEmpty()) << "no lane waits for ever";
        EXPECT_FALSE(shot);
    }
    EXPECT_EQ(Errors(), 0) << log->Text();
}

// What is tested: the scheduled calls of a shot destroyed from outside.
// Actions: destroy a fireball while it charges (before the 1.1 s barrel end), a grav cannon
//   right after its arrival (before the ball hides), a blaster right after its arrival (before
//   its bullet hides), and a brute pistol after its first shot; play on for 5 s.
// Expected: nothing more comes from the shot and nothing fails; the ball container's
//   destruction gives back its snapshot hold.
TEST_F(BulletShotTest, ScheduledCallsNeverTouchAShotThatIsGone)
{
    ASSERT_NE(app->Scenes().LoadScene("TestSoundLibrary", Brasswick::Engine::LoadSceneMode::Additive), nullptr);
    Tick();
    Brasswick::Sound::SoundLibrary* sounds = Brasswick::Sound::SoundLibrary::Instance();
    ASSERT_NE(sounds, nullptr);
    struct Row {
        const char* name;
        int destroyAt;
        std::vector<Logged> log;
    };
    for (const Row& row : std::vector<Row>{
             {"fireballAttack", 15, {{"destroyed", 0.5f}}},
             {"heavyGravCannonAttack", 53, {{"stops following", 1.1f}, {"arrival", 1.7f}, {"destroyed", 1.77f}}},
             {"glimmartBlasterAttack", 8, {{"stops following", 0}, {"arrival", 0.2f}, {"completion", 0.2f}, {"destroyed", 0.27f}}},
             {"brutePistolAttack", 2, {{"stops following", 0}, {"destroyed", 0.07f}}}}) {
        SCOPED_TRACE(row.name);
        Clear();
        auto step = Shot<VFXProjectileContainer>(Path(row.name));
        ASSERT_NE(step->GetVfx(), nullptr);
        Run(step, 150, [&](int frame) {
            if (frame == row.destroyAt && shot) shot->Destroy();
        });
        Tick(10);
        ExpectLog(row.log, row.name);
        EXPECT_EQ(sounds->GetLumivellSnapshotHolds(), 0) << "the hold goes with the shot";
    }
    EXPECT_EQ(Errors(), 0) << log->Text();
}

class BulletShotWithoutTimeTest : public BulletShotTest {
protected:
    void SetUp() override
    {
        Build(false);
        Brasswick::Engine::Time::SetTimeScale(1.0f);
    }
};

// What is tested: bullet shots without a time manager.
// Actions: play a grav cannon, a blaster and a brute pistol for 3 s.
// Expected: the cannon's barrel never ends, so its ball never leaves; the blaster's bullet
//   never reports its arrival; the brute pistol fires its first slug only; nothing fails.
TEST_F(BulletShotWithoutTimeTest, TimersNeverRunAndNothingBreaks)
{
    for (const char* name : {"heavyGravCannonAttack", "glimmartBlasterAttack", "brutePistolAttack"}) {
        SCOPED_TRACE(name);
        Clear();
        timeline.reset();
        auto step = Shot<VFXProjectileContainer>(Path(name));
        ASSERT_NE(step->GetVfx(), nullptr);
        Run(step, 90);
        const bool leaves = std::string(name) != "heavyGravCannonAttack";
        ExpectLog(leaves ? std::vector<Logged>{{"stops following", 0}} : std::vector<Logged>{}, name);
        EXPECT_TRUE(shot) << "it stays";
    }
    EXPECT_EQ(Errors(), 0) << log->Text();
}

} // namespace BulletShots
} // namespace EffectTests
