#include "support/BattleActionFixture.h"

#include "actions/ActionINodePush.h"
#include "actions/ActionINodeTeleport.h"
#include "actions/ActionINodeSkillableMoveBeganFactory.h"
#include "actions/ActionINodeSkillableMoveEndedFactory.h"
#include "actions/ActionINodeSkillableMoveFactory.h"
#include "actions/ActionNodeMiteRefreshPosition.h"
#include "actions/ActionNodeOrbdroneSetOwner.h"
#include "actions/ActionNodeOrbdroneTeleport.h"
#include "blackbox/StepBulk.h"
#include "blackbox/StepTransformReparent.h"
#include "blackbox/StepTransformTweenTransform.h"
#include "platform/pathfinding/Pathfinder.h"
#include "platform/scene/GameObject.h"
#include "timelines/StepINodeTeleport.h"
#include "blackbox/BlackboxText.h"
#include "entities/NodeMites.h"
#include "entities/NodeOrbdrone.h"
#include "entities/NodeVexilRaggant.h"
#include "entities/NodeVexilRavagerHeavy.h"
#include "entities/Orbdrone.h"
#include "entities/OrbdroneDataBase.h"
#include "entities/VexilMite.h"
#include "entities/VexilMiteDataBase.h"
#include "entities/VexilRaggant.h"
#include "entities/VexilRaggantDataBase.h"
#include "entities/VexilRavagerHeavy.h"
#include "entities/VexilRavagerHeavyDataBase.h"
#include "grid/GridNode.h"
#include "support/LogCapture.h"
#include "tasks/interactive/TaskNodeMiteInit.h"
#include "timelines/StepINodeMove.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace BattleActionTests;
namespace A = Cindral::Dungeon::Actions;
using Steps = std::vector<std::string>;

class MoveActionTest : public BattleActionFixture {
protected:
    // The class the factory built and the steps it queued on CHARACTER_1.
    struct Built {
        std::string kind;
        Steps steps;
    };
    template <class F, class... Args>
    Built Through(Args&&... args)
    {
        lanes.Clear();
        auto run = Add(std::make_shared<F>(std::forward<Args>(args)...));
        return {run ? Blackbox::BlackboxText::TypeName(typeid(*run)) : std::string("none"), lanes.Texts(LAYER::CHARACTER_1)};
    }

    template <class U, class D>
    Entities::INodeSkillable* Unit(const std::string& definition, const std::string& name, int x, int z)
    {
        auto* unit = dynamic_cast<Entities::INodeSkillable*>(
            units.Spawn<U>(*app, content.Named<D>(definition), name, grid->GetNode(x, z), vexil));
        EXPECT_NE(unit, nullptr) << definition;
        return unit;
    }
    // Whether every cell the unit covers is walkable, the queued graph updates applied.
    static bool Open(const Entities::INode& unit)
    {
        Brasswick::Engine::Pathfinder::Active()->FlushGraphUpdates();
        bool open = true;
        for (Grids::GridNode* cell : unit.GetGridNodes()) open = open && cell && cell->Walkable();
        return open;
    }
};

