// The unit movement and orientation steps on the real timeline and tweens: walks along paths,
// turns toward points that replace one another, rotations, placements, the player side's
// teleport dissolve and the squad marker's walk on the exploration map.

#include "timelines/UnitStepsFixture.h"

#include "entities/NodeKyrathiDrudge.h"
#include "entities/NodeVexilTurret.h"
#include "entities/NodeVexilTurretCross.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/tweens/Ease.h"
#include "platform/tweens/RotateMode.h"
#include "platform/tweens/Tween.h"
#include "platform/tweens/Tweens.h"
#include "tasks/exploration/NodeDungeonPointer.h"
#include "timelines/StepINodeLookAt.h"
#include "timelines/StepINodeMove.h"
#include "timelines/StepINodeRotate.h"
#include "entities/NodeVexilTurretCrossData.h"
#include "entities/NodeVexilTurretData.h"
#include "tasks/exploration/TaskObjectInitialize.h"
#include "timelines/StepINodeSetLocalRotation.h"
#include "timelines/StepINodeTeleport.h"
#include "timelines/StepNodeDungeonPointerMove.h"
#include "timelines/StepNodeDungeonPointerSetPosition.h"
#include "timelines/StepNodeTeleport.h"
#include "timelines/TweenConfig.h"

#include <glm/gtc/quaternion.hpp>

#include <limits>

namespace TimelineTests {
namespace {

using namespace Cindral::Dungeon::Timelines;
using Brasswick::Engine::Ease;
using Brasswick::Engine::RotateMode;
using Brasswick::Engine::Transform;
using Brasswick::Engine::Tweens;
using Cindral::Dungeon::Exploration::NodeDungeonPointer;

constexpr float NEAR = 1e-3f;

class UnitMovementStepsTest : public UnitStepsFixture {
protected:
    void SetUp() override
    {
        UnitStepsFixture::SetUp();
        if (HasFatalFailure()) return;
        unit = Spawn("Entities/StepTwinUnit", "Walker", {0, 0, 0});
        ASSERT_NE(unit, nullptr);
        pivot = NodeOf(unit)->GetPivot();
        ASSERT_NE(pivot, nullptr);
        ASSERT_NE(pivot, unit) << "the pivot is a child of its own";
        log->entries.clear();
    }

    Transform& Body() const { return unit->GetTransform(); }
    Transform& Facing() const { return pivot->GetTransform(); }
    static float AngleGap(float a, float b)
    {
        float gap = std::fmod(std::fabs(a - b), 360.0f);
        return gap > 180.0f ? 360.0f - gap : gap;
    }
    // The unit's turn tween, as another turn would start it.
    std::shared_ptr<Brasswick::Engine::Tween> RunningTurn(bool& completed)
    {
        auto tween = Tweens::LookAt(Facing(), Facing().Position() + glm::vec3(0, 0, -5), 10.0f);
        tween->SetSpeedBased().SetId(TweenConfig::IdFor(*unit, TweenConfig::ID::TWEEN_LOOK_AT));
        tween->OnComplete([&completed] { completed = true; });
        return tween;
    }

