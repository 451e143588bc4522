// The effects that are not weapon shots, from their shipped templates: the aim line stretched
// short of its target, the quick-metal effect's share of the data-net snapshot, and the empty
// area shot.

#include "EffectFixture.h"

#include "tasks/mission/SoundLibrary.h"
#include "vfx/VFXAreaVoidContainer.h"
#include "vfx/VFXAttackLine.h"
#include "vfx/VFXLumivellSnapshotHold.h"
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
