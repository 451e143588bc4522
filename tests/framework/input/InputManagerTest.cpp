/*
 * Exercises the manager's life and its slots: starting, refusing to start, swapping contexts,
 * saving and restoring them, and building the interpreters inside a context. A configuration
 * registers contexts, a context creates its interpreters with their dependencies, and SetContext
 * chooses through four slots which of them listen. The tests read the outcome from the slot names,
 * from the journal of hooks and codes, and from the text of the exceptions. The manager is static,
 * so its state and subscribers carry over unless a test or its fixture removes them.
 */
#include "InputTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace Brasswick::Input::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Counts a raise and notes it.
struct Listener {
    std::string label;
    int calls = 0;
    void Heard()
    {
        ++calls;
        Note(label);
    }
    // Object and method identify the subscriber, so a delegate built later by this same call can
    // remove an earlier one. The Listener must stay in place while it is subscribed.
    Delegates::Delegate<> Handler() { return {this, &Listener::Heard}; }
};

std::vector<std::string> SlotNames()
{
    std::vector<std::string> names;
    for (const InputContext* context : InputManager::GetAllContexts()) {
        // A slot is null until Initialize has filled it, which an OnUpdateContext subscriber can
        // see during the start; such a slot reads as "-". Without a running manager the list is
        // empty.
        names.push_back(context ? context->Class().Name() : "-");
    }
    return names;
}

// Two interpreters that each name the other as a dependency, so neither can be created first.
// CycleA's list is defined below, where both classes are complete.
class CycleB;
class CycleA final : public SpyInterpreter {
public:
    std::vector<InputClass> GetDependencies() override;
};
class CycleB final : public SpyInterpreter {
public:
    std::vector<InputClass> GetDependencies() override { return {InputClass::Of<CycleA>()}; }
};
std::vector<InputClass> CycleA::GetDependencies() { return {InputClass::Of<CycleB>()}; }

class InputManagerTest : public InputManagerFixture {
protected:
    // Runs before the base fixture's destructor and while both listeners still exist. Destroy does
    // not drop OnUpdateContext subscribers, so without this a later test would raise into a dead
    // object. Removing a handler that a test never added must be harmless.
    ~InputManagerTest() override
    {
        InputManager::RemoveOnInitialize(initialized.Handler());
        InputManager::RemoveOnUpdateContext(updated.Handler());
    }

    Listener initialized{"OnInitialize"};
    Listener updated{"OnUpdateContext"};
};

// A configuration that forgot the empty context the first three slots need.
class NoEmptyContextConfig final : public InputConfig {
public:
    // Setup reaches the virtual methods below, and a virtual call made during construction goes no
    // further than the class being built. It therefore has to be called here and not in the base
    // constructor.
    NoEmptyContextConfig() { Setup(); }

protected:
    void SetupContexts() override { AddContext<SpyContextCamera>(); }
    InputClass SetupContextAll() override
    {
        // Returning the class is not enough: the context must also be registered, because the last
        // slot is filled by looking that class up.
        AddContext<InputContextAll>();
        return InputClass::Of<InputContextAll>();
    }
};

