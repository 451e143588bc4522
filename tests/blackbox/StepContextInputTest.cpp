#include "StepFixture.h"
#include "framework/GameSystems/SpyContexts.h"

#include "blackbox/StepGameContext.h"
#include "blackbox/StepGameContextAddLayer.h"
#include "blackbox/StepGameContextRemoveLayer.h"
#include "blackbox/StepGameContextReset.h"
#include "blackbox/StepInputContext.h"
#include "blackbox/StepWait.h"
#include "framework/input/IInputTickable.h"
#include "framework/input/InputConfig.h"
#include "framework/input/InputContext.h"
#include "framework/input/InputContextAll.h"
#include "framework/input/InputContextNone.h"
#include "framework/input/InputManager.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/EventSystem.h"
#include "timelines/StepControllerHelperSetAction.h"
#include "timelines/StepGamepadSelectObject.h"
#include "timelines/StepInputInterpreterTriggerOnCursorMoving.h"
#include "timelines/StepInputInterpreterTriggerOnHovered.h"
#include "ui/input/ControllerHelper.h"
#include "ui/input/ControllerManager.h"
#include "ui/input/IInputInterpreterHoverable.h"
#include "ui/input/InputContextExploEvent.h"
#include "ui/input/InputInterpreterMouse.h"
#include "ui/input/InputProviderComputer.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace BlackboxTests {
namespace {

namespace Contexts = Brasswick::GameSystems::Contexts;
namespace Input = Brasswick::Input;
namespace Steps = Cindral::Dungeon::Blackbox::Steps;
using Brasswick::Engine::GameObject;
using Cindral::Dungeon::UI::ControllerHelper;
using Cindral::Dungeon::UI::ControllerManager;
using INDEX = Contexts::GameContextSystem::INDEX;

// What is tested: the context steps reach the context layers at their place on the timeline.
// Actions: behind a 1 s wait, set A in MAIN; add a layer with B in SUB1; remove it; set C,
// then reset.
// Expected: nothing changes during the wait; A is set in the frame the wait ends (frame 4); the
// layer holds B, then is popped and cleared; the reset disables C and empties every layer.
TEST(ContextInputStepsTest, ContextStepsReachTheContextLayersOnlyOnceTheStepsBeforeThemHavePlayed)
{
    StepFixture fixture;
    Contexts::Testing::ContextSystemFixture contexts;
    Contexts::GameContextSystem::Load();
    Contexts::Testing::Calls().clear();

    fixture.Append(std::make_shared<Steps::StepWait>(1.0f));
    auto set = std::make_shared<Steps::StepGameContext>(contexts.a.get(), INDEX::MAIN);
    fixture.Append(set);
    fixture.Tick(3);
    EXPECT_TRUE(Contexts::Testing::Calls().empty()) << "held behind the animation";
    EXPECT_EQ(fixture.FramesUntilDone(*set), 1);
    EXPECT_EQ(contexts.Slots(0)[0], "A");

    auto add = std::make_shared<Steps::StepGameContextAddLayer>(contexts.b.get(), INDEX::SUB1);
    fixture.Append(add);
    EXPECT_EQ(fixture.FramesUntilDone(*add), 1);
    EXPECT_EQ(contexts.system->layer, 1);
    EXPECT_EQ(contexts.Slots(1)[1], "B");

    // A context that is not on the top layer leaves it alone.
    auto removeOther = std::make_shared<Steps::StepGameContextRemoveLayer>(contexts.c.get());
    fixture.Append(removeOther);
    EXPECT_EQ(fixture.FramesUntilDone(*removeOther), 1);
    EXPECT_EQ(contexts.system->layer, 1);

    auto remove = std::make_shared<Steps::StepGameContextRemoveLayer>(contexts.b.get());
    fixture.Append(remove);
    EXPECT_EQ(fixture.FramesUntilDone(*remove), 1);
    EXPECT_EQ(contexts.system->layer, 0);
    EXPECT_NE(contexts.Slots(1)[1], "B") << "the popped layer is cleared";

    fixture.Append(std::make_shared<Steps::StepGameContext>(contexts.c.get(), INDEX::SUB2));
    Contexts::Testing::Calls().clear();
    auto reset = std::make_shared<Steps::StepGameContextReset>();
    fixture.Append(reset);
    EXPECT_EQ(fixture.FramesUntilDone(*reset), 1);
    const auto& calls = Contexts::Testing::Calls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "C.Disable(SUB2)@0"), calls.end());
    EXPECT_NE(std::find(calls.begin(), calls.end(), "A.Disable(MAIN)@0"), calls.end());
    EXPECT_EQ(contexts.Slots(0), (std::vector<std::string>{"None", "None", "None", "None"}));

    // A missing context: one warning each, nothing changed.
    fixture.log.entries.clear();
    std::vector<std::shared_ptr<Steps::IStep>> missing{std::make_shared<Steps::StepGameContext>(nullptr, INDEX::MAIN),
                                                       std::make_shared<Steps::StepGameContextAddLayer>(nullptr, INDEX::MAIN),
                                                       std::make_shared<Steps::StepGameContextRemoveLayer>(nullptr)};
    for (const auto& step : missing) {
        fixture.Append(step);
        EXPECT_EQ(fixture.FramesUntilDone(*step), 1);
    }
    EXPECT_EQ(fixture.Warnings(), 3) << fixture.WarningText();
    EXPECT_EQ(contexts.system->layer, 0);
}

