/*
 * Runs the event nodes of the three templates through spawning, preparation, set-up and saving,
 * with DungeonEventSimple as the contrast that has no place on a map. The kinds table drives most
 * tests: one entry spawns a node, takes its component and makes a matching record. A node keeps
 * its state in that record, so the tests either go through the node's accessors or write a record
 * and read it back with the save serializer. The fixture supplies the content, an active scene and
 * a log whose errors are counted.
 */
#include "support/GameContent.h"
#include "support/LogCapture.h"

#include "entities/Node.h"
#include "framework/Triggers/IPreparable.h"
#include "hub/Mission.h"
#include "hub/MissionObjective.h"
#include "hub/ObjectiveCompleteSpecificsEvents.h"
#include "platform/core/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneTestSupport.h"
#include "platform/serialization/Serializer.h"
#include "platform/util/Guid.h"
#include "saves/ISavedInjectable.h"
#include "saves/SaveTypes.h"
#include "tasks/events/DungeonEvent.h"
#include "tasks/events/DungeonEventDialog.h"
#include "tasks/exploration/DungeonEventSimple.h"
#include "tasks/events/Glyph.h"
#include "tasks/exploration/NodeDungeonEventDefault.h"
#include "tasks/exploration/NodeDungeonEventDefaultData.h"
#include "tasks/exploration/NodeDungeonEventDoor.h"
#include "tasks/exploration/NodeDungeonEventDoorData.h"
#include "tasks/exploration/NodeDungeonEventEmpty.h"
#include "tasks/exploration/NodeDungeonEventEmptyData.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Cindral::Dungeon::Exploration {
namespace {

namespace Engine = Brasswick::Engine;
using Record = std::shared_ptr<Saves::ISavedInjectable>;
using Glyphs = std::vector<std::shared_ptr<Glyph>>;

// The three kinds: the template path, how to take the node off the spawned object and a fresh
// record of the kind.
struct Kind {
    const char* path;
    // Returns the component as the common base, so the tests can treat the three kinds alike.
    std::function<NodeDungeonEvent*(Engine::GameObject*)> node;
    // Makes a new record on each call, so a test can change one without touching the next.
    std::function<std::shared_ptr<NodeDungeonEventData>()> record;
};

// Loops take these entries by reference, because the mismatch test compares their addresses to
// tell whether two kinds are the same.
const Kind kinds[] = {
    {"Events/DungeonEventDefault", [](Engine::GameObject* o) -> NodeDungeonEvent* { return o->GetComponent<NodeDungeonEventDefault>(); },
     [] { return std::make_shared<NodeDungeonEventDefaultData>(); }},
    {"Events/DungeonEventDoor", [](Engine::GameObject* o) -> NodeDungeonEvent* { return o->GetComponent<NodeDungeonEventDoor>(); },
     [] { return std::make_shared<NodeDungeonEventDoorData>(); }},
    {"Events/DungeonEventEmpty", [](Engine::GameObject* o) -> NodeDungeonEvent* { return o->GetComponent<NodeDungeonEventEmpty>(); },
     [] { return std::make_shared<NodeDungeonEventEmptyData>(); }},
};

// Whether both records are of the same class.
bool SameKind(const Saves::ISavedInjectable* a, const Saves::ISavedInjectable* b)
{
    // typeid on a dereferenced polymorphic object gives its dynamic class, so a derived class does
    // not count as the same kind. The null tests come first because typeid of a dereferenced null
    // pointer throws; two nulls answer false.
    return a && b && typeid(*a) == typeid(*b);
}

class DungeonEventNodeTest : public ::testing::Test {
protected:
    DungeonEventNodeTest()
    {
        // The components are registered before a test spawns a template that uses them. EXPECT is
        // used because the fatal ASSERT macros cannot be used in a constructor.
        EXPECT_TRUE(GameContent::RegisterComponents(app.Components()));
        scene = app.Scenes().CreateScene("Exploration");
        app.Scenes().SetActiveScene(scene);
        // Hands over the address of this fixture's registry, so content has to stay alive while
        // nodes are spawned and records are read.
        Engine::ContentRegistry::SetCurrent(&content.registry);
    }

    NodeDungeonEvent* Spawn(const Kind& kind)
    {
        std::string error;
        auto* object = app.Scenes().Instantiate(kind.path, nullptr, &error);
        // A failed spawn is recorded with the engine's message and answered with null. The
        // function returns a value, which rules out ASSERT here, so callers assert on the pointer
        // themselves.
        EXPECT_NE(object, nullptr) << error;
        return object ? kind.node(object) : nullptr;
    }

