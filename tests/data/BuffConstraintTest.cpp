/*
 * Checks five buff constraints against eight targets in one table, calling CanTarget for every
 * pairing. The targets are real node components added to game objects in a scene, wrapped in small
 * templates that give them a buff container and a settable entity. Two things vary between rows:
 * the node's class, and the troop flag of the entity it points to. A prop, a unit with no entity
 * and a null node cover the edges.
 */
#include "platform/scene/SceneTestSupport.h"

#include "data/BuffConstraintCindralTroops.h"
#include "data/BuffConstraintDrudge.h"
#include "data/BuffConstraintForgewright.h"
#include "data/BuffConstraintRaggant.h"
#include "data/BuffConstraintType.h"
#include "data/AttributeModifierContainer.h"
#include "data/BuffContainer.h"
#include "entities/IEntity.h"
#include "entities/Node.h"
#include "entities/NodeControllable.h"
#include "entities/NodeDrudge.h"
#include "entities/NodeForgewright.h"
#include "entities/NodeVexilRaggant.h"
#include "entities/NodeVexilWarrior.h"
#include "platform/core/Application.h"
#include "platform/routines/Routine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace BuffTests {
namespace {

using namespace Cindral::Dungeon::Data;
using namespace Cindral::Dungeon::Entities;
namespace Engine = Brasswick::Engine;

// A content entity that only says whether it is a troop.
class TroopFlagEntity : public IEntity {
public:
    explicit TroopFlagEntity(bool troop) : troop(troop) {}
    std::shared_ptr<EntityDataBase> RefData() const override { return nullptr; }
    void RefData(std::shared_ptr<EntityDataBase> /*value*/) override {}
    Engine::Component* GetComponent() const override { return nullptr; }
    INode* GetNode() const override { return nullptr; }
    void Reset() override {}
    // The co_return makes this a coroutine, so it yields a valid Routine that ends without doing
    // any work.
    Engine::Routine Spawn() override { co_return; }
    void RefreshData() override {}
    EntityDataBase::TYPE GetEntityType() const override { return EntityDataBase::TYPE::NONE; }
    bool IsTroop() const override { return troop; }

private:
    bool troop;
};

// A unit node of kind K that holds buffs and names its entity (the unit kinds hold buffs once
// the unit base does).
template <class K>
class BuffableUnit : public K, public virtual INodeBuffable {
public:
    // Public and null by default because AddComponent takes no arguments here; Unit assigns it
    // afterwards. The pointer is not owned, so the entity has to outlive its use through the node.
    IEntity* entity = nullptr;
    IEntity* GetEntity() const override { return entity; }
    BuffContainer& GetBuffs() override { return buffs; }

private:
    BuffContainer buffs;
};

// A prop with buffs: a grid node that is no unit.
class BuffableProp : public Node, public virtual INodeBuffable {
public:
    // The unit wrapper gets this and the two player lookups through K, while a bare Node leaves
    // them to be written here.
    AttributeModifierContainer& GetAttributes() override { return attributes; }
    NodePlayer* GetNodePlayer() const override { return nullptr; }
    std::shared_ptr<Player> GetPlayer() const override { return nullptr; }
    BuffContainer& GetBuffs() override { return buffs; }

private:
    AttributeModifierContainer attributes;
    BuffContainer buffs;
};

class BuffConstraintTest : public ::testing::Test {
protected:
    template <class K>
    INodeBuffable* Unit(const char* name, IEntity* entity)
    {
        // The typed pointer is kept long enough to set the entity, then converts to INodeBuffable
        // on return, the type CanTarget is given.
        auto* unit = scene->CreateGameObject(name)->AddComponent<BuffableUnit<K>>();
        unit->entity = entity;
        return unit;
    }

    // Must stay declared above scene, whose initializer calls app; members are initialized in
    // declaration order.
    Engine::Application app{SceneTests::ContentDir()};
    Engine::Scene* scene = app.Scenes().CreateScene("Battle");
    TroopFlagEntity troop{true};
    TroopFlagEntity notTroop{false};
};

// Each constraint class against each kind of node; the generic one is asked for any unit.
TEST_F(BuffConstraintTest, EachConstraintAcceptsItsKindOfNodeOnly)
{
    // The order here fixes the meaning of each column in expected, so a constraint added or moved
    // needs every row changed with it.
    const std::array<std::shared_ptr<IBuffConstraint>, 5> constraints = {
        std::make_shared<BuffConstraintType<NodeControllable>>(), std::make_shared<BuffConstraintRaggant>(),
        std::make_shared<BuffConstraintDrudge>(), std::make_shared<BuffConstraintForgewright>(),
        std::make_shared<BuffConstraintCindralTroops>()};
    const struct {
        const char* what;
        INodeBuffable* node;
        // The last column follows the entity, not the class: Ranger and Stray are both
        // NodeControllable, yet Ranger's troop entity gives true and Stray's null entity gives
        // false.
        std::array<bool, 5> expected;  // any unit, Raggant, drudge, commander, troops
    } cases[] = {
        {"a drudge", Unit<NodeDrudge>("Drudge", &troop), {true, false, true, false, true}},
        {"a Raggant", Unit<NodeVexilRaggant>("Raggant", &notTroop), {true, true, false, false, false}},
        {"a commander", Unit<NodeForgewright>("Commander", &notTroop), {true, false, false, true, false}},
        {"a troop unit", Unit<NodeControllable>("Ranger", &troop), {true, false, false, false, true}},
        {"an enemy unit", Unit<NodeVexilWarrior>("Warrior", &notTroop), {true, false, false, false, false}},
        {"a unit without entity", Unit<NodeControllable>("Stray", nullptr), {true, false, false, false, false}},
        {"a prop", scene->CreateGameObject("Crate")->AddComponent<BuffableProp>(), {false, false, false, false, false}},
        {"no node", nullptr, {false, false, false, false, false}},
    };
    for (const auto& c : cases) {
        for (std::size_t i = 0; i < constraints.size(); ++i) {
            // EXPECT lets the remaining pairs run after a mismatch, and the printed index
            // identifies the constraint: for the drudge, 2 and 4 should accept besides 0.
            EXPECT_EQ(constraints[i]->CanTarget(c.node), c.expected[i]) << c.what << ", constraint " << i;
        }
    }
}

} // namespace
} // namespace BuffTests
