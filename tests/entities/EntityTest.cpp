/*
 * Drives entities through their life: given a definition, set up, spawned, destroyed, reset, saved
 * and read back. RefData holds a definition shared between entities, Setup makes the entity's own
 * copy in baseData, and Spawn creates the scene object, yields for a frame and then fills the
 * node's data. Tests either step that routine by hand, to look at the state between its two
 * halves, or run it whole through RunSpawn and check the number of waits. The save tests pass
 * entities through the serializer, first unchanged and then with altered text or references that
 * must be refused.
 */
#include "EntityTestSupport.h"
#include "support/RunRoutine.h"

#include "entities/NodeControllableData.h"
#include "entities/NodeMites.h"
#include "entities/VexilMite.h"
#include "entities/VexilWarrior.h"
#include "platform/routines/IRoutine.h"
#include "platform/routines/WaitObject.h"
#include "platform/routines/YieldValue.h"
#include "platform/scene/GameObject.h"
#include "platform/serialization/Serializer.h"
#include "saves/SavedEntity.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace EntityTests {
namespace {

using namespace Cindral::Dungeon::Entities;
using Brasswick::Engine::LogType;
using Brasswick::Engine::Routine;
using Cindral::Saves::SavedEntity;

class EntityTest : public ContentFixture {
protected:
    void SetUp() override
    {
        // Must come first: it builds the registry that EntityErrors and Definition depend on.
        ContentFixture::SetUp();
        // The streamed front() is evaluated only when the assertion fails, so it is never called
        // on an empty list.
        ASSERT_TRUE(EntityErrors().empty()) << EntityErrors().front();
        warriorDefinition = Definition<VexilWarriorDataBase>("Vexil Warrior");
        miteDefinition = Definition<VexilMiteDataBase>("Vexil Mite");
    }

    // Gives the entity its definition but calls neither Setup nor Spawn, so baseData is not there
    // until a test asks for it.
    std::shared_ptr<VexilWarrior> Warrior(const std::string& definition = "Vexil Warrior")
    {
        auto entity = std::make_shared<VexilWarrior>();
        entity->RefData(Definition<VexilWarriorDataBase>(definition));
        return entity;
    }

    // Runs a spawn routine to its end; the number of waits it yielded.
    int RunSpawn(IEntity& entity)
    {
        // Kept in a named local because RunRoutine works on it by reference. Calling through
        // IEntity also picks up a kind's override.
        Routine root = entity.Spawn();
        return RunRoutine(root, *app);
    }

    // The registry's own objects, which tests compare by pointer to tell a shared definition from
    // a copy.
    std::shared_ptr<VexilWarriorDataBase> warriorDefinition;
    std::shared_ptr<VexilMiteDataBase> miteDefinition;
};

TEST_F(EntityTest, TheReferenceDefinitionMustBeOfTheEntitysKind)
{
    VexilWarrior warrior;
    // A definition of the wrong kind reads back as null and logs nothing; the failure appears only
    // when a getter needs the definition, as a logic_error.
    warrior.RefData(miteDefinition);
    EXPECT_EQ(warrior.RefData(), nullptr);
    EXPECT_EQ(log.Count(LogType::Error), 0);
    EXPECT_THROW(warrior.GetEntityType(), std::logic_error);
    EXPECT_THROW(warrior.IsTroop(), std::logic_error);
    EXPECT_THROW(warrior.GetSize(), std::logic_error);

    warrior.RefData(warriorDefinition);
    EXPECT_EQ(warrior.RefData(), warriorDefinition);
    // From the reference definition, before any setup; the name only after.
    EXPECT_EQ(warrior.GetEntityType(), EntityDataBase::TYPE::VEXIL_WARRIOR);
    EXPECT_FALSE(warrior.IsTroop());
    EXPECT_EQ(warrior.GetSize(), 1);
    EXPECT_THROW(warrior.GetName(), std::logic_error);
    warrior.Setup();
    EXPECT_EQ(warrior.GetName(), "Units/VexilWarrior");
}

TEST_F(EntityTest, SetupRunsOnceEvenAfterTheCopyWasReplaced)
{
    auto warrior = Warrior();
    warrior->Setup();
    ASSERT_NE(warrior->baseData, nullptr);
    EXPECT_NE(warrior->baseData, warriorDefinition) << "a copy, not the shared definition";
    EXPECT_TRUE(warrior->baseData->isCreated);

    // A fresh copy has isCreated false, so it reveals whether the second Setup touched it. The
    // run-once rule therefore belongs to the entity and not to whichever copy it currently holds.
    auto replacement = std::dynamic_pointer_cast<VexilWarriorDataBase>(EntityContent::Copy(*warriorDefinition));
    warrior->baseData = replacement;
    warrior->Setup();
    EXPECT_FALSE(replacement->isCreated);
}

TEST_F(EntityTest, SpawnInstantiatesDeactivatesWaitsAFrameThenSetsUpTheNode)
{
    auto warrior = Warrior();
    Routine routine = static_cast<IEntity&>(*warrior).Spawn();
    // Runs the first half only: the object is instantiated and inactive, its node is found, and
    // the routine stops at the frame wait.
    ASSERT_TRUE(routine.MoveNext());
    EXPECT_TRUE(routine.Current().IsWait());
    Brasswick::Engine::GameObject* object = warrior->refEntity();
    ASSERT_NE(object, nullptr);
    EXPECT_FALSE(object->ActiveSelf());
    auto* node = warrior->GetNodeComponent();
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(warrior->GetNode(), static_cast<INode*>(node));
    EXPECT_EQ(warrior->GetComponent(), static_cast<Brasswick::Engine::Component*>(node));
    EXPECT_TRUE(warrior->baseData->isCreated);
    auto data = std::dynamic_pointer_cast<NodeControllableData>(node->Data());
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->entity, nullptr) << "the data setup waits for the next frame";

