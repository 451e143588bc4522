// The electric weapons' shots from their shipped templates: the bolt stretched to the target,
// the charge, the shot instant (bolt, arrival, hit, completion in one frame), following the
// muzzle, the chain jumps, the buff bolt and the lord's lasting pillar links; and what a broken
// template, a part gone early or a missing time manager do.

#include "EffectFixture.h"

#include "timelines/StepVFXProjectileContainerPlay.h"
#include "vfx/VFXAshbaradPillarLightningContainer.h"
#include "vfx/VFXGeneratorLightningContainer.h"
#include "vfx/VFXHeavyZephelRifleContainer.h"
#include "vfx/VFXHeavyZephelRifleLightningContainer.h"
#include "vfx/VFXHeavyZephelRifleLightningFloorContainer.h"
#include "vfx/VFXLightningArc.h"
#include "vfx/VFXLightningContainer.h"
#include "vfx/VFXZephelPistolContainer.h"
#include "vfx/VFXZephelPistolLightningContainer.h"
#include "vfx/VFXZephelPistolLightningFloorContainer.h"
#include "vfx/VFXZephelRifleContainer.h"
#include "vfx/VFXZephelRifleLightningContainer.h"
#include "vfx/VFXZephelRifleLightningFloorContainer.h"
#include "vfx/VFXZephelScourgeContainer.h"
#include "vfx/VFXZorrikCarbineContainer.h"
#include "vfx/VFXZorrikCarbineLightningContainer.h"
#include "vfx/VFXZorrikCarbineLightningFloorContainer.h"

#include <glm/geometric.hpp>
#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <limits>

namespace EffectTests {
namespace {

using Brasswick::Engine::GameObject;
using Cindral::Dungeon::Effects::VFX;
using Cindral::Dungeon::Effects::VFXContainerHandle;
using Cindral::Dungeon::Effects::VFXLightningArc;
using Cindral::Dungeon::Effects::VFXLightningContainer;
using Cindral::Dungeon::Effects::VFXManager;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

namespace Fx = Cindral::Dungeon::Effects;

using Make = std::function<VFXLightningContainer*(const char*)>;
template <class T>
Make MakeOf()
{
    return [](const char* path) -> VFXLightningContainer* { return VFXManager::GetContainer<T>(path); };
}

class LightningTest : public EffectFixture {
protected:
    // The container made from its template, its events written to the log with the frame since
    // the play and what its parts were doing then.
    VFXLightningContainer* Made(const Make& make, const char* path)
    {
        VFXLightningContainer* shot = make(path);
        EXPECT_NE(shot, nullptr) << path;
        if (!shot) return nullptr;
        const VFXContainerHandle handle(shot);
        shot->OnDestinationReached.Add([this, handle] { Note("reached", handle); });
        shot->OnCompleted.Add([this, handle] { Note("completed", handle); });
        shot->OnDestroyed.Add([this] { events.push_back("destroyed @" + std::to_string(Frame() - start)); });
        arc = shot->GetArc();
        hit = shot->GetHitExplosion();
        return shot;
    }
    void Note(const char* what, const VFXContainerHandle&)
    {
        std::string line = std::string(what) + " @" + std::to_string(Frame() - start);
        if (const VFX* bolt = arc.Get()) line += bolt->IsPlaying() ? " bolt on" : " bolt off";
        if (const VFX* explosion = hit.Get()) line += explosion->IsPlaying() ? " hit on" : " hit off";
        events.push_back(line);
    }
    // Ticks until the container is gone (at most `frames`); the frames it took.
    int UntilGone(const VFXContainerHandle& handle, int frames = 40)
    {
        int ticked = 0;
        while (handle && ticked < frames) {
            Tick();
            ++ticked;
        }
        return ticked;
    }
    static float ScaleZ(const VFX* part) { return part->GetGameObject()->GetTransform().LocalScale().z; }

