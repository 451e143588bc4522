// The effects that are not weapon shots, from their shipped templates: the aim line stretched
// short of its target, the quick-metal effect's share of the data-net snapshot, and the empty
// area shot.

#include "EffectFixture.h"

#include "tasks/mission/SoundLibrary.h"
#include "vfx/VFXAreaVoidContainer.h"
#include "platform/audio/AudioCall.h"
#include "platform/render/LineRenderer.h"
#include "vfx/VFXAttackLine.h"
#include "vfx/VFXDefensiveLine.h"
#include "vfx/VFXPlatformPath.h"
#include "vfx/VFXLumivellSnapshotHold.h"
#include "vfx/VFXOrrivaxFireWave.h"
#include "vfx/VFXQuickMetal.h"

#include <gmock/gmock.h>

#include <array>
#include <functional>
#include <memory>

namespace EffectTests {
namespace {

using Brasswick::Engine::GameObject;
using Cindral::Dungeon::Effects::VFXManager;
using ::testing::ElementsAre;

namespace Fx = Cindral::Dungeon::Effects;

class LineAndAreaTest : public EffectFixture {};

// What is tested: the aim line's length toward its target.
// Actions: show a shipped attack line at the origin facing +X with targets at several
// distances.
// Expected: the line object's scale is (1, 1, (d - 0.7) / 4): 4.7 gives (1, 1, 1), 0.7 gives
// (1, 1, 0), and a target closer than 0.7 gives 0 too, never a line flipped behind the unit.
TEST_F(LineAndAreaTest, TheAttackLineIsStretchedShortOfItsTargetAndNeverFlipped)
{
    struct Row {
        float distance;
        float z;
    };
    const Row rows[] = {{4.7f, 1.0f}, {0.7f, 0.0f}, {8.7f, 2.0f}, {0.3f, 0.0f}, {0.0f, 0.0f}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.distance);
        auto* line = VFXManager::Get<Fx::VFXAttackLine>("Effects/VFX/attackLine");
        ASSERT_NE(line, nullptr);
        ASSERT_NE(line->GetLine(), nullptr);
        EXPECT_FALSE(line->GetLine()->ActiveSelf()) << "hidden until it plays";
        line->SetPosition(glm::vec3(0.0f), glm::vec3(1, 0, 0), true);
        line->SetTarget(glm::vec3(row.distance, 0, 0));
        line->Show();
        EXPECT_TRUE(line->GetLine()->ActiveSelf());
        ExpectNear(line->GetLine()->GetTransform().LocalScale(), {1, 1, row.z});
        line->Destroy();
    }
    EXPECT_EQ(Errors(), 0);
}

// What is tested: the attack line's fades and its ends.
// Actions: play a line without a duration, hide it, show it again; play one with SetDuration(2)
// and tick until it is gone; then make a fresh line.
// Expected: the fade goes 0 to 1 over 0.5 s from Play; Hide fades it to 0 over 0.5 s, stops
// emission and keeps the object (OnEnded only by the authored duration, nothing destroyed);
// Show fades it in again from 0. With SetDuration(2): OnEnded once, 4 s after Play, then the
// line is destroyed. The fresh line is fully shown: the shared material was never faded.
TEST_F(LineAndAreaTest, TheAttackLineFadesInAndOutAndATimedOneEndsOnceAfterTwiceItsDuration)
{
    auto* line = VFXManager::Get<Fx::VFXAttackLine>("Effects/VFX/attackLine");
    ASSERT_NE(line, nullptr);
    const Brasswick::Engine::ObjectRef<Fx::VFXAttackLine> kept(line);
    line->SetPosition(glm::vec3(0.0f), glm::vec3(1, 0, 0), true);
    line->SetTarget(glm::vec3(4.7f, 0, 0));
    line->Show();
    EXPECT_FLOAT_EQ(line->GetFade(), 0.0f);
    Tick();
    EXPECT_NEAR(line->GetFade(), 0.5f, 0.25f) << "half way";
    Tick();
    EXPECT_FLOAT_EQ(line->GetFade(), 1.0f);
    EXPECT_TRUE(line->IsShown());
    line->Hide();
    Tick(2);
    EXPECT_FLOAT_EQ(line->GetFade(), 0.0f);
    EXPECT_FALSE(line->IsShown());
    Tick(8);
    ASSERT_TRUE(kept) << "a hidden line stays";
    line->Show();
    EXPECT_TRUE(line->GetLine()->ActiveSelf());
    Tick(2);
    EXPECT_FLOAT_EQ(line->GetFade(), 1.0f);

    auto* timed = VFXManager::Get<Fx::VFXAttackLine>("Effects/VFX/attackLine");
    ASSERT_NE(timed, nullptr);
    const Brasswick::Engine::ObjectRef<Fx::VFXAttackLine> gone(timed);
    std::vector<std::int64_t> ended;
    timed->OnEnded.Add([&](Fx::VFXHandle) { ended.push_back(Frame()); });
    timed->SetDuration(2.0f).SetTarget(glm::vec3(0, 0, 4.7f));
    const std::int64_t start = Frame();
    timed->Play();
    Tick(10);
    EXPECT_TRUE(gone) << "shown 2 s, then fading";
    EXPECT_LT(timed->GetFade(), 0.01f);
    Tick(5);
    EXPECT_TRUE(gone);
    EXPECT_TRUE(ended.empty());
    Tick();
    EXPECT_THAT(ended, ElementsAre(start + 16));
    Tick();
    EXPECT_FALSE(gone);
    EXPECT_EQ(ended.size(), 1u);

    line->Hide();
    Tick(2);
    auto* fresh = VFXManager::Get<Fx::VFXAttackLine>("Effects/VFX/attackLine");
    ASSERT_NE(fresh, nullptr);
    EXPECT_FLOAT_EQ(fresh->GetFade(), 1.0f) << "the shared material as authored";
    EXPECT_EQ(Errors(), 0);
}

// What is tested: the defensive link with a duration.
// Actions: play a shipped defensive line with SetDuration(1) toward a point 4.7 away.
// Expected: stretched (1, 1, 1); faded in over 0.5 s; at 1 s it fades out; OnEnded and its
// destruction at 2 s.
TEST_F(LineAndAreaTest, ATimedDefensiveLineFadesOutAtItsEndAndGoesItsDurationLater)
{
    auto* link = VFXManager::Get<Fx::VFXDefensiveLine>("Effects/VFX/defensiveLine");
    ASSERT_NE(link, nullptr);
    ASSERT_NE(link->GetLine(), nullptr);
    const Brasswick::Engine::ObjectRef<Fx::VFXDefensiveLine> kept(link);
    int ended = 0;
    link->OnEnded.Add([&](Fx::VFXHandle) { ++ended; });
    link->SetPosition(glm::vec3(0.0f), glm::vec3(0, 0, 1), true);
    link->SetDuration(1.0f).SetTarget(glm::vec3(0, 0, 4.7f));
    ExpectNear(link->GetLine()->GetTransform().LocalScale(), {1, 1, 1});
    link->Play();
    Tick(2);
    EXPECT_FLOAT_EQ(link->GetFade(), 1.0f);
    Tick(4);
    EXPECT_LT(link->GetFade(), 0.01f);
    EXPECT_TRUE(kept);
    EXPECT_EQ(ended, 0);
    Tick(2);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(kept);
}

// What is tested: a platform path segment's line and fades.
// Actions: place a shipped segment, set its target, play it, show it, hide it half way and show
// it again; then a segment whose template has no line renderer.
// Expected: point 0 at the placement, point 1 at the target; unseen after Play; Show kills the
// running Hide and fades in from 0. Without a line renderer the calls touch nothing.
TEST_F(LineAndAreaTest, APlatformPathSegmentIsUnseenUntilShownAndShowRestartsFromZero)
{
    auto* segment = VFXManager::Get<Fx::VFXPlatformPath>("Effects/VFX/platformPath");
    ASSERT_NE(segment, nullptr);
    Brasswick::Engine::LineRenderer* line = segment->GetLineRenderer();
    ASSERT_NE(line, nullptr);
    segment->SetPosition(glm::vec3(2, 0, 3), glm::vec3(-1, 0, 0), true);
    segment->SetTarget(glm::vec3(1, 0, 3)).Play();
    ExpectNear(line->GetPosition(0), {2, 0, 3});
    ExpectNear(line->GetPosition(1), {1, 0, 3});
    EXPECT_FLOAT_EQ(segment->GetFade(), 0.0f) << "unseen until shown";
    segment->Show();
    Tick(2);
    EXPECT_FLOAT_EQ(segment->GetFade(), 1.0f);
    segment->Hide();
    Tick();
    EXPECT_GT(segment->GetFade(), 0.0f);
    segment->Show();
    EXPECT_FLOAT_EQ(segment->GetFade(), 0.0f) << "from 0";
    Tick(2);
    EXPECT_FLOAT_EQ(segment->GetFade(), 1.0f) << "the hide's fade no longer runs";

    auto* bare = VFXManager::Get<Fx::VFXPlatformPath>("Effects/Tests/PlatformPathWithoutLine");
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->GetLineRenderer(), nullptr);
    bare->SetPosition(glm::vec3(1.0f), glm::vec3(0, 0, 1), true);
    bare->SetTarget(glm::vec3(2.0f)).Play();
    bare->Show();
    bare->Hide();
    Tick(2);
    EXPECT_EQ(Errors(), 0);
}

