/*
 * Checks how components hand out their saved state as a list of records and take loaded ones back
 * by position. For the unit, the barrier and the side, position 0 holds the component's own record
 * and position 1 that of the Node on the same GameObject, so GetData and Inject must agree on this
 * order. Records are compared by pointer, which proves that a loaded record replaces the live one
 * instead of being copied into it. Refusals are checked against the record accepted last, so the
 * order of calls within a test matters.
 */
#include "EntityTestSupport.h"

#include "entities/Node.h"
#include "entities/NodeBarrier.h"
#include "entities/NodeBarrierData.h"
#include "entities/NodeControllableData.h"
#include "entities/NodeData.h"
#include "entities/NodeForgewright.h"
#include "entities/NodeForgewrightData.h"
#include "entities/NodeMitesData.h"
#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"
#include "entities/VexilWarrior.h"
#include "platform/scene/GameObject.h"
#include "tasks/exploration/NodeDungeonEventData.h"
#include "tasks/exploration/NodeDungeonEventDefault.h"
#include "tasks/exploration/NodeDungeonEventDefaultData.h"

#include <gtest/gtest.h>

namespace EntityTests {
namespace {

using namespace Cindral::Dungeon::Entities;
using Cindral::Saves::ISavedInjectable;
using Brasswick::Engine::GameObject;
using Brasswick::Engine::LogType;

class SaveableNodeTest : public ContentFixture {};

TEST_F(SaveableNodeTest, AUnitHandsOutItsRecordThenItsNodesAndTakesSavedOnesBackInPlace)
{
    GameObject* object = scene->CreateGameObject("Commander");
    auto* node = object->AddComponent<Node>();
    auto* unit = object->AddComponent<NodeForgewright>();
    VexilWarrior entity;  // any entity: only the link is carried
    auto live = unit->GetNodeForgewrightData();
    live->entity = &entity;
    // Gives the live Node record its owner, the link that the replacement record must still carry
    // after the injection at position 1.
    node->GetNodeData()->Initialize(node);

    const auto records = unit->GetData();
    // Stops the test here on a wrong size, since indexing a shorter list below would be undefined.
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0], live);
    EXPECT_EQ(records[1], node->Data());
    EXPECT_TRUE(unit->IsSaveable());
    EXPECT_EQ(unit->GetEntity(), &entity);

    // A loaded record takes over the run-time links, then replaces the live one.
    auto loaded = std::make_shared<NodeForgewrightData>();
    loaded->firstname = "Maelis";
    unit->Inject(0, loaded);
    EXPECT_EQ(unit->Data(), loaded);
    EXPECT_EQ(loaded->entity, &entity);
    auto place = std::make_shared<NodeData>();
    unit->Inject(1, place);
    EXPECT_EQ(node->Data(), place);
    EXPECT_EQ(place->node, node) << "the Node's owner carried over";

    // Out-of-range positions and null records change nothing.
    unit->Inject(2, std::make_shared<NodeForgewrightData>());
    // Position 0 is valid, so only the null can be the reason that the record stays.
    unit->Inject(0, nullptr);
    EXPECT_EQ(unit->Data(), loaded);
    EXPECT_EQ(node->Data(), place);

    // A saved record of another class is refused: the unit keeps its own and says why.
    log.entries.clear();
    unit->Inject(0, std::make_shared<NodeMitesData>());
    EXPECT_EQ(unit->Data(), loaded);
    EXPECT_EQ(unit->GetEntity(), &entity);
    // Counted before the next refusal, and after the entries were cleared, so the one error
    // belongs to this call alone.
    EXPECT_EQ(log.Count(LogType::Error, {"Commander", "NodeMitesData"}), 1);
    // The unit's own kind fits position 0 but not 1: the kind is checked for each position.
    unit->Inject(1, std::make_shared<NodeForgewrightData>());
    EXPECT_EQ(node->Data(), place);

