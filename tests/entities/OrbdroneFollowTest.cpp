#include "OrbdroneFixture.h"

#include "actions/ActionNodeOrbdroneSetFollow.h"
#include "actions/ActionNodeOrbdroneSetOwner.h"
#include "blackbox/Task.h"
#include "data/AttributeLumivellRadius.h"
#include "data/AttributeModifierContainer.h"
#include "grid/GridNode.h"
#include "blackbox/StepWait.h"
#include "blackbox/Timeline.h"
#include "entities/NodeTraversalProvider.h"
#include "grid/Grid.h"
#include "grid/GridManager.h"
#include "grid/GridPath.h"
#include "platform/core/Log.h"
#include "support/StandInNotes.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/interactive/TaskNodeOrbdroneFollow.h"
#include "tasks/interactive/TaskNodeOrbdroneFollowSet.h"
#include "timelines/StepNodeOrbdroneStartFollow.h"
#include "timelines/StepNodeOrbdroneStopFollow.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace OrbdroneTests {
namespace {

using OrbdroneFollowTest = OrbdroneFixture;

// How close two rotations are: 1 for the same rotation.
float Alike(const glm::quat& a, const glm::quat& b)
{
    return std::abs(glm::dot(glm::normalize(a), glm::normalize(b)));
}

glm::vec3 FollowPoint(Entities::INodeOrbdroneFollowable& followable, int index)
{
    return followable.GetContainer()->GetTransform().Position() + followable.GetOffset(index);
}

// A following drone glides: each 1/30 s frame keeps 0.855 of what is left of the way, frame
// after frame (the speed starts from rest every frame, so it never builds up or overshoots);
// an index beyond the follow points aims at the points' container itself.
TEST_F(OrbdroneFollowTest, EachFrameKeepsTheSameShareOfTheWayLeft)
{
    NodeOrbdrone* drone = Drone("Drone", 10, 6);
    ASSERT_NE(drone, nullptr);
    NodeOrbdroneData& record = Record(drone);
    record.Follow(commander);
    record.indexFollowPoint = 1;
    drone->StartFollow();
    const glm::vec3 target = FollowPoint(*commander, 1);
    glm::vec3 left = TransformOf(drone).Position() - target;
    ASSERT_GT(glm::length(left), 3.0f);
    for (int frame = 0; frame < 3; ++frame) {
        drone->Follow(kFrame);
        const glm::vec3 now = TransformOf(drone).Position() - target;
        for (int axis = 0; axis < 3; ++axis) {
            if (std::abs(left[axis]) < 1e-3f) continue;
            EXPECT_NEAR(now[axis] / left[axis], 0.855f, 0.002f) << "frame " << frame << " axis " << axis;
        }
        left = now;
    }
    EXPECT_FALSE(drone->IsParkingPlaced());
    EXPECT_EQ(drone->GetGridNode(), commander->GetGridNode()) << "it stands for the followed node";
    EXPECT_EQ(drone->GetPosition(), commander->GetPosition());

    record.indexFollowPoint = 99;
    for (int frame = 0; frame < 90; ++frame) drone->Follow(kFrame);
    const glm::vec3 container = commander->GetContainer()->GetTransform().Position();
    EXPECT_LT(glm::length(TransformOf(drone).Position() - container), 1e-3f) << "the zero offset";
}

// The turn: behind a node of the player's side the drone takes that node's facing, by 6 x dt
// of the way per frame (all of it on a frame of 1/6 s or more); behind an enemy it turns to
// face the follow point's look-at target.
TEST_F(OrbdroneFollowTest, ItTurnsLikeAPlayerNodeAndTowardsAnEnemysLookAtTarget)
{
    NodeOrbdrone* drone = Drone("Drone", 10, 6);
    ASSERT_NE(drone, nullptr);
    Brasswick::Engine::Transform& pivot = drone->Get()->GetPivot()->GetTransform();
    const glm::quat facing = glm::angleAxis(glm::radians(90.0f), glm::vec3(0.0f, 1.0f, 0.0f));
    commander->Get()->GetPivot()->GetTransform().SetRotation(facing);

    NodeOrbdroneData& record = Record(drone);
    record.Follow(commander);
    drone->StartFollow();
    const glm::quat start = pivot.Rotation();
    drone->Follow(kFrame);
    EXPECT_GT(Alike(pivot.Rotation(), glm::slerp(start, facing, 0.2f)), 0.9999f);
    EXPECT_LT(Alike(pivot.Rotation(), facing), 0.999f) << "not there yet";
    drone->Follow(0.5f);
    EXPECT_GT(Alike(pivot.Rotation(), facing), 0.9999f) << "a long frame turns all the way";

    record.Follow(warrior);
    record.indexFollowPoint = 0;
    const glm::quat before = pivot.Rotation();
    drone->Follow(kFrame);
    Brasswick::Engine::GameObject* lookAt = warrior->GetLookAtTarget(0);
    ASSERT_NE(lookAt, nullptr);
    Brasswick::Engine::GameObject* probe = scene->CreateGameObject("Probe");
    probe->GetTransform().SetPosition(TransformOf(drone).Position());
    probe->GetTransform().LookAt(lookAt->GetTransform().Position());
    const glm::quat towards = probe->GetTransform().Rotation();
    Brasswick::Engine::GameObject* warriorPivot = warrior->Get()->GetPivot() ? warrior->Get()->GetPivot() : warrior->GetGameObject();
    ASSERT_LT(Alike(towards, warriorPivot->GetTransform().Rotation()), 0.99f) << "the two rules must differ here";
    EXPECT_GT(Alike(pivot.Rotation(), glm::slerp(before, towards, 0.2f)), 0.9999f);
}

// Parking: drones that follow nothing place themselves once on their cell, at the battle's
// default points by their rank among that cell's drones in registry order; moved afterwards
// they stay, until they have followed a node and lost it.
TEST_F(OrbdroneFollowTest, DronesParkOnceAtTheDefaultPointsOfTheirRankOnTheirCell)
{
    NodeOrbdrone* first = Drone("First", 4, 4);
    NodeOrbdrone* second = Drone("Second", 4, 4);
    NodeOrbdrone* alone = Drone("Alone", 6, 4);
    NodeOrbdrone* third = Drone("Third", 4, 4);
    ASSERT_TRUE(first && second && alone && third);
    app->Tick();
    const auto& points = Battle::BattleManager::orbdroneDefaultPoints.Get()->points;
    const glm::vec3 cell = grid->GetNode(4, 4)->Position();
    EXPECT_EQ(TransformOf(first).Position(), cell + points[0].offset);
    EXPECT_EQ(TransformOf(second).Position(), cell + points[1].offset);
    EXPECT_EQ(TransformOf(third).Position(), cell + points[2].offset);
    EXPECT_EQ(TransformOf(alone).Position(), grid->GetNode(6, 4)->Position() + points[0].offset);

    const glm::vec3 away(20.0f, 2.0f, 30.0f);
    TransformOf(first).SetPosition(away);
    app->Tick();
    EXPECT_EQ(TransformOf(first).Position(), away) << "parked once";

    // Following off while a node is set (its own move), or a node set without its followable
    // (a loaded link): it stays.
    Record(first).Follow(commander);
    app->Tick();
    EXPECT_EQ(TransformOf(first).Position(), away) << "following is off";
    const auto commanderId = Record(first).followGuid;
    Record(first).Follow(nullptr);
    Record(first).followGuid = commanderId;
    first->StartFollow();
    app->Tick();
    EXPECT_EQ(TransformOf(first).Position(), away) << "no followable yet";

    Record(first).Follow(commander);
    app->Tick();
    EXPECT_NE(TransformOf(first).Position(), away) << "following";
    Record(first).Follow(nullptr);
    app->Tick();
    EXPECT_EQ(TransformOf(first).Position(), cell + points[0].offset) << "parked again";
}

// The owner action links the drone to its commander, gives it the launcher's data-net radius
// when the commander carries it, and its step turns the following on.
// Apply the action with and without a launcher naming the drone, and let the steps play.
// The owner is set both times; only the launcher's drone has radius 4.5; both follow.
TEST_F(OrbdroneFollowTest, TheOwnerActionGivesTheLaunchersRadiusAndStartsFollowing)
{
    NodeOrbdrone* launched = Drone("Launched");
    NodeOrbdrone* stray = Drone("Stray", 5, 4);
    ASSERT_TRUE(launched && stray);
    Launcher(launched);
    const struct {
        NodeOrbdrone* drone;
        float radius;
    } cases[] = {{launched, 4.5f}, {stray, 0.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.drone->GetGameObject()->Name());
        class Apply : public Blackbox::Tasks::Task {
        public:
            Apply(NodeOrbdrone* drone, Entities::NodeForgewright* owner) : drone(drone), owner(owner) {}
            using Task::Execute;
            Brasswick::Engine::Routine Execute() override
            {
                AddAction(std::make_shared<Actions::ActionNodeOrbdroneSetOwner>(drone, owner));
                co_return;
            }
            NodeOrbdrone* drone;
            Entities::NodeForgewright* owner;
        };
        EXPECT_FALSE(c.drone->IsFollow());
        ASSERT_TRUE(Run(std::make_shared<Apply>(c.drone, commander)));
        EXPECT_EQ(Record(c.drone).Owner(), commander);
        EXPECT_FLOAT_EQ(c.drone->GetAttributes().GetValue<Data::AttributeLumivellRadius>(), c.radius);
        EXPECT_FLOAT_EQ(c.drone->GetRadiusMax(), c.radius);
        EXPECT_TRUE(c.drone->IsFollow());
    }
}

// The follow task: a drone that followed another node leaves it first, takes the next free
// follow point of the new node (counted before it joins), runs the caller's routine, then
// joins the new node when it changed. The caller's routine reads the node and point the
// drone's record holds when it runs.
TEST_F(OrbdroneFollowTest, TheFollowTaskLeavesTheOldNodeAndTakesTheNextFreePoint)
{
    NodeOrbdrone* mover = Drone("Mover");
    NodeOrbdrone* a = Drone("A", 5, 4);
    NodeOrbdrone* b = Drone("B", 6, 4);
    ASSERT_TRUE(mover && a && b);
    Record(a).Follow(warrior);
    Record(b).Follow(warrior);
    const struct {
        const char* what;
        Entities::Node* from;
        Entities::INode* to;
        int index;
    } cases[] = {
        {"from nothing", nullptr, commander, 0},
        {"to another node", commander->Get(), warrior, 2},
        {"the same node again", warrior->Get(), warrior, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Record(mover).Follow(c.from);
        mover->StopFollow();
        auto seen = std::make_shared<std::vector<std::pair<const Entities::Node*, int>>>();
        auto task = std::make_shared<Interactive::Tasks::TaskNodeOrbdroneFollowSet>(mover, c.to->Get(), [mover, seen]() -> Brasswick::Engine::Routine {
            seen->emplace_back(OrbdroneFixture::Record(mover).Follow(), OrbdroneFixture::Record(mover).indexFollowPoint);
            co_return;
        });
        ASSERT_TRUE(Run(task));
        ASSERT_EQ(seen->size(), 1u) << "the caller's routine runs once";
        EXPECT_EQ(seen->front().first, c.to->Get()) << "it runs with the drone already set on the new node";
        EXPECT_EQ(seen->front().second, c.index);
        EXPECT_EQ(Record(mover).Follow(), c.to->Get());
        EXPECT_EQ(Record(mover).indexFollowPoint, c.index);
        EXPECT_TRUE(mover->IsFollow()) << "the action's step";
    }
}

// The follow steps flip the following switch when the timeline plays them; a drone destroyed
// before its step plays is skipped.
TEST_F(OrbdroneFollowTest, TheFollowStepsFlipTheSwitchWhenTheyPlay)
{
    NodeOrbdrone* drone = Drone("Drone");
    NodeOrbdrone* gone = Drone("Gone", 5, 4);
    ASSERT_TRUE(drone && gone);
    class Queue : public Blackbox::Tasks::Task {
    public:
        explicit Queue(std::vector<std::shared_ptr<Blackbox::Steps::IStep>> steps) : steps(std::move(steps)) {}
        using Task::Execute;
        Brasswick::Engine::Routine Execute() override
        {
            for (auto& step : steps) AppendStep(step);
            co_return;
        }
        std::vector<std::shared_ptr<Blackbox::Steps::IStep>> steps;
    };
    const auto start = [](NodeOrbdrone* d) { return std::make_shared<Timelines::StepNodeOrbdroneStartFollow>(d); };
    const auto stop = [](NodeOrbdrone* d) { return std::make_shared<Timelines::StepNodeOrbdroneStopFollow>(d); };
    ASSERT_TRUE(Run(std::make_shared<Queue>(std::vector<std::shared_ptr<Blackbox::Steps::IStep>>{start(drone)})));
    EXPECT_TRUE(drone->IsFollow());
    ASSERT_TRUE(Run(std::make_shared<Queue>(std::vector<std::shared_ptr<Blackbox::Steps::IStep>>{stop(drone), start(gone)})));
    EXPECT_FALSE(drone->IsFollow());

    auto late = start(gone);
    Brasswick::Engine::GameObject::DestroyImmediate(gone->GetGameObject());
    EXPECT_TRUE(Run(std::make_shared<Queue>(std::vector<std::shared_ptr<Blackbox::Steps::IStep>>{late})));
}

// A task that queues one step on its lane.
class Queue : public Blackbox::Tasks::Task {
public:
    explicit Queue(std::shared_ptr<Blackbox::Steps::IStep> step) : step(std::move(step)) {}
    using Task::Execute;
    Brasswick::Engine::Routine Execute() override
    {
        AppendStep(step);
        co_return;
    }
    std::shared_ptr<Blackbox::Steps::IStep> step;
};

// The flight: the drone stops following, flies the flying grid's path to the node (its move
// began and ended), then attaches there and follows it again. Already on that node, nothing
// happens; without a path it attaches where it is.
// Actions: attach a drone to Aldren (2, 2), fly it to the warrior (8, 2); fly it there again;
//   then with no grid manager, fly it back to Aldren.
// Expected: the path on the flying grid ends under the warrior; the drone follows the warrior,
//   near it, its move noted as begun and ended; the second flight notes nothing; the gridless
//   one begins but never moves, and still attaches.
TEST_F(OrbdroneFollowTest, TheFlightFliesThePathThenAttaches)
{
    // The task manager's start switched the game's log off; these cases read its reports.
    Brasswick::Engine::Log::SetEnabled(true);
    using Interactive::Tasks::TaskNodeOrbdroneFollow;
    NodeOrbdrone* mover = Drone("Mover");
    ASSERT_NE(mover, nullptr);
    ASSERT_TRUE(Run(std::make_shared<Interactive::Tasks::TaskNodeOrbdroneFollowSet>(mover, commander->Get())));
    ASSERT_TRUE(mover->IsFollow());
    const Grids::Grid* flying = manager->GetGrid(GRID::Grid_Flying);
    ASSERT_NE(flying, nullptr);

    const auto path = TaskNodeOrbdroneFollow::FlightPath(flying, mover->GetPosition(), warrior->GetPosition(), mover->GetTraversalProvider());
    ASSERT_NE(path->GetLast(), nullptr);
    EXPECT_EQ(path->GetLast(), flying->GetNode(warrior->GetPosition()));

    const auto moves = [] { return StandInNotes::Notes({"ActionINodeSkillableMove"}); };
    // Until the flight's steps have played.
    const auto settle = [this] {
        for (int frame = 0; frame < 600 && !Blackbox::BlackboxManager::GetTimeline()->IsEmpty(); ++frame) app->Tick();
        for (int frame = 0; frame < 30; ++frame) app->Tick();
    };
    log.entries.clear();
    Blackbox::StandInCalls::Clear();
    ASSERT_TRUE(Run(std::make_shared<TaskNodeOrbdroneFollow>(mover, warrior->Get()), 600));
    settle();
    EXPECT_EQ(Record(mover).Follow(), warrior->Get());
    EXPECT_TRUE(mover->IsFollow());
    EXPECT_EQ(moves(), (std::vector<std::string>{"ActionINodeSkillableMoveBeganFactory Mover", "ActionINodeSkillableMoveEndedFactory Mover"}));
    const glm::vec3 at = TransformOf(mover).Position();
    EXPECT_LT(std::abs(at.x - TransformOf(warrior).Position().x), 2.0f) << "it flew over to the warrior";

    Blackbox::StandInCalls::Clear();
    ASSERT_TRUE(Run(std::make_shared<TaskNodeOrbdroneFollow>(mover, warrior->Get())));
    settle();
    EXPECT_TRUE(moves().empty()) << "already there";

    Battle::BattleManager::gridManager = nullptr;
    Blackbox::StandInCalls::Clear();
    ASSERT_TRUE(Run(std::make_shared<TaskNodeOrbdroneFollow>(mover, commander->Get()), 120));
    settle();
    EXPECT_EQ(moves(), std::vector<std::string>{"ActionINodeSkillableMoveBeganFactory Mover"});
    EXPECT_EQ(Record(mover).Follow(), commander->Get());
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error), 0) << log.Text();
}