TEST_F(InputManagerTest, InitializeWithoutConfigOrProviderFailsAndChangesNothing)
{
    enum class Config { None, Test, NoEmptyContext };
    struct Case {
        const char* name;
        Config config;
        bool provider;
        bool running;
        const char* error;
    };
    // The first two causes are arguments that are absent, the third a configuration that exists
    // but can't fill the slots. Each is tried against a stopped and a running manager, since a
    // refused start must leave a running one as it was.
    const Case cases[] = {
        {"no config", Config::None, true, false, "[InputManager] There is no config"},
        {"no provider", Config::Test, false, false, "[InputManager] There is no priovider"},
        {"no config, manager running", Config::None, true, true, "[InputManager] There is no config"},
        {"no provider, manager running", Config::Test, false, true, "[InputManager] There is no priovider"},
        {"no empty context", Config::NoEmptyContext, true, false,
         "[InputManager] The context + InputContextNone cannot be found"},
        {"no empty context, manager running", Config::NoEmptyContext, true, true,
         "[InputManager] The context + InputContextNone cannot be found"},
    };
    // The return type is spelled out because the branches yield a null pointer and two different
    // shared_ptr types, which could not be deduced as one.
    const auto make = [](Config kind) -> std::shared_ptr<InputConfig> {
        switch (kind) {
        case Config::None: return nullptr;
        case Config::Test: return std::make_shared<TestInputConfig>();
        case Config::NoEmptyContext: return std::make_shared<NoEmptyContextConfig>();
        }
        return nullptr;
    };
    InputManager::AddOnInitialize(initialized.Handler());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.running) {
            // The previous round ended in Destroy, so a running manager gets a new configuration
            // and provider.
            config = std::make_shared<TestInputConfig>();
            provider = std::make_shared<ScriptedProvider>();
            Start();
            // Makes the slots differ from those of a new start; otherwise a manager that wrongly
            // restarted would still show the same names afterwards.
            InputManager::SetContext<SpyContextCamera>(1);
        }
        const std::vector<std::string> before = SlotNames();
        const std::size_t listeners = tickable.ListenerCount();
        // Start itself may have raised OnInitialize and written notes, so both are cleared before
        // the call under test.
        initialized.calls = 0;
        Journal().clear();
        // The empty context is found to be absent only by looking into the configuration, yet
        // nothing may have changed by then. Initialize therefore has to check this before it tears
        // down the running setup, subscribes to the tickable or calls Init.
        EXPECT_EQ(ErrorOf([&] {
                      InputManager::Initialize(&tickable, make(c.config),
                                               c.provider ? std::make_shared<ScriptedProvider>() : nullptr);
                  }),
                  c.error);
        EXPECT_EQ(InputManager::IsInitialized(), c.running);
        EXPECT_EQ(SlotNames(), before);
        EXPECT_EQ(tickable.ListenerCount(), listeners);
        EXPECT_EQ(initialized.calls, 0);
        EXPECT_THAT(Journal(), IsEmpty()) << "no Init, no Destroy";
        InputManager::Destroy();
    }
}

TEST_F(InputManagerTest, InitializeRaisesOnInitializeThenInitsTheProviderThenFillsTheSlotsInOrder)
{
    InputManager::AddOnInitialize(initialized.Handler());
    // Records the slots as a subscriber sees them at the moment of the raise. Each note has one
    // more name than the last, which shows that a slot is stored before its event and that the
    // event comes once per slot.
    const Delegates::Delegate<> noteSlots([] {
        std::string slots;
        for (const std::string& name : SlotNames()) slots += name + " ";
        Note("slots " + slots);
    });
    InputManager::AddOnUpdateContext(noteSlots);
    // Called directly because Start would empty the journal that this test reads.
    InputManager::Initialize(&tickable, config, provider);
    EXPECT_THAT(Journal(), ElementsAre("OnInitialize", "provider.Init", "slots InputContextNone - - - ",
                                       "slots InputContextNone InputContextNone - - ",
                                       "slots InputContextNone InputContextNone InputContextNone - ",
                                       "slots InputContextNone InputContextNone InputContextNone InputContextAll "));
    EXPECT_THAT(SlotNames(), ElementsAre("InputContextNone", "InputContextNone", "InputContextNone", "InputContextAll"));
    EXPECT_TRUE(InputManager::HasContext<InputContextNone>());
    EXPECT_TRUE(InputManager::HasContext<InputContextAll>());
    EXPECT_FALSE(InputManager::HasContext<SpyContextCamera>());
    EXPECT_FALSE(InputManager::HasContext<InputContext>()) << "by exact class, not by base";
    EXPECT_EQ(tickable.ListenerCount(), 1u);
    // Destroy would leave this subscriber in place, and it would go on writing notes into the
    // journals of later tests.
    InputManager::RemoveOnUpdateContext(noteSlots);
}