// An interpreter that records the hover replays it is told.
class HoverSpy : public Input::InputInterpreter, public Cindral::Dungeon::UI::IInputInterpreterHoverable {
public:
    std::vector<std::optional<glm::vec2>> hovers;
    void TriggerOnHover(std::optional<glm::vec2> screenPosition) override { hovers.push_back(screenPosition); }
    void CleanEvents() override {}
    void SetupBindings() override {}
    std::vector<Input::InputClass> GetDependencies() override { return {}; }
    void EnableDependencies() override {}
    void DisableDependencies() override {}
};

// A context with a hover-capable and a mouse interpreter, and one with neither.
class HoverContext final : public Input::InputContext {
protected:
    void SetupInterpreters() override
    {
        AddInterpreter<HoverSpy>();
        AddInterpreter<Cindral::Dungeon::UI::InputInterpreterMouse>();
    }
};
class BareContext final : public Input::InputContext {
protected:
    void SetupInterpreters() override {}
};
class HoverConfig : public Input::InputConfig {
public:
    HoverConfig() { Setup(); }

protected:
    void SetupContexts() override
    {
        AddContext<Input::InputContextNone>();
        AddContext<HoverContext>();
        AddContext<BareContext>();
    }
    Input::InputClass SetupContextAll() override
    {
        AddContext<Input::InputContextAll>();
        return Input::InputClass::Of<Input::InputContextAll>();
    }
};
struct Ticking : Input::IInputTickable {
    int AddOnUpdate(UpdateListener) override { return 1; }
    void RemoveOnUpdate(int) override {}
};

// What is tested: the input-context step and the hover and cursor replays.
// Actions: put the exploration event context into slot 0 through the mission's input; then,
// with a configuration of hover-capable contexts, replay a hover at (3, 4) and at no position,
// replay the cursor move, and replay both on a context that lacks the interpreters.
// Expected: the slot holds the context; the interpreter hears (3, 4) then the absent position;
// the mouse raises its cursor event; the bare context gives one warning per step.
TEST(ContextInputStepsTest, InputContextGoesIntoItsSlotAndHoverReplaysPassTheirPositionOn)
{
    Ticking ticking;  // outlives the manager, which stops the input when it goes
    StepFixture fixture;
    ASSERT_TRUE(Input::InputManager::IsInitialized()) << "the mission's input is wired when the manager wakes";
    auto slot = std::make_shared<Steps::StepInputContext<Cindral::Dungeon::UI::InputContextExploEvent>>(0);
    fixture.Append(slot);
    EXPECT_EQ(fixture.FramesUntilDone(*slot), 1);
    EXPECT_EQ(Input::InputManager::GetAllContexts()[0],
              Input::InputManager::Get<Cindral::Dungeon::UI::InputContextExploEvent>());

    Input::InputManager::Initialize(&ticking, std::make_shared<HoverConfig>(),
                                    std::make_shared<Cindral::Dungeon::UI::InputProviderComputer>());
    auto* spy = Input::InputManager::Get<HoverContext, HoverSpy>();
    auto* mouse = Input::InputManager::Get<HoverContext, Cindral::Dungeon::UI::InputInterpreterMouse>();
    std::vector<glm::vec2> moves;
    mouse->OnCursorMoving.Add([&](glm::vec2 position) { moves.push_back(position); });

    std::vector<std::shared_ptr<Steps::IStep>> steps{
        std::make_shared<Steps::StepInputInterpreterTriggerOnHovered<HoverContext, HoverSpy>>(glm::vec2(3, 4)),
        std::make_shared<Steps::StepInputInterpreterTriggerOnHovered<HoverContext, HoverSpy>>(std::nullopt),
        std::make_shared<Steps::StepInputInterpreterTriggerOnCursorMoving<HoverContext>>(glm::vec2(9, 9)),
    };
    for (const auto& step : steps) {
        fixture.Append(step);
        EXPECT_EQ(fixture.FramesUntilDone(*step), 1);
    }
    ASSERT_EQ(spy->hovers.size(), 2u);
    EXPECT_EQ(spy->hovers[0], std::optional<glm::vec2>(glm::vec2(3, 4)));
    EXPECT_EQ(spy->hovers[1], std::nullopt);
    EXPECT_EQ(moves.size(), 1u);
    EXPECT_EQ(fixture.Warnings(), 0) << fixture.WarningText();

    std::vector<std::shared_ptr<Steps::IStep>> bare{
        std::make_shared<Steps::StepInputInterpreterTriggerOnHovered<BareContext, HoverSpy>>(glm::vec2(1, 1)),
        std::make_shared<Steps::StepInputInterpreterTriggerOnCursorMoving<BareContext>>(),
    };
    for (const auto& step : bare) {
        fixture.Append(step);
        EXPECT_EQ(fixture.FramesUntilDone(*step), 1);
    }
    EXPECT_EQ(fixture.Warnings(), 2) << fixture.WarningText();
    EXPECT_EQ(spy->hovers.size(), 2u);
}

