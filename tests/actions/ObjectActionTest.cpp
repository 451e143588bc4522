// The actions that switch map objects, exploration events, cognition pickups, laser barriers
// and thrones: each changes its subject through one game effect, some queue one to three steps.

#include "support/BattleActionFixture.h"

#include "actions/ActionINodeAwakableActivate.h"
#include "actions/ActionINodeAwakableDeactivate.h"
#include "actions/ActionINodeDungeonEventCancel.h"
#include "actions/ActionINodeDungeonEventEnd.h"
#include "actions/ActionINodeDungeonEventStart.h"
#include "actions/ActionINodeHackerCollect.h"
#include "actions/ActionINodeHackerTurnReset.h"
#include "actions/ActionINodeInteractiveDisable.h"
#include "actions/ActionINodeInteractiveEnable.h"
#include "actions/ActionINodeInteractiveExecute.h"
#include "actions/ActionINodeInteractiveExecuteWhenAwakeGaugeIncrease.h"
#include "actions/ActionINodeInteractiveIncreaseFullTurn.h"
#include "actions/ActionINodeTacticalPointCollectableActive.h"
#include "actions/ActionNodeBarrierDisable.h"
#include "actions/ActionNodeBarrierEnable.h"
#include "actions/ActionNodeBarrierExecute.h"
#include "actions/ActionNodeBarrierWallDisable.h"
#include "actions/ActionNodeBarrierWallEnable.h"
#include "actions/ActionNodeBarrierWallExecute.h"
#include "actions/ActionNodeThroneSetLord.h"
#include "entities/INodeAwakable.h"
#include "entities/INodeInteractive.h"
#include "entities/NodeAttachment.h"
#include "entities/NodeBarrier.h"
#include "entities/NodeBarrierData.h"
#include "entities/NodeBarrierWall.h"
#include "entities/NodeBarrierWallData.h"
#include "entities/NodeThrone.h"
#include "entities/NodeThroneData.h"
#include "support/RoomObjects.h"
#include "tasks/battle/TurnManager.h"
#include "tasks/exploration/DungeonEventSimple.h"
#include "tasks/exploration/DungeonManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace BattleActionTests;
using Blackbox::Actions::Action;