    Brasswick::Engine::WaitObject* wait = routine.Current().WaitPtr();
    EXPECT_TRUE(wait->KeepWaiting()) << "until the next frame";
    app->Tick();
    EXPECT_FALSE(wait->KeepWaiting());
    // Returns false because the routine finishes here, but this call also runs the second half,
    // which binds the data to the entity.
    EXPECT_FALSE(routine.MoveNext());
    EXPECT_EQ(data->entity, warrior.get());
    EXPECT_FALSE(object->ActiveSelf()) << "showing it is left to the spawn task";

    Routine again = warrior->Spawn();
    EXPECT_FALSE(again.MoveNext()) << "a second spawn ends without yielding";
    EXPECT_EQ(scene->RootCount(), 1u);
}

TEST_F(EntityTest, SpawnThroughTheInterfaceRunsAKindsOverride)
{
    struct Counting : VexilWarrior {
        Routine Spawn() override
        {
            ++spawns;
            // The qualified call reaches the base version; a plain Spawn() would dispatch back to
            // this override and recurse. Yielding the base routine leaves its one frame wait to be
            // run by the caller, hence the expected count of 1.
            co_yield VexilWarrior::Spawn();
        }
        int spawns = 0;
    };
    Counting warrior;
    warrior.RefData(warriorDefinition);
    EXPECT_EQ(RunSpawn(warrior), 1);
    EXPECT_EQ(warrior.spawns, 1);
    EXPECT_NE(warrior.refEntity(), nullptr);
}

TEST_F(EntityTest, TheNodeReadsNullOnceTheSpawnedObjectIsDestroyed)
{
    // A spawned warrior whose object the scene destroys: after the frame's destroy point the
    // entity hands out no object and no node (as component, INode or unit), never freed memory.
    auto warrior = Warrior();
    ASSERT_EQ(RunSpawn(*warrior), 1);
    ASSERT_NE(warrior->GetNode(), nullptr);

    // Destruction is deferred, so the tick is needed before the entity's accessors read null.
    Brasswick::Engine::GameObject::Destroy(warrior->refEntity());
    app->Tick();
    EXPECT_EQ(warrior->refEntity(), nullptr);
    EXPECT_EQ(warrior->GetNode(), nullptr);
    EXPECT_EQ(warrior->GetComponent(), nullptr);
    EXPECT_EQ(warrior->GetNodeComponent(), nullptr);
    // Its cast of the node must not touch the freed one either.
    EXPECT_EQ(warrior->GetNodeControllable(), nullptr);
    EXPECT_NO_THROW(warrior->RefreshData());
}

TEST_F(EntityTest, ResetGivesAFreshCopyAndEntitiesShareNothing)
{
    auto first = Warrior();
    auto second = Warrior();
    EXPECT_EQ(RunSpawn(*first), 1);
    EXPECT_EQ(RunSpawn(*second), 1);
    ASSERT_NE(first->baseData, second->baseData);

    // Health goes from 14 to 9 on this copy alone; the second entity and the shared definition
    // stay at 14.
    first->baseData->life.Decrease(EntityLife::TYPE::HEALTH, 5);
    EXPECT_EQ(first->baseData->life.hp, 9);
    EXPECT_EQ(second->baseData->life.hp, 14);
    EXPECT_EQ(warriorDefinition->life.hp, 14);
    EXPECT_NE(first->baseData->GetEquipments().ToList().front(), second->baseData->GetEquipments().ToList().front());

    first->baseData->unitName = "Renamed";
    // Drops the object, node and copy but keeps RefData, which is what lets the same entity spawn
    // again. The renamed unit getting its original name back shows that the new copy comes from
    // the definition.
    first->Reset();
    EXPECT_EQ(first->refEntity(), nullptr);
    EXPECT_EQ(first->GetNodeComponent(), nullptr);
    EXPECT_EQ(first->baseData, nullptr);
    EXPECT_EQ(first->RefData(), warriorDefinition);
    EXPECT_EQ(RunSpawn(*first), 1);
    EXPECT_EQ(first->GetName(), "Units/VexilWarrior");
    EXPECT_EQ(first->baseData->life.hp, 14);
}

