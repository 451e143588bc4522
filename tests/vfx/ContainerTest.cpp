// The composite shot on the container contract: its parts, its per-frame event, following
// the muzzle until the shot leaves, arrival and completion, its destruction, and what comes
// after a destruction mid-flight.

#include "EffectFixture.h"

#include "vfx/VFXProjectile.h"

#include <glm/geometric.hpp>
#include <gmock/gmock.h>

namespace EffectTests {
namespace {

using Brasswick::Engine::GameObject;
using Cindral::Dungeon::Effects::VFXContainerHandle;
using Cindral::Dungeon::Effects::VFXManager;
using ::testing::ElementsAre;

class ContainerTest : public EffectFixture {
protected:
    TestShotContainer* Shot()
    {
        auto* shot = VFXManager::GetContainer<TestShotContainer>(kShot);
        EXPECT_NE(shot, nullptr);
        if (!shot) return nullptr;
        shot->OnDestinationReached.Add([this] { events.push_back("reached @" + std::to_string(Frame() - start)); });
        shot->OnCompleted.Add([this] { events.push_back("completed @" + std::to_string(Frame() - start)); });
        shot->OnDestroyed.Add([this] { events.push_back("destroyed @" + std::to_string(Frame() - start)); });
        return shot;
    }
    static glm::vec3 Forward(const GameObject& object) { return object.GetTransform().TransformDirection({0, 0, 1}); }

