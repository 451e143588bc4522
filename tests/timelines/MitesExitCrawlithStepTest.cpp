// A swarm member's exit from the construct that laid it, on the real timeline and tweens.

#include "timelines/UnitStepsFixture.h"

#include "platform/scene/ObjectRef.h"
#include "timelines/StepNodeMitesExitCrawlith.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <memory>

namespace TimelineTests {
namespace {

using Cindral::Dungeon::Timelines::StepNodeMitesExitCrawlith;
using Member = Brasswick::Engine::ObjectRef<GameObject>;

constexpr float EXIT_NEAR = 1e-3f;

class MitesExitCrawlithStepTest : public UnitStepsFixture {};

// What is tested: the member moves in the world to its destination and the step waits for it.
// Actions: a member under a turned, shifted parent at (1, 0, 1) sent to the world point (3, 0, 5);
// then a member destroyed before its step starts.
// Expected: at the destination in world space within the move's 0.5 s (two 0.25 s frames), the
// step done then and not before; a gone member's step done at once.
TEST_F(MitesExitCrawlithStepTest, TheMemberReachesItsWorldDestinationBeforeTheStepEnds)
{
    GameObject* parent = scene->CreateGameObject("Swarm");
    parent->GetTransform().SetPosition({10, 0, -4});
    parent->GetTransform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    GameObject* model = scene->CreateGameObject("Member");
    model->GetTransform().SetParent(&parent->GetTransform(), false);
    model->GetTransform().SetPosition({1, 0, 1});
    const glm::vec3 destination(3, 0, 5);

    auto step = std::make_shared<StepNodeMitesExitCrawlith>(std::make_shared<Member>(model), destination, 0.0f);
    EXPECT_EQ(step->GetDestination(), destination);
    EXPECT_EQ(step->GetDelay(), 0.0f);
    Append(step);
    const int done = FramesUntilDone(*step, 20);
    ASSERT_NE(done, 0);
    EXPECT_GE(done, 2) << "not before the move's end";
    EXPECT_LT(glm::distance(model->GetTransform().Position(), destination), EXIT_NEAR);
    EXPECT_EQ(model->GetTransform().Parent(), &parent->GetTransform()) << "the step does not re-parent";

    GameObject* gone = scene->CreateGameObject("Gone");
    auto late = std::make_shared<StepNodeMitesExitCrawlith>(std::make_shared<Member>(gone), destination, 0.0f);
    GameObject::DestroyImmediate(gone);
    Append(late);
    EXPECT_EQ(FramesUntilDone(*late, 20), 1);
}

} // namespace
} // namespace TimelineTests