// The flight's wait for the follow to stop holds the drone across frames: it gives up after
// 10 s with an error and flies on, and ends at once when the drone is destroyed meanwhile.
// Actions: fly a drone while a 20 s step holds its lane; then another, destroyed after a second
//   of waiting.
// Expected: the first ends after 300 frames or more with one error naming the drone, attached;
//   the second ends within a few frames of its destruction, without an error.
TEST_F(OrbdroneFollowTest, TheFlightsWaitEndsAfterTenSecondsOrWhenTheDroneIsGone)
{
    // The task manager's start switched the game's log off; these cases read its reports.
    Brasswick::Engine::Log::SetEnabled(true);
    using Interactive::Tasks::TaskNodeOrbdroneFollow;
    for (const bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroyed" : "held");
        NodeOrbdrone* drone = Drone(destroy ? "Doomed" : "Stubborn");
        ASSERT_NE(drone, nullptr);
        ASSERT_TRUE(Run(std::make_shared<Interactive::Tasks::TaskNodeOrbdroneFollowSet>(drone, commander->Get())));
        ASSERT_TRUE(drone->IsFollow());
        // A long step ahead on the lane holds back the one that stops the following.
        auto hold = std::make_shared<Blackbox::Steps::StepWait>(20.0f);
        Blackbox::BlackboxManager::StartBlackboxRoutine(StandInNotes::RunToEnd(std::make_shared<Queue>(hold), std::make_shared<bool>(false)));
        app->Tick();
        log.entries.clear();
        auto done = std::make_shared<bool>(false);
        Blackbox::BlackboxManager::StartBlackboxRoutine(StandInNotes::RunToEnd(std::make_shared<TaskNodeOrbdroneFollow>(drone, warrior->Get()), done));
        int frames = 0;
        for (; frames < 600 && !*done; ++frames) {
            if (destroy && frames == 30) Brasswick::Engine::GameObject::DestroyImmediate(drone->GetGameObject());
            app->Tick();
        }
        ASSERT_TRUE(*done);
        if (destroy) {
            EXPECT_LT(frames, 40);
            EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error), 0);
        } else {
            EXPECT_GE(frames, 300);
            EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error, {"Stubborn", "10 s"}), 1) << log.Text();
            EXPECT_EQ(Record(drone).Follow(), warrior->Get());
        }
        // The steps queued about a drone destroyed behind the game's back (its move sound among
        // them) must not play: the game destroys a drone only through its own steps.
        if (destroy) break;
        for (int frame = 0; frame < 900 && !Blackbox::BlackboxManager::GetTimeline()->IsEmpty(); ++frame) app->Tick();
    }
}

