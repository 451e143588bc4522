/*
 * Checks scenes and templates from file to running objects: loading at once and over several
 * frames, unloading, keeping and moving objects, loaded events, and the errors for bad content.
 * Tests drive time by calling Tick by hand, and compare what Probe components wrote to their
 * shared log, so the log is emptied wherever earlier callbacks would get in the way. SceneLoading
 * runs on the content folder of the test support; SceneErrors builds on it with a temporary folder
 * in which each test writes its own files and opens a second Application.
 */
#include "Probe.h"
#include "SceneTestSupport.h"

#include "platform/core/Application.h"
#include "platform/core/AsyncOperation.h"
#include "platform/core/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneOperation.h"
#include "platform/scene/Transform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>
#include <string>
#include <vector>

using namespace Brasswick::Engine;
using SceneTests::Probe;
using Log_ = std::vector<std::string>;

namespace {

class SceneLoading : public ::testing::Test {
protected:
    void SetUp() override
    {
        Log::SetStderrEnabled(false);
        // Log is static, so this also collects errors from an Application that a test makes
        // itself. The lambda holds this fixture, so it must not be called after the fixture is
        // gone.
        Log::AddListener([this](const std::string& message, const std::string&, LogType type) {
            if (type == LogType::Error || type == LogType::Exception) {
                errors.push_back(message);
            }
        });
        Probe::log.clear();
        app.Components().Register<Probe>("Probe");
    }
    void TearDown() override
    {
        Log::Reset();
        Probe::log.clear();
    }
    static Log_ TakeLog() { return Probe::TakeLog(); }
    std::vector<std::string> Names()
    {
        std::vector<std::string> names;
        for (Scene* scene : app.Scenes().LoadedScenes()) {
            names.push_back(scene->Name());
        }
        return names;
    }

    Application app{SceneTests::ContentDir()};
    std::vector<std::string> errors;
};

TEST_F(SceneLoading, ABootStubLoadsWithAnEmptyRegistry)
{
    // The fixture's app has Probe registered, so a separate application is used for which the test
    // registers no type.
    Application bare(SceneTests::ContentDir());
    Scene* scene = bare.Scenes().LoadScene("TestBootStub");
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(bare.Scenes().GetActiveScene(), scene);
    ASSERT_EQ(scene->RootCount(), 1u);
    EXPECT_EQ(scene->GetRootGameObjects()[0]->Name(), "Boot");
    bare.Tick();
}

TEST_F(SceneLoading, LoadAtOnceWakesInHierarchyOrder)
{
    Scene* scene = app.Scenes().LoadScene("TestHierarchy");
    ASSERT_NE(scene, nullptr);
    // Parents wake before children, each with Awake and OnEnable together. Hidden is inactive and
    // stays silent, and camera wakes without OnEnable because its component is disabled.
    EXPECT_EQ(TakeLog(), (Log_{"world:Awake", "world:OnEnable", "leader:Awake", "leader:OnEnable", "camera:Awake"}));
    app.Tick();
    // The phases run across all objects in turn: both Starts come before the first Update, and
    // both Updates before the first LateUpdate.
    EXPECT_EQ(TakeLog(), (Log_{"world:Start", "leader:Start", "world:Update", "leader:Update", "world:LateUpdate",
                               "leader:LateUpdate"}));
    GameObject* leader = scene->GetRootGameObjects()[0]->FindChild("Squad/Leader");
    ASSERT_NE(leader, nullptr);
    EXPECT_EQ(leader->Tag(), 2);
    EXPECT_EQ(leader->Layer(), 8);
    EXPECT_FLOAT_EQ(leader->GetComponent<Probe>()->speed, 1.5f);
    EXPECT_FALSE(scene->GetRootGameObjects()[1]->GetComponent<Probe>()->Enabled());
}

// Frames counted from the call: read, build (0.9), then activation on the first frame that
// finds it allowed.
TEST_F(SceneLoading, BackgroundLoadHoldsAtNinetyUntilAllowed)
{
    struct Case {
        int heldFrames;
        int doneOnFrame;
    };
    // With no hold, frame 1 reads, 2 builds and 3 activates. With four held frames, 3 to 6 stay at
    // 0.9; activation is allowed after the tick of frame 6 (2 + 4) and happens in frame 7.
    const Case cases[] = {{0, 3}, {4, 7}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.heldFrames);
        auto operation = app.Scenes().LoadSceneAsync("TestHierarchy", LoadSceneMode::Single);
        operation->SetAllowSceneActivation(test.heldFrames == 0);
        int completedOn = 0;
        // Declared outside the loop because the completion callback captures it by reference and
        // reads the frame in which it is called.
        int frame = 0;
        operation->OnCompleted([&](AsyncOperation&) { completedOn = frame; });
        std::vector<float> progress;
        for (frame = 1; frame <= test.doneOnFrame; ++frame) {
            app.Tick();
            progress.push_back(operation->Progress());
            // As a component would, during the last held frame.
            if (test.heldFrames > 0 && frame == 2 + test.heldFrames) {
                operation->SetAllowSceneActivation(true);
            }
            if (frame < test.doneOnFrame) {
                EXPECT_FALSE(operation->IsDone()) << "frame " << frame;
                EXPECT_FALSE(app.Scenes().IsLoaded("TestHierarchy")) << "frame " << frame;
                EXPECT_TRUE(TakeLog().empty()) << "nothing wakes before activation";
            }
        }
        EXPECT_FLOAT_EQ(progress[0], 0.3f);
        // Skips the first entry (0.3) and the last (1.0); for seven frames that leaves indices 1
        // to 5.
        for (std::size_t i = 1; i + 1 < progress.size(); ++i) {
            EXPECT_FLOAT_EQ(progress[i], 0.9f) << "frame " << i + 1;
        }
        EXPECT_FLOAT_EQ(progress.back(), 1.0f);
        EXPECT_TRUE(operation->IsDone());
        EXPECT_FALSE(operation->Failed());
        EXPECT_EQ(completedOn, test.doneOnFrame);
        EXPECT_TRUE(app.Scenes().IsLoaded("TestHierarchy"));
        // One Tick both wakes the scene and runs its first full frame, so the wake and update
        // callbacks land in the same log.
        EXPECT_EQ(TakeLog(), (Log_{"world:Awake", "world:OnEnable", "leader:Awake", "leader:OnEnable", "camera:Awake",
                                   "world:Start", "leader:Start", "world:Update", "leader:Update", "world:LateUpdate",
                                   "leader:LateUpdate"}));
        // Unloads, so that the next case starts without the scene; its teardown callbacks are then
        // thrown away.
        app.Scenes().UnloadSceneAsync("TestHierarchy");
        app.Tick();
        TakeLog();
    }
}