    GameObject* unit = nullptr;
    GameObject* pivot = nullptr;
};

// What is tested: a walk along a path. Actions: from (0, 0, 0) through (2, 0, 0) and (2, 0, 4) at
// 3 u/s, facing the way or not. Expected: a 2 s linear walk (0.75 per 0.25 s frame) ending on
// the last point, the step done the frame after; facing the way, the pivot faces (2, 0, 0) at
// its own height from the first frame until it is reached, then (2, 0, 4), level throughout;
// not facing, its rotation never changes.
TEST_F(UnitMovementStepsTest, MoveWalksThePathAtItsSpeedFacingTheWay)
{
    const std::vector<glm::vec3> path{{2, 0, 0}, {2, 0, 4}};
    for (bool lookAt : {true, false}) {
        SCOPED_TRACE(lookAt ? "facing the way" : "not facing");
        Body().SetPosition({0, 0, 0});
        Facing().SetRotation(glm::quat(1, 0, 0, 0));
        const glm::quat before = Facing().Rotation();
        auto step = std::make_shared<StepINodeMove>(NodeOf(unit), path, 3.0f, lookAt);
        Append(step);
        int arrived = 0;
        int done = 0;
        glm::vec3 last = Body().Position();
        for (int frame = 1; frame <= 20 && !done; ++frame) {
            app->Tick();
            const glm::vec3 at = Body().Position();
            if (step->IsCompleted()) done = frame;
            if (!arrived && glm::distance(at, path.back()) < NEAR) arrived = frame;
            if (at.z < NEAR && at.x > last.x + NEAR && at.x < 2.0f - NEAR) {
                EXPECT_NEAR(at.x - last.x, 0.75f, NEAR) << "linear, frame " << frame;
            }
            if (lookAt) {
                const glm::vec3 toward = at.x < 2.0f - NEAR ? path[0] : path[1];
                if (!arrived) {
                    EXPECT_LT(AngleGap(Yaw(Facing()), YawToward(Facing().Position(), toward)), 0.5f) << "frame " << frame;
                }
                EXPECT_NEAR(Facing().TransformDirection({0, 1, 0}).y, 1.0f, NEAR) << "level";
            } else {
                EXPECT_EQ(Facing().Rotation(), before);
            }
            last = at;
        }
        EXPECT_FLOAT_EQ(step->GetDuration(), 2.0f) << "length 6 at 3 u/s";
        ASSERT_NE(arrived, 0);
        EXPECT_EQ(done, arrived + 1) << "the frame after the walk's end";
        EXPECT_GE(arrived, 8);
        EXPECT_LE(arrived, 9);
    }
}

// What is tested: the walk's early end and its bad paths. Actions: the same walk ended 0.25 s in
// advance with 0.125 s frames; an empty path; speeds 0, below 0 and not a number. Expected: done
// at 1.75 s while the unit is still short of the end, which it still reaches; the empty path in
// frame 1, nothing moved; each bad speed: one error naming the unit, placed on the last point,
// done in frame 1.
TEST_F(UnitMovementStepsTest, MoveEndsInAdvanceAndGuardsItsPathAndSpeed)
{
    const std::vector<glm::vec3> path{{2, 0, 0}, {2, 0, 4}};
    Brasswick::Engine::Time::SetTimeScale(EIGHTH_FRAMES);
    auto early = std::make_shared<StepINodeMove>(NodeOf(unit), path, 3.0f, true);
    early->SetEndInAdvance(0.25f);
    Append(early);
    EXPECT_EQ(FramesUntilDone(*early), 14) << "1.75 s of 0.125 s frames";
    EXPECT_GT(glm::distance(Body().Position(), path.back()), 0.2f) << "still walking";
    Tick(6);
    EXPECT_LT(glm::distance(Body().Position(), path.back()), NEAR) << "the walk goes on to the end";
    Brasswick::Engine::Time::SetTimeScale(QUARTER_FRAMES);

    Body().SetPosition({1, 0, 1});
    auto empty = std::make_shared<StepINodeMove>(NodeOf(unit), std::vector<glm::vec3>{}, 3.0f, true);
    Append(empty);
    EXPECT_EQ(FramesUntilDone(*empty), 1);
    Tick(2);
    EXPECT_EQ(Body().Position(), glm::vec3(1, 0, 1));

    for (float speed : {0.0f, -3.0f, std::numeric_limits<float>::quiet_NaN()}) {
        SCOPED_TRACE(speed);
        log->entries.clear();
        Body().SetPosition({0, 0, 0});
        auto bad = std::make_shared<StepINodeMove>(NodeOf(unit), path, speed, true);
        Append(bad);
        EXPECT_EQ(FramesUntilDone(*bad), 1);
        EXPECT_EQ(Body().Position(), path.back());
        EXPECT_EQ(log->Count(LogType::Error, {"StepINodeMove", "Walker"}), 1);
    }
}

// What is tested: a timed turn. Actions: the unit's turn in flight, then a 90° turn toward a
// point above the ground at 360 °/s InSine, with 0.125 s frames. Expected: the old turn killed
// without completing; the pivot turns about the vertical only, behind a linear turn half-way,
// and the step is done once its 0.25 s are over, facing the point.
TEST_F(UnitMovementStepsTest, LookAtKillsTheRunningTurnAndTurnsLevelAtItsSpeed)
{
    Brasswick::Engine::Time::SetTimeScale(EIGHTH_FRAMES);
    Facing().SetRotation(glm::quat(1, 0, 0, 0));
    bool oldCompleted = false;
    auto old = RunningTurn(oldCompleted);
    auto step = std::make_shared<StepINodeLookAt>(NodeOf(unit), glm::vec3(5, 7, 0), 360.0f, Ease::InSine);
    Append(step);
    int frame = 0;
    bool halfWaySeen = false;
    do {
        app->Tick();
        ++frame;
        if (frame == 1) {
            EXPECT_FALSE(old->IsActive());
            EXPECT_FALSE(oldCompleted) << "killed, not completed";
        }
        const float yaw = Yaw(Facing());
        if (!halfWaySeen && yaw > 1.0f && yaw < 89.0f) {
            halfWaySeen = true;
            EXPECT_LT(yaw, 40.0f) << "an ease-in starts slow";
        }
        EXPECT_NEAR(Facing().TransformDirection({0, 1, 0}).y, 1.0f, NEAR) << "the point's height is the unit's";
    } while (!step->IsCompleted() && frame < 10);
    EXPECT_TRUE(halfWaySeen);
    EXPECT_GE(frame, 3) << "0.25 s of turning";
    EXPECT_LE(frame, 4);
    EXPECT_NEAR(Yaw(Facing()), 90.0f, 0.1f);
}

// What is tested: the turns that end in their first frame. Actions: speeds 0 and below; a
// rotating turret marked as the target, the same unmarked, a marked cross turret (at 360 °/s);
// a unit whose pivot is gone. Expected: the speeds face the point at once; the marked rotating
// turret keeps its facing, the others turn; no pivot leaves the unit as it was; all of these
// done in frame 1 but the turning turrets.
TEST_F(UnitMovementStepsTest, LookAtSnapsSkipsTheMarkedTurretAndNeedsAPivot)
{
    for (float speed : {0.0f, -10.0f}) {
        SCOPED_TRACE(speed);
        Facing().SetRotation(glm::quat(1, 0, 0, 0));
        auto step = std::make_shared<StepINodeLookAt>(NodeOf(unit), glm::vec3(-4, 0, 0), speed, Ease::InSine);
        Append(step);
        EXPECT_EQ(FramesUntilDone(*step), 1);
        EXPECT_NEAR(Yaw(Facing()), -90.0f, 0.1f);
    }

    // A turret stays in play only once set up from an entity: its record says so before it is
    // initialised.
    const auto placeSetUp = [&](const char* path, const char* name, glm::vec3 at) {
        GameObject* object = app->Scenes().Instantiate(path);
        EXPECT_NE(object, nullptr) << path;
        if (!object) return object;
        object->SetName(name);
        object->GetTransform().SetPosition(at);
        if (auto* rotating = object->GetComponent<Cindral::Dungeon::Entities::NodeVexilTurret>()) {
            rotating->GetNodeVexilTurretData()->isSetuped = true;
        }
        if (auto* crossed = object->GetComponent<Cindral::Dungeon::Entities::NodeVexilTurretCross>()) {
            crossed->GetNodeVexilTurretCrossData()->isSetuped = true;
        }
        Cindral::Dungeon::Exploration::Tasks::TaskObjectInitialize::Initialize(*object);
        app->Tick();
        return object;
    };
    GameObject* turretObject = placeSetUp("Entities/VexilTurret", "Turret", {0, 0, 10});
    GameObject* crossObject = placeSetUp("Entities/VexilTurretCross", "Cross", {0, 0, 14});
    ASSERT_TRUE(turretObject && crossObject);
    auto* turret = turretObject->GetComponent<Cindral::Dungeon::Entities::NodeVexilTurret>();
    auto* cross = crossObject->GetComponent<Cindral::Dungeon::Entities::NodeVexilTurretCross>();
    ASSERT_NE(turret, nullptr);
    ASSERT_NE(cross, nullptr);
    log->entries.clear();
    struct Row {
        const char* name;
        Cindral::Dungeon::Entities::INode* node;
        bool marked;
        bool turns;
    };
    for (const Row& row : {Row{"rotating turret, marked", turret, true, false}, Row{"rotating turret", turret, false, true},
                           Row{"cross turret, marked", cross, true, true}}) {
        SCOPED_TRACE(row.name);
        Transform& facing = row.node->GetPivot()->GetTransform();
        facing.SetRotation(glm::quat(1, 0, 0, 0));
        auto step = std::make_shared<StepINodeLookAt>(row.node, facing.Position() + glm::vec3(5, 0, 0), 360.0f, Ease::Linear);
        if (row.marked) step->SetIsTarget();
        Append(step);
        const int done = FramesUntilDone(*step);
        EXPECT_EQ(done == 1, !row.turns);
        EXPECT_NEAR(Yaw(facing), row.turns ? 90.0f : 0.0f, 0.1f);
    }

    SCOPED_TRACE("no pivot");
    NodeOf(unit)->SetPivot(nullptr);
    const glm::quat before = Body().Rotation();
    auto step = std::make_shared<StepINodeLookAt>(NodeOf(unit), glm::vec3(9, 0, 9), 90.0f, Ease::Linear);
    Append(step);
    EXPECT_EQ(FramesUntilDone(*step), 1);
    EXPECT_EQ(Body().Rotation(), before);
    EXPECT_EQ(log->Count(LogType::Error), 0);
}

// What is tested: turns of one unit on two lanes. Actions: a slow turn on a lane, then on a lane
// played before it a new turn, or a rotation. Expected: the first step is done in the frame the
// second starts (through its kill); the rotation's own tween is not stopped by a later turn.
TEST_F(UnitMovementStepsTest, NewerTurnOrRotationReleasesTheOlderTurnsLane)
{
    struct Row {
        const char* name;
        bool rotation;
    };
    for (const Row& row : {Row{"turn over turn", false}, Row{"rotation over turn", true}}) {
        SCOPED_TRACE(row.name);
        Facing().SetRotation(glm::quat(1, 0, 0, 0));
        auto slow = std::make_shared<StepINodeLookAt>(NodeOf(unit), glm::vec3(5, 0, 0), 10.0f, Ease::Linear);
        Append(slow, LAYER::CHARACTER_2);
        Tick(2);
        ASSERT_FALSE(slow->IsCompleted());
        std::shared_ptr<IStep> newer;
        if (row.rotation) {
            newer = std::make_shared<StepINodeRotate>(NodeOf(unit), glm::vec3(0, 180, 0), 90.0f, Ease::Linear, RotateMode::Shortest);
        } else {
            newer = std::make_shared<StepINodeLookAt>(NodeOf(unit), glm::vec3(-5, 0, 0), 90.0f, Ease::Linear);
        }
        Append(newer, LAYER::CHARACTER_1);
        app->Tick();
        EXPECT_TRUE(slow->IsCompleted()) << "released in the frame the newer one started";
        EXPECT_FALSE(newer->IsCompleted());
        EXPECT_NE(FramesUntilDone(*newer, 20), 0);
    }

    SCOPED_TRACE("a turn does not stop a rotation");
    auto rotation = std::make_shared<StepINodeRotate>(NodeOf(unit), glm::vec3(0, 90, 0), 30.0f, Ease::Linear, RotateMode::Shortest);
    Append(rotation, LAYER::CHARACTER_2);
    Tick(2);
    auto turn = std::make_shared<StepINodeLookAt>(NodeOf(unit), glm::vec3(0, 0, -5), 360.0f, Ease::Linear);
    Append(turn, LAYER::CHARACTER_1);
    app->Tick();
    EXPECT_FALSE(rotation->IsCompleted()) << "the turn's kill does not reach it: its tween runs on";
    EXPECT_NE(FramesUntilDone(*rotation, 40), 0);
    EXPECT_NEAR(Yaw(Facing()), 90.0f, 0.1f);
}

// What is tested: rotations and placements. Actions: a rotation at 180 °/s and one at speed 0 to
// (0, 90, 0); local angles (0, 45, 0); a teleport to (7, 0, 3). Expected: the timed one reaches
// 90° in 0.5 s and is done on its completion; the others are done in frame 1 with the pivot's
// world rotation, its local angles and the unit's world position set.
TEST_F(UnitMovementStepsTest, RotationsAndPlacementsSetThePivotAndTheUnit)
{
    Facing().SetRotation(glm::quat(1, 0, 0, 0));
    auto timed = std::make_shared<StepINodeRotate>(NodeOf(unit), glm::vec3(0, 90, 0), 180.0f, Ease::Linear, RotateMode::Shortest);
    Append(timed);
    const int done = FramesUntilDone(*timed);
    EXPECT_GE(done, 3) << "0.5 s of 0.25 s frames, then the completion";
    EXPECT_LE(done, 4);
    EXPECT_NEAR(Yaw(Facing()), 90.0f, 0.1f);

    Body().SetRotation(glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 1, 0)));
    Facing().SetRotation(glm::quat(1, 0, 0, 0));
    auto snap = std::make_shared<StepINodeRotate>(NodeOf(unit), glm::vec3(0, 90, 0), 0.0f, Ease::Linear, RotateMode::Shortest);
    auto local = std::make_shared<StepINodeSetLocalRotation>(NodeOf(unit), glm::vec3(0, 45, 0));
    auto teleport = std::make_shared<StepINodeTeleport>(NodeOf(unit), glm::vec3(7, 0, 3));
    Append(snap);
    EXPECT_EQ(FramesUntilDone(*snap), 1);
    EXPECT_NEAR(Yaw(Facing()), 90.0f, 0.1f) << "the world rotation, whatever the parent's";
    Append(local);
    EXPECT_EQ(FramesUntilDone(*local), 1);
    EXPECT_NEAR(Facing().LocalEulerAngles().y, 45.0f, 0.1f);
    Append(teleport);
    EXPECT_EQ(FramesUntilDone(*teleport), 1);
    EXPECT_EQ(Body().Position(), glm::vec3(7, 0, 3));
}

