#include "OrbdroneFixture.h"

#include "data/AttributeLumivellRadius.h"
#include "data/AttributeMovementSpeed.h"
#include "data/AttributeModifierContainer.h"
#include "data/BuffContainer.h"
#include "data/BuffOrbdroneExtract.h"
#include "entities/INodeTacticalPointCollectable.h"
#include "entities/NodeData.h"
#include "grid/TargetResearcherLumivell.h"

#include <gtest/gtest.h>

namespace OrbdroneTests {
namespace {

using OrbdroneTest = OrbdroneFixture;
using Brasswick::Engine::Guid;

// The owner and followed links are GUIDs read back through the registry on every read: the
// empty GUID and a GUID no registered node has give null, a despawned node is no longer found.
TEST_F(OrbdroneTest, OwnerAndFollowResolveTheirGuidsThroughTheRegistry)
{
    NodeOrbdrone* drone = Drone("Drone");
    ASSERT_NE(drone, nullptr);
    NodeOrbdroneData& record = Record(drone);
    EXPECT_EQ(record.Owner(), nullptr) << "empty owner";
    EXPECT_EQ(record.Follow(), nullptr) << "empty follow";

    record.Owner(commander);
    record.Follow(warrior);
    EXPECT_EQ(record.ownerGuid, commander->Get()->UniqueId()->GetGuid());
    EXPECT_EQ(record.followGuid, warrior->Get()->UniqueId()->GetGuid());
    EXPECT_EQ(record.Owner(), commander);
    EXPECT_EQ(record.Follow(), warrior->Get());
    EXPECT_EQ(record.GetFollowable(), static_cast<Entities::INodeOrbdroneFollowable*>(warrior));

    record.ownerGuid = Guid::New();
    record.followGuid = Guid::New();
    EXPECT_EQ(record.Owner(), nullptr) << "no node has that GUID";
    EXPECT_EQ(record.Follow(), nullptr) << "no node has that GUID";

    record.Owner(commander);
    record.Follow(warrior);
    warrior->Get()->Despawn();
    EXPECT_EQ(record.Follow(), nullptr) << "unregistered";
    EXPECT_NE(record.GetFollowable(), nullptr) << "the followable stays until its object goes";
    record.Follow(nullptr);
    EXPECT_EQ(record.followGuid, Guid());
    EXPECT_EQ(record.GetFollowable(), nullptr);
}

// GetEquipment is the owner's first launcher whose data names this drone, in item order.
TEST_F(OrbdroneTest, TheEquipmentIsTheOwnersFirstLauncherNamingThisDrone)
{
    NodeOrbdrone* drone = Drone("Drone");
    NodeOrbdrone* other = Drone("Other", 5, 4);
    ASSERT_TRUE(drone && other);
    NodeOrbdroneData& record = Record(drone);
    EXPECT_EQ(record.GetEquipment(), nullptr) << "no owner";
    record.Owner(commander);
    EXPECT_EQ(record.GetEquipment(), nullptr) << "no launcher";
    Launcher(other);
    Launcher(nullptr);
    EXPECT_EQ(record.GetEquipment(), nullptr) << "launchers name another drone or none";
    const auto mine = Launcher(drone);
    const auto second = Launcher(drone);
    EXPECT_EQ(record.GetEquipment(), mine) << "the first of two";
    commander->Record().equipments.Remove(mine);
    EXPECT_EQ(record.GetEquipment(), second);

    // An owner left without its record has no items.
    commander->Data(std::make_shared<Entities::NodeData>());
    EXPECT_EQ(record.GetEquipment(), nullptr);
}

// The drone is a drone and a saved object, nothing else: no controllable, skillable, buffable,
// destroyable or collectable entry, so it can be neither targeted nor buffed; destroyed, it
// leaves both.
TEST_F(OrbdroneTest, TheDroneIsRegisteredAsADroneAndASavedObjectOnly)
{
    NodeOrbdrone* drone = Drone("Drone");
    ASSERT_NE(drone, nullptr);
    using Cindral::Config::Search;
    const auto contains = [](auto& container, auto* member) {
        for (auto* entry : container.GetAll()) {
            if (entry == member) return true;
        }
        return false;
    };
    EXPECT_TRUE(contains(Search::NodeOrbdrone, drone));
    EXPECT_TRUE(contains(Search::INodeSaveables, static_cast<Entities::INodeSaveable*>(drone)));
    EXPECT_EQ(Search::INodeControllables.GetAll().ToList().size(), 2u) << "the commander and the warrior";
    EXPECT_EQ(Search::INodeSkillables.GetAll().ToList().size(), 2u);
    EXPECT_EQ(Search::INodeBuffables.GetAll().ToList().size(), 2u);
    EXPECT_EQ(Search::INodeDestroyables.GetAll().ToList().size(), 2u);
    for (auto* collectable : Search::INodeTacticalPointCollectables.GetAll()) {
        EXPECT_NE(dynamic_cast<NodeOrbdrone*>(collectable), drone);
    }

    Brasswick::Engine::GameObject::DestroyImmediate(drone->GetGameObject());
    EXPECT_TRUE(Search::NodeOrbdrone.GetAll().ToList().empty());
    for (auto* saveable : Search::INodeSaveables.GetAll()) EXPECT_EQ(dynamic_cast<NodeOrbdrone*>(saveable), nullptr);
}

// The drone acts and collects for its owner: it may act when the owner may, names the owner as
// the collector's unit and collects 1 per turn, 1 more than the owner's extraction buff allows.
// Without an owner it cannot act, names no unit and may collect nothing.
TEST_F(OrbdroneTest, TheDroneActsAndCollectsForItsOwnerAndForNobodyWithoutOne)
{
    NodeOrbdrone* drone = Drone("Drone");
    ASSERT_NE(drone, nullptr);
    EXPECT_FALSE(drone->CanDoAction());
    EXPECT_EQ(drone->GetINodeControllable(), nullptr);
    EXPECT_EQ(drone->GetMaxCollectPerTurn(), 0);

    Record(drone).Owner(commander);
    EXPECT_EQ(drone->GetINodeControllable(), static_cast<Entities::INodeControllable*>(commander));
    auto& owner = commander->Record();
    const struct {
        int max;
        int done;
    } budgets[] = {{-1, 3}, {2, 1}, {2, 2}};
    for (const auto& budget : budgets) {
        owner.aiNbActionMax = budget.max;
        owner.aiNbAction = budget.done;
        EXPECT_EQ(drone->CanDoAction(), commander->CanDoAction()) << budget.max << " " << budget.done;
    }
    owner.aiNbActionMax = -1;
    EXPECT_TRUE(drone->CanDoAction());

    EXPECT_EQ(drone->GetMaxCollectPerTurn(), 1);
    auto extract = std::make_shared<Data::BuffOrbdroneExtract>();
    extract->maxCollectPerTurn = 2;
    commander->GetBuffs().Add(extract);
    EXPECT_EQ(drone->GetMaxCollectPerTurn(), 3);

    EXPECT_TRUE(drone->CanCollect());
    drone->Collect(2);
    drone->Collect(1);
    EXPECT_EQ(drone->GetNbCollect(), 3);
    EXPECT_EQ(Record(drone).nbCollectThisTurn, 3);
    drone->ResetCollect();
    EXPECT_EQ(drone->GetNbCollect(), 0);

    // The owner gone from the registry, the drone is on its own again.
    commander->Get()->Despawn();
    EXPECT_FALSE(drone->CanDoAction());
    EXPECT_EQ(drone->GetINodeControllable(), nullptr);
    EXPECT_EQ(drone->GetMaxCollectPerTurn(), 0);
}

// The data-net researcher reads the record's radius attribute at each use: 0 to the radius, 0
// while the attribute is absent.
TEST_F(OrbdroneTest, TheDataNetReachFollowsTheRadiusAttribute)
{
    NodeOrbdrone* drone = Drone("Drone");
    ASSERT_NE(drone, nullptr);
    ASSERT_NE(drone->GetTargetResearcher(), nullptr);
    EXPECT_EQ(drone->GetTargetResearcher(), Record(drone).lumivellRadius);
    EXPECT_FLOAT_EQ(drone->GetRadiusMax(), 0.0f);
    Data::AttributeLumivellRadius radius(4.5f);
    drone->GetAttributes().Add(radius);
    EXPECT_FLOAT_EQ(drone->GetRadiusMax(), 4.5f);
    EXPECT_FLOAT_EQ(Record(drone).GetLumivellRange({}).Min(), 0.0f);
    EXPECT_FLOAT_EQ(Record(drone).movementSpeed, 4.0f);
    EXPECT_FLOAT_EQ(drone->GetAttributes().GetValue<Data::AttributeMovementSpeed>(), 4.0f) << "set at initialisation";
}

// A record of another kind given to Data leaves the drone without one: it then follows, parks,
// collects and saves nothing, and its container reads throw naming the drone.
TEST_F(OrbdroneTest, ARecordOfAnotherKindLeavesTheDroneWithoutOneAndInert)
{
    NodeOrbdrone* drone = Drone("Drone");
    ASSERT_NE(drone, nullptr);
    Record(drone).Owner(commander);
    drone->Data(std::make_shared<Entities::NodeData>());
    EXPECT_EQ(drone->GetNodeOrbdroneData(), nullptr);
    EXPECT_EQ(drone->Data(), nullptr);

    const glm::vec3 before = TransformOf(drone).Position();
    drone->StartFollow();
    drone->Follow(kFrame);
    app->Tick();
    EXPECT_EQ(TransformOf(drone).Position(), before);
    EXPECT_FALSE(drone->CanCollect());
    drone->Collect(2);
    EXPECT_EQ(drone->GetNbCollect(), 0);
    EXPECT_EQ(drone->GetMaxCollectPerTurn(), 0);
    EXPECT_TRUE(drone->GetData().empty());
    EXPECT_EQ(drone->FindSkills(), nullptr);
    EXPECT_THROW(drone->GetSkills(), std::logic_error);
}

} // namespace
} // namespace OrbdroneTests
