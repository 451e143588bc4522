/*
 * Checks at compile time which entity interfaces derive from INode and which stay outside it, then
 * checks on a live object that the capability interfaces share one base. The first test is nearly
 * all static_assert, so a broken hierarchy stops the build rather than failing a run. The second
 * takes a single UnitStandIn, reaches it through several interface pointers, and compares the
 * addresses after casting up, across and back down.
 */
#include "UnitStandIn.h"

#include "entities/IAreaSpawn.h"
#include "entities/IAreaTrigger.h"
#include "entities/INodeAwakable.h"
#include "entities/INodeContainer.h"
#include "entities/INodeDungeonEventDoor.h"
#include "entities/INodeHacker.h"
#include "entities/INodeInteractive.h"
#include "entities/INodeOrbdroneFollowable.h"
#include "entities/INodePlayable.h"
#include "entities/INodeSetupable.h"
#include "entities/INodeTacticalPointCollectable.h"
#include "entities/IPlatform.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace EntityTests {
namespace {

TEST(InterfacesTest, ZonesMarkersAndSetUpsAreNoGridEntities)
{
    // The first argument is the base: each line says INode is not an ancestor of the second type.
    // The trait needs that second type complete, so its header must be included.
    static_assert(!std::is_base_of_v<INode, INodeSaveable>);
    static_assert(!std::is_base_of_v<INode, INodeAwakable>);
    static_assert(!std::is_base_of_v<INode, INodeContainer>);
    // The template needs some argument to be instantiated; int serves only for that.
    static_assert(!std::is_base_of_v<INode, INodeSetupable<int>>);
    static_assert(!std::is_base_of_v<INode, IPlatform>);
    static_assert(!std::is_base_of_v<INode, IAreaSpawn>);
    static_assert(!std::is_base_of_v<INode, IAreaTrigger>);
    static_assert(!std::is_base_of_v<INode, INodeDungeonEvent>);
    static_assert(std::is_base_of_v<INodeDungeonEvent, INodeDungeonEventDoor>);
    // Every capability of a grid entity reaches INode, and a buffable one its side.
    static_assert(std::is_base_of_v<INodePlayer, INodeBuffable>);
    static_assert(std::is_base_of_v<INodeSkillable, INodeHacker>);
    static_assert(std::is_base_of_v<INodeControllable, INodePlayable>);
    static_assert(std::is_base_of_v<INodePlayer, INodeInteractive>);
    static_assert(std::is_base_of_v<INodePlayer, INodeTacticalPointCollectable>);
    static_assert(std::is_base_of_v<INodePlayer, INodeOrbdroneFollowable>);
    static_assert(std::is_base_of_v<Data::IAttributable, INodeDestroyable>);
    static_assert(std::is_base_of_v<Saves::ISaveable, INodeControllable>);
    SUCCEED();
}

TEST(InterfacesTest, OneObjectHasOneINodeWhateverCapabilityItIsReachedBy)
{
    UnitStandIn unit;
    INodeControllable* controllable = &unit;
    INodeDestroyable* destroyable = &unit;
    INodeBuffable* buffable = &unit;

    // One INode (and one side, one attribute owner) through every path.
    INode* viaControllable = controllable;
    INode* viaDestroyable = destroyable;
    INode* viaBuffable = buffable;
    // Pointer equality is the real check. If each capability carried its own INode subobject, the
    // addresses would differ although the object is the same.
    EXPECT_EQ(viaControllable, viaDestroyable);
    EXPECT_EQ(viaDestroyable, viaBuffable);
    EXPECT_EQ(static_cast<Data::IAttributable*>(destroyable), static_cast<Data::IAttributable*>(controllable));
    EXPECT_EQ(static_cast<INodePlayer*>(buffable), static_cast<INodePlayer*>(controllable));

    // From INode, each capability, and back to the same object.
    EXPECT_EQ(dynamic_cast<INodeControllable*>(viaBuffable), controllable);
    EXPECT_EQ(dynamic_cast<INodeDestroyable*>(viaControllable), destroyable);
    EXPECT_EQ(dynamic_cast<INodeBuffable*>(viaDestroyable), buffable);
    EXPECT_EQ(dynamic_cast<UnitStandIn*>(viaDestroyable), &unit);
    // INodeSaveable does not derive from INode, so this dynamic_cast crosses to a sibling base
    // through the complete object.
    EXPECT_EQ(dynamic_cast<INodeSaveable*>(viaBuffable), static_cast<INodeSaveable*>(&unit));
    EXPECT_EQ(dynamic_cast<INodeHacker*>(viaBuffable), nullptr) << "a capability it does not have";

    // A null task result is nothing to run.
    EXPECT_EQ(controllable->GetSaveTask(), nullptr);
    EXPECT_EQ(destroyable->GetTaskDisintegrated(), nullptr);
}

} // namespace
} // namespace EntityTests
