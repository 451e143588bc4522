/*
 * Checks the mission's input configuration as data, then its routing at run time. The first tests
 * build an InputConfigCindral alone and compare its context classes and the ordered interpreters
 * of each context. The fixture tests hand the same configuration to the static InputManager,
 * attach recording callbacks to interpreters, put contexts into numbered slots and raise a raw
 * code through InputProvider to see who hears it. Manager and provider state is shared by the
 * whole process, so each Initialize is paired with a Destroy.
 */
#include "framework/input/InputContextAll.h"
#include "framework/input/InputContextNone.h"
#include "framework/input/InputManager.h"
#include "framework/input/InputProvider.h"
#include "ui/input/InputConfigCindral.h"
#include "framework/input/InputInterpreter.h"
#include "ui/input/InputContextControlCamera.h"
#include "ui/input/InputContextControlSkill.h"
#include "ui/input/InputContextControlUnit.h"
#include "ui/input/InputContextDeployCindralEntities.h"
#include "ui/input/InputContextExploEvent.h"
#include "ui/input/InputContextExploIdle.h"
#include "ui/input/InputContextExploLeaveDungeon.h"
#include "ui/input/InputContextLumivell.h"
#include "ui/input/InputContextStoryMessage.h"
#include "ui/input/InputContextUICanticle.h"
#include "ui/input/InputContextUIVexilAwakening.h"
#include "ui/input/InputInterpreterGamepad.h"
#include "ui/input/InputProviderComputer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Cindral::Dungeon::UI {
namespace {

using ::testing::ElementsAre;
using Brasswick::Input::InputManager;
using Brasswick::Input::InputContext;
using Brasswick::Input::InputInterpreter;
using Brasswick::Input::InputProvider;
using RAW = Brasswick::Input::InputEnum::RAW;

// A context's interpreters in order, "(UI)" after those that hear input over the UI.
std::vector<std::string> Described(const InputContext& context)
{
    std::vector<std::string> names;
    for (const InputInterpreter* interpreter : context.Interpreters()) {
        std::string name = interpreter->Class().Name();
        // Drops the 16 characters of the common prefix to keep the expected lists short:
        // InputInterpreterUICamera becomes "UICamera", with " (UI)" added when it also hears input
        // over the UI. A name without the prefix is kept whole.
        if (name.rfind("InputInterpreter", 0) == 0) name = name.substr(16);
        names.push_back(name + (interpreter->IsCheckUnderUi() ? " (UI)" : ""));
    }
    return names;
}

TEST(InputConfigCindralTest, RegistersTheMissionContextsInOrderAndTheAlwaysOnOne)
{
    const InputConfigCindral config;
    std::vector<std::string> names;
    // The list is compared in full and in order, so adding, removing or moving a context class in
    // the configuration means changing this expectation too.
    for (const Brasswick::Input::InputClass& type : config.ContextClasses()) names.push_back(type.Name());
    EXPECT_THAT(names, ElementsAre("InputContextNone", "InputContextControlCamera", "InputContextUIVexilAwakening",
                                   "InputContextStoryMessage", "InputContextExploIdle", "InputContextExploEvent",
                                   "InputContextExploLeaveDungeon", "InputContextControlUnit", "InputContextControlSkill",
                                   "InputContextLumivell", "InputContextUICanticle", "InputContextDeployCindralEntities",
                                   "InputContextAll"));
    EXPECT_EQ(config.ContextAllType(), Brasswick::Input::InputClass::Of<Brasswick::Input::InputContextAll>());
}

TEST(InputConfigCindralTest, EachContextHoldsItsInterpretersInOrderWithThePointerBeforeTheWorldObjects)
{
    const InputConfigCindral config;
    using List = std::vector<std::string>;
    // The ten interpreters with which both the unit and the skill context begin. The unit context
    // adds 6 for a total of 16 and the skill context adds 8 for 18; the routing tests below rely
    // on these totals.
    const List unitAndSkillHead = {"UI", "Update", "Mouse", "INodeControllable", "UINodeControllableAction (UI)",
                                   "HUDTacticalPointCollectable", "HUDMoveValidate", "HUDNodeVexilPropsScan",
                                   "UICamera (UI)", "INodeDestroyable"};
    // The head is taken by value, so appending a tail leaves the shared list unchanged for the
    // next row.
    const auto join = [](List head, const List& tail) {
        head.insert(head.end(), tail.begin(), tail.end());
        return head;
    };
    // One row for each of the 13 registered contexts. An empty list states that the context holds
    // no interpreter at all, as with the none and the always-on context.
    const struct {
        const InputContext* context;
        List interpreters;
    } cases[] = {
        {config.GetContext<Brasswick::Input::InputContextNone>(), {}},
        {config.GetContext<InputContextControlCamera>(),
         {"GamepadCamera (UI)", "Gamepad (UI)", "CameraDragAndDrop (UI)", "UICamera (UI)", "ScreenBorder", "Update (UI)"}},
        {config.GetContext<InputContextUIVexilAwakening>(), {"UIVexilAwakening"}},
        {config.GetContext<InputContextStoryMessage>(), {"UIStoryMessage"}},
        {config.GetContext<InputContextExploIdle>(), {"UI", "UIExploIdle", "UICanticle", "Gamepad", "GamepadCamera"}},
        {config.GetContext<InputContextExploEvent>(), {"UIExploEvent (UI)"}},
        {config.GetContext<InputContextExploLeaveDungeon>(), {"UILeaveDungeon"}},
        {config.GetContext<InputContextControlUnit>(),
         join(unitAndSkillHead, {"ToogleLumivell (UI)", "GamepadCamera", "Gamepad", "GridNode", "UICanticle", "UIBtnTouch"})},
        {config.GetContext<InputContextControlSkill>(),
         join(unitAndSkillHead, {"INodeTacticalPointCollectable", "INodeInteractive", "INodeOrbdroneFollowable",
                                 "ToogleLumivell (UI)", "GamepadCamera", "Gamepad", "GridNode", "UIBtnTouch"})},
        {config.GetContext<InputContextLumivell>(),
         {"ToogleLumivell (UI)", "UICamera (UI)", "Mouse", "INodeControllable", "GamepadCamera", "Gamepad"}},
        {config.GetContext<InputContextUICanticle>(), {"UICanticle"}},
        {config.GetContext<InputContextDeployCindralEntities>(),
         {"UI", "Mouse", "INodePlayable", "INodeDestroyable", "GamepadCamera", "Gamepad", "Update",
          "UINodeControllableAction", "UISpawnCindral", "GridNode"}},
        {config.GetContext<Brasswick::Input::InputContextAll>(), {}},
    };
    for (const auto& c : cases) {
        // A context that is not found ends the test here, before the trace and the comparison
        // dereference it.
        ASSERT_NE(c.context, nullptr);
        SCOPED_TRACE(c.context->Class().Name());
        EXPECT_EQ(Described(*c.context), c.interpreters);
    }
    // Both contexts list a Gamepad interpreter, but the two pointers must differ. With one shared
    // object, a callback recorded for one context would also sit in the other.
    EXPECT_NE(config.GetContext<InputContextControlUnit>()->Get<InputInterpreterGamepad>(),
              config.GetContext<InputContextControlSkill>()->Get<InputInterpreterGamepad>())
        << "each context has its own instance";
}

// The mission's input manager over the real configuration; every interpreter of a context can be
// given a recording callback for one raw code.
class InputContextsTest : public ::testing::Test {
protected:
    // A code that no interpreter binds (the provider never raises it either), so every one can
    // take the recording callback; how a code is routed does not depend on which it is.
    static constexpr RAW kProbe = RAW::LEFT_STICK_BUTTON;