TEST_F(InputManagerTest, SetContextDoesNothingWhileTheManagerIsNotRunning)
{
    struct Case {
        const char* name;
        bool startThenDestroy;
    };
    for (const Case c : {Case{"before Initialize", false}, Case{"after Destroy", true}}) {
        SCOPED_TRACE(c.name);
        if (c.startThenDestroy) {
            Start();
            InputManager::Destroy();
        }
        // Subscribed after the start and stop above, so that only the calls below could reach it.
        InputManager::AddOnUpdateContext(updated.Handler());
        Journal().clear();
        // With no manager running, setting a context returns silently even though there is nowhere
        // to look it up, whereas Get below throws.
        InputManager::SetContext<SpyContextCamera>(0);
        InputManager::SetAllContexts({config->GetContext<SpyContextCamera>()});
        // Without a configuration the manager's Get fails and CleanEvents does nothing.
        EXPECT_EQ(ErrorOf([] { InputManager::Get<SpyContextCamera>(); }), "[InputManager] There is no config");
        InputManager::CleanEvents<SpyContextCamera>();
        InputManager::CleanAllEvents();
        EXPECT_FALSE(InputManager::HasContext<SpyContextCamera>());
        EXPECT_THAT(InputManager::GetAllContexts(), IsEmpty());
        EXPECT_THAT(Journal(), IsEmpty()) << "no OnUpdateContext, nothing enabled";
        InputManager::RemoveOnUpdateContext(updated.Handler());
        // Destroy has torn down the objects of a round that started, so each round leaves new ones
        // behind.
        config = std::make_shared<TestInputConfig>();
        provider = std::make_shared<ScriptedProvider>();
    }
}

TEST_F(InputManagerTest, AnUnknownContextFailsAndTheSlotKeepsItsEnabledContext)
{
    Start();
    InputManager::SetContext<SpyContextCamera>(1);
    // The lookup has to fail before the old context is disabled, or the slot would be left naming
    // a context that no longer listens.
    EXPECT_EQ(ErrorOf([] { InputManager::SetContext<SpyContextUnregistered>(1); }),
              "[InputManager] The context + SpyContextUnregistered cannot be found");
    EXPECT_EQ(SlotNames()[1], "SpyContextCamera");
    Journal().clear();
    // The slot's name alone does not show that its interpreter is still subscribed. A frame does:
    // three framing codes and the click as 36.
    provider->next = {{RAW::LEFT_CLICK_DOWN}};
    tickable.Frame();
    EXPECT_THAT(NotesOf("SpyMouse"), ElementsAre("SpyMouse@SpyContextCamera:63", "SpyMouse@SpyContextCamera:64",
                                                 "SpyMouse@SpyContextCamera:36", "SpyMouse@SpyContextCamera:65"));
    // This context is registered, so the slot number alone causes the error; 4 is the first value
    // past the end.
    EXPECT_EQ(ErrorOf([] { InputManager::SetContext<SpyContextCamera>(4); }), "[InputManager] There is no slot 4 (0 to 3)");
}