TEST_F(SceneLoading, HeldLoadsProgressSideBySide)
{
    auto config = app.Scenes().LoadSceneAsync("TestHierarchy", LoadSceneMode::Additive);
    config->SetAllowSceneActivation(false);
    std::shared_ptr<SceneOperation> second;
    // The second load starts once the first holds at 0.9. At two frames each this ends after four
    // ticks; the limit of ten keeps the loop from running on if either load stalls.
    for (int frame = 0; frame < 10 && !(second && second->Progress() >= 0.9f); ++frame) {
        app.Tick();
        if (!second && config->Progress() >= 0.9f) {
            second = app.Scenes().LoadSceneAsync("TestSecond", LoadSceneMode::Additive);
            second->SetAllowSceneActivation(false);
        }
    }
    ASSERT_TRUE(second);
    EXPECT_FLOAT_EQ(config->Progress(), 0.9f);
    EXPECT_FLOAT_EQ(second->Progress(), 0.9f);
    EXPECT_TRUE(app.Scenes().LoadedScenes().empty());
    // Both are released before the same Tick, and the scenes come up in the order they were
    // requested.
    config->SetAllowSceneActivation(true);
    second->SetAllowSceneActivation(true);
    app.Tick();
    EXPECT_TRUE(config->IsDone() && second->IsDone());
    EXPECT_EQ(Names(), (std::vector<std::string>{"TestHierarchy", "TestSecond"}));
    // Loading TestSecond beside it does not change the active scene; that takes SetActiveScene.
    EXPECT_EQ(app.Scenes().GetActiveScene()->Name(), "TestHierarchy");
    EXPECT_TRUE(app.Scenes().SetActiveScene(app.Scenes().GetSceneByName("TestSecond")));
    EXPECT_EQ(app.Scenes().GetActiveScene()->Name(), "TestSecond");
}

TEST_F(SceneLoading, UnloadDestroysItsObjectsOnTheNextFrame)
{
    app.Scenes().LoadScene("TestHierarchy", LoadSceneMode::Additive);
    app.Scenes().LoadScene("TestSecond", LoadSceneMode::Additive);
    // An ObjectRef turns false when its object is destroyed, where a plain pointer would be left
    // dangling and could not be tested.
    ObjectRef<GameObject> world = app.Scenes().GetSceneByName("TestHierarchy")->GetRootGameObjects()[0];
    app.Tick();
    TakeLog();

    auto operation = app.Scenes().UnloadSceneAsync("TestHierarchy");
    // The request destroys nothing by itself; scene and objects last until the next Tick.
    EXPECT_FALSE(operation->IsDone());
    EXPECT_TRUE(world);
    app.Tick();
    EXPECT_TRUE(operation->IsDone());
    EXPECT_FALSE(operation->Failed());
    EXPECT_FALSE(world);
    EXPECT_FALSE(app.Scenes().IsLoaded("TestHierarchy"));
    EXPECT_EQ(app.Scenes().GetActiveScene()->Name(), "TestSecond");
    // OnDisable goes through the whole scene before the first OnDestroy. Camera was never enabled
    // and so gets just OnDestroy, Hidden never woke and gets neither, and the scene that stays is
    // updated in the same frame.
    EXPECT_EQ(TakeLog(), (Log_{"world:OnDisable", "leader:OnDisable", "world:OnDestroy", "leader:OnDestroy",
                               "camera:OnDestroy", "second:Update", "second:LateUpdate"}));

    // A request that cannot succeed is finished at once, without waiting for a Tick.
    auto again = app.Scenes().UnloadSceneAsync("TestHierarchy");
    EXPECT_TRUE(again->IsDone());
    EXPECT_TRUE(again->Failed());
    EXPECT_NE(again->Error().find("'TestHierarchy' is not loaded"), std::string::npos);
}

