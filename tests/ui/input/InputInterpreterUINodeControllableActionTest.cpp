#include "ui/input/InputInterpreterUINodeControllableAction.h"

#include "framework/input/InputContextNone.h"
#include "framework/input/InputManager.h"
#include "framework/input/InputProvider.h"
#include "ui/input/InputConfigCindral.h"
#include "ui/input/InputContextControlSkill.h"
#include "ui/input/InputContextControlUnit.h"
#include "ui/input/InputContextDeployCindralEntities.h"
#include "ui/input/InputEvents.h"
#include "ui/input/InputProviderComputer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace Cindral::Dungeon::UI {
namespace {

using ::testing::ElementsAre;
using Brasswick::Input::InputManager;
using Brasswick::Input::InputProvider;
using RAW = Brasswick::Input::InputEnum::RAW;
using Action = InputInterpreterUINodeControllableAction;

// The mission's input manager over the shipped configuration, and a recorder on the action
// bar interpreter of each context that writes every event it raises as "Event(args)".
class ActionBarInterpreterTest : public ::testing::Test {
protected:
    ActionBarInterpreterTest()
    {
        InputEvents::Clean();
        InputManager::Initialize(nullptr, std::make_shared<InputConfigCindral>(),
                                 std::make_shared<InputProviderComputer>());
        Record(Bar<InputContextControlUnit>());
        Record(Bar<InputContextControlSkill>());
        Record(Bar<InputContextDeployCindralEntities>());
    }
    ~ActionBarInterpreterTest() override
    {
        InputManager::Destroy();
        InputEvents::Clean();
    }

    template <class TContext>
    static Action* Bar()
    {
        return InputManager::Get<TContext, Action>();
    }

    static std::string Text(const void* pointer)
    {
        std::ostringstream out;
        out << pointer;
        return out.str();
    }

    void Record(Action* bar)
    {
        const auto add = [this](std::string line) { heard.push_back(std::move(line)); };
        bar->OnTimelineTurnEntityPointerEnter.Add(
            [add](Battle::ITurnEntity* entity) { add("TurnEntityEnter(" + Text(entity) + ")"); });
        bar->OnTimelineTurnEntityPointerExit.Add(
            [add](Battle::ITurnEntity* entity) { add("TurnEntityExit(" + Text(entity) + ")"); });
        bar->OnBtnSkillPointerEnter.Add([add](Data::ISkill* skill) { add("SkillEnter(" + Text(skill) + ")"); });
        bar->OnBtnSkillPointerExit.Add([add](Data::ISkill* skill) { add("SkillExit(" + Text(skill) + ")"); });
        bar->OnBtnSkillPrepareClicked.Add([add](Data::ISkill* skill, bool interactable) {
            add("Prepare(" + Text(skill) + "," + std::to_string(interactable) + ")");
        });
        bar->OnBtnSkillExecuteClicked.Add([add](Data::ISkill* skill, bool prepared) {
            add("Execute(" + Text(skill) + "," + std::to_string(prepared) + ")");
        });
        bar->OnActionSkill.Add([add](int slot) { add("ActionSkill(" + std::to_string(slot) + ")"); });
        bar->OnCancel.Add([add] { add("Cancel"); });
        bar->OnBtnDelayTurnClicked.Add([add] { add("Delay"); });
        bar->OnBtnEndTurnClicked.Add([add] { add("End"); });
        bar->OnBtnFinishTurnClicked.Add([add] { add("Finish"); });
        bar->OnBtnReinforcementClicked.Add([add] { add("Reinforcement"); });
    }

    std::vector<std::string> Raise(RAW raw, bool overUi)
    {
        heard.clear();
        InputProvider::TriggerInputAction(raw, overUi);
        return heard;
    }
    std::vector<std::string> Dispatch(const std::function<void()>& raise)
    {
        heard.clear();
        raise();
        return heard;
    }
    int Reinforcements()
    {
        heard.clear();
        InputEvents::OnBtnReinforcementClicked.Dispatch();
        return static_cast<int>(heard.size());
    }

