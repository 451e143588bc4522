/*
 * Loads behaviour trees from JSON, runs them on game objects through the application's frame loop,
 * and checks status, end events and variables. An asset is loaded once through the two registries
 * and then instantiated per unit, so runs write to their own instance and leave the asset alone.
 * Tests subscribe and fill variables after the tree is set up but before the first app.Tick(),
 * which is when a tree that starts on its own begins its run. The last test covers faulty files,
 * which still give a usable asset whose tree is empty and fails.
 */
#include "TestNodes.h"

#include "platform/behaviour/BehaviourAsset.h"
#include "platform/behaviour/BehaviourTree.h"
#include "platform/behaviour/ExternalBehaviour.h"
#include "platform/core/Application.h"
#include "platform/core/LogType.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneTestSupport.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <functional>
#include <iterator>

using namespace Brasswick::Engine;
using namespace BehaviourTests;

namespace {

class BehaviourTreeTest : public ::testing::Test {
protected:
    // Loading looks up node types and variable kinds by name, so both registries are filled before
    // a test can call Load.
    BehaviourTreeTest() { RegisterAll(nodes, kinds); }

    std::shared_ptr<const BehaviourAsset> Load(const char* name)
    {
        return BehaviourAsset::Load(SceneTests::ContentDir(), name, nodes, kinds);
    }
    // A unit carrying a tree component that runs a fresh instance of the asset.
    BehaviourTree* Unit(const char* unitName, const std::shared_ptr<const BehaviourAsset>& asset,
                        BehaviourTreeSettings settings = {})
    {
        // Settings and behaviour are in place before Initialize. No run has taken place when this
        // returns, so callers can still subscribe to the end event and set variables before they
        // tick.
        auto* tree = scene->CreateGameObject(unitName)->AddComponent<BehaviourTree>();
        tree->Settings() = settings;
        tree->SetExternalBehaviour(asset->Instantiate());
        tree->Initialize();
        return tree;
    }

    // The registries are declared ahead of app and so outlive it and the trees in its scenes. The
    // scene pointer comes last because its initialiser needs app.
    BehaviourNodeRegistry nodes;
    SharedVariableKinds kinds;
    Application app{SceneTests::ContentDir()};
    Scene* scene = app.Scenes().CreateScene("Battle");
};

} // namespace

TEST_F(BehaviourTreeTest, WaitingActionRunsOverFramesThenSucceeds)
{
    LogCapture log;
    auto asset = Load("Tests/WaitThenSucceed");
    ASSERT_FALSE(asset->Failed()) << asset->Error();
    BehaviourTreeSettings settings;
    settings.startWhenEnabled = false;  // a side's tree: started by hand
    settings.resetValuesOnRestart = true;
    settings.logTaskChanges = true;
    BehaviourTree* tree = Unit("Unit", asset, settings);
    std::vector<TaskStatus> ends;
    tree->SubscribeEnd([&ends](BehaviourTree&, TaskStatus status) { ends.push_back(status); });
    auto done = tree->GetExternalBehaviour()->GetVariable<SharedBool>("Done");
    ASSERT_TRUE(done);

    app.Tick();
    EXPECT_EQ(tree->Status(), TaskStatus::Inactive);  // not started when enabled
    tree->EnableBehaviour();
    std::vector<TaskStatus> seen;
    // The run ends in the third frame. The fourth shows that a finished tree keeps its last
    // status, and that no second end event is raised.
    for (int frame = 0; frame < 4; ++frame) {
        app.Tick();
        seen.push_back(tree->Status());
    }
    EXPECT_EQ(seen, (std::vector<TaskStatus>{TaskStatus::Running, TaskStatus::Running, TaskStatus::Success,
                                             TaskStatus::Success}));
    EXPECT_EQ(ends, std::vector<TaskStatus>{TaskStatus::Success});
    EXPECT_TRUE(done->Value());
    EXPECT_FALSE(tree->Enabled());  // a finished run leaves the component off until enabled again
    // The wait runs for two frames but is logged once, since the setting reports changes of status
    // and not each tick.
    EXPECT_EQ(log.Count(LogType::Log, {"'WaitThenSucceed' on 'Unit'", "Wait Running"}), 1);

    // The next run starts over, with the variables back at the file's values.
    tree->EnableBehaviour();
    // The reset happens inside EnableBehaviour, before another tick. The handle fetched at the
    // start still reads the live variable, so values are reset in place.
    EXPECT_FALSE(done->Value());
    app.Tick();
    EXPECT_EQ(tree->Status(), TaskStatus::Running);
}