    std::int64_t start = 0;
    std::vector<std::string> events;
    Brasswick::Engine::ObjectRef<VFXLightningArc> arc;
    Brasswick::Engine::ObjectRef<VFX> hit;
};

// What is tested: the bolts stretched to their target's distance.
// Actions: play each shipped shot from the origin at a target straight ahead.
// Expected: the bolt's local scale is (1, 1, d / L): the Zephel rifle's 9.751-long bolt at
// 19.502 is (1, 1, 2), the scourge's 1.391-long bolt at 1.391 is (1, 1, 1); the hit at the target.
TEST_F(LightningTest, EachBoltIsStretchedToItsTargetsDistance)
{
    struct Row {
        const char* path;
        Make make;
        float distance;
        glm::vec3 scale;
    };
    const Row rows[] = {
        {"Effects/VFX/zephelRifleAttack", MakeOf<Fx::VFXZephelRifleContainer>(), 19.502f, {1, 1, 2}},
        {"Effects/VFX/zephelScourgeAttack", MakeOf<Fx::VFXZephelScourgeContainer>(), 1.391f, {1, 1, 1}},
        {"Effects/VFX/zephelPistolAttack", MakeOf<Fx::VFXZephelPistolContainer>(), 4.8755f, {1, 1, 0.5f}},
        {"Effects/VFX/vexilGeneratorLightning", MakeOf<Fx::VFXGeneratorLightningContainer>(), 9.751f, {1, 1, 1}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path);
        VFXLightningContainer* shot = row.make(row.path);
        ASSERT_NE(shot, nullptr);
        VFXManager::PlayProjectileContainer(shot, glm::vec3(0.0f), glm::vec3(row.distance, 0, 0));
        ASSERT_NE(shot->GetArc(), nullptr);
        ExpectNear(shot->GetArc()->GetGameObject()->GetTransform().LocalScale(), row.scale);
        if (VFX* explosion = shot->GetHitExplosion()) {
            ExpectNear(explosion->GetGameObject()->GetTransform().Position(), {row.distance, 0, 0});
        }
    }
    EXPECT_EQ(Errors(), 0);
}

// What is tested: the charged shot of the three Zephel guns and the Zorrik carbine.
// Actions: play each from a muzzle node 8 units from the target; move the muzzle one unit
// toward it after the first frame of the charge; tick until the container is gone.
// Expected: nothing before the glow ends; then in one frame the bolt plays, the arrival is
// raised, the hit plays and the completion is raised; the container goes when the hit ends.
// The Zephel guns follow the muzzle through the charge (the bolt re-stretched to 7 units) and
// let go at the shot; the Zorrik carbine lets go at Play (stays at 8) and keeps its bolt off
// until the shot.
TEST_F(LightningTest, AChargedShotSpringsBoltArrivalHitAndCompletionInOneFrameAfterTheGlow)
{
    struct Row {
        const char* path;
        Make make;
        bool followsWhileCharging;
    };
    const Row rows[] = {
        {"Effects/VFX/zephelPistolAttack", MakeOf<Fx::VFXZephelPistolContainer>(), true},
        {"Effects/VFX/zephelRifleAttack", MakeOf<Fx::VFXZephelRifleContainer>(), true},
        {"Effects/VFX/heavyZephelRifleAttack", MakeOf<Fx::VFXHeavyZephelRifleContainer>(), true},
        {"Effects/VFX/zorrikCarbineAttack", MakeOf<Fx::VFXZorrikCarbineContainer>(), false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path);
        events.clear();
        GameObject* muzzle = scene->CreateGameObject("Muzzle");
        VFXLightningContainer* shot = Made(row.make, row.path);
        ASSERT_NE(shot, nullptr);
        VFX* glow = shot->GetBarrelLoading();
        ASSERT_NE(glow, nullptr);
        const float g = glow->GetDuration();
        const int shotFrame = static_cast<int>(std::ceil(g / kFrame - 1e-4f));
        const int hitFrames = static_cast<int>(std::ceil(hit->GetDuration() / kFrame - 1e-4f));
        const VFXContainerHandle handle(shot);
        start = Frame();
        VFXManager::PlayProjectileContainer(shot, &muzzle->GetTransform(), glm::vec3(0, 0, 8));
        EXPECT_TRUE(glow->IsPlaying());
        EXPECT_EQ(arc->GetGameObject()->ActiveSelf(), row.followsWhileCharging) << "the Zorrik bolt is off until the shot";
        EXPECT_EQ(shot->startTransform.Get() != nullptr, row.followsWhileCharging);
        Tick();
        muzzle->GetTransform().SetPosition(glm::vec3(0, 0, 1));
        Tick();
        if (shotFrame > 2) {
            const float expected = row.followsWhileCharging ? 1.0f : 0.0f;
            EXPECT_NEAR(shot->GetGameObject()->GetTransform().Position().z, expected, 1e-4f);
            EXPECT_NEAR(ScaleZ(arc.Get()), (8.0f - expected) / VFXLightningArc::kLength, 1e-4f);
        }
        const int frames = 2 + UntilGone(handle);
        const std::string at = " @" + std::to_string(shotFrame);
        EXPECT_THAT(events, ElementsAre("reached" + at + " bolt on hit off", "completed" + at + " bolt on hit on",
                                        "destroyed @" + std::to_string(shotFrame + hitFrames)));
        EXPECT_EQ(frames, shotFrame + hitFrames);
        GameObject::Destroy(muzzle);
        Tick();
    }
    EXPECT_EQ(Errors(), 0);
}

// What is tested: the shot let go of the muzzle when the glow ends, and a glow of no duration.
// Actions: play a Zephel rifle shot from a muzzle; tick past the shot and move the muzzle;
// then a second shot with its glow's duration set to 0.
// Expected: after the shot the container stays where it was; the zero glow puts the whole shot
// (bolt, arrival, hit, completion) inside Play, the hit still running.
TEST_F(LightningTest, TheShotLetsGoOfTheMuzzleAndAGlowOfNoDurationShootsInsidePlay)
{
    GameObject* muzzle = scene->CreateGameObject("Muzzle");
    VFXLightningContainer* shot = Made(MakeOf<Fx::VFXZephelRifleContainer>(), "Effects/VFX/zephelRifleAttack");
    ASSERT_NE(shot, nullptr);
    const VFXContainerHandle handle(shot);
    VFXManager::PlayProjectileContainer(shot, &muzzle->GetTransform(), glm::vec3(0, 0, 8));
    Tick(2);
    ASSERT_TRUE(handle);
    EXPECT_EQ(shot->startTransform.Get(), nullptr) << "let go at the shot";
    muzzle->GetTransform().SetPosition(glm::vec3(3, 0, 0));
    Tick();
    ASSERT_TRUE(handle);
    ExpectNear(shot->GetGameObject()->GetTransform().Position(), {0, 0, 0});

    events.clear();
    VFXLightningContainer* instant = Made(MakeOf<Fx::VFXZephelRifleContainer>(), "Effects/VFX/zephelRifleAttack");
    ASSERT_NE(instant, nullptr);
    instant->GetBarrelLoading()->duration = 0.0f;
    start = Frame();
    VFXManager::PlayProjectileContainer(instant, &muzzle->GetTransform(), glm::vec3(0, 0, 8));
    EXPECT_THAT(events, ElementsAre("reached @0 bolt on hit off", "completed @0 bolt on hit on"));
    EXPECT_EQ(instant->startTransform.Get(), nullptr);
}

// What is tested: the shots without charge: scourge, chain jumps, floor jumps and the buff bolt.
// Actions: play each from the origin at (0, 0, 5); tick until it is gone.
// Expected: arrival then completion inside Play, before the hit ends; the scourge lets go of
// its start at once, the jumps never touch it; the containers with a hit go when it ends, the
// Zorrik floor jump and the buff bolt (bolt alone) when the bolt ends.
TEST_F(LightningTest, ShotsWithoutChargeRaiseBothEventsInsidePlayAndLeaveWithTheirLastPart)
{
    struct Row {
        const char* path;
        Make make;
        bool withHit;
        bool letsGo;
    };
    const Row rows[] = {
        {"Effects/VFX/zephelScourgeAttack", MakeOf<Fx::VFXZephelScourgeContainer>(), true, true},
        {"Effects/VFX/zephelPistolLigthning", MakeOf<Fx::VFXZephelPistolLightningContainer>(), true, false},
        {"Effects/VFX/zephelRifleLigthning", MakeOf<Fx::VFXZephelRifleLightningContainer>(), true, false},
        {"Effects/VFX/heavyZephelRifleLigthning", MakeOf<Fx::VFXHeavyZephelRifleLightningContainer>(), true, false},
        {"Effects/VFX/zorrikCarbineLightningAttack", MakeOf<Fx::VFXZorrikCarbineLightningContainer>(), true, false},
        {"Effects/VFX/scorvaneBlasterOthrinLightningAttack", MakeOf<Fx::VFXZorrikCarbineLightningContainer>(), true, false},
        {"Effects/VFX/zephelPistolLigthningFloor", MakeOf<Fx::VFXZephelPistolLightningFloorContainer>(), true, false},
        {"Effects/VFX/zephelRifleLigthningFloor", MakeOf<Fx::VFXZephelRifleLightningFloorContainer>(), true, false},
        {"Effects/VFX/heavyZephelRifleLigthningFloor", MakeOf<Fx::VFXHeavyZephelRifleLightningFloorContainer>(), true, false},
        {"Effects/VFX/zorrikCarbineLigthningFloor", MakeOf<Fx::VFXZorrikCarbineLightningFloorContainer>(), false, false},
        {"Effects/VFX/scorvaneBlasterOthrinLigthningFloor", MakeOf<Fx::VFXZorrikCarbineLightningFloorContainer>(), false, false},
        {"Effects/VFX/vexilGeneratorLightning", MakeOf<Fx::VFXGeneratorLightningContainer>(), false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path);
        events.clear();
        GameObject* from = scene->CreateGameObject("From");
        VFXLightningContainer* shot = Made(row.make, row.path);
        ASSERT_NE(shot, nullptr);
        EXPECT_EQ(shot->GetHitExplosion() != nullptr, row.withHit);
        const VFX* last = row.withHit ? static_cast<const VFX*>(shot->GetHitExplosion()) : shot->GetArc();
        const int lastFrames = static_cast<int>(std::ceil(last->GetDuration() / kFrame - 1e-4f));
        const VFXContainerHandle handle(shot);
        start = Frame();
        VFXManager::PlayProjectileContainer(shot, &from->GetTransform(), glm::vec3(0, 0, 5));
        const std::string hitState = row.withHit ? " hit off" : "";
        const std::string hitAfter = row.withHit ? " hit on" : "";
        EXPECT_THAT(events, ElementsAre("reached @0 bolt on" + hitState, "completed @0 bolt on" + hitAfter));
        EXPECT_EQ(shot->startTransform.Get() == nullptr, row.letsGo);
        EXPECT_EQ(UntilGone(handle), lastFrames);
        EXPECT_EQ(events.back(), "destroyed @" + std::to_string(lastFrames));
        GameObject::Destroy(from);
    }
    EXPECT_EQ(Errors(), 0);
}

// What is tested: the lasting link from the lord to a pillar.
// Actions: play a pillar container from a moving start node to a point; tick well past every
// authored duration; then shrink it as its owner does and destroy it.
// Expected: no event; the container stays, follows its start and its bolt is re-stretched every
// frame; it goes only when destroyed by its owner.
TEST_F(LightningTest, APillarLinkRaisesNothingFollowsItsStartAndStaysUntilItsOwnerRemovesIt)
{
    GameObject* base = scene->CreateGameObject("PillarBase");
    VFXLightningContainer* link = Made(MakeOf<Fx::VFXAshbaradPillarLightningContainer>(), "Effects/VFX/vexilAshbaradPillarLightning");
    ASSERT_NE(link, nullptr);
    const VFXContainerHandle handle(link);
    start = Frame();
    VFXManager::PlayProjectileContainer(link, &base->GetTransform(), glm::vec3(0, 0, 9.751f));
    EXPECT_NEAR(ScaleZ(arc.Get()), 1.0f, 1e-4f);
    for (int i = 1; i <= 20; ++i) {
        base->GetTransform().SetPosition(glm::vec3(0, 0, 0.25f * static_cast<float>(i % 8)));
        Tick();
        ASSERT_TRUE(handle);
        const float z = 0.25f * static_cast<float>(i % 8);
        EXPECT_NEAR(link->GetGameObject()->GetTransform().Position().z, z, 1e-4f);
        EXPECT_NEAR(ScaleZ(arc.Get()), (9.751f - z) / VFXLightningArc::kLength, 1e-4f);
    }
    EXPECT_TRUE(events.empty());
    EXPECT_NEAR(static_cast<Fx::VFXAshbaradPillarLightningContainer*>(link)->GetLength(), 9.751f - 1.0f, 1e-3f);
    link->Destroy();
    Tick();
    EXPECT_FALSE(handle);
    EXPECT_THAT(events, ElementsAre("destroyed @20"));
}

// What is tested: templates that lack what their class needs.
// Actions: make a Zephel rifle container from a template without its hit, one whose bolt is of
// another gun's class, and one that names no glow.
// Expected: each is a load error naming the template file and the field; null is returned.
TEST_F(LightningTest, ATemplateWithoutAPartItsClassNeedsFailsToLoadNamingFileAndField)
{
    struct Row {
        const char* path;
        const char* field;
    };
    const Row rows[] = {
        {"Effects/Tests/ZephelRifleWithoutHit", "hitExplosion"},
        {"Effects/Tests/ZephelRifleWrongArc", "arc"},
        {"Effects/Tests/ZephelRifleUnnamedGlow", "barrelLoading"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path);
        const std::string file = std::string(row.path).substr(std::string(row.path).rfind('/') + 1);
        const int before = log->Count(Brasswick::Engine::LogType::Error, {file, row.field});
        EXPECT_EQ(VFXManager::GetContainer<Fx::VFXZephelRifleContainer>(row.path), nullptr);
        EXPECT_EQ(log->Count(Brasswick::Engine::LogType::Error, {file, row.field}), before + 1) << log->Text();
    }
}

// What is tested: parts destroyed from outside before the chain reaches them, and no time
// manager.
// Actions: a Zephel rifle shot whose glow, then one whose bolt and hit, are destroyed before
// the shot; then with no time manager a Zephel rifle shot and a scourge strike.
// Expected: the missing parts are skipped; arrival and completion are still raised and the
// container goes. Without a time manager the charged shot never fires (nothing crashes) and the
// scourge still raises both events inside Play.
TEST_F(LightningTest, APartGoneEarlyIsSkippedAndTheEventsStillCome)
{
    VFXLightningContainer* shot = Made(MakeOf<Fx::VFXZephelRifleContainer>(), "Effects/VFX/zephelRifleAttack");
    ASSERT_NE(shot, nullptr);
    const VFXContainerHandle first(shot);
    start = Frame();
    VFXManager::PlayProjectileContainer(shot, glm::vec3(0.0f), glm::vec3(0, 0, 8));
    GameObject::Destroy(shot->GetBarrelLoading()->GetGameObject());
    UntilGone(first);
    EXPECT_FALSE(first);
    ASSERT_EQ(events.size(), 3u);
    EXPECT_THAT(events[0], HasSubstr("reached"));
    EXPECT_THAT(events[1], HasSubstr("completed"));

    events.clear();
    VFXLightningContainer* bare = Made(MakeOf<Fx::VFXZephelRifleContainer>(), "Effects/VFX/zephelRifleAttack");
    ASSERT_NE(bare, nullptr);
    const VFXContainerHandle second(bare);
    GameObject::Destroy(bare->GetArc()->GetGameObject());
    GameObject::Destroy(bare->GetHitExplosion()->GetGameObject());
    Tick();
    start = Frame();
    VFXManager::PlayProjectileContainer(bare, glm::vec3(0.0f), glm::vec3(0, 0, 8));
    UntilGone(second);
    EXPECT_FALSE(second) << "nothing left to wait for";
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].substr(0, 7), "reached");
    EXPECT_EQ(events[1].substr(0, 9), "completed");
    EXPECT_EQ(events[2].substr(0, 9), "destroyed");
    EXPECT_EQ(Errors(), 0);
}

