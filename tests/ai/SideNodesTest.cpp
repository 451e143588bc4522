#include "AiRoomFixture.h"

#include "entities/NodeMites.h"
#include "entities/NodeVexilLord.h"
#include "entities/VexilLord.h"
#include "entities/VexilLordDataBase.h"
#include "entities/VexilLordMorkhal.h"
#include "entities/VexilLordMorkhalDataBase.h"
#include "entities/VexilUnitOrderConfig.h"
#include "helpers/SearchINodeControllableFactory.h"
#include "tasks/exploration/DungeonLibrary.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace Cindral::Dungeon;
using Brasswick::Engine::GameObject;
using Brasswick::Engine::ObjectRef;
using Brasswick::Engine::SharedGameObject;
using Brasswick::Engine::SharedGameObjectList;
using Brasswick::Engine::SharedInt;
using Brasswick::Engine::TaskStatus;
using Brasswick::Libraries::DungeonLibrary;

namespace {

class SideNodesTest : public AiRoomFixture {
protected:
    // A swarm that may still act: the content's swarm has no action budget and no move of its
    // own, so the AI would never play it.
    NodeControllable* PlaceMites(Cell cell)
    {
        NodeControllable* unit = Place(Kind::Mite, cell);
        if (unit) unit->Record().aiNbActionMax = 1;
        return unit;
    }
    // A unit of a lord kind on the enemy's side, live and active in the registry.
    template <class E, class D>
    NodeControllable* PlaceLord(const std::string& definition, const std::string& name, Cell cell)
    {
        auto* unit = dynamic_cast<NodeControllable*>(units.Spawn<E>(*app, content.Named<D>(definition), name, At(cell), vexil));
        EXPECT_NE(unit, nullptr) << name;
        if (!unit) return nullptr;
        unit->Record().isActive = true;
        unit->RefreshSearch();
        return unit;
    }
    GameObject* SideObject(const std::shared_ptr<Entities::Player>& side) const
    {
        for (auto* node : DungeonManager::players) {
            if (node->GetPlayer() == side) return node->GetGameObject();
        }
        ADD_FAILURE() << "no node for the side";
        return nullptr;
    }
    // The side object's tree component given a fresh instance of the test tree.
    BehaviourTree* GiveSideTree(GameObject* object, const std::string& name)
    {
        auto* tree = object->GetComponent<BehaviourTree>();
        if (!tree) tree = object->AddComponent<BehaviourTree>();
        const auto asset = Entities::NodeControllableData::FindBehaviourTree("Tests/Ai/" + name);
        EXPECT_NE(asset, nullptr) << name;
        if (asset) tree->SetExternalBehaviour(asset->Instantiate());
        tree->Initialize();
        return tree;
    }
    static std::vector<std::string> Names(const std::vector<ObjectRef<GameObject>>& objects)
    {
        std::vector<std::string> names;
        for (const auto& object : objects) names.push_back(object.Get() ? object->Name() : "(gone)");
        return names;
    }
};

} // namespace

