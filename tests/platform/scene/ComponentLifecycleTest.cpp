/*
 * Runs GameObjects with Probe components through Application::Tick and compares the callbacks they
 * log, in exact order, with the expected list. Probe::log is shared by all probes, so a test
 * empties it with TakeLog before the step it wants to look at. Hooks such as onUpdate and
 * onDestroy let a test destroy, add or move objects from inside a callback. ObjectRef handles then
 * show which targets have ended, where a raw pointer could no longer be used.
 */
#include "Probe.h"
#include "SceneTestSupport.h"

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Brasswick::Engine;
using SceneTests::Probe;
using Log_ = std::vector<std::string>;

namespace {

// Gives each test its own application with one scene, and collects error and exception messages in
// errors so that a test can assert on them.
class ComponentLifecycle : public ::testing::Test {
protected:
    void SetUp() override
    {
        Log::SetStderrEnabled(false);
        // The listener captures this and writes to errors. Members are destroyed in reverse order,
        // so errors goes before app, and TearDown has to reset the log while both still exist.
        listener = Log::AddListener([this](const std::string& message, const std::string&, LogType type) {
            if (type == LogType::Exception || type == LogType::Error) {
                errors.push_back(message);
            }
        });
        // The log is static and outlives the fixture, so entries from an earlier test have to be
        // dropped before this one starts.
        Probe::log.clear();
        scene = app.Scenes().CreateScene("Test");
    }
    void TearDown() override
    {
        Log::Reset();
        Probe::log.clear();
    }
    static Log_ TakeLog() { return Probe::TakeLog(); }