// What is tested: the player side's teleport dissolve. Actions: the step on a player unit with
// the material controller, and on one without. Expected: "_teleport" 1 at once, 0 after 1 s; the
// other unchanged; both done in frame 1.
TEST_F(UnitMovementStepsTest, TeleportDissolvesThePlayerUnitsMaterials)
{
    GameObject* player = Spawn("Entities/StepPlayerUnit", "Trooper", {0, 0, 8});
    GameObject* plain = Spawn("Entities/KyrathiDrudge", "Drudge", {0, 0, 12});
    using Cindral::Dungeon::Entities::NodeKyrathiDrudge;
    auto step = std::make_shared<StepNodeTeleport>(player->GetComponent<NodeKyrathiDrudge>());
    auto without = std::make_shared<StepNodeTeleport>(plain->GetComponent<NodeKyrathiDrudge>());
    Append(step);
    Append(without, LAYER::CHARACTER_2);
    EXPECT_EQ(FramesUntilDone(*step), 1);
    EXPECT_TRUE(without->IsCompleted());
    const auto armour = player->FindChild("Model/Body")->GetComponent<Brasswick::Engine::Renderer>()->SharedMaterials()[0];
    EXPECT_GT(armour->GetFloat("_teleport"), 0.5f);
    Tick(4);
    EXPECT_FLOAT_EQ(armour->GetFloat("_teleport"), 0.0f);
}

