// The glitch sounds: one per new particle, small or large by its start-size height.

#include "EffectFixture.h"

#include "platform/render/ParticleSystem.h"
#include "vfx/ParticleGlitches.h"

#include <gmock/gmock.h>

namespace EffectTests {
namespace {

using Brasswick::Engine::GameObject;
using Brasswick::Engine::ParticleSystem;
using Cindral::Dungeon::Effects::ParticleGlitches;

constexpr const char* kSmall = "event:/SFX/Glitch/M_EXPLO_Glitch_Petits on TestGlitches";
constexpr const char* kLarge = "event:/SFX/Glitch/M_EXPLO_Glitch_Larges on TestGlitches";

using GlitchesTest = EffectFixture;

// What is tested: which particles sound.
// Actions, one glitch system per row: bursts of the given counts in its first frames, every
// particle of the given start-size height.
// Expected: the sounds of the frame the first burst is born in, and none for the second burst
// when its height was already there.
TEST_F(GlitchesTest, EachNewHeightSoundsSmallOrLargeAndAHeightSeenLastFrameStaysSilent)
{
    struct Case {
        const char* what;
        float height;
        std::vector<Brasswick::Engine::ParticleSettings::Burst> bursts;
        std::vector<std::string> sounds;
    };
    const Case cases[] = {
        {"small", 0.1f, {{0.0f, 1}}, {kSmall}},
        {"large from 0.125", 0.125f, {{0.0f, 1}}, {kLarge}},
        {"too small to hear", 0.0005f, {{0.0f, 1}}, {}},
        {"two equal in one frame", 0.1f, {{0.0f, 2}}, {kSmall, kSmall}},
        {"the same height the next frame", 0.1f, {{0.0f, 1}, {0.5f, 1}}, {kSmall}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* object = app->Scenes().Instantiate(kGlitches);
        ASSERT_NE(object, nullptr);
        auto* system = object->GetComponent<ParticleSystem>();
        ASSERT_NE(system, nullptr);
        system->settings.startSize3DMin.y = system->settings.startSize3DMax.y = c.height;
        system->settings.bursts.clear();
        for (const auto& burst : c.bursts) system->settings.bursts.push_back({burst.time, burst.count});
        const auto start = Frame();
        system->Play();
        Tick(4);
        std::vector<std::string> heard;
        for (const auto& call : audio->PlayedSince(start)) heard.push_back(call.path + " on " + call.attachedObject);
        EXPECT_EQ(heard, c.sounds);
        GameObject::Destroy(object);
        Tick();
    }
}

// What is tested: the authored per-axis start size, and a glitch component without particles.
// Actions: play the shipped glitch system; add the component to an object without a system.
// Expected: every particle takes the authored size per axis; one warning and no sound.
TEST_F(GlitchesTest, ParticlesTakeTheAuthoredSizePerAxisAndNoSystemMeansOneWarning)
{
    GameObject* object = app->Scenes().Instantiate(kGlitches);
    ASSERT_NE(object, nullptr);
    auto* system = object->GetComponent<ParticleSystem>();
    system->Play();
    Tick();
    ASSERT_EQ(system->ParticleCount(), 1);
    ExpectNear(system->Particles().front().startSize3D, {0.2f, 0.1f, 0.05f});

    GameObject* bare = scene->CreateGameObject("Bare");
    bare->AddComponent<ParticleGlitches>();
    const auto start = Frame();
    Tick(2);
    EXPECT_EQ(log->Count(Brasswick::Engine::LogType::Warning, {"Bare", "particle system"}), 1);
    for (const auto& call : audio->PlayedSince(start)) EXPECT_NE(call.path.find("Glitch"), 0u);
}

} // namespace
} // namespace EffectTests