TEST_F(BehaviourTreeTest, DecoratorRepeatsUntilListEmptyOrSuccess)
{
    auto asset = Load("Tests/TryEachTarget");
    ASSERT_FALSE(asset->Failed()) << asset->Error();
    struct Case {
        std::vector<const char*> targets;
        int attempts;
        TaskStatus result;
    };
    // In these rows the try succeeds on the target named "Second". With First, Second, Third the
    // first try fails and the second succeeds, which gives 2 attempts and leaves Third untried.
    const Case cases[] = {
        {{}, 1, TaskStatus::Failure},                             // an empty list: one try, then stop
        {{"First", "Third", "Fourth"}, 3, TaskStatus::Failure},  // every try fails: the list is used up
        {{"First", "Second", "Third"}, 2, TaskStatus::Success},  // stops at the first success
    };
    for (const Case& c : cases) {
        // A new tree per case, so the attempt count starts from the file's value each time.
        BehaviourTree* tree = Unit("Unit", asset);
        auto list = tree->GetExternalBehaviour()->GetVariable<SharedGameObjectList>("Targets");
        // The list has to be filled before the tick, because the whole run, with all its attempts,
        // takes place in that one frame.
        for (const char* name : c.targets) list->Value().push_back(scene->CreateGameObject(name));
        TaskStatus ended = TaskStatus::Inactive;
        tree->SubscribeEnd([&ended](BehaviourTree&, TaskStatus status) { ended = status; });
        app.Tick();
        EXPECT_EQ(tree->GetExternalBehaviour()->GetVariable<SharedInt>("Attempts")->Value(), c.attempts)
            << c.targets.size() << " targets";
        EXPECT_EQ(ended, c.result) << c.targets.size() << " targets";
    }
}

TEST_F(BehaviourTreeTest, FreshInstancePerUnitKeepsVariablesApart)
{
    auto asset = Load("Tests/CountRuns");
    ASSERT_FALSE(asset->Failed()) << asset->Error();
    BehaviourTreeSettings settings;
    settings.restartWhenComplete = true;
    BehaviourTree* first = Unit("First", asset, settings);
    BehaviourTree* second = Unit("Second", asset);
    int firstEnds = 0;
    first->SubscribeEnd([&firstEnds](BehaviourTree&, TaskStatus) { ++firstEnds; });
    // A restarting tree completes one run per tick and waits for the next frame to begin again, so
    // three ticks give three ends.
    app.Tick();
    app.Tick();
    app.Tick();
    // Each run adds two (the failing count, then the succeeding one) to a start of 10.
    EXPECT_EQ(firstEnds, 3);
    // Three runs give 10 + 3 × 2 = 16 here; the tree that does not restart runs once and stops at
    // 10 + 2 = 12.
    EXPECT_EQ(first->GetExternalBehaviour()->GetVariable<SharedInt>("Runs")->Value(), 16);
    EXPECT_EQ(second->GetExternalBehaviour()->GetVariable<SharedInt>("Runs")->Value(), 12);
    EXPECT_EQ(first->GetExternalBehaviour()->GetVariable<SharedTestPlan>("Plan")->Value().ownerName, "First");
    EXPECT_EQ(second->GetExternalBehaviour()->GetVariable<SharedTestPlan>("Plan")->Value().ownerName, "Second");
    EXPECT_TRUE(first->Enabled());  // restarting trees stay on
    // A new instance still starts at 10, so none of the runs above wrote to the shared asset.
    EXPECT_EQ(asset->Instantiate()->GetVariable<SharedInt>("Runs")->Value(), 10);
}

TEST_F(BehaviourTreeTest, ARestartingTreeSwitchedOffByItsEndHandlerStaysStopped)
{
    // A tree set to restart whose end handler turns it (or its unit) off: the run that
    // ended is the last one, and it stays stopped over later frames.
    auto asset = Load("Tests/CountRuns");
    ASSERT_FALSE(asset->Failed()) << asset->Error();
    BehaviourTreeSettings settings;
    settings.restartWhenComplete = true;
    // Two ways to switch off: the component alone, or the whole game object that carries it.
    const std::function<void(BehaviourTree&)> switchOffs[] = {
        [](BehaviourTree& tree) { tree.SetEnabled(false); },
        [](BehaviourTree& tree) { tree.GetGameObject()->SetActive(false); },
    };
    for (std::size_t way = 0; way < std::size(switchOffs); ++way) {
        BehaviourTree* tree = Unit("Unit", asset, settings);
        int ends = 0;
        // The handler stays subscribed after this pass while it refers to the local counter, so
        // the tree must raise no further end event in the next pass. Being switched off ensures
        // that.
        tree->SubscribeEnd([&, way](BehaviourTree& ended, TaskStatus) {
            ++ends;
            switchOffs[way](ended);
        });
        app.Tick();
        app.Tick();
        app.Tick();
        EXPECT_EQ(ends, 1) << "way " << way;
        // Switching off inside the end handler stops the restart but keeps the result: the status
        // remains Success, and Runs at 10 + 2 = 12 shows that no second run took place.
        EXPECT_FALSE(tree->IsRunning()) << "way " << way;
        EXPECT_EQ(tree->Status(), TaskStatus::Success) << "way " << way;
        EXPECT_EQ(tree->GetExternalBehaviour()->GetVariable<SharedInt>("Runs")->Value(), 12) << "way " << way;
    }
}

