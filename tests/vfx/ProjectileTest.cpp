// The straight-flying projectile: its flight time, its arrival by the timer (not the tween),
// its end by arrival only, its own delayed play, and a broken speed.

#include "EffectFixture.h"

#include "vfx/VFXProjectile.h"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>

namespace EffectTests {
namespace {

using Brasswick::Engine::GameObject;
using Cindral::Dungeon::Effects::VFXHandle;
using Cindral::Dungeon::Effects::VFXManager;
using Cindral::Dungeon::Effects::VFXProjectile;
using Cindral::Dungeon::Effects::VFXProjectileHandle;

class ProjectileTest : public EffectFixture {
protected:
    // The bolt from the origin: speed, arrival delay and autoDestroy as given.
    VFXProjectile* Bolt(float speed, float delay, bool autoDestroy)
    {
        VFXProjectile* bolt = VFXManager::Get<VFXProjectile>(kBolt);
        EXPECT_NE(bolt, nullptr);
        if (!bolt) return nullptr;
        bolt->speed = speed;
        bolt->delayProjectileDestinationReach = delay;
        bolt->autoDestroy = autoDestroy;
        bolt->OnProjectileDestinationReached.Add([this](VFXProjectileHandle) { arrivedAt = Frame() - start; });
        bolt->OnEnded.Add([this](VFXHandle) { endedAt = Frame() - start; });
        return bolt;
    }
    void Fire(VFXProjectile& bolt, glm::vec3 destination)
    {
        start = Frame();
        VFXManager::PlayProjectile(&bolt, glm::vec3(0.0f), destination);
    }