TEST_F(SceneLoading, SingleLoadReplacesAllButKeptObjects)
{
    app.Scenes().LoadScene("TestHierarchy");
    Scene* first = app.Scenes().GetActiveScene();
    GameObject* keeper = first->CreateGameObject("LoadingScreen");
    keeper->AddComponent<Probe>("keeper");
    // Moves keeper out of its scene into the kept scene, so replacing TestHierarchy does not reach
    // it.
    app.Scenes().DontDestroyOnLoad(keeper);
    EXPECT_EQ(keeper->GetScene(), &app.Scenes().KeptScene());
    app.Scenes().DontDestroyOnLoad(first->GetRootGameObjects()[0]->FindChild("Squad"));  // not a root: refused
    app.Tick();
    TakeLog();

    auto operation = app.Scenes().LoadSceneAsync("TestSecond", LoadSceneMode::Single);
    for (int i = 0; i < 3; ++i) {
        app.Tick();
    }
    ASSERT_TRUE(operation->IsDone());
    // The kept scene is not listed among the loaded ones.
    EXPECT_EQ(Names(), (std::vector<std::string>{"TestSecond"}));
    Log_ log = TakeLog();
    EXPECT_EQ(std::count(log.begin(), log.end(), "world:OnDestroy"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "keeper:OnDisable"), 0);
    // Three updates for three ticks, so the frame that swaps the scenes does not skip it.
    EXPECT_EQ(std::count(log.begin(), log.end(), "keeper:Update"), 3) << "kept objects keep updating";
    // Squad was refused as a kept object, so leader went with its scene and is not counted here.
    EXPECT_EQ(GameObject::FindObjectsOfType<Probe>().size(), 2u);  // second, keeper
}

// The loaded event comes once per load, after the scene's Awake and OnEnable and before its
// Start, for loads at once and in the background alike; a failed load and a scene made in code
// tell nobody, and a handler that removes itself is told no more.
TEST_F(SceneLoading, TheLoadedEventTellsEachLoadOnceAwakeAndBeforeStart)
{
    std::vector<std::string> told;
    // The second handler needs its own id to remove itself, but the id is known once
    // AddSceneLoadedHandler returns, so it is captured by reference and read later.
    int removedOnFirst = 0;
    const int watcher = app.Scenes().AddSceneLoadedHandler([&](Scene& scene, LoadSceneMode mode) {
        // Taking the log here leaves it empty, so its last entry tells which callback came right
        // before the event, and whatever is logged later must have come after it.
        Log_ awake = TakeLog();
        told.push_back(scene.Name() + (mode == LoadSceneMode::Additive ? " additive" : " single") + " after " +
                       (awake.empty() ? std::string("nothing") : awake.back()));
    });
    removedOnFirst = app.Scenes().AddSceneLoadedHandler([&](Scene& scene, LoadSceneMode) {
        told.push_back("once " + scene.Name());
        // Removes a handler while the handlers are being called; watcher must still be told of the
        // loads that follow.
        app.Scenes().RemoveSceneLoadedHandler(removedOnFirst);
    });

    app.Scenes().LoadScene("TestHierarchy", LoadSceneMode::Single);
    auto second = app.Scenes().LoadSceneAsync("TestSecond", LoadSceneMode::Additive);
    auto missing = app.Scenes().LoadSceneAsync("NoSuchScene", LoadSceneMode::Additive);
    app.Scenes().CreateScene("MadeInCode");
    // A background load takes three frames; the fourth is spare.
    for (int frame = 0; frame < 4; ++frame) {
        app.Tick();
    }
    ASSERT_TRUE(second->IsDone());
    ASSERT_TRUE(missing->Failed());
    // watcher was added first and is told first. The second load shows up once, as the other
    // handler is gone by then.
    EXPECT_EQ(told, (std::vector<std::string>{"TestHierarchy single after camera:Awake", "once TestHierarchy",
                                              "TestSecond additive after second:OnEnable"}));
    // The handler emptied the log at the event, so finding Start here proves it ran afterwards.
    EXPECT_NE(std::find(Probe::log.begin(), Probe::log.end(), "second:Start"), Probe::log.end());

    app.Scenes().RemoveSceneLoadedHandler(watcher);
    app.Scenes().LoadScene("TestSecond", LoadSceneMode::Additive);
    EXPECT_EQ(told.size(), 3u);
    errors.clear();
}