    template <class T>
    std::shared_ptr<T> Named(const char* name)
    {
        auto asset = content.Named<T>(name);
        // Records a failure but still returns the null, so a test that dereferences the asset has
        // to assert on it first.
        EXPECT_NE(asset, nullptr) << name;
        return asset;
    }

    std::shared_ptr<Objective> PrimaryObjective()
    {
        auto mission = Named<Hub::Mission>("Mission_Sethnar_01");
        // Null when the mission or its primary objective is missing.
        return mission && mission->primaryObjective ? mission->primaryObjective->GetObjective() : nullptr;
    }

    // The record written as a save writes it and read back.
    static Record RoundTrip(Record record, std::string* json = nullptr)
    {
        const auto& serializer = Saves::SaveTypes::GetSerializer();
        // The record travels as the interface pointer and read starts out empty, so the concrete
        // class has to come back from the written data alone. The references gathered while
        // writing are handed back together with the JSON, as the two form one result.
        Engine::SerializedData written;
        auto outcome = serializer.Serialize(record, written);
        EXPECT_TRUE(outcome.ok) << outcome.error;
        if (json) *json = written.json;
        Record read;
        outcome = serializer.Deserialize(written.json, written.references, read);
        EXPECT_TRUE(outcome.ok) << outcome.error;
        return read;
    }

    // Members are built in this order and destroyed in reverse, so content exists before app and
    // outlives it. The log comes last but is in place before the constructor's body runs.
    GameContent content;
    Engine::Application app{SceneTests::ContentDir()};
    Engine::Scene* scene = nullptr;
    LogCapture log;
};

// Each kind's template gives its node a Node and a record of its own kind; set-up binds the
// event, a copy of the glyphs, the room, the objective and the start dialog.
TEST_F(DungeonEventNodeTest, EachKindsTemplateSetsUpItsNode)
{
    auto event = Named<DungeonEvent>("DungeonEvent_Glyph");
    auto ember = Named<Glyph>("Glyph_Ember");
    auto tide = Named<Glyph>("Glyph_Tide");
    auto objective = PrimaryObjective();
    ASSERT_TRUE(event && ember && tide && objective);
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.path);
        auto* node = Spawn(kind);
        ASSERT_NE(node, nullptr);
        EXPECT_TRUE(SameKind(node->GetData().get(), kind.record().get()));
        // Spawning alone does not look for the Node component; Prepare does, so it has to run
        // before GetNode is of use.
        EXPECT_EQ(node->GetNode(), nullptr) << "found only when prepared";
        node->Prepare();
        ASSERT_NE(node->GetNode(), nullptr);
        EXPECT_EQ(node->GetNode()->GetGameObject(), node->GetSceneObject());

        Glyphs given{ember, tide};
        node->Setup(event, given, {3.0f, 4.0f}, objective);
        // The caller's list becomes {ember, ember} after set-up. A node that merely referred to it
        // would show that, while a copy still reads {ember, tide}.
        given.pop_back();
        given.push_back(ember);
        EXPECT_EQ(node->GetGlyphs(), (Glyphs{ember, tide})) << "a copy of the list given";
        EXPECT_EQ(node->GetDungeonEvent(), event);
        EXPECT_EQ(node->GetRoom(), glm::vec2(3.0f, 4.0f));
        EXPECT_EQ(node->GetObjective(), objective);
        EXPECT_EQ(node->GetEventDialog(), event->startDialog);
        EXPECT_FALSE(node->GetIsStarted());
        EXPECT_FALSE(node->GetIsEnded());

        // A second set-up replaces the first one entirely: the empty list and the null objective
        // must clear the earlier values and not be skipped.
        node->Setup(event, {}, {1.0f, 0.0f}, nullptr);
        EXPECT_TRUE(node->GetGlyphs().empty());
        EXPECT_EQ(node->GetObjective(), nullptr);
    }
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0);
}

TEST_F(DungeonEventNodeTest, ATemplateWithoutNodeIsAnErrorAtPrepareNamingTheObject)
{
    // Built by hand and not from a template, so that the Node component is missing. Prepare
    // reports that once, leaves GetNode null and lets the caller carry on.
    auto* object = scene->CreateGameObject("Event Without Node");
    auto* node = object->AddComponent<NodeDungeonEventDefault>();
    node->Prepare();
    EXPECT_EQ(node->GetNode(), nullptr);
    EXPECT_EQ(log.Count(Engine::LogType::Error, {"Event Without Node", "Node"}), 1);
}

