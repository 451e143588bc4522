// The three beam attacks from their shipped templates on the real timeline: their parts, the
// cutting beam's stretch and narrowing, and when each reports its hit, completes and goes.

#include "WeaponShotFixture.h"

#include "platform/render/LineRenderer.h"
#include "platform/scene/Transform.h"
#include "vfx/VFXCuttingBeamBeam.h"
#include "vfx/VFXCuttingBeamContainer.h"
#include "vfx/VFXMoteCasterContainer.h"
#include "vfx/VFXThalvernContainer.h"

#include <glm/geometric.hpp>

namespace EffectTests {
namespace {

using Cindral::Dungeon::Effects::VFX;
using Cindral::Dungeon::Effects::VFXBeamShotContainer;
using Cindral::Dungeon::Effects::VFXCuttingBeamBeam;
using Cindral::Dungeon::Effects::VFXCuttingBeamContainer;
using Cindral::Dungeon::Effects::VFXMoteCasterContainer;
using Cindral::Dungeon::Effects::VFXThalvernContainer;

class BeamContainerTest : public WeaponShotFixture {
protected:
    template <class T>
    std::shared_ptr<Cindral::Dungeon::Blackbox::Steps::StepVFXProjectileContainerPlay<T>> Shot(const std::string& path)
    {
        auto step = MakeStep<T>(path);
        T* container = step->GetVfx();
        EXPECT_NE(container, nullptr) << path;
        if (!container) return step;
        Listen(*container);
        WatchPart("hit", container->hit.Get());
        if (container->barrel) WatchPart("barrel", container->barrel.Get());
        WatchPart("beam", container->beam.Get());
        muzzle = scene->CreateGameObject("Muzzle");
        fromMuzzle = true;
        step->SetPosition(&muzzle->GetTransform(), glm::vec3(0, 0, 10)).SetStopAtEnd();
        return step;
    }
    Brasswick::Engine::GameObject* muzzle = nullptr;
};

// What is tested: the parts each container registers, and where SetDestination puts them.
// Actions: make each container from its template; aim the cutting beam 8.684 units away.
// Expected: parts hit, beam (cutting beam) and hit, barrel, beam (the others); the cutting
//   beam's object off until Play; its beam scaled 2 along x; the hit at the destination,
//   facing along the shot.
TEST_F(BeamContainerTest, PartsComeInOrderAndTheCuttingBeamSpansItsTarget)
{
    const struct {
        const char* path;
        bool barrel;
    } cases[] = {
        {"Effects/VFX/cuttingBeam", false},
        {"Effects/VFX/moteCasterRangeAttack", true},
        {"Effects/VFX/thalvernRangeAttack", true},
        {"Effects/VFX/umbrathRangeAttack", true},
        {"Effects/VFX/quthranRangeAttack", true},
    };
    for (const auto& c : cases) {
        auto* container = Cindral::Dungeon::Effects::VFXManager::Get<VFXBeamShotContainer>(c.path);
        ASSERT_NE(container, nullptr) << c.path << log->Text();
        std::vector<VFX*> expected{container->hit.Get()};
        if (c.barrel) expected.push_back(container->barrel.Get());
        expected.push_back(container->beam.Get());
        ASSERT_EQ(container->vfxs.size(), expected.size()) << c.path;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_NE(expected[i], nullptr) << c.path << " part " << i;
            EXPECT_EQ(container->vfxs[i].Get(), expected[i]) << c.path << " part " << i;
        }
    }