TEST_F(BehaviourTreeTest, DisablePausesOrStopsAndEndEventUnsubscribes)
{
    auto asset = Load("Tests/WaitThenSucceed");
    BehaviourTreeSettings pausing;
    // Decides what disabling means: with it the run is kept and goes on later, without it the run
    // is stopped.
    pausing.pauseWhenDisabled = true;
    BehaviourTree* paused = Unit("Paused", asset, pausing);
    BehaviourTree* stopped = Unit("Stopped", asset);
    int events = 0;
    const auto id = paused->SubscribeEnd([&events](BehaviourTree&, TaskStatus) { ++events; });
    int stoppedEvents = 0;
    stopped->SubscribeEnd([&stoppedEvents](BehaviourTree&, TaskStatus) { ++stoppedEvents; });
    // The wait node is the first child of the asset's root. The root is cast unchecked, which
    // relies on the file having a parent node there; the child's type is checked by the assertion
    // below.
    auto* wait = dynamic_cast<TestWaitFrames*>(
        static_cast<ParentNode*>(stopped->GetExternalBehaviour()->Root())->Children()[0].get());
    ASSERT_NE(wait, nullptr);

    app.Tick();  // both trees: the wait has ticked once
    paused->SetEnabled(false);
    stopped->SetEnabled(false);
    EXPECT_TRUE(paused->IsPaused());
    EXPECT_FALSE(stopped->IsRunning());
    EXPECT_EQ(wait->ends, 1);  // stopping ends the running node
    // A stopped node goes back to Inactive and does not keep Running or report a result.
    EXPECT_EQ(wait->Status(), TaskStatus::Inactive);
    // This tick falls while both trees are off and must not count towards the paused wait;
    // otherwise the run would already end in the next tick instead of still being Running.
    app.Tick();
    paused->SetEnabled(true);
    app.Tick();  // the paused run goes on from its second tick...
    EXPECT_EQ(paused->Status(), TaskStatus::Running);
    // Unsubscribed while the run is still under way, so the count of zero below shows that the id
    // removed the handler.
    paused->UnsubscribeEnd(id);
    app.Tick();  // ...and ends on its third, with nobody listening any more
    EXPECT_EQ(paused->Status(), TaskStatus::Success);
    EXPECT_EQ(events, 0);
    EXPECT_EQ(stoppedEvents, 0);  // a stopped run raises no end event
}

TEST_F(BehaviourTreeTest, KindsAndNodeTypesAreClosedRegistries)
{
    LogCapture log;
    // RegisterAll has already taken these two names. A refused registration returns false and logs
    // one error, which makes three with the bad name below.
    EXPECT_FALSE(kinds.Register<SharedTestPlan>("SharedTestPlan"));
    EXPECT_FALSE(nodes.Register<TestCount>("TestCount"));
    EXPECT_FALSE(nodes.Register<TestCount>("Bad Name"));
    EXPECT_EQ(log.Count(LogType::Error), 3);
    EXPECT_FALSE(nodes.Create("Nothing"));
    std::string error;
    // An unknown kind gives a null result and puts the reason, with the kind's name, into the
    // error string.
    EXPECT_FALSE(kinds.Create("SharedNothing", "x", nullptr, error));
    EXPECT_NE(error.find("SharedNothing"), std::string::npos);
    auto made = kinds.Create("SharedTestPlan", "Plan", nullptr, error);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->Kind(), "SharedTestPlan");
    EXPECT_EQ(SharedTestPlan::From(TestPlan{"Sniper"})->Value().ownerName, "Sniper");
}