// What: a side tree listing its units, taking the first and acting with it.
// Actions: per case, set the dungeon library's unit order (none, no order, the test order) and
// the units' AI flag, run the side tree on the enemy's side object (then on the player's).
// Expected: the units in that order (stale entries gone), the test action run on the first.
TEST_F(SideNodesTest, SideTreeListsItsUnitsInOrderAndActsWithTheFirst)
{
    NodeControllable* first = Place(Kind::Warrior, {0, 0});
    NodeControllable* mites = PlaceMites({2, 0});
    NodeControllable* last = Place(Kind::Warrior, {4, 0});
    NodeControllable* lord = PlaceLord<Entities::VexilLord, Entities::VexilLordDataBase>("VexilLord_Default", "Lord", {6, 0});
    ASSERT_TRUE(first && mites && last && lord);
    const auto order = content.Named<Entities::VexilUnitOrderConfig>("TestUnitOrder_MitesFirst");
    ASSERT_NE(order, nullptr);
    GameObject* stale = scene->CreateGameObject("Stale");
    GameObject* libraryObject = nullptr;

    // What the registry answers, in its own order (which its slots decide, not the placing).
    const auto registryOrder = [&] {
        std::vector<std::string> names;
        for (auto* unit : Cindral::Config::SearchINodeControllableFactory::GetAllAiCanPlay(vexil))
            names.push_back(unit->Get()->GetGameObject()->Name());
        return names;
    };

    struct Case {
        const char* what;
        std::function<void()> prepare;
        std::shared_ptr<Entities::Player> side;
        std::vector<std::string> expected;  // empty: the registry's order of the four
    };
    const std::vector<Case> cases = {
        {"no dungeon library: registry order",
         [] {
             // The room's scene brings one, with the shipped order.
             if (DungeonLibrary* shipped = DungeonLibrary::Instance()) GameObject::DestroyImmediate(shipped);
             ASSERT_EQ(DungeonLibrary::Instance(), nullptr);
         },
         vexil, {}},
        {"a library without an order: registry order",
         [&] { libraryObject = scene->CreateGameObject("DungeonLibrary"); libraryObject->AddComponent<DungeonLibrary>(); },
         vexil, {}},
        {"the test order: mites first, warriors last",
         [&] { DungeonLibrary::Instance()->unitOrder = order; }, vexil, {"Mites 2,0", "Lord", "Warrior 0,0", "Warrior 4,0"}},
        {"a unit not handed to the AI is left out", [&] { mites->SetAiActivated(false); }, vexil,
         {"Lord", "Warrior 0,0", "Warrior 4,0"}},
        {"a side without units fails", [] {}, cindral, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.prepare();
        std::vector<std::string> expected = c.expected;
        if (c.side == vexil && expected.empty()) {
            expected = registryOrder();
            ASSERT_EQ(expected.size(), 4u);
        }
        BehaviourTree* tree = GiveSideTree(SideObject(c.side), "SideNodesActing");
        Variable<SharedGameObjectList>(tree, "Active")->SetValue({ObjectRef<GameObject>(stale)});

        const TaskStatus status = RunToEnd(tree);

        EXPECT_EQ(Names(Variable<SharedGameObjectList>(tree, "Active")->Value()), expected);
        if (expected.empty()) {
            EXPECT_EQ(status, TaskStatus::Failure);
            EXPECT_EQ(Variable<SharedInt>(tree, "Runs")->Value(), 0);
            continue;
        }
        EXPECT_EQ(status, TaskStatus::Success);
        EXPECT_EQ(Variable<SharedInt>(tree, "Runs")->Value(), 1);
        GameObject* acting = Variable<SharedGameObject>(tree, "Acting")->Value().Get();
        EXPECT_EQ(acting ? acting->Name() : std::string("(none)"), expected.front());
        EXPECT_EQ(Variable<SharedGameObject>(tree, "Unit")->Value().Get(), acting);
    }
    GameObject::DestroyImmediate(libraryObject);
}

// What: the two kind nodes keep only units of exactly their class.
// Actions: place warriors, a swarm and a lord of another class, run the kinds tree on the
// enemy's side; place a plain lord, run it again.
// Expected: the swarm alone; no lord (Failure) until the plain lord, which is then alone.
TEST_F(SideNodesTest, KindNodesKeepTheirExactClass)
{
    ASSERT_TRUE(Place(Kind::Warrior, {0, 0}) && PlaceMites({2, 0}) && Place(Kind::Warrior, {4, 0}));
    ASSERT_TRUE((PlaceLord<Entities::VexilLordMorkhal, Entities::VexilLordMorkhalDataBase>("VexilLordMorkhal_Default",
                                                                                            "Morkhal", {6, 0})));
    BehaviourTree* tree = GiveSideTree(SideObject(vexil), "SideNodesKinds");
    EXPECT_EQ(RunToEnd(tree), TaskStatus::Failure);
    EXPECT_EQ(Names(Variable<SharedGameObjectList>(tree, "Mites")->Value()), std::vector<std::string>{"Mites 2,0"});
    EXPECT_TRUE(Variable<SharedGameObjectList>(tree, "Lords")->Value().empty());

    ASSERT_TRUE((PlaceLord<Entities::VexilLord, Entities::VexilLordDataBase>("VexilLord_Default", "Lord", {8, 0})));
    tree = GiveSideTree(SideObject(vexil), "SideNodesKinds");
    EXPECT_EQ(RunToEnd(tree), TaskStatus::Success);
    EXPECT_EQ(Names(Variable<SharedGameObjectList>(tree, "Mites")->Value()), std::vector<std::string>{"Mites 2,0"});
    EXPECT_EQ(Names(Variable<SharedGameObjectList>(tree, "Lords")->Value()), std::vector<std::string>{"Lord"});
}

// What: taking the first object of a list.
// Actions: per case, fill the list (empty, two units, a destroyed or a dying object first) and
// run the select node on the warrior. Expected: the first object named and Success only when
// it is alive; the list as it was.
TEST_F(SideNodesTest, SelectNodeCharacterTakesTheFirstWithoutChangingTheList)
{
    NodeControllable* one = Place(Kind::Warrior, {0, 0});
    NodeControllable* two = Place(Kind::Warrior, {4, 0});
    ASSERT_TRUE(one && two);
    GameObject* destroyed = scene->CreateGameObject("Destroyed");
    const ObjectRef<GameObject> destroyedRef(destroyed);
    GameObject::DestroyImmediate(destroyed);
    GameObject* dying = scene->CreateGameObject("Dying");
    GameObject::Destroy(dying);
    ASSERT_TRUE(dying->IsDestroyPending());

    struct Case {
        const char* what;
        std::vector<ObjectRef<GameObject>> list;
        TaskStatus expected;
    };
    const std::vector<Case> cases = {
        {"an empty list", {}, TaskStatus::Failure},
        {"two units", {one->GetGameObject(), two->GetGameObject()}, TaskStatus::Success},
        {"a destroyed object first", {destroyedRef, one->GetGameObject()}, TaskStatus::Failure},
        {"an object being destroyed first", {dying, one->GetGameObject()}, TaskStatus::Failure},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BehaviourTree* tree = GiveTree(*one, "SideNodesSelect");
        Variable<SharedGameObjectList>(tree, "Active")->SetValue(c.list);

        EXPECT_EQ(RunToEnd(tree), c.expected);

        EXPECT_EQ(Variable<SharedGameObjectList>(tree, "Active")->Value(), c.list);
        if (!c.list.empty()) {
            EXPECT_EQ(Variable<SharedGameObject>(tree, "Unit")->Value(), c.list.front());
        }
    }
}