// A console that wakes and is switched and run by the map's rules: the interactive objects of
// the map come with later work, so the test gives the two contracts a plain body.
class Terminal : public Entities::NodeAttachment,
                 public virtual Entities::INodeInteractive,
                 public virtual Entities::INodeAwakable {
public:
    // The test rows write these fields directly to set a starting state and read them back
    // afterwards, while the actions reach them through the interface's getters and setters. One
    // terminal serves many rows, so a value left by one row is still there for the next, and a row
    // has to set whatever its own check depends on.
    bool awake = false;
    bool disable = false;
    bool autoOnGauge = false;
    // Kept apart from the gauge flag so that the gauge row can show that switching one leaves the
    // other alone. No row sets it, so it stays at its initial false unless an action writes it.
    bool autoOnRoom = false;
    int fullTurns = 0;
    int executions = 0;
    // The period handed out by GetAutoExecuteEveryXTurn. The full-turn rows use 2, where the turn
    // is counted, and 0, where it is not.
    int everyXTurn = 0;

    // The terminal holds no saved data and has no owner: these getters return null and the setter
    // drops what it is given. An action that needs any of them can't be tested with this class as
    // it stands.
    std::shared_ptr<Cindral::Saves::ISavedInjectable> Data() const override { return nullptr; }
    void Data(std::shared_ptr<Cindral::Saves::ISavedInjectable>) override {}
    Entities::NodePlayer* GetNodePlayer() const override { return nullptr; }
    std::shared_ptr<Entities::Player> GetPlayer() const override { return nullptr; }

    bool IsAwake() const override { return awake; }
    // Stores the value and does nothing else, so the state a row reads is exactly what the action
    // passed in, with no wake-up side effects mixed in.
    void SetAwake(bool value) override { awake = value; }
    Exploration::AWAKE_LEVEL GetAwakeLevel() const override { return Exploration::AWAKE_LEVEL::LEVEL_1; }
    // The task getters of both contracts return null, so a terminal supplies no follow-up work and
    // its rows see only the action's own effect.
    std::shared_ptr<Blackbox::Tasks::ITaskINodeAwakable> GetTaskActivate() override { return nullptr; }
    std::shared_ptr<Blackbox::Tasks::ITaskINodeAwakable> GetTaskDeactivate() override { return nullptr; }

    bool IsActive() const override { return true; }
    bool GetDisable() const override { return disable; }
    void SetDisable(bool value) override { disable = value; }
    std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> GetTaskInitialize() override { return nullptr; }
    std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> GetTaskLaunchPostAScan() override { return nullptr; }
    std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> GetTaskExecute() override { return nullptr; }
    std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> GetTaskEnable() override { return nullptr; }
    std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> GetTaskDisable() override { return nullptr; }
    // Returns an empty std::function rather than a predicate that says yes. Calling an empty one
    // throws std::bad_function_call, so a caller has to test it before use.
    std::function<bool(Entities::INodeInteractive*)> CanExecute() const override { return {}; }
    bool CanDisable() const override { return true; }
    // A constant, unlike the similarly named getter below it, which returns the flag that the
    // setter changes. The gauge row checks the flag, not this answer.
    bool AutoExecuteWhenAwakeGaugeIncreased() const override { return true; }
    bool GetHasAutoExecuteWhenAwakeGaugeIncreased() const override { return autoOnGauge; }
    void SetHasAutoExecuteWhenAwakeGaugeIncreased(bool value) override { autoOnGauge = value; }
    bool AutoExecuteWhenEnterRoom() const override { return false; }
    bool GetHasAutoExecuteWhenEnterRoom() const override { return autoOnRoom; }
    void SetHasAutoExecuteWhenEnterRoom(bool value) override { autoOnRoom = value; }
    int GetNbFullTurnSinceAwake() const override { return fullTurns; }
    void SetNbFullTurnSinceAwake(int value) override { fullTurns = value; }
    int GetAutoExecuteEveryXTurn() const override { return everyXTurn; }
    std::vector<int> GetAutoExecuteAtTurns() const override { return {}; }
    int GetMaxExecution() const override { return 0; }
    int GetCurrentExecution() const override { return executions; }
    // Adds one per call and checks no limit, so the execute row going from 2 to 3 proves exactly
    // one call; a second call would give 4.
    void IncreaseCurrentExecution() override { ++executions; }
    std::optional<float> GetCameraRotation() const override { return std::nullopt; }
    bool CenterOnNodeWhenExecuted() const override { return false; }
    bool CanBeTriggeredSimultaneously() const override { return false; }
    bool NeedEnableOnFirstExecution() const override { return false; }
};

// One subject of each kind the actions take, and the lord's unique id a throne may seat.
struct Objects {
    // These pointers own nothing. They are null until SetUp fills them, most with components
    // created on the scene's objects, the collector with the fixture's commander and the event
    // with the address of a fixture member.
    Terminal* terminal = nullptr;
    Entities::NodeForgewright* collector = nullptr;
    Exploration::DungeonEventSimple* event = nullptr;
    Entities::NodeTacticalPointVexilArchive* pickup = nullptr;
    Entities::NodeBarrier* barrier = nullptr;
    Entities::NodeBarrierWall* wall = nullptr;
    Entities::NodeThrone* throne = nullptr;
    // Generated once with the fixture, so the id given to the throne action and the id compared
    // afterwards are the same value.
    Brasswick::Engine::Guid lord = Brasswick::Engine::Guid::New();
};

// Spells the flag out so that a whole state fits in one expected string and a failed row prints
// words that can be read directly.
std::string Flag(bool value)
{
    return value ? "true" : "false";
}

// Keeps "no turn recorded" apart from every real number: an empty optional gives "unset", while a
// stored 0 gives "0".
std::string Turn(const std::optional<std::int32_t>& turn)
{
    return turn ? std::to_string(*turn) : std::string("unset");
}

