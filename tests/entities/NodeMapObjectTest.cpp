/*
 * Runs one templated check over the node kinds of placed map objects. The check walks a bare node
 * through three states: the record it made itself, a record handed in, and no record after a
 * foreign one was refused. The last state is what makes Setup throw, so the order of the steps
 * matters.
 */
#include "entities/NodeAshbaradPillar.h"
#include "entities/NodeAshbaradPillarData.h"
#include "entities/NodeBarrier.h"
#include "entities/NodeBarrierData.h"
#include "entities/NodeBarrierWall.h"
#include "entities/NodeBarrierWallData.h"
#include "entities/NodeGenerator.h"
#include "entities/NodeGeneratorData.h"
#include "entities/NodeRaggantSpawn.h"
#include "entities/NodeRaggantSpawnData.h"
#include "entities/NodeSarcophagus.h"
#include "entities/NodeSarcophagusData.h"
#include "entities/NodeVexilArchive.h"
#include "entities/NodeVexilArchiveData.h"
#include "entities/NodeVexilComputer.h"
#include "entities/NodeVexilComputerData.h"
#include "entities/NodeVexilProps.h"
#include "entities/NodeVexilPropsData.h"
#include "entities/NodeVexilTurret.h"
#include "entities/NodeVexilTurretCross.h"
#include "entities/NodeVexilTurretCrossData.h"
#include "entities/NodeVexilTurretData.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <type_traits>

namespace {

using namespace Cindral::Dungeon::Entities;

// The record plumbing of one placed map object's node, with no scene around it: its own record
// from the start, a record of another kind refused, and a set-up without a record stopped with
// an error naming the node's class.
template <class NodeKind, class Record, class Entity, class OtherRecord>
void CheckRecordPlumbing(const std::string& className)
{
    // Adds the class name to each failure message, since a single test runs this check for eleven
    // kinds.
    SCOPED_TRACE(className);
    NodeKind node;
    // The cast gives null both for a missing record and for one of another type, so one check
    // covers both.
    ASSERT_NE(std::dynamic_pointer_cast<Record>(node.Data()), nullptr);
    EXPECT_EQ(node.GetEntity(), nullptr);
    EXPECT_EQ(node.GetSaveTask(), nullptr);
    // Only barriers are switched after the grid scan.
    constexpr bool switchedAfterScan = std::is_same_v<NodeKind, NodeBarrier> || std::is_same_v<NodeKind, NodeBarrierWall>;
    // Compared both ways: a barrier must offer the task, and another kind must not.
    EXPECT_EQ(node.GetLoadTaskPostAScan() != nullptr, switchedAfterScan);

    auto own = std::make_shared<Record>();
    node.Data(own);
    // Pointers are compared, so the node must hold this very record and not a copy.
    EXPECT_EQ(node.Data(), own);

    node.Data(std::make_shared<OtherRecord>());
    // The refused record also displaces the one held before, which leaves the node without a
    // record for the next step.
    EXPECT_EQ(node.Data(), nullptr);
    try {
        // The cast gives the null pointer the entity's type, and the missing record must be
        // noticed before the entity is needed.
        node.Setup(static_cast<Entity*>(nullptr));
        // Reached only if Setup returns normally.
        ADD_FAILURE() << "no error";
    } catch (const std::logic_error& error) {
        // For a generator the whole text is "NodeGenerator: no data record to set up".
        EXPECT_EQ(std::string(error.what()), className + ": no data record to set up");
    }
}

// The last type is the record to be refused. Turret and cross turret get each other's, and so do
// barrier and barrier wall, so a record class derived from its sibling's would be accepted and
// show up here.
TEST(NodeMapObjectTest, EachKindKeepsItsOwnRecordAndNamesItselfWithoutOne)
{
    CheckRecordPlumbing<NodeGenerator, NodeGeneratorData, Generator, NodeBarrierData>("NodeGenerator");
    CheckRecordPlumbing<NodeVexilComputer, NodeVexilComputerData, VexilComputer, NodeGeneratorData>("NodeVexilComputer");
    CheckRecordPlumbing<NodeVexilArchive, NodeVexilArchiveData, VexilArchive, NodeGeneratorData>("NodeVexilArchive");
    CheckRecordPlumbing<NodeVexilTurret, NodeVexilTurretData, VexilTurret, NodeVexilTurretCrossData>("NodeVexilTurret");
    CheckRecordPlumbing<NodeVexilTurretCross, NodeVexilTurretCrossData, VexilTurretCross, NodeVexilTurretData>(
        "NodeVexilTurretCross");
    CheckRecordPlumbing<NodeRaggantSpawn, NodeRaggantSpawnData, RaggantSpawn, NodeSarcophagusData>("NodeRaggantSpawn");
    CheckRecordPlumbing<NodeSarcophagus, NodeSarcophagusData, Sarcophagus, NodeRaggantSpawnData>("NodeSarcophagus");
    CheckRecordPlumbing<NodeAshbaradPillar, NodeAshbaradPillarData, AshbaradPillar, NodeGeneratorData>(
        "NodeAshbaradPillar");
    CheckRecordPlumbing<NodeBarrier, NodeBarrierData, Barrier, NodeBarrierWallData>("NodeBarrier");
    CheckRecordPlumbing<NodeBarrierWall, NodeBarrierWallData, BarrierWall, NodeBarrierData>("NodeBarrierWall");
    CheckRecordPlumbing<NodeVexilProps, NodeVexilPropsData, VexilProps, NodeGeneratorData>("NodeVexilProps");
}

} // namespace