    std::int64_t start = 0;
    std::vector<std::string> events;
};

// What is tested: a shot played from a point, through to its self-destruction.
// Actions: make the shot, listen to its update event, play it from the origin at (4, 0, 0);
// tick until it is gone.
// Expected: the parts registered in order; the container faces the destination; the muzzle
// plays 0.5 s, the bolt flies 1 s, arrival and completion together at 1.5 s, the hit at the
// destination until 2.25 s, then the container and its parts are gone; OnUpdated every frame
// until then.
TEST_F(ContainerTest, AShotPlaysItsPartsInTurnReportsArrivalAndCompletionAndDestroysItself)
{
    TestShotContainer* shot = Shot();
    ASSERT_NE(shot, nullptr);
    ASSERT_EQ(shot->vfxs.size(), 4u);
    EXPECT_EQ(shot->vfxs[0].Get(), shot->muzzle.Get());
    EXPECT_EQ(shot->vfxs[1].Get(), shot->bolt.Get());
    EXPECT_EQ(shot->vfxs[2].Get(), shot->trail.Get());
    EXPECT_EQ(shot->vfxs[3].Get(), shot->hit.Get());
    int updates = 0;
    shot->OnUpdated.Add([&](VFXContainerHandle) { ++updates; });
    const VFXContainerHandle handle(shot);
    const Brasswick::Engine::ObjectRef<TestShotContainer::VFX> hit = shot->hit;
    start = Frame();
    VFXManager::PlayProjectileContainer(shot, glm::vec3(0.0f), glm::vec3(4, 0, 0));
    ExpectNear(Forward(*shot->GetGameObject()), {1, 0, 0});
    ExpectNear(hit->GetGameObject()->GetTransform().Position(), {4, 0, 0});
    int frames = 0;
    while (handle && frames < 20) {
        Tick();
        ++frames;
    }
    EXPECT_THAT(events, ElementsAre("reached @6", "completed @6", "destroyed @9"));
    EXPECT_EQ(frames, 9);
    EXPECT_FALSE(hit) << "the parts go with it";
    EXPECT_EQ(updates, 9);
}

// What is tested: following the muzzle while the shot charges.
// Actions: play the shot from a muzzle node toward (0, 0, 8), moving the muzzle each frame; in
// a second shot destroy one part, then the muzzle, while it follows.
// Expected: after each frame's updates the container is at the muzzle facing the destination,
// its hit put back at the destination, until the muzzle flash ends (the shot leaves, in the
// updates of the frame at 0.5 s); then it stays where it was. A destroyed part is skipped, and a destroyed node leaves
// the container where it was.
TEST_F(ContainerTest, PlayedFromANodeItFollowsItFacingTheDestinationUntilTheShotLeaves)
{
    GameObject* muzzle = scene->CreateGameObject("Muzzle");
    {
        SCOPED_TRACE("follows, then lets go");
        TestShotContainer* shot = Shot();
        ASSERT_NE(shot, nullptr);
        start = Frame();
        VFXManager::PlayProjectileContainer(shot, &muzzle->GetTransform(), glm::vec3(0, 0, 8));
        for (int frame = 1; frame <= 4; ++frame) {
            muzzle->GetTransform().SetPosition({static_cast<float>(frame), 0, 0});
            Tick();
            const glm::vec3 at = shot->GetGameObject()->GetTransform().Position();
            if (frame <= 1) {
                ExpectNear(at, {static_cast<float>(frame), 0, 0});
                ExpectNear(Forward(*shot->GetGameObject()), glm::normalize(glm::vec3(-frame, 0, 8)));
                ExpectNear(shot->hit->GetGameObject()->GetTransform().Position(), {0, 0, 8});
            } else {
                // The flash ended in frame 2's updates: the shot left from where it was.
                SCOPED_TRACE("the shot has left the muzzle");
                ExpectNear(at, {1, 0, 0});
            }
        }
        GameObject::Destroy(shot->GetGameObject());
        Tick();
    }
    {
        SCOPED_TRACE("a part and then the node destroyed");
        muzzle->GetTransform().SetPosition({0, 0, 0});
        TestShotContainer* shot = Shot();
        ASSERT_NE(shot, nullptr);
        shot->muzzle->duration = 10.0f;
        VFXManager::PlayProjectileContainer(shot, &muzzle->GetTransform(), glm::vec3(0, 0, 8));
        GameObject::Destroy(shot->hit->GetGameObject());
        muzzle->GetTransform().SetPosition({2, 0, 0});
        Tick(2);
        ExpectNear(shot->GetGameObject()->GetTransform().Position(), {2, 0, 0});
        GameObject::Destroy(muzzle);
        Tick();
        const int aimed = shot->destinationsSet;
        Tick(2);
        ExpectNear(shot->GetGameObject()->GetTransform().Position(), {2, 0, 0});
        EXPECT_EQ(shot->destinationsSet, aimed) << "no node, no following";
        EXPECT_EQ(Errors(), 0);
    }
}

// What is tested: a shot whose chain reports everything inside Play.
// Actions: a muzzle of no duration and a destination at the container's own position.
// Expected: arrival and completion heard inside Play by listeners subscribed before it.
TEST_F(ContainerTest, ArrivalAndCompletionRaisedInsidePlayReachListenersSubscribedBeforeIt)
{
    TestShotContainer* shot = Shot();
    ASSERT_NE(shot, nullptr);
    shot->muzzle->duration = 0.0f;
    start = Frame();
    VFXManager::PlayProjectileContainer(shot, glm::vec3(1, 0, 1), glm::vec3(1, 0, 1));
    EXPECT_THAT(events, ElementsAre("reached @0", "completed @0"));
}

// What is tested: a shot destroyed while its bolt flies.
// Actions: play the shot, destroy it during the flight; tick past the planned arrival; destroy
// it a second time through its block.
// Expected: OnDestroyed at once; arrival and completion still at 1.5 s, after the container and
// its parts are gone; the second destruction raises OnDestroyed again and removes nothing;
// clean under ASan.
TEST_F(ContainerTest, AShotDestroyedBeforeItsArrivalStillReportsArrivalAndCompletionThen)
{
    TestShotContainer* shot = Shot();
    ASSERT_NE(shot, nullptr);
    const auto shared = shot->GetShared();
    start = Frame();
    VFXManager::PlayProjectileContainer(shot, glm::vec3(0.0f), glm::vec3(4, 0, 0));
    Tick(3);
    shot->Destroy();
    Tick();
    EXPECT_FALSE(shared->self);
    Tick(4);
    EXPECT_THAT(events, ElementsAre("destroyed @3", "reached @6", "completed @6"));
    Cindral::Dungeon::Effects::VFXContainer::DestroyOn(shared);
    EXPECT_EQ(events.back(), "destroyed @8");
}

} // namespace
} // namespace EffectTests