// Builds one set of subjects per test and hands it to the table's functions by reference. The rows
// all work on these same objects, so state carries over from row to row; the event and the turn
// manager are also reached through static pointers, which SetUp and TearDown have to keep in step.
class ObjectActionTest : public BattleActionFixture {
protected:
    void SetUp() override
    {
        BattleActionFixture::SetUp();
        // A fatal assertion in the base SetUp only leaves that function, not this one. Without
        // this check the lines below would go on to use a scene or commander that may not have
        // been created.
        if (HasFatalFailure()) return;
        objects.terminal = scene->CreateGameObject("Terminal")->AddComponent<Terminal>();
        objects.collector = commander;
        objects.event = &event;
        objects.pickup = RoomObjects::Store(*scene, "Pickup", 4);
        objects.barrier = Placed<Entities::NodeBarrier>("Barrier");
        objects.wall = Placed<Entities::NodeBarrierWall>("Wall");
        objects.throne = scene->CreateGameObject("Throne")->AddComponent<Entities::NodeThrone>();
        turns = scene->CreateGameObject("Turns")->AddComponent<Battle::TurnManager>();
        // The turn that the two "armed in turn 3" rows expect to find recorded. Changing it means
        // changing their "since 3" texts too.
        turns->SetNbTurn(3);
        // Publishes the manager through the static pointer, since the barrier and wall actions are
        // given only their subject and no turn.
        Battle::BattleManager::turnManager = turns;
    }
    // Runs even when SetUp stopped early, which is harmless here because the two resets only
    // assign null. The static pointers outlive the fixture, and dungeonEvent may hold the address
    // of its event member, so both are cleared before the base teardown and the next test can't
    // meet a dangling pointer.
    void TearDown() override
    {
        Battle::BattleManager::turnManager = nullptr;
        DungeonManager::dungeonEvent = nullptr;
        BattleActionFixture::TearDown();
    }

    // A map object beside its node, as a room places it.
    template <class T>
    T* Placed(const char* name)
    {
        Brasswick::Engine::GameObject* object = scene->CreateGameObject(name);
        // The node goes on first, so it is already on the object when T is added. The object's
        // name matters as well: it reappears in the expected step texts, as in
        // "StepNodeBarrierEnable Barrier".
        object->AddComponent<Entities::Node>();
        return object->AddComponent<T>();
    }

public:
    // Public because the table's lambdas call it through an ObjectActionTest reference from inside
    // the class TEST_F derives, and C++ does not allow protected access through a reference to the
    // base type.
    std::string EventState() const
    {
        // The last word compares addresses: "this" for the fixture's own event, "other" for a
        // different one, "none" for null. The event rows all expect "none", so starting an event
        // is not expected to make it the current one, while ending or cancelling it has to clear
        // the pointer.
        return "started " + Flag(event.isStarted) + " ended " + Flag(event.isEnded) + " current " +
               (DungeonManager::dungeonEvent == &event ? "this" : DungeonManager::dungeonEvent ? "other" : "none");
    }

protected:
    Exploration::DungeonEventSimple event;
    Objects objects;
    Battle::TurnManager* turns = nullptr;
};

