/*
 * Drives UI buttons through pointer, keyboard and direct calls and checks exactly what they
 * report. Most tests build a new UiButtonScene, call Watch so that a button writes to the scene's
 * journal, act on it, and compare the lines returned by Take with the expected ones, order
 * included. Take hands over only what was written since the previous Take, so set-up noise has to
 * be taken before the steps begin. The keyboard tests count OnTriggered calls instead, because
 * there the frame in which a trigger comes matters.
 */
#include "UiButtonScene.h"

#include "framework/UI/Buttons/UiButtonKeyboardControlButton.h"
#include "platform/scene/ContentError.h"
#include "platform/scene/FieldReader.h"
#include "platform/ui/Button.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/Selectable.h"
#include "support/LogCapture.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>

namespace ButtonTests {
namespace {

using Brasswick::UI::UiButtonKeyboardControlButton;
using STATE = UiButton::STATE;
using Lines = std::vector<std::string>;

// One thing the player or the game does, and what the journal says it caused.
struct Step {
    // Shown when the step fails, so it names the action or the rule it proves.
    const char* what;
    std::function<void(UiButtonScene&)> act;
    // The complete list in order; an empty one asserts that the step caused nothing at all.
    Lines expected;
};

// Takes the journal after every step, so a line is charged to the step that caused it. A mismatch
// is recorded without stopping, and the later steps still run against the same scene.
void RunSteps(UiButtonScene& scene, const std::vector<Step>& steps, const std::string& label = "")
{
    for (const Step& step : steps) {
        step.act(scene);
        EXPECT_EQ(scene.Take(), step.expected) << label << (label.empty() ? "" : ": ") << step.what;
    }
}

// The pointer keeps its place and its pressed state between steps, so these four only make sense
// as a sequence: kDown and kUp act wherever the last move left the pointer.
const auto kEnterPlay = [](UiButtonScene& s) { s.PointTo("Play"); };
const auto kExit = [](UiButtonScene& s) { s.PointAway(); };
const auto kDown = [](UiButtonScene& s) { s.Press(); };
const auto kUp = [](UiButtonScene& s) { s.Release(); };

// Covers the three ways a press can go on: released over the button, released elsewhere, or
// carried out and back in. On a click the state leaves PRESSED before the trigger is reported, so
// a listener already finds the button HIGHLIGHTED.
TEST(UiButtonTest, PointerSequencesFollowTheStateMachine)
{
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    // In the second case the closing enter gives HIGHLIGHTED, which shows that the release
    // elsewhere was noticed although it reported nothing. In the third no release came, so the
    // same enter gives PRESSED.
    const std::vector<Case> cases = {
        {"a click over the button",
         {{"enter", kEnterPlay, {"state HIGHLIGHTED"}},
          {"down", kDown, {"state PRESSED"}},
          {"up over it", kUp, {"state HIGHLIGHTED", "triggered"}},
          {"exit", kExit, {"state NORMAL"}}}},
        {"a press released elsewhere",
         {{"enter", kEnterPlay, {"state HIGHLIGHTED"}},
          {"down", kDown, {"state PRESSED"}},
          {"exit", kExit, {"state NORMAL"}},
          {"up elsewhere: no change, no click", kUp, {}},
          {"enter", kEnterPlay, {"state HIGHLIGHTED"}}}},
        {"back over the button while still pressed",
         {{"enter", kEnterPlay, {"state HIGHLIGHTED"}},
          {"down", kDown, {"state PRESSED"}},
          {"exit", kExit, {"state NORMAL"}},
          {"enter again", kEnterPlay, {"state PRESSED"}}}},
    };
    for (const Case& c : cases) {
        // A new scene for each case, since a case may end with the pointer over the button or
        // still pressed.
        UiButtonScene scene;
        scene.Watch("Play");
        RunSteps(scene, c.steps, c.name);
    }
}

// A button that is not interactable still receives its callbacks and tracks the pointer; only the
// state change and the trigger are withheld.
TEST(UiButtonTest, NonInteractableButtonReportsEveryCallbackButKeepsItsState)
{
    UiButtonScene scene;
    // With true as the second argument the journal also gets an "event" line for each callback,
    // not just states and triggers.
    UiButton* button = scene.Watch("Play", true);
    scene.Object("Play")->AddComponent<SwitchConstraint>()->Set(false);
    // Failing the constraint updates the button at once. Taking the line here keeps it out of the
    // first step's result.
    ASSERT_EQ(scene.Take(), Lines{"state DISABLED"});
    ASSERT_FALSE(button->IsInteractable());

    // The expected pointer flags stand beside the step, because they go on changing while the
    // state does not.
    struct PointerStep {
        Step step;
        bool over;
        bool down;
    };
    // Neither the click nor the submit is followed by "triggered"; the event lines alone are
    // expected.
    const std::vector<PointerStep> steps = {
        {{"enter", kEnterPlay, {"event ON_POINTER_ENTER"}}, true, false},
        {{"down", kDown, {"event ON_POINTER_DOWN", "event ON_INITIALIZE_POTENTIAL_DRAG"}}, true, true},
        {{"up", kUp, {"event ON_POINTER_UP", "event ON_POINTER_CLICK"}}, true, false},
        {{"exit", kExit, {"event ON_POINTER_EXIT"}}, false, false},
        {{"submit", [](UiButtonScene& s) { s.Button("Play")->Submit(); }, {"event ON_SUBMIT"}}, false, false},
    };
    for (const PointerStep& p : steps) {
        p.step.act(scene);
        EXPECT_EQ(scene.Take(), p.step.expected) << p.step.what;
        EXPECT_EQ(button->CursorIsOver(), p.over) << p.step.what;
        EXPECT_EQ(button->CursorIsDown(), p.down) << p.step.what;
        EXPECT_EQ(button->GetState(), STATE::DISABLED) << p.step.what;
    }
}

// disableMouse silences enter, down, up, click and exit and keeps both pointer flags false, while
// selection, submit and the button's key go on working.
TEST(UiButtonTest, IgnoringTheMouseLeavesKeyboardSelectionSubmitAndKeysWorking)
{
    UiButtonScene scene;
    UiButton* quiet = scene.Watch("Quiet", true);
    ASSERT_TRUE(quiet->disableMouse) << "from the scene";
    // Changes the selection directly in the event system, with no pointer involved, which is what
    // makes the button take notice of it.
    const auto select = [](Engine::GameObject* object) {
        return [object](UiButtonScene&) { Engine::EventSystem::Current()->SetSelectedGameObject(object); };
    };
    // The order matters. The press leaves Quiet selected without a report, so clearing the
    // selection has something to deselect, and selecting it again is a real change. The submit
    // step then relies on that selection, since the input's submit goes to the selected object.
    const std::vector<Step> steps = {
        {"enter", [](UiButtonScene& s) { s.PointTo("Quiet"); }, {}},
        // The press selects it by pointer, which it ignores too; drags are no pointer
        // callbacks of the button and still report.
        {"down", kDown, {"event ON_INITIALIZE_POTENTIAL_DRAG"}},
        {"up", kUp, {}},
        {"exit", kExit, {}},
        {"deselected by the keyboard", select(nullptr), {"event ON_DESELECT", "state NORMAL"}},
        {"selected by the keyboard", select(scene.Object("Quiet")), {"event ON_SELECT", "state HIGHLIGHTED"}},
        {"submit", [](UiButtonScene& s) { s.input->Submit(); s.Frame(); }, {"event ON_SUBMIT", "triggered"}},
        {"its key", [](UiButtonScene& s) { s.TapKey(Engine::KeyCode::Return); }, {"event ON_SUBMIT", "triggered"}},
    };
    for (const Step& step : steps) {
        step.act(scene);
        EXPECT_EQ(scene.Take(), step.expected) << step.what;
        EXPECT_FALSE(quiet->CursorIsOver() || quiet->CursorIsDown()) << step.what;
    }
    // Neither the submit nor the key press takes the selection away.
    EXPECT_EQ(Engine::EventSystem::Current()->CurrentSelectedGameObject(), scene.Object("Quiet"));
}

// Two recording effects, "A" then "B", on Play, sharing the scene's journal.
void AddEffects(UiButtonScene& scene)
{
    // The order of adding is the order in which the tests expect the effects to be told.
    for (const char* name : {"A", "B"}) {
        auto* effect = scene.Object("Play")->AddComponent<RecordingEffect>();
        effect->name = name;
        // The effects write into the list that the button's own lines go to, so one comparison
        // proves the order between them. The pointer leads into the scene, which must outlive the
        // effects.
        effect->journal = &scene.journal;
    }
}

// An effect line reads "name old>new while current", where current is the button's state at the
// moment the effect runs. It still shows the old state, so effects run before the new one is
// stored, and the "state" line comes last.
TEST(UiButtonTest, EffectsHearEachApplicationInOrderBeforeTheStateAndTheEvent)
{
    UiButtonScene scene;
    UiButton* button = scene.Watch("Play");
    AddEffects(scene);
    const auto set = [](STATE state) { return [state](UiButtonScene& s) { s.Button("Play")->SetState(state); }; };
    // SetState skips a state equal to the current one, except the first time, when nothing has
    // been applied yet: NORMAL over NORMAL is reported once and then ignored. UpdateState has no
    // such check, so CUSTOM1 over CUSTOM1 runs both effects again.
    RunSteps(scene, {
        {"the first SetState applies an equal state",
         set(STATE::NORMAL),
         {"A NORMAL>NORMAL while NORMAL", "B NORMAL>NORMAL while NORMAL", "state NORMAL"}},
        {"then an equal state is ignored", set(STATE::NORMAL), {}},
        {"a custom state", set(STATE::CUSTOM1),
         {"A NORMAL>CUSTOM1 while NORMAL", "B NORMAL>CUSTOM1 while NORMAL", "state CUSTOM1"}},
        {"UpdateState applies unconditionally",
         [](UiButtonScene& s) { s.Button("Play")->UpdateState(STATE::CUSTOM1); },
         {"A CUSTOM1>CUSTOM1 while CUSTOM1", "B CUSTOM1>CUSTOM1 while CUSTOM1", "state CUSTOM1"}},
    });
    EXPECT_EQ(button->GetState(), STATE::CUSTOM1);
}

// Enabling applies the current state even when it is unchanged, so the look is right after a
// pause. Disabling drops the pointer flags, so a press held at that moment does not come back.
TEST(UiButtonTest, EnablingReappliesTheStateAndDisablingForgetsThePointer)
{
    const auto enable = [](bool on) { return [on](UiButtonScene& s) { s.Button("Play")->SetEnabled(on); }; };
    struct Case {
        const char* name;
        std::function<void(UiButtonScene&)> before;
        Lines disabling;
        Lines enabling;
    };
    // The pressed button falls to NORMAL when disabled, because its flags are cleared. The forced
    // one reports nothing then, as CUSTOM2 still holds, but reports it again on enabling.
    const std::vector<Case> cases = {
        {"pressed", [](UiButtonScene& s) { s.PointTo("Play"); s.Press(); }, {"state NORMAL"}, {"state NORMAL"}},
        {"not interactable", [](UiButtonScene& s) { s.Object("Play")->AddComponent<SwitchConstraint>()->Set(false); },
         {"state DISABLED"}, {"state DISABLED"}},
        {"forced", [](UiButtonScene& s) { s.Button("Play")->SetOverridedState(STATE::CUSTOM2); }, {},
         {"state CUSTOM2"}},
    };
    for (const Case& c : cases) {
        UiButtonScene scene;
        UiButton* button = scene.Watch("Play");
        c.before(scene);
        // Drops the lines caused by the preparation; only disabling and enabling are compared.
        scene.Take();
        RunSteps(scene, {{"disabled", enable(false), c.disabling}, {"enabled", enable(true), c.enabling}}, c.name);
        // In the pressed case no exit or release was ever sent, so only the disabling can have
        // cleared these flags.
        EXPECT_FALSE(button->CursorIsOver()) << c.name;
        EXPECT_FALSE(button->CursorIsDown()) << c.name;
    }
}

// An overridden state changes what is shown, not whether the button works: forced to DISABLED it
// stays interactable and a click still triggers.
TEST(UiButtonTest, ForcedDisabledLookStillClicksAndStaysUntilTheNextCallback)
{
    UiButtonScene scene;
    UiButton* button = scene.Watch("Play");
    AddEffects(scene);
    // Passing nullopt ends the forcing without applying a state, so the effects hear nothing until
    // the exit. They are then told DISABLED>NORMAL, from the look that was still in place.
    RunSteps(scene, {
        {"forced", [](UiButtonScene& s) { s.Button("Play")->SetOverridedState(STATE::DISABLED); },
         {"A NORMAL>DISABLED while NORMAL", "B NORMAL>DISABLED while NORMAL", "state DISABLED"}},
        {"hover changes nothing", kEnterPlay, {}},
        {"down", kDown, {}},
        {"up: still a click", kUp, {"triggered"}},
        {"forcing ends: the look stays", [](UiButtonScene& s) { s.Button("Play")->SetOverridedState(std::nullopt); },
         {}},
        {"the next callback shows the real state", kExit,
         {"A DISABLED>NORMAL while DISABLED", "B DISABLED>NORMAL while DISABLED", "state NORMAL"}},
    });
    EXPECT_TRUE(button->IsInteractable());
}

// A button is interactable only while every enabled constraint on its object passes; one failing
// constraint is enough to disable it.
TEST(UiButtonTest, ConstraintsDecideInteractability)
{
    UiButtonScene scene;
    UiButton* button = scene.Watch("Play");
    auto* first = scene.Object("Play")->AddComponent<SwitchConstraint>();
    auto* second = scene.Object("Play")->AddComponent<SwitchConstraint>();
    struct ConstraintStep {
        Step step;
        bool interactable;
    };
    // Set makes the button ask again by itself. In the last step the second constraint still fails
    // but is disabled, and after the refresh it no longer counts.
    const std::vector<ConstraintStep> steps = {
        {{"the first fails", [=](UiButtonScene&) { first->Set(false); }, {"state DISABLED"}}, false},
        {{"it passes again", [=](UiButtonScene&) { first->Set(true); }, {"state NORMAL"}}, true},
        {{"the second fails", [=](UiButtonScene&) { second->Set(false); }, {"state DISABLED"}}, false},
        {{"a disabled constraint is not asked",
          [=](UiButtonScene&) {
              second->SetEnabled(false);
              button->RefreshButtonState();
          },
          {"state NORMAL"}},
         true},
    };
    for (const ConstraintStep& c : steps) {
        c.step.act(scene);
        EXPECT_EQ(scene.Take(), c.step.expected) << c.step.what;
        EXPECT_EQ(button->IsInteractable(), c.interactable) << c.step.what;
    }

    // The second constraint has to be enabled again, or it would be skipped for being disabled and
    // the count would prove nothing. The count starts from zero because the earlier steps already
    // asked it. The first was added earlier and is asked first.
    second->SetEnabled(true);
    first->valid = false;
    second->asked = 0;
    EXPECT_FALSE(button->ConstraintsValid());
    EXPECT_EQ(second->asked, 0) << "the walk stops at the first invalid constraint";
}

// While an override is set, a refresh can lower the interactable flag but not raise it. Only
// another call to SetOverrideInteractable, with a value or with nullopt, can bring it back up.
TEST(UiButtonTest, InteractableOverrideOnlyLowersTheFlagAndShowsWhatItSets)
{
    struct Case {
        const char* name;
        std::vector<Step> steps;
        bool interactable;
    };
    // Looks the constraint up when a step runs, because the steps are written before the scene and
    // its constraint exist.
    const auto constraint = [](UiButtonScene& s) { return s.Object("Play")->GetComponent<SwitchConstraint>(); };
    const auto fail = [=](UiButtonScene& s) { constraint(s)->Set(false); };
    const auto pass = [=](UiButtonScene& s) { constraint(s)->Set(true); };
    // nullopt removes the override and lets the constraints decide at once.
    const auto force = [](std::optional<bool> value) {
        return [value](UiButtonScene& s) { s.Button("Play")->SetOverrideInteractable(value); };
    };
    // In the first case, failing gives DISABLED and forcing true changes nothing while the
    // constraint fails. Passing again refreshes the button but the flag stays down, and only the
    // second force(true) raises it to NORMAL.
    const std::vector<Case> cases = {
        {"a failing constraint drops a forced true; set again it rises",
         {{"fails", fail, {"state DISABLED"}},
          {"forced true", force(true), {}},
          {"passes: still down", pass, {}},
          {"forced true again", force(true), {"state NORMAL"}}},
         true},
        {"cleared, the constraints decide again",
         {{"fails", fail, {"state DISABLED"}},
          {"forced true", force(true), {}},
          {"passes: still down", pass, {}},
          {"cleared", force(std::nullopt), {"state NORMAL"}}},
         true},
        // A button the game switches off must look off, not stay NORMAL while it ignores input.
        {"forced false shows DISABLED, and clearing shows NORMAL",
         {{"forced false", force(false), {"state DISABLED"}},
          {"a refresh does not raise it", pass, {}},
          {"cleared", force(std::nullopt), {"state NORMAL"}}},
         true},
        {"forced true on an interactable button changes nothing", {{"forced true", force(true), {}}}, true},
    };
    for (const Case& c : cases) {
        UiButtonScene scene;
        UiButton* button = scene.Watch("Play");
        // Added for the steps to find. It passes until told otherwise, so each case starts from an
        // interactable button.
        scene.Object("Play")->AddComponent<SwitchConstraint>();
        RunSteps(scene, c.steps, c.name);
        EXPECT_EQ(button->IsInteractable(), c.interactable) << c.name;
    }
}

// Submit is delivered to the whole object, so a handler beside the UiButton gets it as well, once
// per call.
TEST(UiButtonTest, SubmitReachesEverySubmitHandlerOnTheObject)
{
    UiButtonScene scene;
    UiButton* button = scene.Watch("Play");
    auto* counter = scene.Object("Play")->AddComponent<SubmitCounter>();
    int clicks = 0;
    scene.Object("Play")->GetComponent<Engine::Button>()->OnClick().AddListener([&] { ++clicks; });
    button->Submit();
    EXPECT_EQ(scene.Take(), Lines{"triggered"});
    EXPECT_EQ(counter->submits, 1);
    // The handler is given event data that carries the current event system.
    EXPECT_EQ(counter->system, Engine::EventSystem::Current());
    EXPECT_EQ(clicks, 1) << "the toolkit's own button on the object hears it too";
}

// The control remembers the key press and submits when the key comes up. Play answers Escape in
// any interactable state; Focus answers Space, and only while HIGHLIGHTED.
TEST(UiButtonTest, KeyboardControlSubmitsOnReleaseWhileItsConditionsHold)
{
    struct Case {
        const char* name;
        const char* button;
        std::function<void(UiButtonScene&)> before;
        Engine::KeyCode key;
        int triggers;
    };
    const auto nothing = [](UiButtonScene&) {};
    const std::vector<Case> cases = {
        {"Escape submits a button that is not highlighted", "Play", nothing, Engine::KeyCode::Escape, 1},
        {"another key does nothing", "Play", nothing, Engine::KeyCode::Return, 0},
        {"nothing while not interactable", "Play",
         [](UiButtonScene& s) { s.Object("Play")->AddComponent<SwitchConstraint>()->Set(false); },
         Engine::KeyCode::Escape, 0},
        {"needing the highlight, a normal button ignores its key", "Focus", nothing, Engine::KeyCode::Space, 0},
        {"needing the highlight, a highlighted one answers", "Focus", [](UiButtonScene& s) { s.PointTo("Focus"); },
         Engine::KeyCode::Space, 1},
        {"needing the highlight, a pressed one ignores it", "Focus",
         [](UiButtonScene& s) {
             // The button is still held here, so its state is PRESSED, which does not count as
             // highlighted. Without a release there is no click to trigger it either.
             s.PointTo("Focus");
             s.Press();
         },
         Engine::KeyCode::Space, 0},
    };
    for (const Case& c : cases) {
        UiButtonScene scene;
        c.before(scene);
        int triggered = 0;
        // Added after the preparation, so only triggers caused by the key are counted.
        scene.Button(c.button)->OnTriggered.Add([&] { ++triggered; });
        // The key goes down in the next frame and up in the one after. That is why the count must
        // still be 0 after the first Frame and is final after the second.
        scene.app->Input().Script().TapKey(Engine::Time::FrameCount() + 1, c.key);
        scene.Frame();
        EXPECT_EQ(triggered, 0) << c.name << ": pressing alone";
        scene.Frame();
        EXPECT_EQ(triggered, c.triggers) << c.name;
    }
}

// The control learns of the highlight from the button's state changes and does not look at the
// state when the key comes. A change it missed while disabled is not made up for on enabling.
TEST(UiButtonTest, DisabledControlStopsFollowingTheButton)
{
    UiButtonScene scene;
    auto* control = scene.Object("Focus")->GetComponent<UiButtonKeyboardControlButton>();
    control->SetEnabled(false);
    scene.PointTo("Focus");
    control->SetEnabled(true);
    int triggered = 0;
    scene.Button("Focus")->OnTriggered.Add([&] { ++triggered; });
    scene.TapKey(Engine::KeyCode::Space);
    EXPECT_EQ(triggered, 0) << "the highlight came while it was not listening";

    // The pointer has to leave and return, since only a new change to HIGHLIGHTED reaches the
    // control.
    scene.PointAway();
    scene.PointTo("Focus");
    scene.TapKey(Engine::KeyCode::Space);
    EXPECT_EQ(triggered, 1) << "listening again";
}

// Loading needs no scene or object: the fields are read straight from JSON, and those that are
// absent keep their values.
TEST(UiButtonTest, KeyNamesComeFromTheKeyTable)
{
    UiButtonKeyboardControlButton control;
    const auto load = [&](const nlohmann::json& fields) {
        control.LoadFields(Engine::FieldReader(fields, "TestUiButton/Play"));
    };
    load({{"keyCode", "a"}, {"needControlActive", true}});
    EXPECT_EQ(control.keyCode, Engine::KeyCode::A);
    EXPECT_TRUE(control.needControlActive);
    load({{"needControlActive", false}});
    EXPECT_EQ(control.keyCode, Engine::KeyCode::A) << "a missing field keeps the key";
    // An unknown name throws, and the message must quote it so that the bad entry can be found in
    // the content. ADD_FAILURE is reached only if nothing was thrown.
    try {
        load({{"keyCode", "Escap"}});
        ADD_FAILURE() << "an unknown key name is refused";
    } catch (const Engine::ContentError& error) {
        EXPECT_NE(std::string(error.what()).find("Escap"), std::string::npos) << error.what();
    }
    // The refused name leaves the earlier key in place.
    EXPECT_EQ(control.keyCode, Engine::KeyCode::A);
}

// Lone has a UiButton without a selectable, while Keyless and Orphan hold components that need a
// UiButton and have none. Each must do nothing and say so once.
TEST(UiButtonTest, MissingPartnersLeaveComponentsInertWithOneWarning)
{
    // Created before the scene, so warnings given while components are being added are counted
    // too.
    LogCapture log;
    UiButtonScene scene;
    Engine::GameObject* lone = scene.scene->CreateGameObject("Lone");
    auto* button = lone->AddComponent<UiButton>();
    lone->AddComponent<SwitchConstraint>();
    scene.scene->CreateGameObject("Keyless")->AddComponent<UiButtonKeyboardControlButton>();
    auto* orphan = scene.scene->CreateGameObject("Orphan")->AddComponent<SwitchConstraint>();
    int triggered = 0;
    button->OnTriggered.Add([&] { ++triggered; });

    Engine::PointerEventData data;
    // The second round repeats every call to show that the warnings are not repeated.
    for (int i = 0; i < 2; ++i) {
        button->OnPointerEnter(data);
        button->OnPointerDown(data);
        button->OnPointerUp(data);
        button->OnPointerClick(data);
        button->SetOverrideInteractable(true);
        button->SetOverrideInteractable(std::nullopt);
        button->Submit();
        orphan->Set(false);
        scene.TapKey(Engine::KeyCode::Escape);
    }
    EXPECT_EQ(triggered, 0);
    // Clearing the override does not make it interactable, as there is still no selectable behind
    // it.
    EXPECT_FALSE(button->IsInteractable());
    EXPECT_EQ(log.Count(Engine::LogType::Warning, {"selectable", "'Lone'"}), 1);
    EXPECT_EQ(log.Count(Engine::LogType::Warning, {"UiButton", "'Keyless'"}), 1);
    EXPECT_EQ(log.Count(Engine::LogType::Warning, {"UiButton", "'Orphan'"}), 1);
}

} // namespace
} // namespace ButtonTests