// A root moves with its subtree into another loaded scene and goes with that scene's unload;
// a child, a scene not loaded and a null object are refused and nothing moves.
TEST_F(SceneLoading, ARootObjectMovesIntoANamedSceneAndGoesWithIt)
{
    Scene* from = app.Scenes().LoadScene("TestHierarchy", LoadSceneMode::Additive);
    Scene* to = app.Scenes().LoadScene("TestSecond", LoadSceneMode::Additive);
    ASSERT_NE(from, nullptr);
    ASSERT_NE(to, nullptr);
    GameObject* world = from->GetRootGameObjects()[0];
    GameObject* squad = world->FindChild("Squad");
    ASSERT_NE(squad, nullptr);

    EXPECT_FALSE(app.Scenes().MoveGameObjectToScene(squad, to)) << "not a root";
    EXPECT_FALSE(app.Scenes().MoveGameObjectToScene(nullptr, to));
    Scene* gone = app.Scenes().CreateScene("Gone");
    auto unloadGone = app.Scenes().UnloadSceneAsync("Gone");
    app.Tick();
    ASSERT_TRUE(unloadGone->IsDone());
    EXPECT_FALSE(app.Scenes().MoveGameObjectToScene(world, gone)) << "not loaded";
    EXPECT_EQ(world->GetScene(), from);

    // Makes Squad a root of the scene it is in, which the move requires.
    squad->SetParent(nullptr);
    ObjectRef<GameObject> moved = squad;
    ASSERT_TRUE(app.Scenes().MoveGameObjectToScene(squad, to));
    EXPECT_EQ(squad->GetScene(), to);
    // A moved root goes to the end of the new scene's roots.
    EXPECT_EQ(to->GetRootGameObjects().back(), squad);
    ASSERT_NE(squad->FindChild("Leader"), nullptr);
    EXPECT_EQ(squad->FindChild("Leader")->GetScene(), to);
    EXPECT_TRUE(app.Scenes().MoveGameObjectToScene(squad, to)) << "already there";

    // Squad now belongs to the other scene, so this unload must not reach it.
    auto unloadFrom = app.Scenes().UnloadSceneAsync("TestHierarchy");
    app.Tick();
    ASSERT_TRUE(unloadFrom->IsDone());
    EXPECT_TRUE(moved) << "the moved object outlives the scene it left";
    auto unloadTo = app.Scenes().UnloadSceneAsync("TestSecond");
    app.Tick();
    EXPECT_FALSE(moved) << "and goes with the scene it joined";
}

TEST_F(SceneLoading, ReleaseUnusedAssetsRunsHooksNextFrame)
{
    int runs = 0;
    int hook = app.Scenes().AddReleaseHook([&] { ++runs; });
    auto operation = app.Scenes().ReleaseUnusedAssets();
    EXPECT_FALSE(operation->IsDone());
    app.Tick();
    EXPECT_TRUE(operation->IsDone());
    EXPECT_EQ(runs, 1);
    app.Scenes().RemoveReleaseHook(hook);
    // With the hook removed, a further release must leave the count at 1.
    app.Scenes().ReleaseUnusedAssets();
    app.Tick();
    EXPECT_EQ(runs, 1);
}

TEST_F(SceneLoading, TemplatesInstantiateUnderAParentOrTheActiveScene)
{
    Scene* scene = app.Scenes().LoadScene("TestHierarchy");
    GameObject* squad = scene->GetRootGameObjects()[0]->FindChild("Squad");
    // Drops the callbacks of the load, so the list below holds just those of the drone.
    TakeLog();
    GameObject* drone = app.Scenes().Instantiate("Units/Drone", squad);
    ASSERT_NE(drone, nullptr);
    EXPECT_EQ(drone->Parent(), squad);
    // Leader and Hidden come first, so the new child gets index 2.
    EXPECT_EQ(drone->SiblingIndex(), 2u);
    EXPECT_NE(drone->FindChild("Rotor"), nullptr);
    // Waking happens inside Instantiate, parent before child, with no Tick between.
    EXPECT_EQ(TakeLog(), (Log_{"drone:Awake", "drone:OnEnable", "rotor:Awake", "rotor:OnEnable"}));
    // Local pose from the file, under a parent at (1, 2, 3).
    glm::vec3 position = drone->GetTransform().Position();
    EXPECT_FLOAT_EQ(position.x, 1.0f);
    // The result is (1, 3, 3), so the template's own offset moves it up by one from its parent at
    // y = 2.
    EXPECT_FLOAT_EQ(position.y, 3.0f);
    EXPECT_FLOAT_EQ(position.z, 3.0f);

    GameObject* loose = app.Scenes().Instantiate("Units/Drone");
    ASSERT_NE(loose, nullptr);
    EXPECT_EQ(loose->Parent(), nullptr);
    EXPECT_EQ(loose->GetScene(), scene);

    GameObject* hidden = scene->GetRootGameObjects()[0]->FindChild("Squad/Hidden");
    TakeLog();
    ASSERT_NE(app.Scenes().Instantiate("Units/Drone", hidden), nullptr);
    EXPECT_TRUE(TakeLog().empty()) << "under an inactive parent nothing wakes";
}