TEST_F(InputManagerTest, SetContextDisablesTheOldStoresRaisesThenEnablesTheNew)
{
    Start();
    InputManager::SetContext<SpyContextCamera>(0);
    // Subscribed after slot 0 is set, and the journal is emptied for each case, so only the swap
    // itself is compared.
    InputManager::AddOnUpdateContext(updated.Handler());
    struct Case {
        const char* name;
        bool sameAgain;
        std::vector<std::string> expected;
    };
    // A subscriber of OnUpdateContext runs between the two halves: the old interpreters are
    // already off and the new ones not yet on. Each new interpreter is reset before its
    // dependencies are enabled, and the mouse comes before the grid that needs it.
    const Case cases[] = {
        {"another context",
         false,
         {"SpyMouse@SpyContextCamera.DisableDependencies", "OnUpdateContext", "SpyMouse@SpyContextExplore.Reset",
          "SpyMouse@SpyContextExplore.EnableDependencies", "SpyGridNode@SpyContextExplore.Reset",
          "SpyGridNode@SpyContextExplore.EnableDependencies"}},
        {"the same context again: its interpreters reset",
         true,
         {"SpyMouse@SpyContextExplore.DisableDependencies", "SpyGridNode@SpyContextExplore.DisableDependencies",
          "OnUpdateContext", "SpyMouse@SpyContextExplore.Reset", "SpyMouse@SpyContextExplore.EnableDependencies",
          "SpyGridNode@SpyContextExplore.Reset", "SpyGridNode@SpyContextExplore.EnableDependencies"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Journal().clear();
        // Both cases make this same call. The second finds the context the first one left in the
        // slot, so their order in the table matters.
        InputManager::SetContext<SpyContextExplore>(0);
        EXPECT_EQ(Journal(), c.expected);
        EXPECT_EQ(SlotNames()[0], "SpyContextExplore");
    }
}

TEST_F(InputManagerTest, AContextInTwoSlotsIsDisabledWholeWhenEitherSlotChanges)
{
    Start();
    InputManager::SetContext<SpyContextCamera>(0);
    InputManager::SetContext<SpyContextCamera>(1);
    // Both slots point at the one camera context of the configuration, and disabling does not
    // count how many slots use it. Slot 0 goes on naming the camera but its mouse hears nothing;
    // as enabling follows SetContext, setting slot 0 again is what would bring it back.
    InputManager::SetContext<InputContextNone>(1);
    EXPECT_EQ(SlotNames()[0], "SpyContextCamera");
    Journal().clear();
    tickable.Frame();
    EXPECT_THAT(NotesOf("SpyMouse"), IsEmpty());
}

TEST_F(InputManagerTest, SetAllContextsRestoresTheSlotsAPopupSaved)
{
    Start();
    InputManager::SetContext<SpyContextExplore>(0);
    InputManager::SetContext<SpyContextCamera>(1);
    // These are pointers into the configuration, not copies, so they can be handed back only while
    // that configuration lives. The list covers the two untouched slots as well.
    const std::vector<InputContext*> saved = InputManager::GetAllContexts();
    InputManager::SetContext<InputContextNone>(0);
    InputManager::SetContext<InputContextNone>(1);
    Journal().clear();
    tickable.Frame();
    EXPECT_THAT(NotesOf("Spy"), IsEmpty()) << "the popup has the input";
    // Restoring has to enable the contexts again, not just store the pointers, which is why a
    // frame is run after comparing the list.
    InputManager::SetAllContexts(saved);
    EXPECT_EQ(InputManager::GetAllContexts(), saved);
    Journal().clear();
    tickable.Frame();
    EXPECT_THAT(NotesOf("SpyGridNode"), ElementsAre("SpyGridNode@SpyContextExplore:63", "SpyGridNode@SpyContextExplore:64",
                                                    "SpyGridNode@SpyContextExplore:65"));
    // The three are the framing codes; the notes from enabling were cleared before the frame.
    EXPECT_EQ(NotesOf("SpyMouse@SpyContextCamera").size(), 3u);
    // The length is checked before a slot is touched, so the restored contexts are still there
    // afterwards.
    EXPECT_EQ(ErrorOf([&] { InputManager::SetAllContexts({saved[0], saved[1], saved[2], saved[3], saved[0]}); }),
              "[InputManager] 5 contexts for 4 slots");
    EXPECT_EQ(InputManager::GetAllContexts(), saved);
}

TEST_F(InputManagerTest, DependenciesComeFirstAndASharedOneExistsOncePerContext)
{
    Start();
    const InputContext* battle = InputManager::Get<SpyContextBattle>();
    // The battle context asks only for the skill. The skill pulls in the grid, which pulls in the
    // mouse; then comes the cursor, whose mouse already exists, and the skill itself last.
    // Enabling in this order lets a dependency hear a code before its users.
    std::vector<std::string> order;
    for (const InputInterpreter* interpreter : battle->Interpreters()) order.push_back(interpreter->Class().Name());
    EXPECT_THAT(order, ElementsAre("SpyMouse", "SpyGridNode", "SpyCursor", "SpySkill"));

    auto* explore = InputManager::Get<SpyContextExplore>();
    SpyMouse* mouse = InputManager::Get<SpyContextExplore, SpyMouse>();
    // Adding a class the context already has returns the existing object, so pointers held by
    // other interpreters stay good.
    EXPECT_EQ(explore->AddInterpreter<SpyMouse>(), mouse) << "cached";
    // The new cursor is linked to the mouse that came with the grid. That leaves three
    // interpreters: mouse, grid and cursor.
    EXPECT_EQ(explore->AddInterpreter<SpyCursor>()->Dependencies(), std::vector<InputInterpreter*>{mouse});
    EXPECT_EQ(explore->Interpreters().size(), 3u);
    EXPECT_TRUE(explore->Has<SpyCursor>());
    EXPECT_FALSE(explore->Has<SpySkill>());
    SpyMouse* battleMouse = InputManager::Get<SpyContextBattle, SpyMouse>();
    EXPECT_NE(battleMouse, mouse) << "each context has its own";
}

TEST_F(InputManagerTest, MisuseOfContextsAndInterpretersFailsWithItsMessage)
{
    class TwiceBound final : public SpyInterpreter {
    public:
        void SetupBindings() override
        {
            // An action and a range callback may share a code, as they are kept apart by kind. The
            // third call is the one that fails, being a second range callback for SCROLL, whose
            // number 49 appears in the message.
            AddRangeCallback(RAW::SCROLL, [](float) {});
            AddActionCallback(RAW::SCROLL, [] {});
            AddRangeCallback(RAW::SCROLL, [](float) {});
        }
    };
    // Can be named as a class but not instantiated, because Pure has no body.
    class Abstract : public InputInterpreter {
    public:
        virtual void Pure() = 0;
    };
    struct Case {
        const char* name;
        // The lambdas have different types, so std::function is what lets them share one table.
        // ErrorOf catches only std::invalid_argument; another exception type would escape and fail
        // the test.
        std::function<void()> call;
        const char* error;
    };
    const std::vector<Case> cases = {
        {"missing interpreter", [] { InputManager::Get<SpyContextCamera, SpySkill>(); },
         "[InputManager] SpySkill doesn't exist in SpyContextCamera"},
        {"unknown context", [] { InputManager::Get<SpyContextUnregistered, SpyMouse>(); },
         "[InputManager] The context + SpyContextUnregistered cannot be found"},
        {"second callback for one code", [] { InputManager::Get<SpyContextCamera>()->AddInterpreter<TwiceBound>(); },
         "[InputManager] TwiceBound already has an range callback for the raw code 49"},
        {"an interpreter that cannot be made",
         [] { InputManager::Get<SpyContextCamera>()->AddInterpreter(InputClass::Of<Abstract>()); },
         "[InputManager] Abstract cannot be created"},
    };
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ErrorOf(c.call), c.error);
    }
    // The failure comes while the interpreter is being set up, and it must not stay behind half
    // bound. The camera context is left with just its mouse.
    EXPECT_FALSE(InputManager::Get<SpyContextCamera>()->Has<TwiceBound>());
    EXPECT_EQ(InputManager::Get<SpyContextCamera>()->Interpreters().size(), 1u);
}