// What: the start and end of a walk for each kind at hand, picked by the unit's exact class.
// Actions: the began and ended factories for Aldren, the drudge, a warrior, a swarm, a
// skin-wearer and a heavy gun platform.
// Expected: each kind's own classes (the drudge the defaults) and their steps: the walk and
// walk-end triggers, the swarm's scuttle first, the gun platform's loop; the unit's cells open
// while it walks and blocked again at the end.
TEST_F(MoveActionTest, EachKindStartsAndEndsItsWalkWithItsOwnSteps)
{
    auto* swarm = Unit<Entities::VexilMite, Entities::VexilMiteDataBase>("Vexil Mite Brood", "Mites", 3, 6);
    auto* raggant = Unit<Entities::VexilRaggant, Entities::VexilRaggantDataBase>("Vexil Raggant", "Skin-wearer", 2, 6);
    auto* ravager = Unit<Entities::VexilRavagerHeavy, Entities::VexilRavagerHeavyDataBase>("VexilRavagerHeavy_Default", "Gun", 6, 8);
    ASSERT_TRUE(swarm && raggant && ravager);
    const auto walk = [](const std::string& unit, const std::string& trigger) {
        return "StepINodeAnimateState " + unit + " " + trigger;
    };
    struct Row {
        Entities::INodeSkillable* unit;
        std::string began;
        Steps beganSteps;
        std::string ended;
        Steps endedSteps;
    };
    const std::vector<Row> rows{
        {commander, "ActionNodeForgewrightMoveBegan", {walk("Aldren", "Walk")}, "ActionNodeForgewrightMoveEnded",
         {walk("Aldren", "Walk_End")}},
        {drudge, "ActionINodeSkillableMoveBeganDefault", {walk("Drudge", "Walk")}, "ActionINodeSkillableMoveEndedDefault",
         {walk("Drudge", "Walk_End")}},
        {warrior, "ActionNodeVexilWarriorMoveBegan", {walk("Warrior", "Walk")}, "ActionNodeVexilWarriorMoveEnded",
         {walk("Warrior", "Walk_End")}},
        {swarm, "ActionNodeMitesMoveBegan",
         {"StepFmodEventPlayOneShotAttached event:/SFX/Character/Mite/M_SFX_Deplacement_Mites on Mites", "StepNodeMitesAnimateState"},
         "ActionNodeMitesMoveEnded", {"StepNodeMitesAnimateState"}},
        {raggant, "ActionNodeVexilRaggantMoveBegan", {walk("Skin-wearer", "Walk")}, "ActionNodeVexilRaggantMoveEnded",
         {walk("Skin-wearer", "Walk_End")}},
        {ravager, "ActionNodeVexilRavagerHeavyMoveBegan", {walk("Gun", "Walk"), "StepFmodEventInstanceStart"},
         "ActionNodeVexilRavagerHeavyMoveEnded", {walk("Gun", "Walk_End"), "StepFmodEventInstanceStop"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.began);
        const Built began = Through<A::ActionINodeSkillableMoveBeganFactory>(row.unit);
        EXPECT_EQ(began.kind, row.began);
        EXPECT_EQ(began.steps, row.beganSteps);
        const Built ended = Through<A::ActionINodeSkillableMoveEndedFactory>(row.unit);
        EXPECT_EQ(ended.kind, row.ended);
        EXPECT_EQ(ended.steps, row.endedSteps);
    }
    // On plain floor cells (the commander's is rescanned as the scene holds it).
    for (Entities::INodeSkillable* unit : {static_cast<Entities::INodeSkillable*>(drudge), static_cast<Entities::INodeSkillable*>(warrior)}) {
        for (Grids::GridNode* cell : unit->GetGridNodes()) cell->SetWalkable(false, false);
        ASSERT_FALSE(Open(*unit));
        Through<A::ActionINodeSkillableMoveBeganFactory>(unit);
        EXPECT_TRUE(Open(*unit)) << "its own cells do not block its walk";
        Through<A::ActionINodeSkillableMoveEndedFactory>(unit);
        EXPECT_FALSE(Open(*unit)) << "blocked where it stopped";
    }
}

// What: the drone's own walk. Actions: the began, waypoint and ended factories for a drone.
// Expected: its move loop with no fade, its voice on it and its stop of following; its own
// waypoint, flying there turning toward the point; its loop stopped with a 1.5 s fade; its cell
// never blocked.
TEST_F(MoveActionTest, TheDroneWalksOnItsOwnWithItsLoopAndVoice)
{
    auto* drone = dynamic_cast<Entities::NodeOrbdrone*>(
        units.Spawn<Entities::Orbdrone>(*app, content.Named<Entities::OrbdroneDataBase>("Orbdrone_Default"), "Drone",
                                        grid->GetNode(6, 2), cindral));
    ASSERT_NE(drone, nullptr);
    ASSERT_NE(drone->GetSfxMoveEvent(), nullptr);
    const Built began = Through<A::ActionINodeSkillableMoveBeganFactory>(drone);
    EXPECT_EQ(began.kind, "ActionNodeOrbdroneMoveBegan");
    EXPECT_EQ(began.steps,
              (Steps{"StepFmodEventInstanceStart",
                     "StepFmodEventPlayOneShotAttached event:/SFX/Character/Orbdrone_fight/M_sfx_Orbdrone_Start_Deplacement_Voix on Drone",
                     "StepNodeOrbdroneStopFollow"}));
    const Built moved = Through<A::ActionINodeSkillableMoveFactory>(drone, grid->GetNode(7, 2)->Position(), 3.0f);
    EXPECT_EQ(moved.kind, "ActionNodeOrbdroneMove");
    const auto moves = lanes.Of<Timelines::StepINodeMove>();
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_TRUE(static_cast<const Timelines::StepINodeMove&>(*moves.front().step).GetLookAt());
    const Built ended = Through<A::ActionINodeSkillableMoveEndedFactory>(drone);
    EXPECT_EQ(ended.kind, "ActionNodeOrbdroneMoveEnded");
    EXPECT_EQ(ended.steps, Steps{"StepFmodEventInstanceStop"});
    EXPECT_TRUE(Open(*drone)) << "a drone never blocks cells";
}

// What: one waypoint and one push, and a speed that would never arrive. Actions: the warrior
// walks to a cell at 2.5, is pushed to another at 8, then walks and is pushed at 0.
// Expected: the walk's move step turns toward the point, the push's does not; at speed 0 the
// unit jumps there instead, with one warning each; the unit stands on the cell at once.
TEST_F(MoveActionTest, AWaypointTurnsTheUnitAPushSlidesItAndNoSpeedJumps)
{
    const glm::vec3 first = grid->GetNode(4, 8)->Position();
    const glm::vec3 second = grid->GetNode(4, 9)->Position();
    const Built walked = Through<A::ActionINodeSkillableMoveFactory>(warrior, first, 2.5f);
    EXPECT_EQ(walked.kind, "ActionINodeSkillableMoveDefault");
    EXPECT_EQ(warrior->GetGridNode(), grid->GetNode(4, 8));
    auto moves = lanes.Of<Timelines::StepINodeMove>();
    ASSERT_EQ(moves.size(), 1u);
    const auto& walk = static_cast<const Timelines::StepINodeMove&>(*moves.front().step);
    EXPECT_TRUE(walk.GetLookAt());
    EXPECT_FLOAT_EQ(walk.GetSpeed(), 2.5f);

    lanes.Clear();
    Add(std::make_shared<A::ActionINodePush>(warrior, second, 8.0f));
    EXPECT_EQ(warrior->GetGridNode(), grid->GetNode(4, 9));
    moves = lanes.Of<Timelines::StepINodeMove>();
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_FALSE(static_cast<const Timelines::StepINodeMove&>(*moves.front().step).GetLookAt());

    LogCapture log;
    EXPECT_EQ(Through<A::ActionINodeSkillableMoveFactory>(warrior, first, 0.0f).steps,
              Steps{"StepINodeTeleport"});
    lanes.Clear();
    Add(std::make_shared<A::ActionINodePush>(warrior, second, -1.0f));
    EXPECT_EQ(lanes.TextsOf({"StepINodeMove"}), Steps{});
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Warning, {"Warrior", "jumps"}), 2);
}