TEST_F(EntityTest, SpawningFailsCleanly)
{
    // No template path: the error names the definition; the copy stays made and created.
    auto unplaced = Warrior("Vexil Warrior Unplaced");
    // Zero waits means the routine ended before reaching its frame wait.
    EXPECT_EQ(RunSpawn(*unplaced), 0);
    EXPECT_EQ(unplaced->refEntity(), nullptr);
    ASSERT_NE(unplaced->baseData, nullptr);
    EXPECT_TRUE(unplaced->baseData->isCreated);
    EXPECT_EQ(log.Count(LogType::Error, {"VexilWarriorDataBase 'Vexil Warrior Unplaced'", "no template path"}), 1);

    for (const char* path : {"Entities/Missing", "../Entities/VexilWarrior", "/tmp/VexilWarrior"}) {
        auto lost = Warrior();
        // Setup has to precede the path change, since it makes the copy being edited. As it runs
        // once, the spawn does not replace that copy and the bad path survives.
        lost->Setup();
        lost->baseData->resourcesPrefabPath = path;
        EXPECT_EQ(RunSpawn(*lost), 0) << path;
        EXPECT_EQ(lost->refEntity(), nullptr) << path;
    }

    // A template without the kind's node: the node stays empty and the data setup says why.
    auto hollow = Warrior("Vexil Warrior Hollow");
    // Stepped by hand because the first half succeeds and the exception comes from the second
    // MoveNext.
    Routine routine = hollow->Spawn();
    ASSERT_TRUE(routine.MoveNext());
    EXPECT_NE(hollow->refEntity(), nullptr);
    EXPECT_EQ(hollow->GetNodeComponent(), nullptr);
    app->Tick();
    try {
        routine.MoveNext();
        ADD_FAILURE() << "no error";
    } catch (const std::logic_error& error) {
        EXPECT_NE(std::string(error.what()).find("no NodeVexilWarrior"), std::string::npos) << error.what();
    }
}

TEST_F(EntityTest, SavedEntitiesComeBackAsTheSameClassWithTheSameDefinition)
{
    Brasswick::Engine::Serializer serializer(types);
    const std::vector<std::shared_ptr<IEntity>> entities{Warrior(), std::make_shared<VexilMite>()};
    entities[1]->RefData(miteDefinition);
    for (const auto& entity : entities) {
        SavedEntity saved(entity);
        Brasswick::Engine::SerializedData out;
        ASSERT_TRUE(serializer.Serialize(saved, out).ok);
        SavedEntity back;
        const auto read = serializer.Deserialize(out.json, out.references, back);
        ASSERT_TRUE(read.ok) << read.error;
        ASSERT_NE(back.entity, nullptr);
        EXPECT_NE(back.entity, entity);
        // Dereferencing makes typeid report the dynamic class, not IEntity.
        EXPECT_EQ(typeid(*back.entity), typeid(*entity));
        // Pointer equality: the definition travels in the reference list and comes back as the
        // same asset, not as a copy.
        EXPECT_EQ(back.entity->RefData(), entity->RefData());
        EXPECT_EQ(out.json.find("resourcesPrefabPath"), std::string::npos) << "a save carries no path";
    }
}

TEST_F(EntityTest, SavedEntitiesOnlyBuildRegisteredEntityClassesWithTheirOwnDefinitions)
{
    Brasswick::Engine::Serializer serializer(types);
    SavedEntity saved(Warrior());
    Brasswick::Engine::SerializedData out;
    ASSERT_TRUE(serializer.Serialize(saved, out).ok);
    // Changes the first match only. If the text is absent, find gives npos and replace throws, so
    // a case cannot quietly run on unaltered JSON.
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string text = out.json;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    // One null entry rather than an empty list, so the slot exists but holds no definition.
    const std::vector<std::shared_ptr<Brasswick::Engine::ContentAsset>> none{nullptr};
    const std::vector<std::shared_ptr<Brasswick::Engine::ContentAsset>> mite{miteDefinition};
    struct Case {
        const char* name;
        std::string json;
        // Held by reference, so the vectors named in the cases must outlive the table.
        const std::vector<std::shared_ptr<Brasswick::Engine::ContentAsset>>& references;
        const char* says;
    };
    // The quotes are part of the search, so "VexilWarrior" matches that whole JSON string and not
    // the start of "VexilWarriorDataBase".
    const Case cases[] = {
        {"unknown tag", replaced("\"VexilWarrior\"", "\"Dragon\""), out.references, "'Dragon' is not an entity class"},
        {"a definition's tag", replaced("\"VexilWarrior\"", "\"VexilWarriorDataBase\""), out.references, "not an entity class"},
        {"missing definition", out.json, none, "has no definition"},
        {"definition of another kind", out.json, mite, "is not a definition of a 'VexilWarrior'"},
    };
    for (const Case& c : cases) {
        SavedEntity back;
        const auto read = serializer.Deserialize(c.json, c.references, back);
        EXPECT_FALSE(read.ok) << c.name;
        EXPECT_NE(read.error.find(c.says), std::string::npos) << c.name << ": " << read.error;
        // A refused read must leave no half-built entity behind.
        EXPECT_EQ(back.entity, nullptr) << c.name;
    }
}

} // namespace
} // namespace EntityTests