    // Data with another kind leaves the unit without a record, never with the wrong one.
    unit->Data(std::make_shared<NodeMitesData>());
    // Unlike Inject, which keeps the live record on a mismatch, the Data setter drops it, and the
    // entity link held by that record goes with it.
    EXPECT_EQ(unit->Data(), nullptr);
    EXPECT_EQ(unit->GetEntity(), nullptr);
}

TEST_F(SaveableNodeTest, WithoutItsNodeAnObjectIsNotSavedAndKeepsOnlyItsOwnRecord)
{
    GameObject* object = scene->CreateGameObject("Barrier");
    auto* node = object->AddComponent<Node>();
    auto* barrier = object->AddComponent<NodeBarrier>();
    EXPECT_TRUE(barrier->IsSaveable());
    // Destroys only the Node component; the barrier and its object live on and are used below.
    GameObject::DestroyImmediate(node);

    EXPECT_FALSE(barrier->IsSaveable());
    const auto records = barrier->GetData();
    // The list shrinks to one entry; it does not keep a null in the Node's place.
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0], barrier->GetNodeBarrierData());
    barrier->Inject(1, std::make_shared<NodeData>());  // no Node to take it: ignored
    EXPECT_EQ(barrier->GetData().size(), 1u);
}

TEST_F(SaveableNodeTest, ASideIsSavedAsItsRecordThenItsNodes)
{
    GameObject* object = scene->CreateGameObject("Side");
    auto* node = object->AddComponent<Node>();
    auto* side = object->AddComponent<NodePlayer>();
    node->Initialize();
    side->Initialize();
    const auto records = side->GetData();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0], side->GetNodePlayerData());
    EXPECT_EQ(records[1], node->GetNodeData());

    auto loaded = std::make_shared<NodePlayerData>();
    loaded->resourceData = 4;
    side->Inject(0, loaded);
    EXPECT_EQ(side->GetNodePlayerData(), loaded);
    auto place = std::make_shared<NodeData>();
    side->Inject(1, place);
    EXPECT_EQ(node->GetNodeData(), place);
    EXPECT_EQ(place->node, node) << "the owner carried over";
    // Each of these two records would fit the other position, so a swapped pair must leave both
    // live records alone.
    side->Inject(0, std::make_shared<NodeData>());  // not a side's record
    side->Inject(1, std::make_shared<NodePlayerData>());
    EXPECT_EQ(side->GetNodePlayerData(), loaded);
    EXPECT_EQ(node->GetNodeData(), place);
}

TEST_F(SaveableNodeTest, AnEventNodeKeepsARecordOfItsOwnKindOnly)
{
    using namespace Cindral::Dungeon::Exploration;
    GameObject* object = scene->CreateGameObject("Event");
    auto* node = object->AddComponent<Node>();
    auto* event = object->AddComponent<NodeDungeonEventDefault>();
    event->Prepare();
    EXPECT_EQ(event->GetNode(), node);

    // Two null glyphs are enough, as only the length of the list is checked.
    std::vector<std::shared_ptr<Glyph>> glyphs(2);
    event->Setup(nullptr, glyphs, glm::vec2(3.0f, 4.0f), nullptr);
    glyphs.clear();
    EXPECT_EQ(event->GetGlyphs().size(), 2u) << "a copy of the given list";
    EXPECT_EQ(event->GetRoom(), glm::vec2(3.0f, 4.0f));

    auto loaded = std::make_shared<NodeDungeonEventDefaultData>();
    loaded->isEnded = true;
    event->SetData(loaded);
    EXPECT_TRUE(event->GetIsEnded());
    event->SetData(std::make_shared<NodeDungeonEventData>());  // the generic record, not this kind's
    // A mismatch clears the record here too, and the getters must then answer with defaults, false
    // and a zero room, without reading through null.
    EXPECT_EQ(event->GetData(), nullptr);
    EXPECT_FALSE(event->GetIsStarted());
    EXPECT_EQ(event->GetRoom(), glm::vec2(0.0f));
}

} // namespace
} // namespace EntityTests