    std::int64_t start = 0;
    std::int64_t arrivedAt = -1;
    std::int64_t endedAt = -1;
};

// What is tested: when a projectile reports its arrival, and where the tween has it then.
// Actions, one bolt per row: 4 units at 4/s with delays 0, -5 and +0.5; a destination at its
// own position; 1 unit at speed 0.
// Expected: the arrival frame (0.25 s each, 0: inside Play) and the position at the arrival
// and one second after the start; OnEnded at the arrival, never by the duration.
TEST_F(ProjectileTest, ArrivalComesAfterTheFlightTimePlusTheDelayAndEndsTheProjectile)
{
    struct Case {
        const char* what;
        float speed;
        float delay;
        glm::vec3 destination;
        std::int64_t arrival;
        float xAtArrival;
        float xAfterOneSecond;
    };
    const Case cases[] = {
        {"1 s flight", 4.0f, 0.0f, {4, 0, 0}, 4, 4.0f, 4.0f},
        {"delay -5: at once while it flies", 4.0f, -5.0f, {4, 0, 0}, 0, 0.0f, 4.0f},
        {"delay +0.5", 4.0f, 0.5f, {4, 0, 0}, 6, 4.0f, 4.0f},
        {"at its own position", 4.0f, 0.0f, {0, 0, 0}, 0, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        arrivedAt = endedAt = -1;
        VFXProjectile* bolt = Bolt(c.speed, c.delay, false);
        ASSERT_NE(bolt, nullptr);
        bolt->duration = 0.25f;  // never used: a projectile ends by its arrival
        const Brasswick::Engine::ObjectRef<VFXProjectile> handle(bolt);
        float xAtArrival = std::numeric_limits<float>::quiet_NaN();
        bolt->OnProjectileDestinationReached.Add(
            [&](VFXProjectileHandle reached) { xAtArrival = reached->GetGameObject()->GetTransform().Position().x; });
        Fire(*bolt, c.destination);
        for (int frame = 0; frame < 4; ++frame) {
            if (arrivedAt < 0) {
                EXPECT_EQ(endedAt, -1) << "not ended by its duration";
            }
            Tick();
        }
        EXPECT_NEAR(bolt->GetGameObject()->GetTransform().Position().x, c.xAfterOneSecond, 1e-3f);
        Tick(3);
        EXPECT_EQ(arrivedAt, c.arrival);
        EXPECT_EQ(endedAt, c.arrival);
        EXPECT_NEAR(xAtArrival, c.xAtArrival, 1e-3f);
        EXPECT_TRUE(handle) << "kept without autoDestroy";
        GameObject::Destroy(bolt->GetGameObject());
        Tick();
    }
}

// What is tested: a speed of 0, and autoDestroy on arrival.
// Actions: a bolt at speed 0 sent 1 unit with autoDestroy; tick 100 s.
// Expected: its speed reads 0.01; it arrives after 100 s (400 frames), not before, and is
// destroyed then.
TEST_F(ProjectileTest, SpeedZeroBecomesAHundredthAndAnAutoDestroyedBoltGoesOnArrival)
{
    VFXProjectile* bolt = Bolt(0.0f, 0.0f, true);
    ASSERT_NE(bolt, nullptr);
    const Brasswick::Engine::ObjectRef<VFXProjectile> handle(bolt);
    Fire(*bolt, {1, 0, 0});
    EXPECT_FLOAT_EQ(bolt->speed, 0.01f);
    Tick(399);
    EXPECT_EQ(arrivedAt, -1);
    EXPECT_TRUE(handle);
    Tick(2);
    EXPECT_EQ(arrivedAt, 400);
    EXPECT_FALSE(handle) << "destroyed on arrival";
}

// What is tested: the projectile's own delayed play.
// Actions: Play(0.5) on three bolts; destroy the second and deactivate the third before then.
// Expected: the first plays after 0.5 s; the others never play.
TEST_F(ProjectileTest, ItsDelayedPlayIsAbandonedWhenItsObjectIsDestroyedOrDeactivated)
{
    VFXProjectile* kept = Bolt(4.0f, 0.0f, false);
    VFXProjectile* destroyed = VFXManager::Get<VFXProjectile>(kBolt);
    VFXProjectile* hidden = VFXManager::Get<VFXProjectile>(kBolt);
    ASSERT_TRUE(kept && destroyed && hidden);
    for (VFXProjectile* bolt : {kept, destroyed, hidden}) bolt->Play(0.5f);
    GameObject::Destroy(destroyed->GetGameObject());
    hidden->GetGameObject()->SetActive(false);
    Tick();
    EXPECT_EQ(kept->PlayCount(), 0);
    Tick();
    EXPECT_EQ(kept->PlayCount(), 1);
    hidden->GetGameObject()->SetActive(true);
    Tick(3);
    EXPECT_EQ(hidden->PlayCount(), 0);
}

// What is tested: a projectile destroyed in flight.
// Actions: fire a bolt 4 units at 4/s and destroy it at once; tick past the flight.
// Expected: the arrival and the end still come at 1 s through handles that read null; clean
// under ASan.
TEST_F(ProjectileTest, AProjectileDestroyedInFlightStillReportsItsArrivalThroughANullHandle)
{
    VFXProjectile* bolt = Bolt(4.0f, 0.0f, true);
    ASSERT_NE(bolt, nullptr);
    bool gone = false;
    bolt->OnProjectileDestinationReached.Add([&](VFXProjectileHandle handle) { gone = !handle; });
    Fire(*bolt, {4, 0, 0});
    GameObject::Destroy(bolt->GetGameObject());
    Tick(6);
    EXPECT_EQ(arrivedAt, 4);
    EXPECT_EQ(endedAt, 4);
    EXPECT_TRUE(gone);
}

// What is tested: a broken authored speed.
// Actions: load a bolt whose template speed is negative, and one with a speed of the wrong
// type; fire the first 4 units with an arrival delay of 0.5.
// Expected: an error naming the template and the field, the arrival after 0.5 s; the wrong
// type is a load error naming the file and field, and no bolt.
TEST_F(ProjectileTest, ABrokenSpeedIsAContentErrorAndTheShotArrivesAfterItsDelay)
{
    VFXProjectile* bolt = VFXManager::Get<VFXProjectile>("Effects/Tests/BrokenSpeedBolt");
    ASSERT_NE(bolt, nullptr);
    EXPECT_EQ(log->Count(Brasswick::Engine::LogType::Error, {"BrokenSpeedBolt", "speed"}), 1);
    bolt->OnProjectileDestinationReached.Add([this](VFXProjectileHandle) { arrivedAt = Frame() - start; });
    Fire(*bolt, {4, 0, 0});
    Tick(3);
    EXPECT_EQ(arrivedAt, 2);

    EXPECT_EQ(VFXManager::Get<VFXProjectile>("Effects/Tests/WrongTypeSpeedBolt"), nullptr);
    EXPECT_EQ(log->Count(Brasswick::Engine::LogType::Error, {"WrongTypeSpeedBolt", "speed"}), 1);
}

} // namespace
} // namespace EffectTests