TEST_F(InputManagerTest, ASecondContextOfOneClassAndADependencyCycleFailByName)
{
    class Twice final : public InputConfig {
    public:
        // Setup runs in the constructor, so the duplicate is reported while the object is being
        // built; the check below therefore constructs it inside the call it watches.
        Twice() { Setup(); }

    protected:
        void SetupContexts() override
        {
            AddContext<SpyContextCamera>();
            AddContext<SpyContextCamera>();
        }
        InputClass SetupContextAll() override { return {}; }
    };
    EXPECT_EQ(ErrorOf([] { Twice twice; }), "[InputManager] The context SpyContextCamera is registered twice");
    Start();
    // The message spells out the path up to the class that comes round again: CycleA asks for
    // CycleB, which asks for CycleA while that one is still unfinished.
    EXPECT_EQ(ErrorOf([] { InputManager::Get<SpyContextCamera>()->AddInterpreter<CycleA>(); }),
              "[InputManager] The interpreters of SpyContextCamera depend on each other: CycleA -> CycleB -> CycleA");
    // CycleB was reached only on the way to CycleA, so it must not remain in the context after the
    // failure either.
    EXPECT_FALSE(InputManager::Get<SpyContextCamera>()->Has<CycleB>());
}

} // namespace
} // namespace Brasswick::Input::Testing