    std::vector<std::string> heard;
};

// What is tested: every raw shortcut code the interpreter binds, through the provider.
// Actions: enable the unit-control context; raise each code, not over the UI.
// Expected: each code raises its one event; the delay-or-end key finishes the turn and never
// delays it; a code it does not bind raises nothing.
TEST_F(ActionBarInterpreterTest, EachShortcutCodeRaisesItsOneEvent)
{
    InputManager::SetContext<InputContextControlUnit>(0);
    const struct {
        RAW raw;
        std::vector<std::string> events;
    } cases[] = {
        {RAW::ACTION_MELEE, {"ActionSkill(0)"}},      {RAW::ACTION_RANGE_1, {"ActionSkill(1)"}},
        {RAW::ACTION_RANGE_2, {"ActionSkill(2)"}},    {RAW::ACTION_ORBDRONE, {"ActionSkill(3)"}},
        {RAW::ACTION_BACKPACK_1, {"ActionSkill(4)"}}, {RAW::ACTION_BACKPACK_2, {"ActionSkill(5)"}},
        {RAW::ACTION_TENDRACH_1, {"ActionSkill(6)"}}, {RAW::ACTION_TENDRACH_2, {"ActionSkill(7)"}},
        {RAW::ACTION_SKILL_1, {"ActionSkill(8)"}},    {RAW::ACTION_SKILL_2, {"ActionSkill(9)"}},
        {RAW::DELAY_END_TURN, {"Finish"}},            {RAW::CANCEL_TOUCH, {"Cancel"}},
        {RAW::ACTION_EVENT_1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.raw));
        EXPECT_EQ(Raise(c.raw, false), c.events);
    }
}

// What is tested: the nine bus events are relayed with their arguments, only while the
// context is enabled, and the interpreter's own subscribers stay through a disable.
// Actions: raise each bus event before the context is enabled, while it is, and after the
// slot went back to the empty context.
// Expected: nothing before and after; while enabled each event once, arguments unchanged.
TEST_F(ActionBarInterpreterTest, TheBusIsRelayedWithItsArgumentsOnlyWhileTheContextIsEnabled)
{
    int skillToken = 0;
    int entityToken = 0;
    auto* skill = reinterpret_cast<Data::ISkill*>(&skillToken);
    auto* entity = reinterpret_cast<Battle::ITurnEntity*>(&entityToken);
    const std::string s = Text(skill);
    const std::string e = Text(entity);
    const struct {
        std::function<void()> raise;
        std::string event;
    } cases[] = {
        {[&] { InputEvents::OnBtnSkillPrepareClicked.Dispatch(skill, false); }, "Prepare(" + s + ",0)"},
        {[&] { InputEvents::OnBtnSkillExecuteClicked.Dispatch(skill, true); }, "Execute(" + s + ",1)"},
        {[&] { InputEvents::OnBtnSkillPointerEnter.Dispatch(skill); }, "SkillEnter(" + s + ")"},
        {[&] { InputEvents::OnBtnSkillPointerExit.Dispatch(skill); }, "SkillExit(" + s + ")"},
        {[] { InputEvents::OnBtnDelayTurnClicked.Dispatch(); }, "Delay"},
        {[] { InputEvents::OnBtnEndTurnClicked.Dispatch(); }, "End"},
        {[] { InputEvents::OnBtnReinforcementClicked.Dispatch(); }, "Reinforcement"},
        {[&] { InputEvents::OnTimelineTurnEntityPointerEnter.Dispatch(entity); }, "TurnEntityEnter(" + e + ")"},
        {[&] { InputEvents::OnTimelineTurnEntityPointerExit.Dispatch(entity); }, "TurnEntityExit(" + e + ")"},
    };
    for (const auto& c : cases) EXPECT_TRUE(Dispatch(c.raise).empty()) << "never enabled: " << c.event;

    InputManager::SetContext<InputContextControlSkill>(0);
    for (const auto& c : cases) EXPECT_THAT(Dispatch(c.raise), ElementsAre(c.event));

    InputManager::SetContext<Brasswick::Input::InputContextNone>(0);
    for (const auto& c : cases) EXPECT_TRUE(Dispatch(c.raise).empty()) << "disabled: " << c.event;
    EXPECT_EQ(Bar<InputContextControlSkill>()->OnBtnReinforcementClicked.Count(), 1u)
        << "a disable leaves the tasks' handlers attached";
}