// What is tested: the shot as the container step plays it, and a broken template under it.
// Actions: run the step of a shipped Zephel rifle shot once a frame; then the step of a template
// without its hit.
// Expected: the step finishes in the frame of the shot (the glow's duration), while the hit still
// plays and the container lives on until the hit ends. The broken template loads as nothing: its
// step warns and finishes at once.
TEST_F(LightningTest, TheContainerStepGoesOnAtTheShotAndSkipsABrokenTemplateWithAWarning)
{
    using Step = Cindral::Dungeon::Blackbox::Steps::StepVFXProjectileContainerPlay<Fx::VFXZephelRifleContainer>;
    Step step("Effects/VFX/zephelRifleAttack", nullptr, nullptr, std::nullopt, std::nullopt);
    step.SetPosition(glm::vec3(0.0f), glm::vec3(0, 0, 8));
    Fx::VFXZephelRifleContainer* shot = step.GetVfx();
    ASSERT_NE(shot, nullptr);
    const VFXContainerHandle handle(shot);
    const int shotFrame = static_cast<int>(std::ceil(shot->GetBarrelLoading()->GetDuration() / kFrame - 1e-4f));
    int frames = 0;
    while (!step.Execute(kFrame) && frames < 20) {
        Tick();
        ++frames;
    }
    EXPECT_EQ(frames, shotFrame);
    EXPECT_TRUE(handle) << "the hit still plays";
    EXPECT_TRUE(shot->GetHitExplosion()->IsPlaying());
    UntilGone(handle);
    EXPECT_FALSE(handle);

    const int warnings = Warnings();
    Step broken("Effects/Tests/ZephelRifleWithoutHit", nullptr, nullptr, std::nullopt, std::nullopt);
    EXPECT_EQ(broken.GetVfx(), nullptr);
    broken.SetPosition(glm::vec3(0.0f), glm::vec3(0, 0, 8));
    EXPECT_TRUE(broken.Execute(kFrame)) << "skipped at once";
    EXPECT_GT(Warnings(), warnings);
}