// What is tested: the legend step fills slots 1 to 8 only.
// Actions: set every index from 0 to 9 with its own text; then play one with no legend.
// Expected: slots 1 to 8 hold their text and glyph; 0 and 9 change nothing; every step is done
// in its first frame; the missing legend gives one warning.
TEST(ContextInputStepsTest, TheLegendStepFillsSlotsOneToEightAndIgnoresAnyOtherIndex)
{
    using ACTION = ControllerHelper::GLOBAL_ACTION;
    StepFixture fixture;
    // The shipped legend: a slot keeps an action only where its skin has a line for it.
    fixture.app->Components().Register<ControllerHelper>("ControllerHelper");
    Brasswick::Engine::GameObject* made =
        fixture.app->Scenes().Instantiate("UI/ControllerHelper", fixture.scene->CreateGameObject("Hud"));
    ASSERT_NE(made, nullptr);
    auto* legend = made->GetComponent<ControllerHelper>();
    ASSERT_NE(legend, nullptr);
    for (int index = 0; index <= 9; ++index) {
        SCOPED_TRACE(index);
        auto step = std::make_shared<Steps::StepControllerHelperSetAction>(legend, index, "Action " + std::to_string(index),
                                                                           static_cast<ACTION>(index + 4));
        fixture.Append(step);
        EXPECT_EQ(fixture.FramesUntilDone(*step), 1);
    }
    for (int slot = 1; slot <= 8; ++slot) {
        EXPECT_EQ(legend->GetAction(slot).text, "Action " + std::to_string(slot));
        EXPECT_EQ(legend->GetAction(slot).globalAction, static_cast<ACTION>(slot + 4));
    }
    EXPECT_EQ(fixture.Warnings(), 0) << fixture.WarningText();

    auto none = std::make_shared<Steps::StepControllerHelperSetAction>(nullptr, 1, "x", ACTION::G_SUBMIT);
    fixture.Append(none);
    EXPECT_EQ(fixture.FramesUntilDone(*none), 1);
    EXPECT_EQ(fixture.Warnings(), 1) << fixture.WarningText();
}

// What is tested: gamepad focus is given in the frame the step plays.
// Actions: with a gamepad and an event system, select a button through the step.
// Expected: the button is the selection right after that frame (no frame of delay).
TEST(ContextInputStepsTest, GamepadFocusIsGivenInTheFrameTheStepPlays)
{
    StepFixture fixture;
    fixture.scene->CreateGameObject("Events")->AddComponent<Brasswick::Engine::EventSystem>();
    GameObject* button = fixture.scene->CreateGameObject("Button");
    ControllerManager::SetOverrideControllerType(ControllerManager::CONTROLLER_TYPE::GAMEPAD);
    auto step = std::make_shared<Steps::StepGamepadSelectObject>(button);
    fixture.Append(step);
    EXPECT_EQ(fixture.FramesUntilDone(*step), 1);
    EXPECT_EQ(Brasswick::Engine::EventSystem::Current()->CurrentSelectedGameObject(), button);
    ControllerManager::ResetForTests();
}

} // namespace
} // namespace BlackboxTests
