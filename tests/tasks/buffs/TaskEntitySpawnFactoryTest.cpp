#include "tasks/RestoreFixture.h"

#include "blackbox/Timeline.h"
#include "blackbox/TimelineLayer.h"
#include "blackbox/TimelineSubLayer.h"
#include "entities/EntityDataBase.h"
#include "entities/Forgewright.h"
#include "entities/IEntity.h"
#include "entities/Node.h"
#include "platform/scene/ObjectRef.h"
#include "platform/util/Guid.h"
#include "saves/SavedNode.h"
#include "saves/UniqueId.h"
#include "tasks/buffs/TaskEntitySpawn.h"
#include "tasks/buffs/TaskEntitySpawnFactory.h"
#include "timelines/StepUIObjectivesRefreshBattle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <typeinfo>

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

// A crate's node that is saved itself, as every grid entity's node is: two counted records, and
// whether its object was active, and the node registered, at each injection.
class CrateNode : public Node, public Saves::ISaveable {
public:
    CrateNode()
    {
        auto own = std::make_shared<CounterRecord>(1);
        own->owner = this;
        records = {own, std::make_shared<CounterRecord>(2)};
    }
    std::vector<std::shared_ptr<Saves::ISavedInjectable>> GetData() const override { return records; }
    void Inject(int index, std::shared_ptr<Saves::ISavedInjectable> data) override
    {
        data->Inject(records.at(static_cast<std::size_t>(index)).get(), data.get());
        records.at(static_cast<std::size_t>(index)) = std::move(data);
        activeAtInject.push_back(GetGameObject()->ActiveInHierarchy());
        registeredAtInject.push_back(Cindral::Config::Search::Nodes.Contains(this));
    }
    bool IsSaveable() const override { return true; }
    int Count(std::size_t index) const { return dynamic_cast<const CounterRecord&>(*records.at(index)).count; }

    std::vector<std::shared_ptr<Saves::ISavedInjectable>> records;
    std::vector<bool> activeAtInject;
    std::vector<bool> registeredAtInject;
};

// An entity whose spawn builds a crate in the scene the way entity templates come out: a saved
// node, the object inactive, ready one frame later. With `spawns` off it makes nothing.
class CrateEntity : public IEntity {
public:
    CrateEntity(Engine::Scene& scene, bool spawns = true) : scene(&scene), spawns(spawns) {}

    std::shared_ptr<EntityDataBase> RefData() const override { return definition; }
    void RefData(std::shared_ptr<EntityDataBase> value) override { definition = std::move(value); }
    Engine::Component* GetComponent() const override { return node.Get(); }
    INode* GetNode() const override { return node.Get(); }
    void Reset() override {}
    Engine::Routine Spawn() override
    {
        if (!spawns || node) co_return;
        Engine::GameObject* object = scene->CreateGameObject("Crate");
        node = object->AddComponent<CrateNode>();
        object->SetActive(false);
        co_yield nullptr;
    }
    void RefreshData() override { ++refreshes; }
    EntityDataBase::TYPE GetEntityType() const override { return {}; }
    bool IsTroop() const override { return false; }

    Engine::GameObject* Object() const { return node ? node->GetGameObject() : nullptr; }
    Engine::ObjectRef<CrateNode> node;
    std::shared_ptr<EntityDataBase> definition;
    int refreshes = 0;

private:
    Engine::Scene* scene;
    bool spawns;
};

// A crate's definition, named as content names its assets.
class CrateDefinition : public EntityDataBase {
public:
    CrateDefinition() { name = "Supply Crate"; }
    std::string_view TypeName() const override { return "CrateDefinition"; }
    TYPE GetEntityType() const override { return {}; }
    bool IsTroop() const override { return false; }
};

using GenericSpawn = Cindral::Dungeon::Buffs::Tasks::TaskEntitySpawn<IEntity>;
using QueuedSteps = std::vector<std::shared_ptr<Cindral::Dungeon::Blackbox::Steps::IStep>>;