// A record of another kind written into a node leaves it without one: every operation on the
// record logs an error naming the node and answers the empty value; its own kind is kept.
TEST_F(DungeonEventNodeTest, ARecordOfAnotherKindLeavesTheNodeWithoutOne)
{
    auto event = Named<DungeonEvent>("DungeonEvent_Generic");
    for (const auto& kind : kinds) {
        // Pairs every kind with every kind on a fresh node: three pairs match and six do not.
        for (const auto& other : kinds) {
            SCOPED_TRACE(std::string(kind.path) + " given " + other.path);
            auto* node = Spawn(kind);
            ASSERT_NE(node, nullptr);
            // The error count below filters on this name, which tells the node's own errors from
            // others in the log.
            node->GetSceneObject()->SetName("Event 7");
            auto record = other.record();
            record->Setup(event, {}, {2.0f, 2.0f}, nullptr);
            node->SetData(record);
            // Addresses in the kinds table decide whether the record fits. A fitting record is
            // taken over as the very object that was given.
            if (&kind == &other) {
                EXPECT_EQ(node->GetData(), record);
                EXPECT_EQ(node->GetDungeonEvent(), event);
                continue;
            }
            // The refused record does not leave the earlier one in place: the node ends up with
            // none at all.
            EXPECT_EQ(node->GetData(), nullptr);
            // All nodes here share one name and the log spans the whole test, so errors pile up
            // from pair to pair. Taking the count here leaves out those and whatever SetData
            // logged.
            const int before = log.Count(Engine::LogType::Error, {"Event 7"});
            node->Setup(event, {Named<Glyph>("Glyph_Ember")}, {5.0f, 5.0f}, PrimaryObjective());
            node->SetIsStarted(true);
            node->SetIsEnded(true);
            node->SetEventDialog(event->startDialog);
            EXPECT_EQ(node->GetDungeonEvent(), nullptr);
            EXPECT_EQ(node->GetObjective(), nullptr);
            EXPECT_EQ(node->GetEventDialog(), nullptr);
            EXPECT_FALSE(node->GetIsStarted());
            EXPECT_FALSE(node->GetIsEnded());
            EXPECT_EQ(node->GetRoom(), glm::vec2(0.0f));
            EXPECT_TRUE(node->GetGlyphs().empty());
            node->Initialize();
            // Four calls that write (Setup, SetIsStarted, SetIsEnded, SetEventDialog), seven
            // getters and Initialize make 12. Adding a call on the node to this block means
            // raising the number.
            int operations = 12;
            if (auto* door = dynamic_cast<NodeDungeonEventDoor*>(node)) {
                door->Setup({1.0f, 1.0f}, {2.0f, 1.0f});
                EXPECT_EQ(door->GetRoom1(), glm::vec2(0.0f));
                EXPECT_EQ(door->GetRoom2(), glm::vec2(0.0f));
                // The door's own Setup and its two room getters also go through the record, so a
                // door node is expected to log 15 errors.
                operations += 3;
            }
            EXPECT_EQ(log.Count(Engine::LogType::Error, {"Event 7"}) - before, operations) << "one error per operation";
        }
    }
}

// A saved record comes back as its own kind with its fields; the objective is found again over
// every mission and the dialog among the event's.
TEST_F(DungeonEventNodeTest, EachKindsRecordRoundTripsThroughASave)
{
    auto event = Named<DungeonEvent>("DungeonEvent_Generic");
    auto ember = Named<Glyph>("Glyph_Ember");
    auto objective = PrimaryObjective();
    ASSERT_TRUE(event && ember && objective);
    ASSERT_EQ(event->dialogs.size(), 2u);
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.path);
        auto record = kind.record();
        // The same glyph is given twice to show that duplicates survive the save and are not
        // merged.
        record->Setup(event, {ember, ember}, {6.0f, -2.0f}, objective);
        // Replaces the start dialog with a further one, so a restore that simply fell back to
        // startDialog would fail the check below.
        record->dungeonEventDialog = event->dialogs[1];
        record->isStarted = true;
        auto door = std::dynamic_pointer_cast<NodeDungeonEventDoorData>(record);
        // Null for the other two kinds, which skips the door's rooms here and again after reading.
        if (door) {
            door->room1 = {6.0f, -2.0f};
            door->room2 = {9.0f, -2.0f};
        }
        std::string json;
        auto read = std::dynamic_pointer_cast<NodeDungeonEventData>(RoundTrip(record, &json));
        ASSERT_NE(read, nullptr);
        // The objective and the dialog must appear in the JSON by GUID, since that is what the
        // restore uses to find them again.
        EXPECT_NE(json.find(objective->guid.ToString()), std::string::npos) << json;
        EXPECT_NE(json.find(event->dialogs[1]->GetStoredGuid().ToString()), std::string::npos) << json;
        EXPECT_TRUE(SameKind(read.get(), record.get()));
        EXPECT_EQ(read->dungeonEvent, event);
        EXPECT_EQ(read->glyphs, (Glyphs{ember, ember}));
        EXPECT_EQ(read->position, glm::vec2(6.0f, -2.0f));
        EXPECT_TRUE(read->isStarted);
        EXPECT_FALSE(read->isEnded);
        // Compares pointers, so an equal copy made while reading would fail: the link has to lead
        // to the object the content already holds.
        EXPECT_EQ(read->objective, objective) << "the mission's own objective";
        EXPECT_EQ(read->dungeonEventDialog, event->dialogs[1]) << "the event's own dialog";
        if (door) {
            auto readDoor = std::dynamic_pointer_cast<NodeDungeonEventDoorData>(read);
            ASSERT_NE(readDoor, nullptr);
            EXPECT_EQ(readDoor->room1, glm::vec2(6.0f, -2.0f));
            EXPECT_EQ(readDoor->room2, glm::vec2(9.0f, -2.0f));
        }
    }
}