    InputContextsTest()
    {
        // The configuration and the provider are created anew for each test, so callbacks recorded
        // on one test's interpreters do not carry over to the next.
        InputManager::Initialize(nullptr, std::make_shared<InputConfigCindral>(),
                                 std::make_shared<InputProviderComputer>());
    }
    ~InputContextsTest() override { InputManager::Destroy(); }

    template <class TContext>
    void Record(RAW raw)
    {
        // Adds one callback to each interpreter of the context, whether or not that context is in
        // a slot. The callback appends the interpreter's class name to heard, so the vector shows
        // both who heard the code and in which order. It captures the fixture, which stays alive
        // until the destructor has called Destroy.
        for (InputInterpreter* interpreter : InputManager::Get<TContext>()->Interpreters()) {
            interpreter->AddActionCallback(raw, [this, interpreter] { heard.push_back(interpreter->Class().Name()); });
        }
    }
    std::vector<std::string> Raise(RAW raw, bool overUi)
    {
        // Names from an earlier raise are dropped first, so the result covers this one alone. The
        // code is dispatched synchronously: heard is already filled when the call returns.
        heard.clear();
        InputProvider::TriggerInputAction(raw, overUi);
        return heard;
    }

    std::vector<std::string> heard;
};

TEST_F(InputContextsTest, AfterStartRawInputReachesNoInterpreter)
{
    EXPECT_EQ(InputManager::ContextsToString(),
              "Context 0: InputContextNone\n\nContext 1: InputContextNone\n\nContext 2: InputContextNone\n\n"
              "Context 3: InputContextAll\n\n");
    // These callbacks belong to a context that is in no slot. Having a callback is not enough to
    // be heard: the provider has 0 listeners until a context with interpreters is set, and the
    // always-on context in slot 3 has none.
    Record<InputContextControlUnit>(kProbe);
    EXPECT_EQ(InputProvider::OnInputAction.Count(), 0u);
    EXPECT_TRUE(Raise(kProbe, false).empty());
}

TEST_F(InputContextsTest, OverTheUiOnlyTheMarkedInterpretersOfTheSkillContextHear)
{
    Record<InputContextControlSkill>(kProbe);
    InputManager::SetContext<InputContextControlSkill>(0);
    // These are the three entries marked "(UI)" in the skill context's list, in list order. With
    // the pointer off the UI the mark no longer matters and all 18 hear the code, 10 from the
    // shared head and 8 from the tail.
    EXPECT_THAT(Raise(kProbe, true),
                ElementsAre("InputInterpreterUINodeControllableAction", "InputInterpreterUICamera",
                            "InputInterpreterToogleLumivell"));
    EXPECT_EQ(Raise(kProbe, false).size(), 18u);
}

TEST_F(InputContextsTest, ASwitchDisablesTheOldContextBeforeEnablingTheNewOneAndASecondSetResets)
{
    InputManager::SetContext<InputContextControlUnit>(0);
    // Each interpreter of the active context holds one subscription on the provider, so the
    // listener count equals the size of the context's list.
    const std::size_t unit = InputManager::Get<InputContextControlUnit>()->Interpreters().size();
    EXPECT_EQ(InputProvider::OnInputAction.Count(), unit);
    std::vector<std::size_t> listening;
    // Samples the provider's listener count at the moment the manager announces a context update.
    // This makes the state in the middle of a switch visible, which a check after SetContext could
    // not show.
    struct Probe {
        std::vector<std::size_t>* seen;
        void Updated() { seen->push_back(InputProvider::OnInputAction.Count()); }
    } probe{&listening};
    InputManager::AddOnUpdateContext({&probe, &Probe::Updated});
    InputManager::SetContext<InputContextControlSkill>(0);
    // Setting the context that is already active is not skipped. It goes through the same disable,
    // update and enable steps, which gives the second 0 in the samples, and the final count must
    // still be one subscription per interpreter, not two.
    InputManager::SetContext<InputContextControlSkill>(0);
    // The manager is static while the probe is a local, so the callback has to be removed before
    // the test returns. The removal passes the same object and method pair that was added.
    InputManager::RemoveOnUpdateContext({&probe, &Probe::Updated});
    EXPECT_THAT(listening, ElementsAre(0u, 0u)) << "nobody listens between the two";
    EXPECT_EQ(InputProvider::OnInputAction.Count(),
              InputManager::Get<InputContextControlSkill>()->Interpreters().size());
}

TEST_F(InputContextsTest, TheInputPauseEmptiesTheMainAndCameraSlotsAndPutsTheCopyBack)
{
    Record<InputContextControlUnit>(kProbe);
    Record<InputContextControlCamera>(kProbe);
    InputManager::SetContext<InputContextControlUnit>(0);
    InputManager::SetContext<InputContextControlCamera>(1);
    const std::size_t before = Raise(kProbe, false).size();
    // 16 interpreters of the unit context in slot 0 and 6 of the camera context in slot 1 hear the
    // code, since it is raised off the UI.
    EXPECT_EQ(before, 22u);

    // The copy holds pointers to the contexts, not new contexts. Putting it back therefore
    // restores the same interpreters with their recorded callbacks, which is why the count returns
    // to 22 without recording again.
    const std::vector<InputContext*> saved = InputManager::GetAllContexts();
    InputManager::SetContext<Brasswick::Input::InputContextNone>(0);
    InputManager::SetContext<Brasswick::Input::InputContextNone>(1);
    EXPECT_TRUE(Raise(kProbe, false).empty());
    InputManager::SetAllContexts(saved);
    EXPECT_EQ(InputManager::GetAllContexts(), saved);
    EXPECT_EQ(Raise(kProbe, false).size(), before);
}

TEST_F(InputContextsTest, AnUnknownContextOrAnInterpreterAContextLacksIsANamedError)
{
    // A valid context type that is absent from the configuration's class list, so the manager can
    // look it up but finds no instance.
    class InputContextNeverRegistered final : public InputContext {
    protected:
        void SetupInterpreters() override {}
    };
    try {
        InputManager::SetContext<InputContextNeverRegistered>(0);
        // Reached only if the call did not throw. The failure is recorded here because the catch
        // block, which holds the check of the message, would then be skipped.
        ADD_FAILURE() << "no error";
    } catch (const std::invalid_argument& error) {
        EXPECT_NE(std::string(error.what()).find("InputContextNeverRegistered"), std::string::npos) << error.what();
    }
    try {
        // Here the context is registered but holds just the UICanticle interpreter, so the lookup
        // fails on the interpreter. The message must name both classes.
        InputManager::Get<InputContextUICanticle, InputInterpreterGamepad>();
        ADD_FAILURE() << "no error";
    } catch (const std::invalid_argument& error) {
        EXPECT_NE(std::string(error.what()).find("InputInterpreterGamepad doesn't exist in InputContextUICanticle"),
                  std::string::npos)
            << error.what();
    }
    EXPECT_TRUE(InputManager::HasContext<Brasswick::Input::InputContextNone>()) << "the slots are unchanged";
}

TEST(InputConfigCindralTest, TheMissionsManagerStartsWithTheEmptyContextsAndTheAlwaysOnOne)
{
    // This test does not use the fixture, so it initialises the manager itself and must destroy it
    // at the end. The checks in between are EXPECTs, which do not return early and so cannot skip
    // that step.
    InputManager::Initialize(nullptr, std::make_shared<InputConfigCindral>(), std::make_shared<InputProviderComputer>());
    EXPECT_EQ(InputManager::ContextsToString(),
              "Context 0: InputContextNone\n\nContext 1: InputContextNone\n\nContext 2: InputContextNone\n\n"
              "Context 3: InputContextAll\n\n");
    InputManager::SetContext<InputContextExploIdle>(0);
    EXPECT_TRUE(InputManager::HasContext<InputContextExploIdle>());
    InputManager::Destroy();
}

} // namespace
} // namespace Cindral::Dungeon::UI
