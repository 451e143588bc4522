// A single effect from its template: what it finds when made, how it plays its sounds, clip
// and particles, how it ends, stops and is destroyed, and what its delayed calls do once it is
// gone.

#include "EffectFixture.h"

#include "platform/animation/ClipPlayer.h"
#include "platform/render/ParticleSystem.h"
#include "vfx/VFX.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>

namespace EffectTests {
namespace {

using Brasswick::Engine::GameObject;
using Brasswick::Engine::ParticleSystem;
using Cindral::Dungeon::Effects::VFX;
using Cindral::Dungeon::Effects::VFXHandle;
using Cindral::Dungeon::Effects::VFXManager;
using ::testing::ElementsAre;

// What each event heard, in order, and whether the effect was still readable then.
struct Heard {
    std::vector<std::string> events;
    void Listen(VFX& effect)
    {
        effect.OnEnded.Add([this](VFXHandle handle) { events.push_back(handle ? "ended" : "ended (gone)"); });
        effect.OnDestroyed.Add([this](VFXHandle handle) { events.push_back(handle ? "destroyed" : "destroyed (gone)"); });
    }
};

class VFXTest : public EffectFixture {
protected:
    VFX* Flash()
    {
        VFX* effect = VFXManager::Get<VFX>(kFlash);
        EXPECT_NE(effect, nullptr);
        return effect;
    }
    static ParticleSystem* Particles(VFX* effect, const char* child = nullptr)
    {
        GameObject* object = child ? effect->GetGameObject()->FindChild(child) : effect->GetGameObject();
        return object->GetComponent<ParticleSystem>();
    }
};

// What is tested: what a copy of the template finds and resets when it is made.
// Actions: make the flash; play its particles and subscribe to both events; reset it; end and
// destroy it.
// Expected: the root's and the active child's particles, not the inactive one's; the clip found
// with its own automatic play turned off; after the reset no particle is left and only the
// end listener is still heard.
TEST_F(VFXTest, CreationFindsTheActiveParticlesAndTheResetKeepsOnlyTheEndListeners)
{
    VFX* flash = Flash();
    ASSERT_NE(flash, nullptr);
    ASSERT_EQ(flash->Particles().size(), 2u);
    EXPECT_EQ(flash->Particles()[0].Get(), Particles(flash));
    EXPECT_EQ(flash->Particles()[1].Get(), Particles(flash, "Sparks"));
    ASSERT_NE(flash->Animation(), nullptr);
    EXPECT_FALSE(flash->Animation()->PlayAutomatically());
    Tick();
    EXPECT_FALSE(flash->Animation()->IsPlaying()) << "the clip waits for Play";
    EXPECT_FALSE(flash->IsPlaying());

    flash->PlayParticules();
    Tick(2);
    EXPECT_GT(Particles(flash)->ParticleCount(), 0);
    Heard heard;
    heard.Listen(*flash);
    flash->ResetData();
    EXPECT_EQ(Particles(flash)->ParticleCount(), 0);
    EXPECT_EQ(Particles(flash, "Sparks")->ParticleCount(), 0);
    EXPECT_FALSE(Particles(flash)->IsPlaying());
    flash->End();
    flash->Destroy();
    EXPECT_THAT(heard.events, ElementsAre("ended"));
}

// What is tested: Play's sounds, clip and particles, and the end after the duration.
// Actions: play the flash; again with its timed sound's node destroyed before that sound; again
// with no start sound.
// Expected: the tail sound at 0.25 s, the start sound and its two additional events together
// at 0.5 s, the sparkle at 0.75 s on its node (or on the effect's object once that node is
// gone); no start sound means none of the three; clip and particles start with Play, the
// inactive child's do not; OnEnded at 1 s, the object kept.
TEST_F(VFXTest, PlayStartsTheTimedSoundsTheClipAndTheParticlesAndEndsAfterItsDuration)
{
    {
        SCOPED_TRACE("as authored");
        VFX* flash = Flash();
        Heard heard;
        heard.Listen(*flash);
        const auto start = Frame();
        flash->Play();
        EXPECT_TRUE(flash->IsPlaying());
        EXPECT_TRUE(flash->Animation()->IsPlaying());
        EXPECT_TRUE(Particles(flash)->IsPlaying());
        EXPECT_TRUE(Particles(flash, "Sparks")->IsPlaying());
        EXPECT_FALSE(Particles(flash, "Smoke")->IsPlaying());
        Tick(3);
        EXPECT_TRUE(heard.events.empty());
        Tick();
        EXPECT_THAT(PlayedSince(start),
                    ElementsAre("event:/SFX/Tests/M_FX_Flash_Tail on TestFlash @1", "event:/SFX/Tests/M_FX_Flash_Start on TestFlash @2",
                                "event:/SFX/Tests/M_FX_Flash_Crackle on TestFlash @2", "event:/SFX/Tests/M_FX_Flash_Echo on TestFlash @2",
                                "event:/SFX/Tests/M_FX_Flash_Sparkle on Sparks @3"));
        EXPECT_THAT(heard.events, ElementsAre("ended"));
        Tick();
        EXPECT_FALSE(flash->GetGameObject()->IsDestroyPending()) << "kept without autoDestroy";
    }
    {
        SCOPED_TRACE("the sparkle's node gone");
        VFX* flash = Flash();
        const auto start = Frame();
        flash->Play();
        GameObject::Destroy(flash->GetGameObject()->FindChild("Sparks"));
        Tick(4);
        EXPECT_EQ(PlayedSince(start).back(), "event:/SFX/Tests/M_FX_Flash_Sparkle on TestFlash @3");
    }
    {
        SCOPED_TRACE("no start sound");
        VFX* flash = Flash();
        flash->fmodEventStart.clear();
        const auto start = Frame();
        flash->Play();
        Tick(4);
        EXPECT_THAT(PlayedSince(start), ElementsAre("event:/SFX/Tests/M_FX_Flash_Tail on TestFlash @1",
                                                    "event:/SFX/Tests/M_FX_Flash_Sparkle on Sparks @3"));
    }
}

// What is tested: the ways an effect ends, stops, is destroyed or plays late.
// Actions, one effect per row: a duration of 0 with autoDestroy; Stop(-1), Stop(0), Stop(2);
// StopAfterSeconds(1, 0); Destroy twice; Play(0.5).
// Expected: the events heard inside the call, and the frame (0.25 s each) at which the
// object is gone (-1: kept); a duration of 0 ends after the clip and the particles started.
TEST_F(VFXTest, EndStopAndDestroyRaiseTheirEventsAndRemoveTheObjectOnTime)
{
    struct Case {
        const char* what;
        std::function<void(VFX&)> act;
        std::vector<std::string> heardAtOnce;
        int goneAfter;  // frames; -1: kept
    };
    const Case cases[] = {
        {"duration 0, autoDestroy", [](VFX& e) { e.duration = 0.0f; e.autoDestroy = true; e.Play(); }, {"ended", "destroyed"}, 1},
        {"Stop(-1)", [](VFX& e) { e.Play(); e.Stop(-1.0f); }, {}, -1},
        {"Stop(0)", [](VFX& e) { e.Play(); e.Stop(0.0f); }, {"destroyed"}, 1},
        {"Stop(2)", [](VFX& e) { e.Play(); e.Stop(2.0f); }, {}, 8},
        {"StopAfterSeconds(1, 0)", [](VFX& e) { e.Play(); e.StopAfterSeconds(1.0f, 0.0f); }, {}, 4},
        {"Destroy twice", [](VFX& e) { e.Destroy(); e.Destroy(); }, {"destroyed", "destroyed"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VFX* effect = Flash();
        effect->duration = std::max(effect->duration, 0.0f);
        const VFXHandle handle(effect);
        Heard heard;
        heard.Listen(*effect);
        bool startedBeforeEnd = false;
        effect->OnEnded.Add([&](VFXHandle ended) {
            startedBeforeEnd = ended && ended->Animation()->IsPlaying() && Particles(ended.Get())->IsPlaying();
        });
        c.act(*effect);
        EXPECT_EQ(heard.events, c.heardAtOnce);
        if (std::string(c.what).starts_with("duration 0")) {
            EXPECT_TRUE(startedBeforeEnd);
        }
        if (std::string(c.what).starts_with("Stop(")) {
            EXPECT_FALSE(Particles(effect)->IsEmitting());
        }
        int gone = -1;
        for (int frame = 1; frame <= 10 && gone < 0; ++frame) {
            Tick();
            if (!handle) gone = frame;
        }
        EXPECT_EQ(gone, c.goneAfter);
        if (VFX* kept = handle.Get()) GameObject::Destroy(kept->GetGameObject());
        Tick();
    }
    {
        SCOPED_TRACE("Play(0.5)");
        VFX* late = Flash();
        late->Play(0.5f);
        EXPECT_EQ(late->PlayCount(), 0);
        Tick();
        EXPECT_EQ(late->PlayCount(), 0);
        Tick();
        EXPECT_EQ(late->PlayCount(), 1);
    }
}

// Counts its frames of play.
class CountingVFX : public VFX {
public:
    int frames = 0;
    void UpdatePlaying() override { ++frames; }
};

// What is tested: UpdatePlaying runs every frame from Play on, and only then.
// Actions: an effect ticked twice, played, ticked three times.
// Expected: three frames counted.
TEST_F(VFXTest, UpdatePlayingRunsEveryFrameFromPlayOn)
{
    auto* effect = scene->CreateGameObject("Counting")->AddComponent<CountingVFX>();
    effect->duration = 10.0f;
    Tick(2);
    EXPECT_EQ(effect->frames, 0);
    effect->Play();
    Tick(3);
    EXPECT_EQ(effect->frames, 3);
}

// What is tested: delayed calls that come after the effect's destruction.
// Actions: play the flash (duration 1 s) and destroy it at once, a listener unsubscribing
// itself and another destroying the effect again as they hear it; tick past its end.
// Expected: OnDestroyed heard once per destruction; OnEnded still heard once at 1 s, through
// a handle that reads null; the timed sounds due once the object is gone play nowhere; clean
// under ASan.
TEST_F(VFXTest, AnEffectDestroyedBeforeItsDelayedEndStillEndsOnceAndTouchesNothingGone)
{
    VFX* flash = Flash();
    Heard heard;
    heard.Listen(*flash);
    Cindral::Dungeon::Effects::VFXHandle self(flash);
    Brasswick::Delegates::Delegate<VFXHandle> once;
    once = Brasswick::Delegates::Delegate<VFXHandle>([&](VFXHandle) {
        heard.events.push_back("once");
        if (VFX* effect = self.Get()) effect->OnDestroyed.Remove(once);
    });
    flash->OnDestroyed.Add(once);
    bool destroyedAgain = false;
    flash->OnDestroyed.Add([&](VFXHandle handle) {
        if (!handle || destroyedAgain) return;
        destroyedAgain = true;
        handle->Destroy();
    });
    const auto start = Frame();
    flash->Play();
    flash->Destroy();
    Tick();
    EXPECT_FALSE(self) << "removed at the frame's end";
    Tick(4);
    EXPECT_THAT(heard.events, ElementsAre("destroyed", "once", "destroyed", "ended (gone)"));
    // The tail comes in the frame whose end removes the object; the later sounds find it gone.
    EXPECT_THAT(PlayedSince(start), ElementsAre("event:/SFX/Tests/M_FX_Flash_Tail on TestFlash @1"));
}

// What is tested: an effect without a time manager.
// Actions: play the flash with no time manager in the scene; tick long past its duration.
// Expected: the timed sounds and the end never come; the immediate parts still play.
class VFXWithoutTimeManagerTest : public EffectFixture {
protected:
    void SetUp() override { Build(false); }
};

TEST_F(VFXWithoutTimeManagerTest, DelayedCallsAreDroppedAndAPositiveDurationNeverEnds)
{
    VFX* flash = VFXManager::Get<VFX>(kFlash);
    ASSERT_NE(flash, nullptr);
    Heard heard;
    heard.Listen(*flash);
    const auto start = Frame();
    flash->Play();
    EXPECT_TRUE(flash->Animation()->IsPlaying());
    Tick(10);
    EXPECT_TRUE(heard.events.empty());
    EXPECT_TRUE(PlayedSince(start).empty());
}

} // namespace
} // namespace EffectTests