    Application app{SceneTests::ContentDir()};
    Scene* scene = nullptr;
    Log::ListenerId listener = 0;
    std::vector<std::string> errors;
};

TEST_F(ComponentLifecycle, CallbacksFollowEnableDisableAndDeferredDestroy)
{
    GameObject* object = scene->CreateGameObject("A");
    Probe* probe = object->AddComponent<Probe>("p");
    // Adding to an active object runs Awake and OnEnable inside AddComponent. Start is left to the
    // next Tick.
    EXPECT_EQ(TakeLog(), (Log_{"p:Awake", "p:OnEnable"}));

    app.Tick();
    EXPECT_EQ(TakeLog(), (Log_{"p:Start", "p:Update", "p:LateUpdate"}));

    // The Tick while disabled logs nothing. The list below therefore has one Update for two ticks,
    // and no second Start after enabling again.
    probe->SetEnabled(false);
    app.Tick();
    probe->SetEnabled(true);
    object->SetActive(false);
    object->SetActive(true);
    app.Tick();
    EXPECT_EQ(TakeLog(), (Log_{"p:OnDisable", "p:OnEnable", "p:OnDisable", "p:OnEnable", "p:Update", "p:LateUpdate"}));

    GameObject::Destroy(object);
    EXPECT_TRUE(TakeLog().empty()) << "destroy waits for the frame's destroy point";
    app.Tick();
    EXPECT_EQ(TakeLog(), (Log_{"p:OnDisable", "p:OnDestroy"})) << "no update once destroy is pending";
}

TEST_F(ComponentLifecycle, AwakeWaitsForActivationAndParentsComeFirst)
{
    GameObject* parent = scene->CreateGameObject("Parent");
    // Deactivated before any component is added, as Awake would otherwise run inside AddComponent.
    parent->SetActive(false);
    GameObject* child = parent->CreateChild("Child");
    parent->AddComponent<Probe>("parent");
    child->AddComponent<Probe>("child");
    // A disabled component on an active object is woken but gets no OnEnable, Start or Update.
    // Because it was woken it still gets OnDestroy at the end.
    child->AddComponent<Probe>("off")->SetEnabled(false);
    EXPECT_TRUE(TakeLog().empty());
    EXPECT_FALSE(child->ActiveInHierarchy());

    parent->SetActive(true);
    EXPECT_EQ(TakeLog(), (Log_{"parent:Awake", "parent:OnEnable", "child:Awake", "child:OnEnable", "off:Awake"}));

    app.Tick();
    // Each phase runs over both objects before the next begins: both Start calls, then both Update
    // calls, then both LateUpdate calls.
    EXPECT_EQ(TakeLog(), (Log_{"parent:Start", "child:Start", "parent:Update", "child:Update", "parent:LateUpdate",
                               "child:LateUpdate"}));

    parent->SetActive(false);
    EXPECT_EQ(TakeLog(), (Log_{"parent:OnDisable", "child:OnDisable"}));
    // Works at once, without a Tick. There is no second OnDisable, since deactivating the parent
    // has already sent it.
    GameObject::DestroyImmediate(parent);
    EXPECT_EQ(TakeLog(), (Log_{"parent:OnDestroy", "child:OnDestroy", "off:OnDestroy"}));
    EXPECT_EQ(scene->RootCount(), 0u);
}

TEST_F(ComponentLifecycle, ComponentAddedDuringAFrameStartsInTheNext)
{
    GameObject* object = scene->CreateGameObject("A");
    Probe* first = object->AddComponent<Probe>("a");
    app.Tick();
    TakeLog();
    // The hook is set after the first frame, so updates is 2 in the next one only. Without this
    // test another probe would be added in every later frame.
    first->onUpdate = [](Probe& self) {
        if (self.updates == 2) {
            self.GetGameObject()->AddComponent<Probe>("late");
        }
    };
    app.Tick();
    EXPECT_EQ(TakeLog(), (Log_{"a:Update", "late:Awake", "late:OnEnable", "a:LateUpdate"}));
    app.Tick();
    EXPECT_EQ(TakeLog(), (Log_{"late:Start", "a:Update", "late:Update", "a:LateUpdate", "late:LateUpdate"}));
}

// Three roots A, B, P (P has a child C); A's Update does something to the others.
struct DestroyCase {
    const char* name;
    // Runs inside A's Update, so B, P and C have not yet had theirs in that frame.
    std::function<void(GameObject& a, GameObject& b, GameObject& p)> action;
    Log_ frame;
    // Names of the objects whose handles must read null afterwards. Each is a root, so the list's
    // size is also the number of roots lost.
    std::vector<const char*> gone;
};

TEST_F(ComponentLifecycle, DestroyDuringUpdateIsSafeAndDeferred)
{
    // The deferred cases put OnDisable and OnDestroy at the end of the frame, and the target gets
    // no further Update or LateUpdate. In the immediate case B's teardown stands right after
    // a:Update, before P's turn. Destroying P takes its child C along.
    const DestroyCase cases[] = {
        {"self", [](GameObject& a, GameObject&, GameObject&) { GameObject::Destroy(&a); },
         {"a:Update", "b:Update", "p:Update", "c:Update", "b:LateUpdate", "p:LateUpdate", "c:LateUpdate", "a:OnDisable",
          "a:OnDestroy"},
         {"A"}},
        {"a later object", [](GameObject&, GameObject& b, GameObject&) { GameObject::Destroy(&b); },
         {"a:Update", "p:Update", "c:Update", "a:LateUpdate", "p:LateUpdate", "c:LateUpdate", "b:OnDisable",
          "b:OnDestroy"},
         {"B"}},
        {"a parent", [](GameObject&, GameObject&, GameObject& p) { GameObject::Destroy(&p); },
         {"a:Update", "b:Update", "a:LateUpdate", "b:LateUpdate", "p:OnDisable", "c:OnDisable", "p:OnDestroy",
          "c:OnDestroy"},
         {"P"}},
        {"a later object at once",
         [](GameObject&, GameObject& b, GameObject&) { GameObject::DestroyImmediate(&b); },
         {"a:Update", "b:OnDisable", "b:OnDestroy", "p:Update", "c:Update", "a:LateUpdate", "p:LateUpdate",
          "c:LateUpdate"},
         {"B"}},
        {"a component twice",
         [](GameObject&, GameObject& b, GameObject&) {
             // Asking twice must still give one OnDisable and one OnDestroy. B itself stays, so
             // nothing is listed as gone and three roots remain.
             GameObject::Destroy(b.GetComponent<Probe>());
             GameObject::Destroy(b.GetComponent<Probe>());
         },
         {"a:Update", "p:Update", "c:Update", "a:LateUpdate", "p:LateUpdate", "c:LateUpdate", "b:OnDisable",
          "b:OnDestroy"},
         {}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // Each case gets a scene of its own, so that the root count and the log are not affected
        // by the objects of the case before.
        Scene* own = app.Scenes().CreateScene(test.name);
        GameObject* a = own->CreateGameObject("A");
        GameObject* b = own->CreateGameObject("B");
        GameObject* p = own->CreateGameObject("P");
        GameObject* c = p->CreateChild("C");
        // A handle and not a raw pointer, because the first case destroys this probe and the code
        // after the Tick has to find that out.
        ObjectRef<Probe> first = a->AddComponent<Probe>("a");
        b->AddComponent<Probe>("b");
        p->AddComponent<Probe>("p");
        c->AddComponent<Probe>("c");
        app.Tick();
        TakeLog();

        // Set after the first Tick, which has already used up Awake, OnEnable and Start, so the
        // log holds a single ordinary frame.
        first->onUpdate = [&](Probe&) { test.action(*a, *b, *p); };
        ObjectRef<GameObject> refs[] = {a, b, p, c};
        app.Tick();
        // Cleared before the next Tick, otherwise the action could run again on pointers whose
        // objects have ended.
        if (first) {
            first->onUpdate = nullptr;
        }
        EXPECT_EQ(TakeLog(), test.frame);
        for (const char* name : test.gone) {
            for (auto& ref : refs) {
                EXPECT_FALSE(ref && ref->Name() == name) << name << " should be gone";
            }
        }
        // C is a child and does not count as a root: destroying P leaves 3 - 1 = 2.
        EXPECT_EQ(own->RootCount(), 3u - test.gone.size());
        app.Scenes().UnloadSceneAsync(test.name);
        app.Tick();
        // Drops what the unload logged, which would otherwise stand in front of the next case's
        // entries.
        Probe::log.clear();
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(ComponentLifecycle, HandlesReadNullAfterTheDestroyPoint)
{
    GameObject* parent = scene->CreateGameObject("Parent");
    GameObject* child = parent->CreateChild("Child");
    Probe* probe = child->AddComponent<Probe>("c");
    Probe* loose = parent->AddComponent<Probe>("loose");
    ObjectRef<GameObject> parentRef = parent;
    ObjectRef<GameObject> childRef = child;
    ObjectRef<Probe> probeRef = probe;
    // A handle to a base class made from a handle to the derived one must end together with it.
    ObjectRef<Component> baseRef = probeRef;
    ObjectRef<Transform> transformRef = &child->GetTransform();
    ObjectRef<Probe> looseRef = loose;

    GameObject::DestroyImmediate(loose);
    EXPECT_FALSE(looseRef);
    EXPECT_TRUE(parentRef) << "destroying a component leaves its object";
    // The child still has a Probe, so null also shows that GetComponent does not look into
    // children.
    EXPECT_EQ(parent->GetComponent<Probe>(), nullptr);

    GameObject::Destroy(parent);
    EXPECT_TRUE(parentRef && childRef && probeRef) << "alive until the destroy point";
    // Destroying the parent marks its whole subtree at once, although the handles still read as
    // alive.
    EXPECT_TRUE(parent->IsDestroyPending() && child->IsDestroyPending() && probe->IsDestroyPending());
    app.Tick();
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(probeRef);
    EXPECT_FALSE(baseRef);
    EXPECT_FALSE(transformRef);
    EXPECT_EQ(probeRef.Get(), nullptr);
    // Reaching through an ended handle throws, while Get returns null. Code that may meet an ended
    // target has to test the handle or use Get.
    EXPECT_THROW((void)childRef->Name(), std::logic_error);
    EXPECT_EQ(scene->RootCount(), 0u);
    GameObject::Destroy(parentRef.Get());  // null: ignored
    app.Tick();
}

// Handles are made on demand: one first asked for after its target ended, while the target is
// still held until the frame's end, reads null like one taken before.
TEST_F(ComponentLifecycle, AHandleFirstAskedForAfterTheEndReadsNull)
{
    GameObject* keeper = scene->CreateGameObject("Keeper");
    GameObject* doomed = scene->CreateGameObject("Doomed");
    Probe* part = doomed->AddComponent<Probe>("d");
    Probe* runner = keeper->AddComponent<Probe>("k");
    app.Tick();
    // Both flags start as true, so false can come only from the hook having run and found the
    // handle empty.
    bool objectAlive = true;
    bool componentAlive = true;
    runner->onUpdate = [&](Probe&) {
        // The raw pointers can still be turned into handles here because the frame holds the ended
        // objects until its end. After the Tick they must not be used.
        GameObject::DestroyImmediate(doomed);
        objectAlive = static_cast<bool>(ObjectRef<GameObject>(doomed));
        componentAlive = static_cast<bool>(ObjectRef<Probe>(part));
    };
    app.Tick();
    // The hook refers to locals of this test, while the probe lives on in the fixture's
    // application, so it is removed before they go out of scope.
    runner->onUpdate = nullptr;
    EXPECT_FALSE(objectAlive);
    EXPECT_FALSE(componentAlive);
    EXPECT_EQ(scene->RootCount(), 1u);
}

// Classes that leave Update or LateUpdate empty are dropped from those passes after their first
// frame; a class below them that has its own keeps being called every frame, and so does the
// other callback of a class that has only one of them.
struct NoPerFrameCallbacks : Component {};
struct UpdateBelowAnEmptyOne : NoPerFrameCallbacks {
    int updates = 0;
    void Update() override { ++updates; }
};
struct LateUpdateOnly : Component {
    int lateUpdates = 0;
    void LateUpdate() override { ++lateUpdates; }
};

TEST_F(ComponentLifecycle, PerFrameCallbacksReachEveryClassThatHasThem)
{
    GameObject* object = scene->CreateGameObject("A");
    // Shares a base with the next component: leaving the empty class out of the passes must not
    // take the class derived from it along.
    object->AddComponent<NoPerFrameCallbacks>();
    auto* updating = object->AddComponent<UpdateBelowAnEmptyOne>();
    auto* late = object->AddComponent<LateUpdateOnly>();
    for (int frame = 0; frame < 5; ++frame) app.Tick();
    EXPECT_EQ(updating->updates, 5);
    EXPECT_EQ(late->lateUpdates, 5);
    // Disabled and enabled again, they go on being called.
    updating->SetEnabled(false);
    late->SetEnabled(false);
    // This frame must not be counted: 5 before, 0 while disabled and 3 after give the 8 expected
    // below.
    app.Tick();
    updating->SetEnabled(true);
    late->SetEnabled(true);
    for (int frame = 0; frame < 3; ++frame) app.Tick();
    EXPECT_EQ(updating->updates, 8);
    EXPECT_EQ(late->lateUpdates, 8);
}

TEST_F(ComponentLifecycle, ThrowingUpdateIsLoggedAndTheFrameGoesOn)
{
    GameObject* object = scene->CreateGameObject("Thrower");
    object->AddComponent<Probe>("bad")->onUpdate = [](Probe&) { throw std::runtime_error("boom"); };
    object->AddComponent<Probe>("good");
    TakeLog();
    app.Tick();
    EXPECT_EQ(TakeLog(), (Log_{"bad:Start", "good:Start", "bad:Update", "good:Update", "bad:LateUpdate",
                               "good:LateUpdate"}));
    // Stops the test here if the count is wrong, since the next line reads errors[0].
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Update on 'Thrower' threw: boom"), std::string::npos) << errors[0];
}

TEST_F(ComponentLifecycle, ShutdownSendsQuitThenTearsDown)
{
    GameObject* object = scene->CreateGameObject("A");
    object->AddComponent<Probe>("a");
    GameObject* kept = scene->CreateGameObject("Kept");
    kept->AddComponent<Probe>("kept");
    // A kept object still gets the quit message, but it is torn down after the objects of the
    // ordinary scene.
    app.Scenes().DontDestroyOnLoad(kept);
    TakeLog();
    app.RequestQuit();
    EXPECT_TRUE(app.IsQuitRequested());
    app.Shutdown();
    // Every quit message comes before the first OnDisable, so a component can still reach the
    // others while it handles quitting. No frame has run, yet both probes are disabled and
    // destroyed in full.
    EXPECT_EQ(TakeLog(), (Log_{"a:OnApplicationQuit", "kept:OnApplicationQuit", "a:OnDisable", "a:OnDestroy",
                               "kept:OnDisable", "kept:OnDestroy"}));
    // A Tick after the shutdown must find nothing left to call.
    app.Tick();
    EXPECT_TRUE(TakeLog().empty());
}

// What: an unloaded scene's roots as its own callbacks see them while it is torn down.
// Actions: roots A, B, C, D unloaded; A's OnDestroy destroys C at once, adds a root and moves D
//          first; D's and B's OnDestroy look at the roots again.
// Expected: all disabled, then destroyed front first (D now first, B, the new root never
//           woke); each callback sees exactly the roots not yet gone, in order, with their
//           places among them.
TEST_F(ComponentLifecycle, AnUnloadTearsRootsDownFrontFirstAndCallbacksSeeTheRest)
{
    Scene* doomed = app.Scenes().CreateScene("Doomed");
    std::vector<Probe*> probes;
    for (const char* name : {"A", "B", "C", "D"}) {
        // Adding 32 turns an ASCII capital into its small letter: 'A' is 65, and 97 is 'a'.
        // Objects and probes can thus be told apart in the log.
        probes.push_back(doomed->CreateGameObject(name)->AddComponent<Probe>(std::string(1, name[0] + 32)));
    }
    // Writes the root count and each root's name and place into the same log as the callbacks,
    // which fixes when each look happened. Two roots give "2: B@0 Late@1".
    const auto roots = [doomed] {
        std::string seen = std::to_string(doomed->RootCount()) + ":";
        for (GameObject* root : doomed->GetRootGameObjects()) {
            seen += " " + root->Name() + "@" + std::to_string(root->SiblingIndex());
        }
        Probe::log.push_back(seen);
    };
    // A still counts as a root during its own OnDestroy. Removing C leaves A, B, D; the new root
    // makes A, B, D, Late; moving D to the front gives D, A, B, Late. The teardown has to follow
    // this changed order, so D comes next and then B.
    probes[0]->onDestroy = [&](Probe&) {
        roots();
        GameObject::DestroyImmediate(probes[2]->GetGameObject());
        doomed->CreateGameObject("Late")->AddComponent<Probe>("late");
        probes[3]->GetGameObject()->SetSiblingIndex(0);
        roots();
    };
    probes[3]->onDestroy = [&](Probe&) { roots(); };
    probes[1]->onDestroy = [&](Probe&) { roots(); };
    app.Tick();
    TakeLog();

    app.Scenes().UnloadSceneAsync("Doomed");
    app.Tick();
    // C was disabled with the others, so its immediate destruction logs OnDestroy alone. The late
    // root logs nothing of its own and shows up only in the lists.
    EXPECT_EQ(TakeLog(), (Log_{"a:OnDisable", "b:OnDisable", "c:OnDisable", "d:OnDisable",
                               "a:OnDestroy", "4: A@0 B@1 C@2 D@3", "c:OnDestroy", "4: D@0 A@1 B@2 Late@3",
                               "d:OnDestroy", "3: D@0 B@1 Late@2",
                               "b:OnDestroy", "2: B@0 Late@1"}));
    EXPECT_EQ(app.Scenes().GetSceneByName("Doomed"), nullptr);
    EXPECT_TRUE(errors.empty());
}

} // namespace
