/*
 * Pins when a timeline step that waits for a named node event comes to its end. The cases append
 * the step to the manager's timeline, advance it in quarter-second frames and count the updates
 * until it completes: on the raised event, on a disabled animation controller, or after ten
 * seconds. Raising an event leaves a mark on the node that one check uses up, and the last test
 * covers that mark alone. The manager fixture has to exist before the timeline is fetched.
 */
#include "BlackboxTestSupport.h"

#include "timelines/StepWaitForNodeEvent.h"
#include "blackbox/Timeline.h"
#include "entities/Node.h"
#include "framework/rendering/NodeRenderer3D.h"
#include "platform/animation/Animator.h"

#include <gtest/gtest.h>

namespace BlackboxTests {

using Brasswick::Engine::Animator;
using Cindral::Dungeon::Blackbox::Steps::StepWaitForNodeEvent;
using Cindral::Dungeon::Blackbox::Timelines::Timeline;
using Cindral::Dungeon::Entities::Node;
using Cindral::Dungeon::Entities::NodeConfig;
using LAYER = Cindral::Dungeon::Blackbox::Timelines::TimelineConfig::LAYER;
using SUB_LAYER = Cindral::Dungeon::Blackbox::Timelines::TimelineConfig::SUB_LAYER;

namespace {

// A quarter second is exact in binary, so forty frames add up to exactly 10 seconds with no
// rounding drift at the limit.
constexpr float kDelta = 0.25f;

// A unit: a node with its renderer, and the model's animation controller one level below.
struct Unit {
    explicit Unit(ManagerFixture& fixture, bool withAnimator = true)
    {
        auto* object = fixture.scene->CreateGameObject("Unit");
        node = object->AddComponent<Node>();
        object->AddComponent<Brasswick::Rendering::NodeRenderer3D>();
        if (withAnimator) {
            auto* model = object->CreateChild("Model");
            // The controller sits on an inactive child, so finding it takes a search that includes
            // inactive objects; if it were missed, the disabled-controller case would last 40
            // frames instead of 1.
            model->SetActive(false);
            animator = model->AddComponent<Animator>();
        }
    }
    Node* node = nullptr;
    Animator* animator = nullptr;
};

// Counts only its own updates and returns the frame of completion, starting at 1; 0 means the
// limit ran out first.
int FramesUntilDone(Timeline& timeline, const StepWaitForNodeEvent& step, int limit = 100)
{
    for (int frame = 1; frame <= limit; ++frame) {
        timeline.Update(kDelta);
        if (step.IsCompleted()) {
            return frame;
        }
    }
    return 0;
}

} // namespace

TEST(NodeEventWait, EndsOnTheEventOrADisabledControllerElseGivesUpAfterTenSeconds)
{
    struct Case {
        const char* name;
        bool withAnimator;
        bool disableAnimator;
        bool fireBefore;
        int fireOnFrame; // 0: never
        int frame;
    };
    const Case cases[] = {
        {"fired before: first frame", true, false, true, 0, 1},
        {"fired while waiting", true, false, false, 3, 4},
        {"controller disabled: at once", true, true, false, 0, 1},
        {"no controller counts as enabled", false, false, false, 0, 40},
        {"nothing happens: gives up at 10 s", true, false, false, 0, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ManagerFixture fixture;
        Unit unit(fixture, c.withAnimator);
        if (c.disableAnimator) {
            // A row that sets disableAnimator must set withAnimator too, as the pointer is null
            // otherwise.
            unit.animator->SetEnabled(false);
        }
        if (c.fireBefore) {
            unit.node->TriggerEvent("Attack_Hit");
        }
        Timeline& timeline = *BlackboxManager::GetTimeline();
        auto step = std::make_shared<StepWaitForNodeEvent>(unit.node, NodeConfig::EVENT::Attack_Hit);
        timeline.Append(step, LAYER::CHARACTER_1, SUB_LAYER::DEFAULT);
        int frame = 0;
        // The cap of 100 frames, 25 seconds, keeps a step that never ends from hanging the test.
        while (!step->IsCompleted() && frame < 100) {
            ++frame;
            timeline.Update(kDelta);
            // Fires after the update, so an event on frame 3 is first seen by the update of frame
            // 4.
            if (frame == c.fireOnFrame) {
                unit.node->TriggerEvent("Attack_Hit_End"); // another name does not count
                unit.node->TriggerEvent("Attack_Hit");
            }
        }
        EXPECT_EQ(frame, c.frame);
        // The mark is consumed and nobody listens any more.
        EXPECT_FALSE(unit.node->CheckTriggerEvent("Attack_Hit"));
        EXPECT_EQ(unit.node->OnEventTriggeredCount(), 0u);
    }
}

TEST(NodeEventWait, SurvivesItsNodeAndItsTimelineGoingAway)
{
    ManagerFixture fixture;
    Unit unit(fixture);
    Timeline& timeline = *BlackboxManager::GetTimeline();
    auto step = std::make_shared<StepWaitForNodeEvent>(unit.node, NodeConfig::EVENT::Death_End);
    step->CreateBy("c");
    timeline.Append(step, LAYER::CHARACTER_1, SUB_LAYER::DEFAULT);
    timeline.Update(kDelta);
    EXPECT_EQ(step->ToString(), "StepWaitForNodeEvent (" + std::to_string(step->GetHashCode()) +
                                    ")\ncreator:c Unit wait for Death_End");
    EXPECT_EQ(unit.node->OnEventTriggeredCount(), 1u);

    // A destroyed timeline stops the listening.
    timeline.Destroy();
    EXPECT_EQ(unit.node->OnEventTriggeredCount(), 0u);
    unit.node->TriggerEvent("Death_End");
    // Removes the mark just raised; otherwise the next step, waiting for the same name, would end
    // on its first frame.
    unit.node->CleanTriggerEvents();

    // A node destroyed while a step waits on it: the step gives up in its time.
    auto orphan = std::make_shared<StepWaitForNodeEvent>(unit.node, NodeConfig::EVENT::Death_End);
    timeline.Append(orphan, LAYER::CHARACTER_1, SUB_LAYER::DEFAULT);
    timeline.Update(kDelta);
    Brasswick::Engine::GameObject::DestroyImmediate(unit.node->GetGameObject());
    // One update already ran before the node was destroyed, so 39 more reach the 40 frames of the
    // limit.
    EXPECT_EQ(FramesUntilDone(timeline, *orphan), 39);
    EXPECT_NE(orphan->ToString().find(" wait for Death_End"), std::string::npos);
}

TEST(NodeEventChannel, ARaisedNameStaysMarkedUntilOneCheckConsumesIt)
{
    ManagerFixture fixture;
    Unit unit(fixture);
    EXPECT_FALSE(unit.node->CheckTriggerEvent("Attack_Hit"));
    unit.node->TriggerEvent("Attack_Hit");
    EXPECT_TRUE(unit.node->CheckTriggerEvent("Attack_Hit"));
    EXPECT_FALSE(unit.node->CheckTriggerEvent("Attack_Hit"));
    // This raise is marked again and then cleaned, so the mark goes without a check having used it
    // up.
    unit.node->TriggerEvent("Attack_Hit");
    unit.node->CleanTriggerEvents();
    EXPECT_FALSE(unit.node->CheckTriggerEvent("Attack_Hit"));
}

} // namespace BlackboxTests