// The battle objectives panel redraws waiting on the timeline.
QueuedSteps QueuedObjectivesRedraws()
{
    QueuedSteps found;
    for (const auto& layer : Cindral::Dungeon::Blackbox::BlackboxManager::GetTimeline()->GetLayers()) {
        for (const auto& subLayer : layer->GetSubLayers()) {
            for (const auto& step : subLayer->GetSteps()) {
                if (std::dynamic_pointer_cast<Cindral::Dungeon::Timelines::StepUIObjectivesRefreshBattle>(step)) found.push_back(step);
            }
        }
    }
    return found;
}

// How many of those were queued since `before` was read.
std::size_t ObjectivesRedrawsSince(const QueuedSteps& before)
{
    std::size_t added = 0;
    for (const auto& step : QueuedObjectivesRedraws()) added += std::find(before.begin(), before.end(), step) == before.end() ? 1 : 0;
    return added;
}
using CommanderSpawn = Cindral::Dungeon::Buffs::Tasks::TaskEntitySpawn<Cindral::Dungeon::Entities::Forgewright>;

// What is tested: an entity spawned again from a save comes back as the object it was.
// Actions: spawn it with initialisation and its saved node (GUID and two records), showing it
// before the injection or not.
// Expected: a counted name, the saved position and GUID, initialised (registered, its data
// refreshed, moved into no room outside battle), the saved records its node's own; shown and
// active at the injection only when asked, otherwise left inactive for its caller to show; then the
// objectives refreshed.
TEST_F(TaskEntitySpawnFactoryTest, ASavedEntityComesBackWithItsGuidAndData)
{
    for (const bool showBeforeInject : {true, false}) {
        SCOPED_TRACE(showBeforeInject ? "shown before the injection" : "not shown");
        StandInCalls::Clear();
        auto entity = std::make_shared<CrateEntity>(*scene);
        auto saved = std::make_shared<Saves::SavedNode>();
        saved->guid = Engine::Guid::New();
        saved->data = {std::make_shared<CounterRecord>(5), std::make_shared<CounterRecord>(6)};
        IEntity* setUp = nullptr;
        auto task = std::make_shared<TaskEntitySpawnFactory>(entity, glm::vec3(10000.0f), [&](IEntity* e) { setUp = e; }, true, nullptr);
        task->InjectData(saved, showBeforeInject);

        const QueuedSteps before = QueuedObjectivesRedraws();
        ASSERT_TRUE(Run(task));
        EXPECT_EQ(ObjectivesRedrawsSince(before), 1u) << "the objectives refreshed";

        Engine::GameObject* object = entity->Object();
        ASSERT_NE(object, nullptr);
        EXPECT_TRUE(std::regex_match(object->Name(), std::regex("Crate [0-9]+"))) << object->Name();
        EXPECT_EQ(object->GetTransform().Position(), glm::vec3(10000.0f));
        ASSERT_NE(object->GetComponent<Saves::UniqueId>(), nullptr);
        EXPECT_EQ(object->GetComponent<Saves::UniqueId>()->GetGuid(), saved->guid);
        EXPECT_EQ(setUp, entity.get());
        EXPECT_TRUE(Search::Nodes.Contains(entity->node.Get())) << "initialised";
        EXPECT_EQ(entity->refreshes, 1);
        EXPECT_EQ(entity->node->records, saved->data);
        EXPECT_EQ(dynamic_cast<CounterRecord&>(*entity->node->records[0]).owner, entity->node.Get()) << "live link taken over";
        EXPECT_EQ(entity->node->activeAtInject, (std::vector<bool>{showBeforeInject, showBeforeInject}));
        EXPECT_EQ(object->ActiveSelf(), showBeforeInject);
        EXPECT_EQ(entity->node->registeredAtInject, (std::vector<bool>{true, true})) << "initialised before the injection";
        EXPECT_EQ(Notes({"Task", "Action"}), (std::vector<std::string>{"ActionNodeChangeRoom " + object->Name() + " none"}));
    }
}

