#include "tasks/RestoreFixture.h"

#include "entities/IEntity.h"
#include "entities/Node.h"
#include "platform/scene/ObjectRef.h"
#include "platform/util/Guid.h"
#include "saves/SavedNode.h"
#include "saves/UniqueId.h"
#include "tasks/buffs/TaskEntitySpawnFactory.h"

#include <gtest/gtest.h>

#include <regex>

namespace RestoreTests {
namespace {

using TaskEntitySpawnFactoryTest = RestoreFixture;

using Brasswick::Engine::LogType;
using Cindral::Config::Search;
using Cindral::Dungeon::Buffs::Tasks::TaskEntitySpawnFactory;
using Cindral::Dungeon::Entities::EntityDataBase;
using Cindral::Dungeon::Entities::IEntity;
using Cindral::Dungeon::Entities::INode;
using Cindral::Dungeon::Entities::Node;

// An entity whose spawn builds a crate in the scene the way entity templates come out: a node and
// a saveable, the object inactive, ready one frame later. With `spawns` off it makes nothing.
class CrateEntity : public IEntity {
public:
    CrateEntity(Engine::Scene& scene, bool spawns = true) : scene(&scene), spawns(spawns) {}

    std::shared_ptr<EntityDataBase> RefData() const override { return nullptr; }
    void RefData(std::shared_ptr<EntityDataBase>) override {}
    Engine::Component* GetComponent() const override { return node.Get(); }
    INode* GetNode() const override { return node.Get(); }
    void Reset() override {}
    Engine::Routine Spawn() override
    {
        if (!spawns) co_return;
        Engine::GameObject* object = scene->CreateGameObject("Crate");
        node = object->AddComponent<Node>();
        saveable = object->AddComponent<SaveableStandIn>();
        object->SetActive(false);
        co_yield nullptr;
    }
    void RefreshData() override {}
    EntityDataBase::TYPE GetEntityType() const override { return {}; }
    bool IsTroop() const override { return false; }

    Engine::GameObject* Object() const { return node ? node->GetGameObject() : nullptr; }
    Engine::ObjectRef<Node> node;
    Engine::ObjectRef<SaveableStandIn> saveable;

private:
    Engine::Scene* scene;
    bool spawns;
};

// What is tested: an entity spawned again from a save comes back as the object it was.
// Actions: spawn it with initialisation and its saved node (GUID and two records), showing it
// before the injection or not.
// Expected: a counted name, the saved position and GUID, initialised (registered), the saved
// records its own, injected while active only when asked, active at the end, objectives refreshed.
TEST_F(TaskEntitySpawnFactoryTest, ASavedEntityComesBackWithItsGuidAndData)
{
    for (const bool showBeforeInject : {true, false}) {
        SCOPED_TRACE(showBeforeInject ? "shown before the injection" : "shown after the injection");
        StandInCalls::Clear();
        auto entity = std::make_shared<CrateEntity>(*scene);
        auto saved = std::make_shared<Saves::SavedNode>();
        saved->guid = Engine::Guid::New();
        saved->data = {std::make_shared<CounterRecord>(5), std::make_shared<CounterRecord>(6)};
        IEntity* setUp = nullptr;
        auto task = std::make_shared<TaskEntitySpawnFactory>(entity, glm::vec3(10000.0f), [&](IEntity* e) { setUp = e; }, true, nullptr);
        task->InjectData(saved, showBeforeInject);

        ASSERT_TRUE(Run(task));

        Engine::GameObject* object = entity->Object();
        ASSERT_NE(object, nullptr);
        EXPECT_TRUE(std::regex_match(object->Name(), std::regex("Crate_[0-9]+"))) << object->Name();
        EXPECT_EQ(object->GetTransform().Position(), glm::vec3(10000.0f));
        ASSERT_NE(object->GetComponent<Saves::UniqueId>(), nullptr);
        EXPECT_EQ(object->GetComponent<Saves::UniqueId>()->GetGuid(), saved->guid);
        EXPECT_EQ(setUp, entity.get());
        EXPECT_TRUE(Search::Nodes.Contains(entity->node.Get())) << "initialised";
        EXPECT_EQ(entity->saveable->records, saved->data);
        EXPECT_EQ(entity->saveable->activeAtInject, (std::vector<bool>{showBeforeInject, showBeforeInject}));
        EXPECT_TRUE(object->ActiveSelf());
        EXPECT_EQ(Notes({"Task"}), (std::vector<std::string>{"TaskEntitySpawnFactory (none) " + saved->guid.ToString(),
                                                             "TaskObjectInitialize " + object->Name(),
                                                             "TaskInjectNodeData " + saved->guid.ToString(),
                                                             "TaskBattleObjectivesRefresh"}));
    }
}

// Entities spawned without a save (reinforcements) each get a name and a GUID of their own; left
// uninitialised they stay out of the registry.
TEST_F(TaskEntitySpawnFactoryTest, FreshEntitiesGetTheirOwnNameAndANewGuid)
{
    auto first = std::make_shared<CrateEntity>(*scene);
    auto second = std::make_shared<CrateEntity>(*scene);
    ASSERT_TRUE(Run(std::make_shared<TaskEntitySpawnFactory>(first, glm::vec3(1.0f, 0.0f, 2.0f), nullptr, false, nullptr)));
    ASSERT_TRUE(Run(std::make_shared<TaskEntitySpawnFactory>(second, glm::vec3(3.0f, 0.0f, 4.0f), nullptr, false, nullptr)));

    ASSERT_NE(first->Object(), nullptr);
    ASSERT_NE(second->Object(), nullptr);
    EXPECT_NE(first->Object()->Name(), second->Object()->Name());
    const Engine::Guid firstGuid = first->Object()->GetComponent<Saves::UniqueId>()->GetGuid();
    const Engine::Guid secondGuid = second->Object()->GetComponent<Saves::UniqueId>()->GetGuid();
    EXPECT_FALSE(firstGuid.IsEmpty());
    EXPECT_NE(firstGuid, secondGuid);
    EXPECT_FALSE(Search::Nodes.Contains(first->node.Get()));
    EXPECT_TRUE(first->Object()->ActiveSelf());
    EXPECT_TRUE(first->saveable->activeAtInject.empty());
    EXPECT_EQ(first->saveable->Count(0), 1) << "fresh records kept";
}

// An entity whose spawn makes no object is an error, and nothing else runs for it.
TEST_F(TaskEntitySpawnFactoryTest, AnEntityThatSpawnsNothingIsAnError)
{
    auto saved = std::make_shared<Saves::SavedNode>();
    saved->guid = Engine::Guid::New();
    auto task = std::make_shared<TaskEntitySpawnFactory>(std::make_shared<CrateEntity>(*scene, false), glm::vec3(0.0f), nullptr, true, nullptr);
    task->InjectData(saved, true);

    ASSERT_TRUE(Run(task));

    EXPECT_EQ(log.Count(LogType::Error, {"spawned no object"}), 1);
    EXPECT_EQ(Notes({"Task"}), (std::vector<std::string>{"TaskEntitySpawnFactory (none) " + saved->guid.ToString()}));
}

} // namespace
} // namespace RestoreTests