// Bad content goes through both load paths and must fail cleanly, naming the problem.
class SceneErrors : public SceneLoading {
protected:
    // The base comes first, as it sets up logging and the error list. The process id in the path
    // keeps test processes that run side by side apart, and remove_all clears what an earlier run
    // with the same id may have left.
    void SetUp() override
    {
        SceneLoading::SetUp();
        root = std::filesystem::path(::testing::TempDir()) / ("scene-errors-" + std::to_string(::getpid()));
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "scenes");
        std::filesystem::create_directories(root / "templates");
    }
    void TearDown() override
    {
        std::filesystem::remove_all(root);
        SceneLoading::TearDown();
    }
    void Write(const std::filesystem::path& file, const std::string& text)
    {
        // The stream is a temporary, closed at the end of the statement, so the text is on file
        // before a load reads it. An existing file is replaced, but the folder must be there
        // already.
        std::ofstream(file, std::ios::binary) << text;
    }
    std::filesystem::path root;
};

TEST_F(SceneErrors, BadScenesFailWithAClearError)
{
    std::string deep = R"({"name":"L0")";
    // Each round opens a list and an object and leaves both open; the next loop closes those 69
    // pairs and the last brace closes L0, which gives 70 nested objects against a limit of 64.
    for (int i = 1; i < 70; ++i) {
        deep += R"(,"children":[{"name":"L)" + std::to_string(i) + "\"";
    }
    for (int i = 1; i < 70; ++i) {
        deep += "}]";
    }
    deep += "}";
    struct Case {
        const char* name;
        std::string text;  // empty: no file
        std::vector<std::string> expected;
    };
    // The cases with a bad name carry no text. Nothing may be written for them: appending an
    // absolute name such as "/etc/passwd" to a path replaces the whole path.
    const Case cases[] = {
        {"Unknown", R"({"objects":[{"name":"X","components":[{"type":"Nope"}]}]})",
         {"Unknown.json", "object 'X'", "unknown component type 'Nope'"}},
        {"Broken", R"({"objects": [ {"name": )", {"Broken.json", "not valid JSON"}},
        {"Absent", "", {"Absent.json", "missing"}},
        {"WrongField", R"({"objects":[{"name":"X","children":[{"name":"Y","components":[{"type":"Probe","fields":{"speed":"fast"}}]}]}]})",
         {"object 'X/Y'", "component 'Probe'", "field 'speed'", "expected a number"}},
        {"ShortVector", R"({"objects":[{"name":"X","transform":{"position":[1,2]}}]})", {"field 'position'"}},
        {"Typo", R"({"objects":[{"name":"X","childs":[]}]})", {"unknown key 'childs'"}},
        {"NoName", R"({"objects":[{"active":true}]})", {"field 'name'"}},
        {"NotAScene", R"([1,2,3])", {"\"objects\""}},
        {"Deep", R"({"objects":[)" + deep + "]}", {"deeper than 64"}},
        {"../scenes/Escape", "", {"not a valid content name"}},
        {"/etc/passwd", "", {"not a valid content name"}},
        {"Sub/Scene", "", {"not a valid content name"}},
        {"..", "", {"not a valid content name"}},
        {"", "", {"not a valid content name"}},
        {"a\\b", "", {"not a valid content name"}},
    };
    Application local(root);
    // Registrations belong to an Application, so the one made on the fixture's app does not count
    // here. Without this line WrongField would fail as an unknown type instead of on its speed.
    local.Components().Register<Probe>("Probe");
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        if (!test.text.empty()) {
            Write(root / "scenes" / (std::string(test.name) + ".json"), test.text);
        }
        std::string error;
        EXPECT_EQ(local.Scenes().LoadScene(test.name, LoadSceneMode::Additive, &error), nullptr);
        auto operation = local.Scenes().LoadSceneAsync(test.name, LoadSceneMode::Additive);
        // Gives up after four frames, so a load that never ends fails the check below and does not
        // hang the test.
        for (int i = 0; i < 4 && !operation->IsDone(); ++i) {
            local.Tick();
        }
        EXPECT_TRUE(operation->IsDone());
        EXPECT_TRUE(operation->Failed());
        for (const std::string& part : test.expected) {
            EXPECT_NE(error.find(part), std::string::npos) << error;
            EXPECT_NE(operation->Error().find(part), std::string::npos) << operation->Error();
        }
        // No case may leave a half-built scene behind, which would also show up in the cases after
        // it.
        EXPECT_TRUE(local.Scenes().LoadedScenes().empty());
    }
    EXPECT_TRUE(Probe::log.empty()) << "a failed load wakes nothing";
}