// What is tested: the squad marker's walk. Actions: a walk through two points at 3 u/s; an
// empty path; a placement. Expected: its active models play Walk at speed 1.2 from the start
// (the inactive one is left alone) and Walk_End at speed 1 once it arrives; it faces the point
// it walks to at its own height (the path itself may be lower); done once the walk has ended; the empty path plays Walk_End
// and is done in frame 1; the placement in frame 1.
TEST_F(UnitMovementStepsTest, MarkerWalksItsPathWithItsModelsWalking)
{
    GameObject* object = Spawn("Map/PointerSquad", "Squad", {0, 0.5f, 0});
    auto* marker = object->GetComponent<NodeDungeonPointer>();
    ASSERT_NE(marker, nullptr);
    Animator* leader = object->FindChild("Leader")->GetComponent<Animator>();
    Animator* follower = object->FindChild("Follower")->GetComponent<Animator>();
    Animator* reserve = object->FindChild("Reserve")->GetComponent<Animator>();
    const std::vector<glm::vec3> path{{3, 0, 0}, {3, 0, 3}};
    auto step = std::make_shared<StepNodeDungeonPointerMove>(marker, path, 3.0f);
    Append(step);
    app->Tick();
    for (Animator* animator : {leader, follower}) {
        EXPECT_TRUE(animator->IsInState("Walk"));
        EXPECT_FLOAT_EQ(animator->Speed(), 1.2f);
    }
    EXPECT_FLOAT_EQ(reserve->Speed(), 1.0f) << "an inactive model does not walk";
    int frame = 1;
    while (!step->IsCompleted() && frame < 20) {
        const glm::vec3 at = object->GetTransform().Position();
        EXPECT_NEAR(object->GetTransform().TransformDirection({0, 1, 0}).y, 1.0f, NEAR) << "at its own height";
        if (at.x < 3.0f - NEAR) {
            EXPECT_LT(AngleGap(Yaw(object->GetTransform()), 90.0f), 0.5f) << "facing the first point";
        }
        app->Tick();
        ++frame;
    }
    EXPECT_GE(frame, 8) << "about 6 units at 3 u/s";
    EXPECT_LE(frame, 11);
    EXPECT_NEAR(Yaw(object->GetTransform()), 0.0f, 0.5f) << "faced the last point";
    EXPECT_LT(glm::distance(object->GetTransform().Position(), path.back()), NEAR);
    app->Tick();
    for (Animator* animator : {leader, follower}) {
        EXPECT_TRUE(animator->IsInState("Idle")) << "Walk_End";
        EXPECT_FLOAT_EQ(animator->Speed(), 1.0f);
    }

    leader->Play("Walk");
    auto empty = std::make_shared<StepNodeDungeonPointerMove>(marker, std::vector<glm::vec3>{}, 3.0f);
    Append(empty);
    EXPECT_EQ(FramesUntilDone(*empty), 1);
    EXPECT_TRUE(leader->IsInState("Idle")) << "Walk_End at once";

    auto place = std::make_shared<StepNodeDungeonPointerSetPosition>(marker, glm::vec3(-2, 0.5f, 6));
    Append(place);
    EXPECT_EQ(FramesUntilDone(*place), 1);
    EXPECT_EQ(object->GetTransform().Position(), glm::vec3(-2, 0.5f, 6));
}