    auto* cutting = Cindral::Dungeon::Effects::VFXManager::Get<VFXCuttingBeamContainer>("Effects/VFX/cuttingBeam");
    ASSERT_NE(cutting, nullptr);
    ASSERT_NE(cutting->GetBeam(), nullptr);
    EXPECT_FALSE(cutting->beam->GetGameObject()->ActiveSelf()) << "off until Play";
    const glm::vec3 from(1, 0, 2);
    const glm::vec3 to = from + glm::normalize(glm::vec3(3, 0, 4)) * 8.684f;
    cutting->SetPosition(from, glm::vec3(0, 0, 1));
    cutting->SetDestination(to);
    EXPECT_NEAR(cutting->beam->GetGameObject()->GetTransform().LocalScale().x, 2.0f, 1e-4f);
    EXPECT_NEAR(cutting->beam->GetGameObject()->GetTransform().LocalScale().y, 1.0f, 1e-4f);
    const Brasswick::Engine::Transform& hit = cutting->hit->GetGameObject()->GetTransform();
    ExpectNear(hit.Position(), to);
    EXPECT_GT(glm::dot(glm::normalize(hit.TransformDirection(glm::vec3(0, 0, 1))), glm::normalize(to - from)), 0.999f);
    EXPECT_EQ(Errors(), 0) << log->Text();
}

// What is tested: each beam's chain from Play to its container's removal.
// Actions: play each shipped shot from a muzzle node through the container step.
// Expected: at Play the muzzle (or the beam's object), the beam, the arrival and the hit, in
//   that order, arrival before the beam ends; the completion when the beam ends; the mote
//   caster gone that frame, the cutting beam 0.2 s later and the staff 1 s later; the staff
//   stops following the shooter at Play; the cutting beam's line narrowed to nothing within
//   0.1 s of its end.
TEST_F(BeamContainerTest, BeamsReportTheirHitAtOnceAndLeaveAfterTheirBeam)
{
    {
        auto step = Shot<VFXMoteCasterContainer>("Effects/VFX/moteCasterRangeAttack");
        // What has played when the arrival is raised: barrel, beam, hit.
        std::vector<int> playsAtArrival;
        const auto* container = step->GetVfx();
        const Brasswick::Engine::ObjectRef<VFX> parts[] = {container->barrel.Get(), container->beam.Get(), container->hit.Get()};
        shot->OnDestinationReached.Add([&] {
            for (const auto& part : parts) playsAtArrival.push_back(part ? part->PlayCount() : -1);
        });
        Run(step);
        ExpectLog({{"barrel plays", 0}, {"beam plays", 0}, {"arrival", 0}, {"hit plays", 0}, {"barrel ends", 0.3f},
                   {"beam ends", 0.5f}, {"hit ends", 0.5f}, {"completion", 0.5f}, {"destroyed", 0.5f},
                   {"hit gone", 0.5f}, {"barrel gone", 0.5f}, {"beam gone", 0.5f}},
                  "mote caster");
        EXPECT_EQ(playsAtArrival, (std::vector<int>{1, 1, 0})) << "barrel and beam before the arrival, the hit after";
        EXPECT_TRUE(Before("arrival", "beam ends"));
        EXPECT_TRUE(Before("beam ends", "completion"));
        EXPECT_TRUE(Before("completion", "destroyed"));
    }
    Clear();
    {
        auto step = Shot<VFXCuttingBeamContainer>("Effects/VFX/cuttingBeam");
        VFXCuttingBeamBeam* beam = step->GetVfx()->GetBeam();
        ASSERT_NE(beam, nullptr);
        const Brasswick::Engine::ObjectRef<VFXCuttingBeamBeam> ray(beam);
        float widthAtEnd = -1.0f;
        float widthLater = -1.0f;
        int endFrame = -1;
        Run(step, 150, [&](int frame) {
            if (!ray) return;
            if (endFrame < 0 && ray->GetWidthMultiplier() < 1.0f) endFrame = frame;
            if (endFrame >= 0 && frame == endFrame + 4) {
                widthLater = ray->GetWidthMultiplier();
                auto* line = ray->GetGameObject()->GetComponent<Brasswick::Engine::LineRenderer>();
                widthAtEnd = line ? line->startWidth : -2.0f;
            }
        });
        ExpectLog({{"beam plays", 0}, {"arrival", 0}, {"hit plays", 0}, {"hit ends", 0.5f}, {"beam ends", 0.6f},
                   {"completion", 0.6f}, {"destroyed", 0.8f}, {"hit gone", 0.8f},
                   {"beam gone", 0.8f}},
                  "cutting beam");
        EXPECT_TRUE(Before("arrival", "beam ends"));
        EXPECT_EQ(widthLater, 0.0f) << "narrowed to nothing within 0.1 s";
        EXPECT_EQ(widthAtEnd, 0.0f);
    }
    Clear();
    {
        auto step = Shot<VFXThalvernContainer>("Effects/VFX/thalvernRangeAttack");
        Run(step);
        ExpectLog({{"barrel plays", 0}, {"beam plays", 0}, {"arrival", 0}, {"hit plays", 0}, {"stops following", 0},
                   {"barrel ends", 0.3f}, {"beam ends", 0.5f}, {"hit ends", 0.5f}, {"completion", 0.5f}, {"destroyed", 1.5f},
                   {"hit gone", 1.5f}, {"barrel gone", 1.5f}, {"beam gone", 1.5f}},
                  "staff");
        EXPECT_TRUE(Before("arrival", "beam ends"));
    }
    EXPECT_EQ(Errors(), 0) << log->Text();
}

// What is tested: a beam removed while it stands.
// Actions: play a mote-caster shot, destroy its beam's object 0.1 s in.
// Expected: the shot still completes and goes, in the frame the beam is found gone.
TEST_F(BeamContainerTest, ABeamRemovedEarlyStillCompletesTheShot)
{
    auto step = Shot<VFXMoteCasterContainer>("Effects/VFX/moteCasterRangeAttack");
    Brasswick::Engine::GameObject* beam = step->GetVfx()->beam->GetGameObject();
    Run(step, 60, [&](int frame) {
        if (frame == 3 && beam) {
            Brasswick::Engine::GameObject::Destroy(beam);
            beam = nullptr;
        }
    });
    EXPECT_TRUE(Before("arrival", "completion")) << Text();
    EXPECT_TRUE(Before("completion", "destroyed")) << Text();
    EXPECT_FALSE(shot) << "the container is gone";
}

} // namespace
} // namespace EffectTests