// What: a drone's relocation without a jump to show. Actions: a relocation to be shown for a
// drone without owner, then one not to be shown.
// Expected: the drone's position is the destination at once each time; no step either time,
// and one warning for the missing owner.
TEST_F(MoveActionTest, ADronesRelocationWithoutOwnerOrJumpQueuesNoStep)
{
    auto* drone = dynamic_cast<Entities::NodeOrbdrone*>(
        units.Spawn<Entities::Orbdrone>(*app, content.Named<Entities::OrbdroneDataBase>("Orbdrone_Default"), "Drone",
                                        grid->GetNode(6, 2), cindral));
    ASSERT_NE(drone, nullptr);
    const glm::vec3 away = grid->GetNode(7, 2)->Position();
    LogCapture log;
    Add(std::make_shared<A::ActionNodeOrbdroneTeleport>(drone, away, true));
    EXPECT_EQ(LaneReader::Vector(drone->GetPosition()), LaneReader::Vector(away));
    EXPECT_TRUE(lanes.Of<Timelines::StepINodeTeleport>().empty()) << "no owner: no jump";
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Warning, {"ActionNodeOrbdroneTeleport", "Drone"}), 1);

    lanes.Clear();
    Add(std::make_shared<A::ActionNodeOrbdroneTeleport>(drone, grid->GetNode(8, 2)->Position(), false));
    EXPECT_EQ(LaneReader::Vector(drone->GetPosition()), LaneReader::Vector(grid->GetNode(8, 2)->Position()));
    EXPECT_TRUE(lanes.Of<Timelines::StepINodeTeleport>().empty()) << "not shown";
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Warning, {"ActionNodeOrbdroneTeleport"}), 1) << "nothing to warn of";
}