class LightningWithoutTimeTest : public LightningTest {
protected:
    void SetUp() override { Build(false); }
};

TEST_F(LightningWithoutTimeTest, WithoutATimeManagerTheChargeNeverEndsAndNothingCrashes)
{
    VFXLightningContainer* shot = Made(MakeOf<Fx::VFXZephelRifleContainer>(), "Effects/VFX/zephelRifleAttack");
    ASSERT_NE(shot, nullptr);
    const VFXContainerHandle handle(shot);
    start = Frame();
    VFXManager::PlayProjectileContainer(shot, glm::vec3(0.0f), glm::vec3(0, 0, 8));
    Tick(12);
    EXPECT_TRUE(handle);
    EXPECT_TRUE(events.empty()) << "the glow's end is a scheduled call";

    VFXLightningContainer* strike = Made(MakeOf<Fx::VFXZephelScourgeContainer>(), "Effects/VFX/zephelScourgeAttack");
    ASSERT_NE(strike, nullptr);
    start = Frame();
    VFXManager::PlayProjectileContainer(strike, glm::vec3(0.0f), glm::vec3(0, 0, 1));
    EXPECT_THAT(events, ElementsAre("reached @0 bolt on hit off", "completed @0 bolt on hit on"));
    Tick(4);
}

} // namespace
} // namespace EffectTests