// What is tested: entities spawned without a save (reinforcements) and without initialisation.
// Actions: two generic spawns in a row.
// Expected: the suffixes n and n + 1 of the generic counter, the commanders' counter untouched; a
// fresh GUID each; nothing but create, name, place and identify (no set-up of components, no data
// refresh, no injection, left inactive); one objectives refresh per spawn.
TEST_F(TaskEntitySpawnFactoryTest, FreshEntitiesAreOnlyNamedPlacedAndIdentified)
{
    auto first = std::make_shared<CrateEntity>(*scene);
    auto second = std::make_shared<CrateEntity>(*scene);
    const int generic = GenericSpawn::index;
    const int commanders = CommanderSpawn::index;
    StandInCalls::Clear();
    for (const auto& entity : {first, second}) {
        const QueuedSteps before = QueuedObjectivesRedraws();
        const glm::vec3 at = entity == first ? glm::vec3(1.0f, 0.0f, 2.0f) : glm::vec3(3.0f, 0.0f, 4.0f);
        ASSERT_TRUE(Run(std::make_shared<TaskEntitySpawnFactory>(entity, at, nullptr, false, nullptr)));
        EXPECT_EQ(ObjectivesRedrawsSince(before), 1u) << "one objectives refresh per spawn";
    }

    ASSERT_NE(first->Object(), nullptr);
    ASSERT_NE(second->Object(), nullptr);
    EXPECT_EQ(first->Object()->Name(), "Crate " + std::to_string(generic));
    EXPECT_EQ(second->Object()->Name(), "Crate " + std::to_string(generic + 1));
    EXPECT_EQ(CommanderSpawn::index, commanders);
    EXPECT_EQ(second->Object()->GetTransform().Position(), glm::vec3(3.0f, 0.0f, 4.0f));
    const Engine::Guid firstGuid = first->Object()->GetComponent<Saves::UniqueId>()->GetGuid();
    const Engine::Guid secondGuid = second->Object()->GetComponent<Saves::UniqueId>()->GetGuid();
    EXPECT_FALSE(firstGuid.IsEmpty());
    EXPECT_NE(firstGuid, secondGuid);
    EXPECT_FALSE(Search::Nodes.Contains(first->node.Get()));
    EXPECT_EQ(first->refreshes, 0);
    EXPECT_FALSE(first->Object()->ActiveSelf());
    EXPECT_TRUE(first->node->activeAtInject.empty());
    EXPECT_EQ(first->node->Count(0), 1) << "fresh records kept";
    EXPECT_TRUE(Notes({"Task", "Action"}).empty());
}

// An entity whose spawn makes no object is an error naming its definition; it is not named,
// placed, identified or injected, and takes no count.
TEST_F(TaskEntitySpawnFactoryTest, AnEntityThatSpawnsNothingIsAnError)
{
    auto saved = std::make_shared<Saves::SavedNode>();
    saved->guid = Engine::Guid::New();
    auto entity = std::make_shared<CrateEntity>(*scene, false);
    entity->RefData(std::make_shared<CrateDefinition>());
    const int generic = GenericSpawn::index;
    auto task = std::make_shared<TaskEntitySpawnFactory>(entity, glm::vec3(0.0f), nullptr, true, nullptr);
    task->InjectData(saved, true);

    const QueuedSteps before = QueuedObjectivesRedraws();
    ASSERT_TRUE(Run(task));

    EXPECT_EQ(ObjectivesRedrawsSince(before), 1u) << "the objectives refreshed all the same";
    EXPECT_EQ(log.Count(LogType::Error, {"'Supply Crate'", "made no scene object"}), 1);
    EXPECT_EQ(GenericSpawn::index, generic);
    EXPECT_TRUE(Notes({"Task"}).empty());
}

// The factory hands its entity out as the type asked for; another type is the caller's error.
TEST_F(TaskEntitySpawnFactoryTest, TheEntityIsHandedOutOnlyAsItsOwnType)
{
    auto entity = std::make_shared<CrateEntity>(*scene);
    const TaskEntitySpawnFactory factory(entity, glm::vec3(0.0f), nullptr, false, nullptr);
    EXPECT_EQ(factory.GetEntity<CrateEntity>(), entity);
    EXPECT_THROW((void)factory.GetEntity<Cindral::Dungeon::Entities::Forgewright>(), std::bad_cast);
    const TaskEntitySpawnFactory empty(nullptr, glm::vec3(0.0f), nullptr, false, nullptr);
    EXPECT_EQ(empty.GetEntity<CrateEntity>(), nullptr);
}

} // namespace
} // namespace RestoreTests
