#include "platform/scene/SceneTestSupport.h"
#include "entities/UnitStandIn.h"
#include "tasks/RestoreFixture.h"

#include "data/AttributeModifierContainer.h"
#include "data/BuffContainer.h"
#include "entities/INodeBuffable.h"
#include "entities/Node.h"
#include "helpers/Search.h"
#include "helpers/SearchINodeBuffableFactory.h"
#include "helpers/SearchINodeSaveableFactory.h"
#include "platform/core/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

#include <gtest/gtest.h>

namespace RestoreTests {
namespace {

using Cindral::Config::Search;
using Cindral::Config::SearchINodeBuffableFactory;
using Cindral::Config::SearchINodeSaveableFactory;
using Cindral::Dungeon::Entities::INodeBuffable;
using Cindral::Dungeon::Entities::INodeSaveable;
using Cindral::Dungeon::Entities::Node;

// A prop with buffs: a grid node the data-net does not see.
class BuffableProp : public Node, public virtual INodeBuffable {
public:
    Cindral::Dungeon::Data::AttributeModifierContainer& GetAttributes() override { return attributes; }
    Cindral::Dungeon::Entities::NodePlayer* GetNodePlayer() const override { return nullptr; }
    std::shared_ptr<Cindral::Dungeon::Entities::Player> GetPlayer() const override { return nullptr; }
    Cindral::Dungeon::Data::BuffContainer& GetBuffs() override { return buffs; }

private:
    Cindral::Dungeon::Data::AttributeModifierContainer attributes;
    Cindral::Dungeon::Data::BuffContainer buffs;
};

// A unit beside its node, active in battle or not by its own flag.
class UnitComponent : public Engine::Component, public EntityTests::UnitStandIn {
public:
    bool inBattle = false;
    bool IsActive() const override { return inBattle; }
};

class SearchFactoriesTest : public ::testing::Test {
protected:
    ~SearchFactoriesTest() override { Search::Clear(); }

    Engine::GameObject* Registered(const std::string& name)
    {
        Engine::GameObject* object = scene->CreateGameObject(name);
        object->AddComponent<Node>()->RefreshSearch();
        return object;
    }

    Engine::Application app{SceneTests::ContentDir()};
    Engine::Scene* scene = app.Scenes().CreateScene("Battle");
};

// What is tested: the saved entities are the registered ones, as a copy.
// Actions: register two saved objects (one twice) and an object that is not registered, then
// take the first out and register a new one in its place.
// Expected: each registered one once, in registry order; the newcomer takes the freed place;
// a list taken earlier stays as it was.
TEST_F(SearchFactoriesTest, SaveablesComeInRegistryOrderEachOnce)
{
    auto saved = [&](const std::string& name) {
        auto* saveable = scene->CreateGameObject(name)->AddComponent<SaveableStandIn>();
        Search::INodeSaveables.Add(saveable);
        return saveable;
    };
    auto* barrel = saved("Barrel");
    auto* turret = saved("Turret");
    Search::INodeSaveables.Add(turret);
    scene->CreateGameObject("Rubble")->AddComponent<SaveableStandIn>();
    const auto before = SearchINodeSaveableFactory::GetAll();
    EXPECT_EQ(before, (std::vector<INodeSaveable*>{barrel, turret}));

    Search::INodeSaveables.Remove(barrel);
    auto* crate = saved("Crate");
    EXPECT_EQ(SearchINodeSaveableFactory::GetAll(), (std::vector<INodeSaveable*>{crate, turret}));
    EXPECT_EQ(before, (std::vector<INodeSaveable*>{barrel, turret})) << "a copy";
}

// What is tested: the buff carriers are the registered ones, the last registered first, and
// the active ones among them.
// Actions: register a prop on a hidden object, a unit in battle, a unit out of it, and one more
// unit that is then taken out again; leave one prop unregistered.
// Expected: all registered carriers newest first; the active ones are those not out of battle
// (a prop is active whatever its object); a list taken earlier stays as it was.
TEST_F(SearchFactoriesTest, BuffCarriersComeNewestFirstAndActiveByTheirOwnFlag)
{
    Engine::GameObject* hidden = scene->CreateGameObject("Altar");
    auto* altar = hidden->AddComponent<BuffableProp>();
    hidden->SetActive(false);
    scene->CreateGameObject("Shrine")->AddComponent<BuffableProp>();
    auto* fighting = Registered("Maelis")->AddComponent<UnitComponent>();
    fighting->inBattle = true;
    auto* resting = Registered("Tovan")->AddComponent<UnitComponent>();
    auto* leaving = Registered("Aldren")->AddComponent<UnitComponent>();
    for (INodeBuffable* carrier : std::vector<INodeBuffable*>{altar, fighting, resting, leaving}) {
        Search::INodeBuffables.Add(carrier);
    }
    const auto before = SearchINodeBuffableFactory::GetAll();
    Search::INodeBuffables.Remove(leaving);

    EXPECT_EQ(SearchINodeBuffableFactory::GetAll(), (std::vector<INodeBuffable*>{resting, fighting, altar}));
    EXPECT_EQ(SearchINodeBuffableFactory::GetAllActive(), (std::vector<INodeBuffable*>{fighting, altar}));
    EXPECT_EQ(before, (std::vector<INodeBuffable*>{leaving, resting, fighting, altar})) << "a copy";
}

} // namespace
} // namespace RestoreTests