// What is tested: the fire wave's two loops.
// Actions: a shipped fire wave given the wave's sound and its reverb, played, moved and
// destroyed; then one never given its sounds, played and destroyed.
// Expected: the wave's loop starts, then the reverb, at Play; they follow the effect; after
// Destroy both stop with a fade (the fading stop, never a cut). The wave without sounds plays
// and goes with no sound call and no error.
TEST_F(LineAndAreaTest, TheFireWavesLoopsStartInOrderFollowItAndFadeOutAfterItGoes)
{
    const std::string wave = "event:/SFX/ATTAQUE_VFX_VEXIL/M_sfx_VFXAttaqueN_ORRIVAX_grosseBOULE_1";
    const std::string reverb = wave + "_Reverb_2D";
    auto* effect = VFXManager::Get<Fx::VFXOrrivaxFireWave>("Effects/VFX/orrivaxFireWave");
    ASSERT_NE(effect, nullptr);
    effect->SetFmodEvents(wave, reverb);
    audio->Clear();
    VFXManager::Play(effect, glm::vec3(0.0f), glm::vec3(0, 0, 1));
    std::vector<std::string> started;
    for (const auto& call : audio->Calls()) {
        if (call.kind == Brasswick::Engine::AudioCall::Kind::Start) started.push_back(call.path);
    }
    EXPECT_THAT(started, ElementsAre(wave, reverb));
    effect->GetGameObject()->GetTransform().SetPosition(glm::vec3(3, 0, 0));
    audio->Clear();
    Tick();
    int moves = 0;
    for (const auto& call : audio->Calls()) moves += call.kind == Brasswick::Engine::AudioCall::Kind::Position ? 1 : 0;
    EXPECT_GE(moves, 2) << "both loops follow the wave";
    audio->Clear();
    effect->Destroy();
    Tick(4);
    std::vector<std::string> stopped;
    for (const auto& call : audio->Calls()) {
        EXPECT_NE(call.kind, Brasswick::Engine::AudioCall::Kind::Stop) << "cut: " << call.path;
        if (call.kind == Brasswick::Engine::AudioCall::Kind::StopFadeOut) stopped.push_back(call.path);
    }
    EXPECT_THAT(stopped, ::testing::UnorderedElementsAre(wave, reverb));

    auto* silent = VFXManager::Get<Fx::VFXOrrivaxFireWave>("Effects/VFX/orrivaxFireWave");
    ASSERT_NE(silent, nullptr);
    audio->Clear();
    VFXManager::Play(silent, glm::vec3(0.0f), glm::vec3(0, 0, 1));
    silent->Destroy();
    Tick(4);
    EXPECT_TRUE(audio->Calls().empty());
    EXPECT_EQ(Errors(), 0);
}

