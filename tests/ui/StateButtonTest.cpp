#include "StateButtonScene.h"

#include "platform/ui/Label.h"
#include "ui/buttons/UIStateButtonGameObjectActivationEffect.h"
#include "ui/buttons/UIStateButtonGraphicAlphaEffect.h"

#include <functional>

namespace StateButtonTests {
namespace {

// One thing the player or the game does, and the events it raised, in order.
struct Step {
    const char* what;
    std::function<void(StateButtonScene&)> act;
    Lines expected;
    STATE after;
};

const auto kEnter = [](StateButtonScene& s) { s.PointAt("Plain"); };
const auto kExit = [](StateButtonScene& s) { s.PointAway(); };
const auto kDown = [](StateButtonScene& s) { s.Press(); };
const auto kUp = [](StateButtonScene& s) { s.Release(); };

// What: the button's states and events under pointer traffic, one case per situation.
// Actions: enter, press, release and leave in the case's order, over the plain button set up
// as the case says (disabled, latched, with or without a disabled-press handler).
// End state: each step raises exactly the listed events in order and leaves the listed state.
TEST(StateButtonTest, PointerSequencesRaiseTheirEventsInOrder)
{
    struct Case {
        const char* name;
        std::function<void(StateButtonScene&, UIStateButton&)> setUp;
        bool disablePressed;
        std::vector<Step> steps;
    };
    const auto none = [](StateButtonScene&, UIStateButton&) {};
    const auto disabled = [](StateButtonScene& s, UIStateButton& b) {
        b.Disable();
        s.Take();
    };
    const std::vector<Case> cases = {
        {"a tap", none, true,
         {{"enter", kEnter, {"OnEnter NORMAL", "enterEvent", "OnChangeState HIGHLIGHT"}, STATE::HIGHLIGHT},
          {"down", kDown, {"OnChangeState PRESSED"}, STATE::PRESSED},
          {"up and click", kUp, {"OnClicked", "OnChangeState HIGHLIGHT", "OnPressed", "PressedEvent", "OnClicked2"}, STATE::HIGHLIGHT},
          {"exit", kExit, {"OnExit", "exitEvent", "OnChangeState NORMAL"}, STATE::NORMAL}}},
        {"a press dragged off", none, true,
         {{"enter", kEnter, {"OnEnter NORMAL", "enterEvent", "OnChangeState HIGHLIGHT"}, STATE::HIGHLIGHT},
          {"down", kDown, {"OnChangeState PRESSED"}, STATE::PRESSED},
          {"exit", kExit, {"OnExit", "exitEvent", "OnChangeState NORMAL"}, STATE::NORMAL},
          {"up elsewhere: no press, no click", kUp, {"OnClicked", "OnChangeState NORMAL"}, STATE::NORMAL}}},
        {"a disabled tap", disabled, true,
         {{"enter", kEnter, {"OnEnter DISABLE", "enterEvent"}, STATE::DISABLE},
          {"down", kDown, {}, STATE::DISABLE},
          {"up and click", kUp, {"OnClicked", "OnDisablePressed", "OnDisablePressed"}, STATE::DISABLE},
          {"exit", kExit, {"OnExit", "exitEvent"}, STATE::DISABLE}}},
        {"a disabled tap nobody listens to", disabled, false,
         {{"enter", kEnter, {"OnEnter DISABLE", "enterEvent"}, STATE::DISABLE},
          {"down", kDown, {}, STATE::DISABLE},
          {"up and click", kUp, {"OnClicked"}, STATE::DISABLE}}},
        {"a disabled tap whose handler enables the button",
         [](StateButtonScene& s, UIStateButton& b) {
             b.Disable();
             b.OnDisablePressed.Add([&b] { b.Enable(); });
             s.Take();
         },
         true,
         {{"enter", kEnter, {"OnEnter DISABLE", "enterEvent"}, STATE::DISABLE},
          {"down", kDown, {}, STATE::DISABLE},
          {"up and click: the release goes on, with no press",
           kUp, {"OnClicked", "OnDisablePressed", "OnChangeState NORMAL", "OnChangeState NORMAL", "OnClicked2"}, STATE::NORMAL}}},
        {"a latched button",
         [](StateButtonScene& s, UIStateButton& b) {
             b.ForceHighlight();
             s.Take();
         },
         true,
         {{"enter", kEnter, {"OnEnter HIGHLIGHT", "enterEvent"}, STATE::HIGHLIGHT},
          {"down", kDown, {}, STATE::HIGHLIGHT},
          {"up and click", kUp, {"OnClicked"}, STATE::HIGHLIGHT},
          {"exit", kExit, {"OnExit", "exitEvent"}, STATE::HIGHLIGHT}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StateButtonScene scene;
        UIStateButton* button = scene.Watch("Plain", c.disablePressed);
        c.setUp(scene, *button);
        for (const Step& step : c.steps) {
            step.act(scene);
            EXPECT_EQ(scene.Take(), step.expected) << step.what;
            EXPECT_EQ(button->GetState(), step.after) << step.what;
        }
    }
}

// What: the authored pieces of the pointer rules: the press's authored calls, and a button that
// ignores enter and exit while disabled.
// Actions: tap the plain button; move over and off the guarded one, disabled from the scene.
// End state: the tap's authored call wrote the status line; the guarded button raised nothing.
TEST(StateButtonTest, AuthoredCallsRunAndAGuardedDisabledButtonIgnoresEnterAndExit)
{
    StateButtonScene scene;
    scene.Tap("Plain");
    EXPECT_EQ(scene.Get<Brasswick::Engine::Label>("Status")->Text(), "Pressed.");

    UIStateButton* guarded = scene.Watch("Guarded");
    ASSERT_TRUE(guarded->disableEnterExitOnDisable);
    EXPECT_EQ(guarded->GetState(), STATE::DISABLE) << "the scene's initial state";
    scene.PointAt("Guarded");
    scene.PointAway();
    EXPECT_EQ(scene.Take(), Lines{});
    scene.PointAt("Guarded");
    scene.Press();
    scene.Release();
    EXPECT_EQ(scene.Take(), (Lines{"OnClicked", "OnDisablePressed", "OnDisablePressed"})) << "only enter and exit are ignored";
}

// What: the operations code calls on a button.
// Actions: set the current state again, latch and release, disable and enable around the
// effects, press without the pointer, and drop the press subscribers.
// End state: as each comment says.
TEST(StateButtonTest, OperationsChangeStateLatchAndEffectsAsTheyPromise)
{
    StateButtonScene scene;
    UIStateButton* button = scene.Watch("Activation");
    auto* effect = scene.Get<Cindral::Dungeon::UI::UIStateButtonGameObjectActivationEffect>("Activation");
    Engine::GameObject* glow = scene.Object("Activation/Glow");

    button->SetState(STATE::NORMAL);
    EXPECT_EQ(scene.Take(), Lines{"OnChangeState NORMAL"}) << "the current state is raised again";

    bool latchSeen = true;
    button->OnChangeState.Add([&](STATE) { latchSeen = button->IsForcedHighlight(); });
    button->ForceHighlight();
    EXPECT_FALSE(latchSeen) << "the change's handlers see the latch still off";
    EXPECT_TRUE(button->IsForcedHighlight());

    button->Disable();
    EXPECT_FALSE(effect->Enabled()) << "disabling switches the effects off";
    button->SetState(STATE::HIGHLIGHT);
    EXPECT_TRUE(glow->ActiveSelf()) << "a switched-off effect still reacts";
    button->SetState(STATE::DISABLE);
    button->ReleaseHighlight();
    EXPECT_EQ(button->GetState(), STATE::NORMAL) << "the release leaves DISABLE too";
    EXPECT_FALSE(button->IsForcedHighlight());
    scene.Take();

    button->Disable();
    button->SetState(STATE::HIGHLIGHT);
    scene.Take();
    button->Enable();
    EXPECT_EQ(scene.Take(), Lines{}) << "enabling a highlighted button raises nothing";
    EXPECT_EQ(button->GetState(), STATE::HIGHLIGHT);
    EXPECT_TRUE(effect->Enabled()) << "and switches the effects back on";

    button->Disable();
    button->ForceHighlight();
    scene.Take();
    button->TriggerPress();
    EXPECT_EQ(scene.Take(), (Lines{"OnPressed", "PressedEvent"})) << "no state or latch check";
    button->ReleaseHighlight();

    int extra = 0;
    button->OnPressed.Add([&] { ++extra; });
    button->CleanOnPressed();
    scene.Take();
    button->TriggerPress();
    EXPECT_EQ(scene.Take(), Lines{"PressedEvent"}) << "every press subscriber is gone; the authored list stays";
    EXPECT_EQ(extra, 0);
}

// What: the state shown at start-up, and what switching the button component off does.
// Actions: load the scene; hover or press a button and switch its component off, latched or not.
// End state: the effects show the authored states; HIGHLIGHT and PRESSED fall back to NORMAL
// unless latched.
TEST(StateButtonTest, StartUpShowsTheAuthoredStateAndSwitchingOffDropsTheHover)
{
    StateButtonScene scene;
    EXPECT_FALSE(scene.Object("Activation/Glow")->ActiveSelf()) << "authored active, hidden by the NORMAL shown at start";
    EXPECT_FLOAT_EQ(scene.Get<Brasswick::Engine::Graphic>("Alpha/Fill")->Alpha(), 0.2f) << "the first change at once";
    EXPECT_EQ(scene.Button("Guarded")->GetState(), STATE::DISABLE);

    struct Case {
        const char* name;
        std::function<void(StateButtonScene&, UIStateButton&)> act;
        STATE after;
    };
    const Case cases[] = {
        {"hovered", [](StateButtonScene& s, UIStateButton&) { s.PointAt("Plain"); }, STATE::NORMAL},
        {"pressed", [](StateButtonScene& s, UIStateButton&) { s.PointAt("Plain"); s.Press(); }, STATE::NORMAL},
        {"latched", [](StateButtonScene&, UIStateButton& b) { b.ForceHighlight(); }, STATE::HIGHLIGHT},
        {"disabled", [](StateButtonScene&, UIStateButton& b) { b.Disable(); }, STATE::DISABLE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StateButtonScene fresh;
        UIStateButton* button = fresh.Button("Plain");
        c.act(fresh, *button);
        button->SetEnabled(false);
        EXPECT_EQ(button->GetState(), c.after);
    }
}

} // namespace
} // namespace StateButtonTests