TEST(BehaviourAssetTest, BadTreesNameTheFileAndRunAsEmptyFailingTrees)
{
    BehaviourNodeRegistry nodes;
    SharedVariableKinds kinds;
    RegisterAll(nodes, kinds);
    TemporaryFolder content;
    std::filesystem::create_directories(content / "behaviours");
    // Wraps the JSON text of a root node, and optionally of a variable list, into a whole tree
    // file.
    auto tree = [](const std::string& root, const std::string& variables = "[]") {
        return "{ \"variables\": " + variables + ", \"root\": " + root + " }";
    };
    std::string deep = "{ \"type\": \"TestCount\" }";
    // Wrapping a leaf kMaxDepth times gives one level more than kMaxDepth. Were it 3, the result
    // would be three sequences around a TestCount, four levels in all.
    for (int i = 0; i < BehaviourAsset::kMaxDepth; ++i) deep = "{ \"type\": \"Sequence\", \"children\": [" + deep + "] }";
    struct Case {
        const char* name;
        std::string text;  // empty: no file
        // A piece of text that the asset's error has to contain, next to the path of the file.
        const char* fault;
    };
    const Case cases[] = {
        {"Missing", "", "Missing"},
        {"Corrupt", "{ \"root\": { \"type\": ", "not valid JSON"},
        {"Unknown", tree("{ \"type\": \"Sequence\", \"children\": [ { \"type\": \"NoSuchNode\" } ] }"), "'NoSuchNode'"},
        {"NoVariable", tree("{ \"type\": \"TestCount\", \"fields\": { \"counter\": { \"variable\": \"Gone\" } } }"), "'Gone'"},
        {"WrongKind", tree("{ \"type\": \"TestCount\", \"fields\": { \"counter\": { \"variable\": \"Flag\" } } }",
                           "[ { \"name\": \"Flag\", \"kind\": \"SharedBool\" } ]"), "kind SharedBool"},
        {"BadValue", tree("{ \"type\": \"TestCount\" }", "[ { \"name\": \"N\", \"kind\": \"SharedInt\", \"value\": \"x\" } ]"), "whole number"},
        {"UnknownKind", tree("{ \"type\": \"TestCount\" }", "[ { \"name\": \"N\", \"kind\": \"SharedNope\" } ]"), "'SharedNope'"},
        {"Twice", tree("{ \"type\": \"TestCount\" }", "[ { \"name\": \"N\", \"kind\": \"SharedInt\" }, { \"name\": \"N\", \"kind\": \"SharedBool\" } ]"), "twice"},
        {"BadField", tree("{ \"type\": \"TestCount\", \"fields\": { \"succeed\": 3 } }"), "'succeed'"},
        {"LeafChildren", tree("{ \"type\": \"TestCount\", \"children\": [ { \"type\": \"TestCount\" } ] }"), "no children"},
        {"Orphan", tree("{ \"type\": \"TestUntilListEmptyOrSuccess\" }"), "needs a child"},
        {"Deep", tree(deep), "deeper"},
        {"NoRoot", "{ \"name\": \"x\" }", "no \"root\""},
    };
    for (const Case& c : cases) {
        if (!c.text.empty()) WriteText(content / "behaviours" / (std::string(c.name) + ".json"), c.text);
        // A new capture per case, so the count of one below belongs to this load alone.
        LogCapture log;
        auto asset = BehaviourAsset::Load(content.Path(), c.name, nodes, kinds);
        EXPECT_TRUE(asset->Failed()) << c.name;
        EXPECT_NE(asset->Error().find("behaviours/" + std::string(c.name) + ".json"), std::string::npos) << asset->Error();
        EXPECT_NE(asset->Error().find(c.fault), std::string::npos) << asset->Error();
        EXPECT_EQ(log.Count(LogType::Error, {c.name}), 1) << c.name;
        // A failed asset can still be instantiated and gives a tree without a root, so callers can
        // run it like any other.
        EXPECT_EQ(asset->Instantiate()->Root(), nullptr);
    }
    LogCapture log;
    EXPECT_TRUE(BehaviourAsset::Load(content.Path(), "../behaviours/Corrupt", nodes, kinds)->Failed());
    EXPECT_TRUE(BehaviourAsset::Load(content.Path(), "/etc/passwd", nodes, kinds)->Failed());

    // The fallback: an empty tree that ends at once, with Failure.
    Application app(content.Path());
    auto* runner = app.Scenes().CreateScene("S")->CreateGameObject("Unit")->AddComponent<BehaviourTree>();
    // Uses the "Unknown" file that the loop above has written to the content folder.
    runner->SetExternalBehaviour(BehaviourAsset::Load(content.Path(), "Unknown", nodes, kinds)->Instantiate());
    std::vector<TaskStatus> ends;
    runner->SubscribeEnd([&ends](BehaviourTree&, TaskStatus status) { ends.push_back(status); });
    runner->EnableBehaviour();
    app.Tick();
    // Comparing the whole list also proves that the empty tree ends once in that tick, not
    // repeatedly.
    EXPECT_EQ(ends, std::vector<TaskStatus>{TaskStatus::Failure});
}