TEST_F(SceneErrors, OversizedFilesAndBadTemplatePathsAreRefused)
{
    {
        // Creates an empty file, closed at once; resize_file then grows it to 17 MiB (17,825,792
        // bytes) without the test having to write that much.
        std::ofstream(root / "scenes" / "Huge.json");
    }
    std::filesystem::resize_file(root / "scenes" / "Huge.json", 17u * 1024u * 1024u);
    Application local(root);
    std::string error;
    EXPECT_EQ(local.Scenes().LoadScene("Huge", LoadSceneMode::Single, &error), nullptr);
    EXPECT_NE(error.find("too large"), std::string::npos) << error;

    // A link that leads out of the content folder is refused even with a plain name.
    std::filesystem::path outside = root.string() + "-outside.json";
    // The text is a valid empty scene, so the refusal has to come from the place of the file and
    // not its content. The file lies beside root, where TearDown does not reach, and so is removed
    // by hand below.
    Write(outside, R"({"objects":[]})");
    std::filesystem::create_symlink(outside, root / "scenes" / "Outside.json");
    error.clear();
    EXPECT_EQ(local.Scenes().LoadScene("Outside", LoadSceneMode::Single, &error), nullptr);
    EXPECT_NE(error.find("outside its folder"), std::string::npos) << error;
    std::filesystem::remove(outside);

    Scene* scene = local.Scenes().CreateScene("Main");
    Write(root / "templates" / "Bad.json", R"({"name":"B","components":[{"type":"Missing"}]})");
    // "Bad" has to stay last: the check after the loop reads the error that the final round left
    // behind.
    const char* paths[] = {"../scenes/Huge", "Units/../../x", "/abs", "Units//Drone", "Units/Absent", "Bad"};
    for (const char* path : paths) {
        SCOPED_TRACE(path);
        error.clear();
        EXPECT_EQ(local.Scenes().Instantiate(path, nullptr, &error), nullptr);
        EXPECT_FALSE(error.empty());
    }
    EXPECT_NE(error.find("unknown component type 'Missing'"), std::string::npos) << error;
    EXPECT_EQ(scene->RootCount(), 0u) << "a failed template leaves nothing behind";
}

// One line per object, depth first: name, flags, local pose and each probe's state.
std::string Describe(const GameObject& object, int depth = 0)
{
    std::ostringstream text;
    const Transform& transform = object.GetTransform();
    const glm::vec3 p = transform.LocalPosition();
    const glm::quat r = transform.LocalRotation();
    const glm::vec3 s = transform.LocalScale();
    // Streamed floats show six significant digits, so poses are compared to that precision.
    // ActiveSelf prints the object's own flag, as 1 or 0, without regard to its parents.
    text << std::string(static_cast<std::size_t>(depth) * 2, ' ') << object.Name() << " active " << object.ActiveSelf()
         << " tag " << object.Tag() << " layer " << object.Layer() << " at " << p.x << "," << p.y << "," << p.z
         << " turned " << r.w << "," << r.x << "," << r.y << "," << r.z << " scaled " << s.x << "," << s.y << "," << s.z;
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        // The cast is null for a component that is no Probe; such a one is written as "other" so
        // it still counts in the line.
        const auto* probe = dynamic_cast<const Probe*>(object.GetComponentAt(i));
        text << " [" << (probe ? probe->label + " " + std::to_string(probe->speed) : std::string("other")) << " enabled "
             << object.GetComponentAt(i)->Enabled() << "]";
    }
    text << "\n";
    // Children follow their parent, two spaces deeper per level, so nesting and order are part of
    // the compared text.
    for (std::size_t i = 0; i < object.ChildCount(); ++i) text << Describe(*object.GetChild(i), depth + 1);
    return text.str();
}