// What is tested: the data-net snapshot shared by overlapping holders.
// Actions: in a mission's sound registry, play two quick-metal effects and take a data-net
// hold between them, release and destroy them in another order; destroy a quick-metal effect
// that never played.
// Expected: each step leaves the count of holds in the table; the snapshot plays from the first
// hold to the last release only; the effect that never played takes nothing off the others.
TEST_F(LineAndAreaTest, TheSnapshotStaysOnFromTheFirstHoldToTheLastRelease)
{
    auto* sounds = scene->CreateGameObject("SoundLibrary")->AddComponent<Brasswick::Sound::SoundLibrary>();
    ASSERT_NE(sounds, nullptr);
    Tick();
    std::array<Fx::VFXQuickMetal*, 3> metal{};
    for (auto*& effect : metal) {
        effect = VFXManager::Get<Fx::VFXQuickMetal>("Effects/VFX/quickMetal");
        ASSERT_NE(effect, nullptr);
    }
    auto vision = std::make_unique<Fx::VFXLumivellSnapshotHold>();
    struct Row {
        const char* step;
        std::function<void()> act;
        int holds;
    };
    const Row rows[] = {
        {"first quick metal plays", [&] { VFXManager::Play(metal[0], glm::vec3(0.0f), glm::vec3(0, 0, 1)); }, 1},
        {"the data-net view holds", [&] { vision->Hold(0.5f, 0.5f); }, 2},
        {"second quick metal plays", [&] { VFXManager::Play(metal[1], glm::vec3(0.0f), glm::vec3(0, 0, 1)); }, 3},
        {"first quick metal goes", [&] { metal[0]->Destroy(); }, 2},
        {"an unplayed one goes", [&] { metal[2]->Destroy(); }, 2},
        {"the view releases twice", [&] { vision->Release(); vision->Release(); }, 1},
        {"the last quick metal goes", [&] { metal[1]->Destroy(); }, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.step);
        row.act();
        EXPECT_EQ(sounds->GetLumivellSnapshotHolds(), row.holds);
    }
    Tick();
    EXPECT_EQ(Errors(), 0);
}

// What is tested: the empty area shot.
// Actions: play the shipped areaVoid container with listeners on its three events.
// Expected: arrival, completion and destruction in that order, all before Play returns.
TEST_F(LineAndAreaTest, TheVoidRaisesArrivalCompletionAndDestructionInsidePlay)
{
    auto* empty = VFXManager::GetContainer<Fx::VFXAreaVoidContainer>("Effects/VFX/areaVoid");
    ASSERT_NE(empty, nullptr);
    std::vector<std::string> events;
    empty->OnDestinationReached.Add([&] { events.push_back("reached"); });
    empty->OnCompleted.Add([&] { events.push_back("completed"); });
    empty->OnDestroyed.Add([&] { events.push_back("destroyed"); });
    VFXManager::PlayProjectileContainer(empty, glm::vec3(0.0f), glm::vec3(0, 0, 3));
    EXPECT_THAT(events, ElementsAre("reached", "completed", "destroyed"));
}

} // namespace
} // namespace EffectTests