// What is tested: the bus subscriptions never pile up or outlive a clean of the bus.
// Actions: enable and disable the context three times, enable it, enable it again (through the
// manager and directly), click reinforcement; clean the bus, click; enable again, click.
// Expected: one relay per click while enabled; none after the clean until the next enable,
// while the shortcut keys, which are not bus events, still arrive.
TEST_F(ActionBarInterpreterTest, CyclesAndRepeatedEnablesRelayOneClickOnceAndACleanStopsTheBusUntilTheNextEnable)
{
    for (int cycle = 0; cycle < 3; ++cycle) {
        InputManager::SetContext<InputContextControlUnit>(0);
        InputManager::SetContext<Brasswick::Input::InputContextNone>(0);
    }
    InputManager::SetContext<InputContextControlUnit>(0);
    EXPECT_EQ(Reinforcements(), 1);
    InputManager::SetContext<InputContextControlUnit>(0);
    EXPECT_EQ(Reinforcements(), 1);
    Bar<InputContextControlUnit>()->Enable();
    Bar<InputContextControlUnit>()->Enable();
    EXPECT_EQ(Reinforcements(), 1);

    InputEvents::Clean();
    EXPECT_EQ(Reinforcements(), 0);
    EXPECT_THAT(Raise(RAW::ACTION_SKILL_2, false), ElementsAre("ActionSkill(9)"));
    InputManager::SetContext<InputContextControlUnit>(0);
    EXPECT_EQ(Reinforcements(), 1);
}

// What is tested: CleanEvents drops the handlers of all twelve events.
// Actions: give the unit-control interpreter a second handler on every event; clean its events.
// Expected: every event held two handlers, then none; nothing raised afterwards is heard.
TEST_F(ActionBarInterpreterTest, CleanEventsDropsEveryEventsHandlers)
{
    Action* bar = Bar<InputContextControlUnit>();
    Record(bar);
    const auto counts = [bar] {
        return std::vector<std::size_t>{
            bar->OnTimelineTurnEntityPointerEnter.Count(), bar->OnTimelineTurnEntityPointerExit.Count(),
            bar->OnBtnSkillPointerEnter.Count(),           bar->OnBtnSkillPointerExit.Count(),
            bar->OnBtnSkillPrepareClicked.Count(),         bar->OnBtnSkillExecuteClicked.Count(),
            bar->OnActionSkill.Count(),                    bar->OnCancel.Count(),
            bar->OnBtnDelayTurnClicked.Count(),            bar->OnBtnEndTurnClicked.Count(),
            bar->OnBtnFinishTurnClicked.Count(),           bar->OnBtnReinforcementClicked.Count()};
    };
    EXPECT_EQ(counts(), std::vector<std::size_t>(12, 2u));
    bar->CleanEvents();
    EXPECT_EQ(counts(), std::vector<std::size_t>(12, 0u));
    InputManager::SetContext<InputContextControlUnit>(0);
    EXPECT_EQ(Reinforcements(), 0);
    EXPECT_TRUE(Raise(RAW::CANCEL_TOUCH, false).empty());
}

// What is tested: which contexts hear input raised over the UI: the touch cancel the skill
// preparation raises over the UI cancels in both unit-control contexts and not in deployment.
// Actions: in each context, raise the touch cancel and a skill key over the UI and elsewhere.
// Expected: over the UI only the unit-control contexts hear them; elsewhere all three do.
TEST_F(ActionBarInterpreterTest, InputOverTheUiReachesOnlyTheUnitControlContexts)
{
    const struct {
        const char* name;
        std::function<void()> enable;
        bool overUiHeard;
    } cases[] = {
        {"ControlUnit", [] { InputManager::SetContext<InputContextControlUnit>(0); }, true},
        {"ControlSkill", [] { InputManager::SetContext<InputContextControlSkill>(0); }, true},
        {"DeployCindralEntities", [] { InputManager::SetContext<InputContextDeployCindralEntities>(0); }, false},
    };
    using Lines = std::vector<std::string>;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.enable();
        EXPECT_EQ(Raise(RAW::CANCEL_TOUCH, true), c.overUiHeard ? Lines{"Cancel"} : Lines{});
        EXPECT_EQ(Raise(RAW::ACTION_MELEE, true), c.overUiHeard ? Lines{"ActionSkill(0)"} : Lines{});
        EXPECT_EQ(Raise(RAW::CANCEL_TOUCH, false), Lines{"Cancel"});
        EXPECT_EQ(Raise(RAW::DELAY_END_TURN, false), Lines{"Finish"});
    }
}

} // namespace
} // namespace Cindral::Dungeon::UI