// What is tested: every object, barrier and event action, one row each (and the edge rows of
// the automatic period, the second barrier arming and the cancel after an end).
// Actions: bring the subject to the row's state, add the action on a character lane, play its
// steps.
// Expected: the state the row names; the steps, in order, on the action's lane only, and the
// notes they leave when they play.
TEST_F(ObjectActionTest, EachActionChangesItsSubjectThenQueuesItsSteps)
{
    using Make = std::function<std::shared_ptr<Action>(Objects&)>;
    using Arrange = std::function<void(Objects&)>;
    using Read = std::function<std::string(ObjectActionTest&, Objects&)>;
    using Texts = std::vector<std::string>;
    // Shared by the end and the cancel rows, which must queue the same three steps in this order.
    const Texts eventSteps{"StepUIDungeonEventDialogCleanReward", "StepUIExploControlShow", "StepUIDungeonEventHide"};
    const Read awake = [](ObjectActionTest&, Objects& o) { return "awake " + Flag(o.terminal->awake); };
    const Read disabled = [](ObjectActionTest&, Objects& o) { return "disabled " + Flag(o.terminal->disable); };
    const Read fullTurns = [](ObjectActionTest&, Objects& o) { return "full turns " + std::to_string(o.terminal->fullTurns); };
    const Read collects = [](ObjectActionTest&, Objects& o) { return "collects " + std::to_string(o.collector->GetNbCollect()); };
    const Read eventState = [](ObjectActionTest& t, Objects&) { return t.EventState(); };
    const Read active = [](ObjectActionTest&, Objects& o) { return "active " + Flag(o.pickup->GetActive()); };
    const Read barrier = [](ObjectActionTest&, Objects& o) {
        // The data is dereferenced without a null check, here and in the rows that arrange a
        // barrier, so a newly placed barrier must already carry its data. The wall reader relies
        // on the same.
        const auto& data = *o.barrier->GetNodeBarrierData();
        return "enabled " + Flag(data.isEnable) + " auto " + Flag(data.autoExecute) + " since " + Turn(data.nbTurnWhenLastEnable);
    };
    const Read wall = [](ObjectActionTest&, Objects& o) {
        const auto& data = *o.wall->GetNodeBarrierWallData();
        return "enabled " + Flag(data.isEnable) + " auto " + Flag(data.autoExecute) + " since " + Turn(data.nbTurnWhenLastEnable);
    };
    // Leaves the counter at exactly 1, whatever the row before did. Starting above zero gives both
    // rows meaning: collecting 3 must give 4, which shows adding rather than overwriting, and the
    // turn reset must really bring 1 down to 0.
    const Arrange collected = [](Objects& o) {
        o.collector->ResetCollect();
        o.collector->Collect(1);
    };
    // One row of the table. The defaults on the last two members let a row end after its expected
    // state, and an omitted list still counts as a check: it means that no steps, or no notes, are
    // expected.
    const struct {
        const char* name;
        Arrange arrange;
        Make make;
        Read read;
        std::string expected;
        Texts steps = {};
        Texts notes = {};
    } cases[] = {
        {"awakable activate", [](Objects& o) { o.terminal->awake = false; },
         [](Objects& o) { return std::make_shared<Actions::ActionINodeAwakableActivate>(o.terminal); }, awake, "awake true"},
        {"awakable deactivate", [](Objects& o) { o.terminal->awake = true; },
         [](Objects& o) { return std::make_shared<Actions::ActionINodeAwakableDeactivate>(o.terminal); }, awake, "awake false"},
        {"interactive enable", [](Objects& o) { o.terminal->disable = true; },
         [](Objects& o) { return std::make_shared<Actions::ActionINodeInteractiveEnable>(o.terminal); }, disabled,
         "disabled false"},
        {"interactive disable", [](Objects& o) { o.terminal->disable = false; },
         [](Objects& o) { return std::make_shared<Actions::ActionINodeInteractiveDisable>(o.terminal); }, disabled,
         "disabled true"},
        {"interactive execute", [](Objects& o) { o.terminal->executions = 2; },
         [](Objects& o) { return std::make_shared<Actions::ActionINodeInteractiveExecute>(o.terminal); },
         [](ObjectActionTest&, Objects& o) { return "executions " + std::to_string(o.terminal->executions); },
         "executions 3"},
        {"interactive run on gauge", [](Objects& o) { o.terminal->autoOnGauge = false; },
         [](Objects& o) { return std::make_shared<Actions::ActionINodeInteractiveExecuteWhenAwakeGaugeIncrease>(o.terminal); },
         [](ObjectActionTest&, Objects& o) {
             // Reads both flags, so an action that also switched on the room flag would fail the
             // row.
             return "on gauge " + Flag(o.terminal->autoOnGauge) + " on room " + Flag(o.terminal->autoOnRoom);
         },
         "on gauge true on room false"},
        {"full turn, every 2 turns",
         [](Objects& o) {
             // With a period of 2 the counter still moves by one turn, from 4 to 5, not by the
             // period.
             o.terminal->everyXTurn = 2;
             o.terminal->fullTurns = 4;
         },
         [](Objects& o) { return std::make_shared<Actions::ActionINodeInteractiveIncreaseFullTurn>(o.terminal); }, fullTurns,
         "full turns 5"},
        {"full turn, period 0: not counted",
         [](Objects& o) {
             o.terminal->everyXTurn = 0;
             // Set again because the row before left the counter at 5. With a period of 0 it has
             // to stay at 4.
             o.terminal->fullTurns = 4;
         },
         [](Objects& o) { return std::make_shared<Actions::ActionINodeInteractiveIncreaseFullTurn>(o.terminal); }, fullTurns,
         "full turns 4"},
        {"collector collect", collected,
         [](Objects& o) { return std::make_shared<Actions::ActionINodeHackerCollect>(o.collector, 3); }, collects,
         "collects 4"},
        {"collector turn reset", collected,
         [](Objects& o) { return std::make_shared<Actions::ActionINodeHackerTurnReset>(o.collector); }, collects,
         "collects 0"},
        {"event start", [](Objects& o) { o.event->isStarted = o.event->isEnded = false; },
         [](Objects& o) { return std::make_shared<Actions::ActionINodeDungeonEventStart>(o.event); }, eventState,
         "started true ended false current none"},
        {"event end",
         [](Objects& o) {
             o.event->isStarted = true;
             o.event->isEnded = false;
             // Makes the event current first, so that "current none" afterwards shows the action
             // cleared it. The started flag is expected to stay true; only the ended flag changes.
             DungeonManager::dungeonEvent = o.event;
         },
         [](Objects& o) { return std::make_shared<Actions::ActionINodeDungeonEventEnd>(o.event); }, eventState,
         "started true ended true current none", eventSteps},
        {"event cancelled after its end",
         [](Objects& o) {
             // Both flags start true so that the cancel has to clear each of them. The current
             // event is set again as well, since the end row has just left it null.
             o.event->isStarted = o.event->isEnded = true;
             DungeonManager::dungeonEvent = o.event;
         },
         [](Objects& o) { return std::make_shared<Actions::ActionINodeDungeonEventCancel>(o.event); }, eventState,
         "started false ended false current none", eventSteps},
        {"pickup off", [](Objects& o) { o.pickup->SetActive(true); },
         [](Objects& o) { return std::make_shared<Actions::ActionINodeTacticalPointCollectableActive>(o.pickup, false); },
         active, "active false"},
        {"pickup on", [](Objects& o) { o.pickup->SetActive(false); },
         [](Objects& o) { return std::make_shared<Actions::ActionINodeTacticalPointCollectableActive>(o.pickup, true); },
         active, "active true"},
        {"barrier enable", [](Objects& o) { o.barrier->GetNodeBarrierData()->isEnable = false; },
         [](Objects& o) { return std::make_shared<Actions::ActionNodeBarrierEnable>(o.barrier); }, barrier,
         "enabled true auto false since unset", {"StepNodeBarrierEnable Barrier"}},
        {"barrier disable", [](Objects& o) { o.barrier->GetNodeBarrierData()->isEnable = true; },
         [](Objects& o) { return std::make_shared<Actions::ActionNodeBarrierDisable>(o.barrier); }, barrier,
         "enabled false auto false since unset", {"StepNodeBarrierDisable Barrier"}},
        {"barrier armed in turn 3", [](Objects& o) { o.barrier->GetNodeBarrierData()->isEnable = false; },
         [](Objects& o) { return std::make_shared<Actions::ActionNodeBarrierExecute>(o.barrier); }, barrier,
         "enabled false auto true since 3"},
        {"barrier armed again keeps its first turn",
         [](Objects& o) {
             // The row before left the barrier armed since turn 3. Taking back only the auto flag
             // and planting turn 1 shows that arming sets the flag again but keeps a turn already
             // recorded: the result is "since 1", not the current 3.
             o.barrier->GetNodeBarrierData()->autoExecute = false;
             o.barrier->GetNodeBarrierData()->nbTurnWhenLastEnable = 1;
         },
         [](Objects& o) { return std::make_shared<Actions::ActionNodeBarrierExecute>(o.barrier); }, barrier,
         "enabled false auto true since 1"},
        {"wall enable", [](Objects& o) { o.wall->GetNodeBarrierWallData()->isEnable = false; },
         [](Objects& o) { return std::make_shared<Actions::ActionNodeBarrierWallEnable>(o.wall); }, wall,
         "enabled true auto false since unset", {"StepNodeBarrierWallEnable Wall"}},
        {"wall disable", [](Objects& o) { o.wall->GetNodeBarrierWallData()->isEnable = true; },
         [](Objects& o) { return std::make_shared<Actions::ActionNodeBarrierWallDisable>(o.wall); }, wall,
         "enabled false auto false since unset", {"StepNodeBarrierWallDisable Wall"}},
        {"wall armed in turn 3", [](Objects& o) { o.wall->GetNodeBarrierWallData()->isEnable = false; },
         [](Objects& o) { return std::make_shared<Actions::ActionNodeBarrierWallExecute>(o.wall); }, wall,
         "enabled false auto true since 3"},
        {"wall armed again keeps its first turn",
         [](Objects& o) {
             o.wall->GetNodeBarrierWallData()->autoExecute = false;
             // Turn 2 differs from the current turn 3, so an overwrite would show. The enabled
             // flag is not set here; its expected false carries over from the row before.
             o.wall->GetNodeBarrierWallData()->nbTurnWhenLastEnable = 2;
         },
         [](Objects& o) { return std::make_shared<Actions::ActionNodeBarrierWallExecute>(o.wall); }, wall,
         "enabled false auto true since 2"},
        {"throne seats its lord", [](Objects& o) { o.throne->GetNodeThroneData()->lordGuid = {}; },
         [](Objects& o) { return std::make_shared<Actions::ActionNodeThroneSetLord>(o.throne, o.lord); },
         [](ObjectActionTest&, Objects& o) {
             // The row first empties the stored id, so a match can only come from the action
             // having written this lord's id.
             return std::string(o.throne->GetNodeThroneData()->lordGuid == o.lord ? "lord seated" : "no lord");
         },
         "lord seated"},
    };
    // The order of the rows matters. The enable and disable rows of the barrier and wall expect
    // "auto false since unset" without arranging it, so they must run before the rows that arm the
    // same object. The checks don't stop the loop, so after a failure later rows may start from an
    // unexpected state.
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        row.arrange(objects);
        // Cleared after the arranging, so that anything the setup calls put on the lanes or
        // recorded is not counted against the action.
        lanes.Clear();
        StandInCalls::Clear();
        // The state is changed once the action is added, before any step plays.
        Add(row.make(objects));
        EXPECT_EQ(row.read(*this, objects), row.expected);
        EXPECT_EQ(lanes.Texts(LAYER::CHARACTER_1), row.steps);
        // The line above compares one lane's texts in order; this one counts the steps on all
        // lanes. For the event end both see three, while a stray step on another lane would pass
        // the first check and make this total four.
        EXPECT_EQ(lanes.Texts().size(), row.steps.size()) << "steps on the action's lane only";
        // Drops the calls recorded while the action was added, so the notes read below come only
        // from playing the steps.
        StandInCalls::Clear();
        // A step whose screen is missing here is done a frame later.
        lanes.Frames(*app, 8);
        EXPECT_EQ(Notes({"Step"}), row.notes);
        // Confirms that the eight frames were enough for each queued step to finish, three at most
        // in this table. For a row without steps the loop has nothing to check.
        for (const auto& entry : lanes.Lane(LAYER::CHARACTER_1)) EXPECT_TRUE(entry.step->IsCompleted()) << entry.Text() << " played";
    }
}

} // namespace