// No link, or a GUID nothing answers to, comes back as none.
TEST_F(DungeonEventNodeTest, EmptyOrUnknownGuidsRestoreNoLink)
{
    auto generic = Named<DungeonEvent>("DungeonEvent_Generic");
    auto fight = Named<DungeonEvent>("DungeonEvent_Fight");
    auto stray = std::make_shared<Objective>();
    // A fresh GUID that no mission's objective carries, so the search comes to its end without a
    // match.
    stray->guid = Engine::Guid::New();
    const struct {
        const char* name;
        std::shared_ptr<Objective> objective;
        std::shared_ptr<DungeonEventDialog> dialog;
    } cases[] = {
        {"no links", nullptr, nullptr},
        {"an objective of no mission", stray, nullptr},
        {"another event's dialog", nullptr, fight->startDialog},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto record = std::make_shared<NodeDungeonEventDefaultData>();
        record->Setup(generic, {}, {1.0f, 1.0f}, c.objective);
        // Assigned after Setup so that the row decides the dialog, including null, whatever Setup
        // has chosen.
        record->dungeonEventDialog = c.dialog;
        auto read = std::dynamic_pointer_cast<NodeDungeonEventData>(RoundTrip(record));
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->objective, nullptr);
        EXPECT_EQ(read->dungeonEventDialog, nullptr);
        // The stored GUID is only required to be empty where no link was given. For the stray
        // objective and the other event's dialog just the resolved pointer is checked, and it must
        // be null.
        if (!c.objective) {
            EXPECT_TRUE(read->GetObjectiveGuid().IsEmpty());
        }
        if (!c.dialog) {
            EXPECT_TRUE(read->GetDungeonEventDialogGuid().IsEmpty());
        }
    }
}

// An event without a place on a map: no object, node, objective, glyphs or record, room
// (0, 0), whatever it is given; the start dialog and the flags are its own.
TEST_F(DungeonEventNodeTest, ASimpleEventKeepsOnlyItsEventDialogAndFlags)
{
    auto event = Named<DungeonEvent>("DungeonEvent_Fight");
    DungeonEventSimple simple;
    // Every argument holds a real value, so the empty answers below show that the glyph, the room
    // and the objective were dropped and not merely absent.
    simple.Setup(event, {Named<Glyph>("Glyph_Ember")}, {4.0f, 4.0f}, PrimaryObjective());
    simple.SetData(std::make_shared<NodeDungeonEventDefaultData>());
    EXPECT_EQ(simple.GetData(), nullptr);
    EXPECT_EQ(simple.GetSceneObject(), nullptr);
    EXPECT_EQ(simple.GetNode(), nullptr);
    EXPECT_EQ(simple.GetObjective(), nullptr);
    EXPECT_TRUE(simple.GetGlyphs().empty());
    EXPECT_EQ(simple.GetRoom(), glm::vec2(0.0f));
    EXPECT_EQ(simple.GetDungeonEvent(), event);
    EXPECT_EQ(simple.GetEventDialog(), event->startDialog);
    simple.SetIsStarted(true);
    // Setting null must stick: the getter answers null afterwards and does not fall back to the
    // event's start dialog.
    simple.SetEventDialog(nullptr);
    EXPECT_TRUE(simple.GetIsStarted());
    EXPECT_FALSE(simple.GetIsEnded());
    EXPECT_EQ(simple.GetEventDialog(), nullptr);
    // Having no record is normal for this class, so its empty answers log nothing, unlike those of
    // a node that has lost its record.
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0);
}

} // namespace
} // namespace Cindral::Dungeon::Exploration