// A drone whose owner is gone, or sent to a node destroyed before the task runs, is detached
// and grants nothing.
TEST_F(OrbdroneFollowTest, ADroneWhoseOwnerOrNodeIsGoneIsDetached)
{
    // The task manager's start switched the game's log off; these cases read its reports.
    Brasswick::Engine::Log::SetEnabled(true);
    NodeOrbdrone* drone = Drone("Orphan");
    ASSERT_NE(drone, nullptr);
    NodeOrbdrone* target = Drone("Target", 6, 6);
    ASSERT_NE(target, nullptr);
    ASSERT_TRUE(Run(std::make_shared<Interactive::Tasks::TaskNodeOrbdroneFollowSet>(drone, commander->Get())));
    auto late = std::make_shared<Interactive::Tasks::TaskNodeOrbdroneFollowSet>(drone, target->Get());
    Brasswick::Engine::GameObject::DestroyImmediate(target->GetGameObject());
    ASSERT_TRUE(Run(late));
    EXPECT_EQ(Record(drone).Follow(), nullptr);
    EXPECT_TRUE(Record(drone).followGuid.IsEmpty());

    Record(drone).ownerGuid = Brasswick::Engine::Guid::New();
    ASSERT_TRUE(Run(std::make_shared<Interactive::Tasks::TaskNodeOrbdroneFollowSet>(drone, warrior->Get())));
    EXPECT_EQ(Record(drone).Follow(), nullptr) << "no owner to follow for";
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Warning, {"Orphan"}), 2);
}

} // namespace
} // namespace OrbdroneTests