// What is tested: a template made again is the same tree as the first one made from its file.
// Actions: instantiate a template with nested children, flags, poses and probes three times.
// Expected: the three trees read alike, line for line, and each wakes its own probes.
TEST_F(SceneErrors, ATemplateMadeAgainIsTheSameTree)
{
    Application local(root);
    local.Components().Register<Probe>("Probe");
    local.Scenes().CreateScene("Main");
    Write(root / "templates" / "Rig.json", R"({"name": "Rig", "tag": 3, "layer": 2,
        "transform": {"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2]},
        "components": [{"type": "Probe", "fields": {"label": "rig", "speed": 1.5}},
                       {"type": "Probe", "enabled": false}],
        "children": [
            {"name": "Arm", "active": false, "transform": {"position": [0, 1, 0]},
             "components": [{"type": "Probe", "fields": {"label": "arm"}}],
             "children": [{"name": "Hand", "components": [{"type": "Probe", "fields": {"label": "hand"}}]}]},
            {"name": "Leg", "transform": {"scale": [1, 3, 1]},
             "children": [{"name": "Foot", "layer": 5}]}]})");
    std::vector<std::string> trees;
    std::vector<Log_> wakes;
    for (int i = 0; i < 3; ++i) {
        // Leaves out the callbacks of the build before, so each entry in wakes covers one build.
        TakeLog();
        GameObject* rig = local.Scenes().Instantiate("Rig");
        ASSERT_NE(rig, nullptr);
        trees.push_back(Describe(*rig));
        wakes.push_back(TakeLog());
    }
    // Hand is two levels down, hence four spaces, and keeps its own flag of 1 although Arm above
    // it is inactive.
    EXPECT_NE(trees[0].find("    Hand active 1"), std::string::npos) << trees[0];
    // This is the second Probe, which has no fields: it keeps the default label and a speed of 0,
    // and is disabled as the file says.
    EXPECT_NE(trees[0].find("[probe 0.000000 enabled 0]"), std::string::npos) << trees[0];
    // Makes sure there is something to compare; three empty logs would be equal too.
    EXPECT_NE(std::find(wakes[0].begin(), wakes[0].end(), "rig:OnEnable"), wakes[0].end());
    for (int i = 1; i < 3; ++i) {
        EXPECT_EQ(trees[i], trees[0]) << "build " << i;
        EXPECT_EQ(wakes[i], wakes[0]) << "build " << i;
    }
}

// What is tested: a template made again after its file changed or went away. A template is
// one reading per frame: its file is looked at again from the next frame on.
// Actions: instantiate "Crate" twice; rewrite it under another name, run a frame and
// instantiate; remove the file, run a frame and instantiate.
// Expected: two objects of the first text, then one of the new text, then a clear error and
// nothing made.
TEST_F(SceneErrors, ATemplateIsReadAgainOnceItsFileChanges)
{
    Application local(root);
    Scene* scene = local.Scenes().CreateScene("Main");
    Write(root / "templates" / "Crate.json", R"({"name":"Crate"})");
    GameObject* first = local.Scenes().Instantiate("Crate");
    GameObject* second = local.Scenes().Instantiate("Crate");
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_EQ(second->Name(), "Crate");

    Write(root / "templates" / "Crate.json", R"({"name":"Crate of the new kind"})");
    // Ends the frame in which the first text was read; the next Instantiate then looks at the file
    // again.
    local.Tick();
    GameObject* changed = local.Scenes().Instantiate("Crate");
    ASSERT_NE(changed, nullptr);
    EXPECT_EQ(changed->Name(), "Crate of the new kind");

    std::filesystem::remove(root / "templates" / "Crate.json");
    local.Tick();
    std::string error;
    EXPECT_EQ(local.Scenes().Instantiate("Crate", nullptr, &error), nullptr);
    EXPECT_NE(error.find("missing"), std::string::npos) << error;
    // These are first, second and changed; the failed call added none.
    EXPECT_EQ(scene->RootCount(), 3u);
}

} // namespace