// What: the swarm laid out again after one of its members' models is gone. Actions: a full
// swarm whose second model is destroyed gets a re-layout over 0.5 s.
// Expected: the layout point is the swarm's cell position; the three members left are each put
// under their own slot with a zeroed rotation (all first), then glide to the point plus their
// slot's offset; the missing member's slot is skipped.
TEST_F(MoveActionTest, ASwarmIsLaidOutAgainAroundItsCellSkippingSlotsWithoutAMember)
{
    auto* swarm = dynamic_cast<Entities::NodeMites*>(
        Unit<Entities::VexilMite, Entities::VexilMiteDataBase>("Vexil Mite Brood", "Mites", 3, 6));
    ASSERT_NE(swarm, nullptr);
    ASSERT_TRUE(lanes.Run(*app, std::make_shared<Interactive::Tasks::TaskNodeMiteInit>(swarm)));
    ASSERT_EQ(swarm->GetMitesCount(), 4);
    ASSERT_EQ(swarm->GetPositions().size(), 4u);
    Brasswick::Engine::GameObject::Destroy(swarm->GetMiteModel(1));
    app->Tick();
    ASSERT_EQ(swarm->GetMiteModel(1), nullptr);
    auto layout = std::make_shared<A::ActionNodeMiteRefreshPosition>(swarm, 0.5f);
    EXPECT_EQ(LaneReader::Vector(layout->GetMitePosition()), LaneReader::Vector(grid->GetNode(3, 6)->Position()));
    Add(layout);
    const auto bulks = lanes.Of<Blackbox::Steps::StepBulk>();
    ASSERT_EQ(bulks.size(), 2u);
    const auto& reparents = static_cast<const Blackbox::Steps::StepBulk&>(*bulks[0].step).GetSubSteps();
    const auto& glides = static_cast<const Blackbox::Steps::StepBulk&>(*bulks[1].step).GetSubSteps();
    ASSERT_EQ(reparents.size(), 3u);
    ASSERT_EQ(glides.size(), 3u);
    for (const auto& step : reparents) EXPECT_NE(std::dynamic_pointer_cast<Blackbox::Steps::StepTransformReparent>(step), nullptr);
    for (const auto& step : glides) EXPECT_NE(std::dynamic_pointer_cast<Blackbox::Steps::StepTransformTweenTransform>(step), nullptr);
}

// What: a teleport with and without the cells' update. Actions: the warrior, on a blocked cell,
// jumps to a blocked free cell updating the cells, then back without.
// Expected: the unit is on the new cell at once and jumps there on screen; with the update the
// cell it left is walkable and the one it landed on blocked; without, neither cell changes.
TEST_F(MoveActionTest, ATeleportFreesAndBlocksTheCellsOnlyWhenAskedTo)
{
    struct Row {
        bool update;
        bool leftWalkable;
        bool landedWalkable;
    };
    const std::vector<Row> rows{{true, true, false}, {false, false, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.update ? "updating the cells" : "leaving the cells");
        Grids::GridNode* from = warrior->GetGridNode();
        Grids::GridNode* to = grid->GetNode(from == grid->GetNode(8, 8) ? 9 : 8, 8);
        ASSERT_TRUE(from && to);
        from->SetWalkable(false, false);
        to->SetWalkable(false, false);
        app->Tick();
        lanes.Clear();
        Add(std::make_shared<A::ActionINodeTeleport>(warrior, to->Position(), row.update));
        app->Tick();
        EXPECT_EQ(warrior->GetGridNode(), to);
        EXPECT_EQ(from->Walkable(), row.leftWalkable);
        EXPECT_EQ(to->Walkable(), row.landedWalkable);
        const auto jumps = lanes.Of<Timelines::StepINodeTeleport>();
        ASSERT_EQ(jumps.size(), 1u);
        EXPECT_EQ(LaneReader::Vector(static_cast<const Timelines::StepINodeTeleport&>(*jumps.front().step).GetDestination()),
                  LaneReader::Vector(to->Position()));
    }
}

} // namespace
