// The beam guns from their shipped templates on the real timeline: when each raises its
// arrival and completion, that the beams end by their own duration, and the Thalvern beam's
// shrinking end.

#include "WeaponShotFixture.h"

#include "vfx/VFXIsotrelCarbineContainer.h"
#include "vfx/VFXQuelliteRifleContainer.h"
#include "vfx/VFXThalvernBeam.h"

namespace EffectTests {
namespace {

using Cindral::Dungeon::Effects::VFXIsotrelCarbineContainer;
using Cindral::Dungeon::Effects::VFXManager;
using Cindral::Dungeon::Effects::VFXQuelliteRifleContainer;
using Cindral::Dungeon::Effects::VFXThalvernBeam;

class BeamShotTest : public WeaponShotFixture {
protected:
    template <class T>
    std::shared_ptr<Cindral::Dungeon::Blackbox::Steps::StepVFXProjectileContainerPlay<T>> Shot(const char* path)
    {
        auto step = MakeStep<T>(path);
        T* container = step->GetVfx();
        EXPECT_NE(container, nullptr) << path;
        if (!container) return step;
        Listen(*container);
        WatchPart("barrelLoading", container->barrelLoading.Get());
        WatchPart("beam", container->beam.Get());
        WatchPart("hitExplosion", container->hitExplosion.Get());
        muzzle = scene->CreateGameObject("Muzzle");
        fromMuzzle = true;
        step->SetPosition(&muzzle->GetTransform(), glm::vec3(0, 0, 10)).SetStopAtEnd();
        return step;
    }
    Brasswick::Engine::GameObject* muzzle = nullptr;
};

// What is tested: the two beam guns' chains, and a Quellite shot whose container goes first.
// Actions: play each shot from a muzzle node through the step; a Quellite shot whose hit
//   explosion lasts 0.1 s.
// Expected: Quellite: glow, beam and hit at Play, following stops then, arrival then
//   completion 0.2 s after Play, the beam ends by its own 0.4 s, the container goes with its
//   hit at 0.6 s; gone at 0.1 s, it still raises both at 0.2 s. Isotrel: both events inside Play,
//   the arrival before the hit explosion starts; the container goes with its hit.
TEST_F(BeamShotTest, BeamGunsReportTheirHitOnTimeAndLeaveWithTheirExplosion)
{
    {
        auto step = Shot<VFXQuelliteRifleContainer>("Effects/VFX/quelliteRifleAttack");
        Run(step);
        ExpectLog({{"barrelLoading plays", 0}, {"beam plays", 0}, {"hitExplosion plays", 0}, {"stops following", 0},
                   {"arrival", 0.2f}, {"completion", 0.2f}, {"barrelLoading ends", 0.4f}, {"beam ends", 0.4f},
                   {"beam gone", 0.4f}, {"hitExplosion ends", 0.6f}, {"destroyed", 0.6f}, {"barrelLoading gone", 0.6f},
                   {"hitExplosion gone", 0.6f}},
                  "Quellite");
        EXPECT_TRUE(Before("arrival", "completion"));
    }
    Clear();
    {
        auto step = Shot<VFXQuelliteRifleContainer>("Effects/VFX/quelliteRifleAttack");
        step->GetVfx()->hitExplosion->duration = 0.1f;
        Run(step, 30);
        ExpectLog({{"barrelLoading plays", 0}, {"beam plays", 0}, {"hitExplosion plays", 0}, {"stops following", 0},
                   {"hitExplosion ends", 0.1f}, {"destroyed", 0.1f}, {"barrelLoading gone", 0.1f}, {"beam gone", 0.1f},
                   {"hitExplosion gone", 0.1f}, {"arrival", 0.2f}, {"completion", 0.2f}},
                  "Quellite gone first");
        EXPECT_TRUE(Before("arrival", "completion"));
    }
    Clear();
    {
        auto step = Shot<VFXIsotrelCarbineContainer>("Effects/VFX/isotrelCarbineAttack");
        int hitPlaysAtArrival = -1;
        const Brasswick::Engine::ObjectRef<Cindral::Dungeon::Effects::VFX> hit = step->GetVfx()->hitExplosion;
        shot->OnDestinationReached.Add([&] { hitPlaysAtArrival = hit ? hit->PlayCount() : -2; });
        Run(step);
        ExpectLog({{"barrelLoading plays", 0}, {"beam plays", 0}, {"arrival", 0}, {"hitExplosion plays", 0},
                   {"completion", 0}, {"stops following", 0}, {"barrelLoading ends", 0.3f}, {"beam ends", 0.3f},
                   {"barrelLoading gone", 0.3f}, {"beam gone", 0.3f}, {"hitExplosion ends", 0.5f}, {"destroyed", 0.5f},
                   {"hitExplosion gone", 0.5f}},
                  "Isotrel");
        EXPECT_EQ(hitPlaysAtArrival, 0) << "the arrival comes before the hit explosion starts";
        EXPECT_TRUE(Before("arrival", "completion"));
    }
    EXPECT_EQ(Errors(), 0) << log->Text();
}

// What is tested: the Thalvern beam's shrinking end.
// Actions: a Thalvern beam of scale (1, 3, 1) played, then its ProjectileEnd called.
// Expected: 1 s later its scale is (0.1, 1, 0.1) and its object is off; it ends 0.5 s after.
TEST_F(BeamShotTest, TheThalvernBeamShrinksSwitchesOffAndEnds)
{
    VFXThalvernBeam* beam = VFXManager::Get<VFXThalvernBeam>("Effects/Tests/ThalvernBeam");
    ASSERT_NE(beam, nullptr);
    beam->duration = 10.0f;
    beam->Play();
    beam->GetGameObject()->GetTransform().SetLocalScale({1, 3, 1});
    float endedAt = -1.0f;
    const std::int64_t start = Frame();
    beam->OnEnded.Add([&](Cindral::Dungeon::Effects::VFXHandle) { endedAt = static_cast<float>(Frame() - start) * kShotFrame; });
    beam->ProjectileEnd();
    Tick(31);
    ExpectNear(beam->GetGameObject()->GetTransform().LocalScale(), {0.1f, 1, 0.1f});
    EXPECT_FALSE(beam->GetGameObject()->ActiveSelf());
    EXPECT_LT(endedAt, 0.0f) << "not yet";
    Tick(16);
    EXPECT_NEAR(endedAt, 1.5f, 2.1f * kShotFrame);
}

} // namespace
} // namespace EffectTests