namespace {

// What is tested: a child built in place from a template, in a scene and inside a template.
// Actions: load a scene whose children name templates (one renamed and inactive, one nesting
// another); instantiate a template that does the same.
// Expected: each template's tree stands where the child is, under the child's name, with the
// child's "active" when it gives one and the template's otherwise; the rest of the template is
// as its file says, and its components load their fields and wake.
TEST_F(SceneErrors, ATemplateChildIsBuiltInPlace)
{
    std::filesystem::create_directories(root / "templates" / "UI");
    Write(root / "templates" / "UI" / "Panel.json", R"({"name": "Panel", "tag": 4,
        "components": [{"type": "Probe", "fields": {"label": "panel", "speed": 2}}],
        "children": [{"name": "Title", "components": [{"type": "Probe", "fields": {"label": "title"}}]}]})");
    Write(root / "templates" / "Frame.json", R"({"name": "Frame",
        "children": [{"name": "Inner", "template": "UI/Panel"}]})");
    // Hidden sets a flag of its own and Framed does not. They stand between plain children, so a
    // template child built out of place would show.
    Write(root / "scenes" / "Host.json", R"({"objects": [{"name": "Host", "children": [
        {"name": "Before"},
        {"name": "Hidden", "active": false, "template": "UI/Panel"},
        {"name": "Framed", "template": "Frame"},
        {"name": "After"}]}]})");
    Application local(root);
    local.Components().Register<Probe>("Probe");
    std::string error;
    Scene* scene = local.Scenes().LoadScene("Host", LoadSceneMode::Additive, &error);
    ASSERT_NE(scene, nullptr) << error;
    GameObject* host = scene->GetRootGameObjects().front();
    ASSERT_EQ(host->ChildCount(), 4u);
    GameObject* hidden = host->FindChild("Hidden");
    ASSERT_NE(hidden, nullptr);
    EXPECT_EQ(host->FindChild("Panel"), nullptr) << "renamed";
    // Index 1, between Before and Framed: the child is built in its place and not added at the
    // end.
    EXPECT_EQ(hidden->SiblingIndex(), 1u);
    EXPECT_FALSE(hidden->ActiveSelf());
    EXPECT_EQ(hidden->Tag(), 4);
    ASSERT_NE(hidden->GetComponent<Probe>(), nullptr);
    EXPECT_EQ(hidden->GetComponent<Probe>()->speed, 2.0f);
    EXPECT_NE(host->FindChild("Hidden/Title"), nullptr);
    GameObject* inner = host->FindChild("Framed/Inner");
    ASSERT_NE(inner, nullptr);
    EXPECT_TRUE(inner->ActiveSelf()) << "the template's own flag without one on the child";
    EXPECT_NE(host->FindChild("Framed/Inner/Title"), nullptr);
    const Log_ woke = TakeLog();
    EXPECT_NE(std::find(woke.begin(), woke.end(), "title:Awake"), woke.end());
    EXPECT_EQ(std::count(woke.begin(), woke.end(), "panel:OnEnable"), 1) << "only the active copy is enabled";

    local.Scenes().CreateScene("Main");
    // Built twice in one frame, so the second may come from the reading kept from the first and
    // must be as complete.
    for (int i = 0; i < 2; ++i) {
        GameObject* frame = local.Scenes().Instantiate("Frame");
        ASSERT_NE(frame, nullptr);
        EXPECT_NE(frame->FindChild("Inner/Title"), nullptr) << "build " << i;
        EXPECT_EQ(frame->FindChild("Inner")->GetComponent<Probe>()->speed, 2.0f) << "build " << i;
    }
    EXPECT_TRUE(errors.empty());
}

// What is tested: template children that cannot be built. Actions: load scenes naming a missing
// template, a template that includes itself through another, a child with more than a name, a
// template and a flag, and a template whose own content is bad. Expected: each load fails with an
// error naming the file and the field, and for the bad content the template's file.
TEST_F(SceneErrors, ABadTemplateChildFailsTheLoadNamingIt)
{
    // Ping holds Pong and Pong holds Ping, so a scene that names Ping comes back to Ping at the
    // second step.
    Write(root / "templates" / "Ping.json", R"({"name": "Ping", "children": [{"name": "P", "template": "Pong"}]})");
    Write(root / "templates" / "Pong.json", R"({"name": "Pong", "children": [{"name": "Q", "template": "Ping"}]})");
    Write(root / "templates" / "Broken.json", R"({"name": "Broken", "components": [{"type": "Nope"}]})");
    // Merged names a template that is part of the cycle, yet its error must be about the extra
    // key. BadInside must name two files, the scene and the template that is at fault.
    const struct {
        const char* name;
        const char* child;
        std::vector<std::string> expected;
    } cases[] = {
        {"MissingTemplate", R"({"name": "W", "template": "UI/Windows/Nowhere"})",
         {"MissingTemplate.json", "object 'Host/W'", "field 'template'", "UI/Windows/Nowhere", "missing"}},
        {"Cycle", R"({"name": "W", "template": "Ping"})", {"Cycle.json", "field 'template'", "'Ping' includes itself"}},
        {"Merged", R"({"name": "W", "template": "Ping", "components": []})",
         {"Merged.json", "object 'Host/W'", "unknown key 'components'"}},
        {"BadInside", R"({"name": "W", "template": "Broken"})",
         {"BadInside.json", "Broken.json", "unknown component type 'Nope'"}},
        {"NotAName", R"({"name": "W", "template": 3})", {"NotAName.json", "field 'template'"}},
    };
    Application local(root);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each child is wrapped in the same Host object, which is why the expected messages speak
        // of 'Host/W'.
        Write(root / "scenes" / (std::string(c.name) + ".json"),
              std::string(R"({"objects": [{"name": "Host", "children": [)") + c.child + "]}]}");
        std::string error;
        EXPECT_EQ(local.Scenes().LoadScene(c.name, LoadSceneMode::Additive, &error), nullptr);
        for (const std::string& part : c.expected) EXPECT_NE(error.find(part), std::string::npos) << error;
    }
    // Holds across all five loads, since one Application ran them and unloaded nothing.
    EXPECT_TRUE(local.Scenes().LoadedScenes().empty());
}

} // namespace
