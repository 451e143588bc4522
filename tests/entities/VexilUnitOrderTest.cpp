#include "EntityTestSupport.h"

#include "ai/AiTypes.h"
#include "data/BuffContainer.h"
#include "data/BuffRaggantBleedingTarget.h"
#include "entities/NodeControllable.h"
#include "entities/NodeControllableData.h"
#include "entities/VexilLord.h"
#include "entities/VexilRaggant.h"
#include "entities/VexilRavager.h"
#include "entities/VexilUnitOrderConfig.h"
#include "entities/VexilWarrior.h"
#include "helpers/Search.h"
#include "platform/behaviour/BehaviourNodeRegistry.h"
#include "platform/behaviour/BehaviourTree.h"
#include "platform/behaviour/SharedValue.h"
#include "platform/behaviour/SharedVariableKinds.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "tasks/exploration/TaskObjectInitialize.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace EntityTests {
namespace {

using namespace Cindral::Dungeon;
using namespace Cindral::Dungeon::Entities;
using Brasswick::Engine::GameObject;
using KIND = EntityDataBase::TYPE;

// Enemy units of the shipped content spawned and initialised as the mission does, so they are
// in the registry the bleeding mark is searched in; each is named for the test's messages.
class VexilUnitOrderTest : public ContentFixture {
protected:
    void SetUp() override
    {
        ContentFixture::SetUp();
        Cindral::Config::Search::Clear();
        ASSERT_TRUE(Cindral::Dungeon::AI::AiTypes::Register(nodes, kinds));
        NodeControllableData::SetBehaviourTrees(NodeControllableData::ContentBehaviourTrees(contentRoot, nodes, kinds));
        order.first = {KIND::VEXIL_WARRIOR};
        order.last = {KIND::VEXIL_LORD};
    }
    void TearDown() override
    {
        Cindral::Config::Search::Clear();
        units.clear();
        NodeControllableData::SetBehaviourTrees({});
        ContentFixture::TearDown();
    }

    template <class E>
    INodeControllable* Spawn(const std::string& definition, const std::string& name, glm::vec3 position = {})
    {
        auto entity = SpawnEntity<E>(definition);
        units.push_back(entity);
        NodeControllable* unit = entity->GetNodeComponent();
        EXPECT_NE(unit, nullptr) << name;
        GameObject* object = unit->GetGameObject();
        object->AddComponent<Brasswick::Engine::BehaviourTree>();
        scene->CreateGameObject("POINT_SEARCH_Head")->SetParent(object);
        Cindral::Dungeon::Exploration::Tasks::TaskObjectInitialize::Initialize(*object);
        object->GetTransform().SetPosition(position);
        names[unit] = name;
        return unit;
    }
    INodeControllable* Warrior(const std::string& name, glm::vec3 position = {})
    {
        return Spawn<VexilWarrior>("Vexil Warrior", name, position);
    }
    INodeControllable* Raggant(const std::string& name, glm::vec3 position)
    {
        return Spawn<VexilRaggant>("Vexil Raggant", name, position);
    }
    static void Mark(INodeControllable* unit)
    {
        dynamic_cast<INodeBuffable&>(*unit).GetBuffs().Add(std::make_shared<Cindral::Dungeon::Data::BuffRaggantBleedingTarget>());
    }

    // The acting order of `given`, by name; `given` must be emptied.
    std::vector<std::string> Ordered(std::vector<INodeControllable*> given)
    {
        std::vector<std::string> result;
        for (INodeControllable* unit : order.Order(given)) result.push_back(names[unit]);
        EXPECT_TRUE(given.empty()) << "the list given is the working space";
        return result;
    }

    VexilUnitOrderConfig order;
    Brasswick::Engine::BehaviourNodeRegistry nodes;
    Brasswick::Engine::SharedVariableKinds kinds;
    std::vector<std::shared_ptr<IEntity>> units;
    std::map<INodeControllable*, std::string> names;
};

using Names = std::vector<std::string>;

TEST_F(VexilUnitOrderTest, FirstKindsThenTheRestThenLastKinds)
{
    INodeControllable* lord = Spawn<VexilLord>("VexilLord_Default", "lord");
    INodeControllable* warriorA = Warrior("warrior A");
    INodeControllable* ravager = Spawn<VexilRavager>("VexilRavager_Default", "ravager");
    INodeControllable* warriorB = Warrior("warrior B");
    EXPECT_EQ(Ordered({lord, warriorA, ravager, warriorB}), (Names{"warrior A", "warrior B", "ravager", "lord"}));

    // A kind listed on both sides acts first; kinds are taken in the order of their list.
    order.first = {KIND::VEXIL_RAVAGER, KIND::VEXIL_LORD};
    order.last = {KIND::VEXIL_LORD, KIND::VEXIL_WARRIOR};
    EXPECT_EQ(Ordered({warriorA, lord, ravager, warriorB}), (Names{"ravager", "lord", "warrior A", "warrior B"}));

    order.first.clear();
    order.last.clear();
    EXPECT_EQ(Ordered({lord, warriorA, ravager, warriorB}), (Names{"lord", "warrior A", "ravager", "warrior B"}));
    EXPECT_EQ(Ordered({}), Names{});
}

// What: Raggants hunt the unit carrying their bleeding mark, the nearest one acting first.
// Actions: two Raggants at distances 5 and 2 from a marked warrior, ordered with and without
// the mark, with and without their kind listed.
// End state: marked: behind the middle units, 2 then 5 (in their listed place when listed);
// unmarked: as given.
TEST_F(VexilUnitOrderTest, WhileAUnitIsMarkedRaggantsActNearestFirstBehindTheMiddle)
{
    INodeControllable* target = Warrior("target", {10.0f, 0.0f, 10.0f});
    INodeControllable* far = Raggant("far", {15.0f, 0.0f, 10.0f});
    INodeControllable* lord = Spawn<VexilLord>("VexilLord_Default", "lord");
    INodeControllable* near = Raggant("near", {10.0f, 0.0f, 8.0f});
    INodeControllable* ravager = Spawn<VexilRavager>("VexilRavager_Default", "ravager");
    const std::vector<INodeControllable*> given{far, lord, near, ravager, target};

    EXPECT_EQ(Ordered(given), (Names{"target", "far", "near", "ravager", "lord"})) << "no mark: listed order";

    Mark(target);
    EXPECT_EQ(Ordered(given), (Names{"target", "ravager", "near", "far", "lord"}));
    order.first = {KIND::VEXIL_RAGGANT};
    EXPECT_EQ(Ordered(given), (Names{"near", "far", "ravager", "target", "lord"})) << "listed first";
    order.first.clear();
    order.last = {KIND::VEXIL_RAGGANT, KIND::VEXIL_LORD};
    EXPECT_EQ(Ordered(given), (Names{"ravager", "target", "near", "far", "lord"})) << "listed last";
    order.last.clear();
    EXPECT_EQ(Ordered(given), (Names{"lord", "ravager", "target", "near", "far"})) << "empty lists: only the Raggant move";
}

} // namespace
} // namespace EntityTests