// What is tested: movement subjects gone. Actions: each step made on a unit (or marker)
// destroyed before it starts; a walk whose unit is destroyed mid-way. Expected: one error
// naming the step, and the step done on its next frame.
TEST_F(UnitMovementStepsTest, GoneSubjectIsReportedOnceAndTheStepEndsOnItsNextFrame)
{
    GameObject* doomed = Spawn("Entities/StepTwinUnit", "Doomed", {0, 0, 20});
    GameObject* marker = Spawn("Map/PointerSquad", "Gone", {0, 0, 24});
    Node* node = NodeOf(doomed);
    auto* pointer = marker->GetComponent<NodeDungeonPointer>();
    const std::vector<glm::vec3> path{{1, 0, 20}};
    const std::vector<std::pair<std::string, std::shared_ptr<IStep>>> rows{
        {"StepINodeMove", std::make_shared<StepINodeMove>(node, path, 3.0f, true)},
        {"StepINodeLookAt", std::make_shared<StepINodeLookAt>(node, glm::vec3(5, 0, 0), 90.0f, Ease::Linear)},
        {"StepINodeRotate", std::make_shared<StepINodeRotate>(node, glm::vec3(0, 90, 0), 90.0f, Ease::Linear, RotateMode::Shortest)},
        {"StepINodeSetLocalRotation", std::make_shared<StepINodeSetLocalRotation>(node, glm::vec3(0, 90, 0))},
        {"StepINodeTeleport", std::make_shared<StepINodeTeleport>(node, glm::vec3(0, 0, 0))},
        {"StepNodeDungeonPointerMove", std::make_shared<StepNodeDungeonPointerMove>(pointer, path, 3.0f)},
        {"StepNodeDungeonPointerSetPosition", std::make_shared<StepNodeDungeonPointerSetPosition>(pointer, glm::vec3(0))},
    };
    GameObject::DestroyImmediate(doomed);
    GameObject::DestroyImmediate(marker);
    for (const auto& [name, step] : rows) {
        SCOPED_TRACE(name);
        log->entries.clear();
        Append(step);
        EXPECT_EQ(FramesUntilDone(*step), 2);
        EXPECT_EQ(log->Count(LogType::Error, {name}), 1);
    }

    SCOPED_TRACE("destroyed mid-walk");
    GameObject* victim = Spawn("Entities/StepTwinUnit", "Victim", {0, 0, 20});
    auto walk = std::make_shared<StepINodeMove>(NodeOf(victim), std::vector<glm::vec3>{{6, 0, 20}}, 3.0f, true);
    Append(walk);
    Tick(2);
    log->entries.clear();
    GameObject::DestroyImmediate(victim);
    EXPECT_EQ(FramesUntilDone(*walk), 2);
    EXPECT_EQ(log->Count(LogType::Error, {"StepINodeMove", "Victim"}), 1);
}

} // namespace
} // namespace TimelineTests
