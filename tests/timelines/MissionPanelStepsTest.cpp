// The mission panel steps of the control bar, the skill bar and its tooltip and buff list, the
// deployment, the turn, reinforcement and canticle buttons and the touch buttons, on the shipped
// mission interface and the real timeline.

#include "timelines/UnitStepsFixture.h"

#include "data/ISkill.h"
#include "data/Skill.h"
#include "data/SkillInstance.h"
#include "entities/INodeBuffable.h"
#include "entities/INodeControllable.h"
#include "entities/INodePlayable.h"
#include "platform/scene/ChildPath.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Label.h"
#include "timelines/StepUIBattleDeployShow.h"
#include "timelines/StepUIBtnCanticleHide.h"
#include "timelines/StepUIBtnCanticleRefresh.h"
#include "timelines/StepUIBtnCanticleShow.h"
#include "timelines/StepUIBtnReinforcementHide.h"
#include "timelines/StepUIBtnReinforcementShow.h"
#include "timelines/StepUIBtnTouchCameraHide.h"
#include "timelines/StepUIBtnTouchCameraShow.h"
#include "timelines/StepUIBtnTouchCancelHide.h"
#include "timelines/StepUIBtnTouchCancelShow.h"
#include "timelines/StepUIBtnTouchUseHide.h"
#include "timelines/StepUIBtnTouchUseShow.h"
#include "timelines/StepUIBtnTouchValidateHide.h"
#include "timelines/StepUIBtnTouchValidateShow.h"
#include "timelines/StepUIBtnTurnEndDisable.h"
#include "timelines/StepUIBtnTurnEndHoldStart.h"
#include "timelines/StepUIBtnTurnEndHoldStop.h"
#include "timelines/StepUIBtnTurnEndTurnShow.h"
#include "timelines/StepUIBtnTurnEndTurnStartNoMoreAction.h"
#include "timelines/StepUIBtnTurnEndTurnStopNoMoreAction.h"
#include "timelines/StepUIControlDisable.h"
#include "timelines/StepUIControlHide.h"
#include "timelines/StepUIControlShow.h"
#include "timelines/StepUIMouseInfoHide.h"
#include "timelines/StepUISkillBlur.h"
#include "timelines/StepUISkillFocus.h"
#include "timelines/StepUISkillInfoHide.h"
#include "timelines/StepUISkillInfoRefresh.h"
#include "timelines/StepUISkillInfoShow.h"
#include "timelines/StepUISkillsAggroMeleeDisableShow.h"
#include "timelines/StepUISkillsAggroMeleeHide.h"
#include "timelines/StepUISkillsAggroMeleeWillDisableShow.h"
#include "timelines/StepUISkillsBuffRefresh.h"
#include "timelines/StepUISkillsDisable.h"
#include "timelines/StepUISkillsEnable.h"
#include "timelines/StepUISkillsHide.h"
#include "timelines/StepUISkillsRefresh.h"
#include "timelines/StepUISkillsRefreshNavigation.h"
#include "timelines/StepUISkillsRefreshSkills.h"
#include "timelines/StepUISkillsShow.h"
#include "timelines/StepUISkillsStartShining.h"
#include "timelines/StepUISkillsStopShining.h"
#include "timelines/StepUITouchMessageHide.h"
#include "timelines/StepUITouchMessageShow.h"
#include "ui/UISkillInfoContainer.h"
#include "ui/battle/UIBtnDelay.h"
#include "ui/battle/UIBtnEndTurn.h"
#include "ui/battle/UIBtnReinforcement.h"
#include "ui/battle/UISkills.h"
#include "ui/battle/UISkillsDungeon.h"
#include "ui/buttons/UIStateButton.h"
#include "ui/mission/UIBattleDeploy.h"
#include "ui/mission/UIBattleDeployNodeButton.h"
#include "ui/mission/UIBtnTouch.h"
#include "ui/mission/UIBtnTouchCamera.h"
#include "ui/mission/UIBuffInfoContainer.h"
#include "ui/mission/UICanticleOpen.h"
#include "ui/mission/UIControl.h"
#include "ui/input/ControllerManager.h"
#include "ui/mission/UIManager.h"
#include "ui/mission/UIMouseInfo.h"
#include "ui/mission/UITouchMessage.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace TimelineTests {
namespace {

namespace Steps = Cindral::Dungeon::Timelines;
namespace UI = Cindral::Dungeon::UI;
namespace Data = Cindral::Dungeon::Data;
namespace Entities = Cindral::Dungeon::Entities;
using Cindral::Dungeon::Blackbox::Steps::Step;
using UI::UIManager;
using STATE = UI::UIStateButton::STATE;

// Appended behind a step on its lane: whether the lane went on in the step's frame.
class PanelProbe : public Step {
protected:
    // Both hooks are empty because the probe is there to be reached, not to act. Its completion
    // tells whether the lane got to it, so it must not wait or log anything of its own.
    void Start() override {}
    void End() override {}
};

// The shipped mission interface ("DungeonUITablet") over the steps' stage, or none.
class MissionPanelStepsTest : public UnitStepsFixture {
protected:
    // Prepares one of two stages, chosen by WithInterface(). With the interface, each panel
    // pointer is looked up and must be found. Without it, the scene is unloaded and the panel
    // pointers stay null, so tests on the bare stage must not use them. Either way a new log
    // capture comes last, which keeps messages from loading or unloading out of the counts the
    // tests make.
    void SetUp() override
    {
        UnitStepsFixture::SetUp();
        // A failed ASSERT in the base SetUp returns from that function alone, so this one has to
        // check and stop by itself. Otherwise the lines below would run on a half-built stage.
        if (HasFatalFailure()) return;
        // The task manager's start has loaded the mission's interface.
        ASSERT_NE(app->Scenes().GetSceneByName("DungeonUITablet"), nullptr);
        // googletest calls SetUp after the fixture is fully constructed, so this virtual call
        // reaches the override of a derived fixture. The same call from a constructor would not.
        if (!WithInterface()) {
            // The unload is asynchronous, so frames have to run before its result can be read. The
            // assertion after them uses the control bar as the sign that the registry has let go
            // of the scene's panels.
            app->Scenes().UnloadSceneAsync("DungeonUITablet");
            Tick(3);
            ASSERT_EQ(UIManager::GetUI<UI::UIControl>(), nullptr);
            log.emplace();
            return;
        }
        // These are plain pointers into the loaded scene and own nothing. They are fetched once
        // per test, so a test that unloads the scene or destroys a panel must not go on using
        // them.
        control = UIManager::GetUI<UI::UIControl>();
        skills = UIManager::GetUI<UI::UISkills>();
        buffs = UIManager::GetUI<UI::UIBuffInfoContainer>();
        tooltip = UIManager::GetUI<UI::UISkillInfoContainer>();
        endTurn = UIManager::GetUI<UI::UIBtnEndTurn>();
        delay = UIManager::GetUI<UI::UIBtnDelay>();
        deploy = UIManager::GetUI<UI::UIBattleDeploy>();
        reinforcement = UIManager::GetUI<UI::UIBtnReinforcement>();
        canticle = UIManager::GetUI<UI::UICanticleOpen>();
        touch = UIManager::GetUI<UI::UIBtnTouch>();
        // Stops the test here if a lookup failed. The rows call these panels without testing for
        // null, so a missing one would otherwise crash in some later row instead of failing with
        // this message.
        ASSERT_TRUE(control && skills && buffs && tooltip && endTurn && delay && deploy && reinforcement && canticle && touch)
            << "the shipped interface holds every panel of these steps";
        log.emplace();
    }
    // Read once, during SetUp. A derived fixture changes the stage by overriding it, and changing
    // the answer later in a test would have no effect.
    virtual bool WithInterface() const { return true; }

    // The step with a probe behind it on one lane: the frame the step was done in (0: not within
    // the limit) and whether the probe played in that same frame.
    std::pair<int, bool> Play(std::shared_ptr<IStep> step, int limit = 20)
    {
        // Step and probe are both queued before a frame runs. No frame passes between the end of
        // the count and the reading of the probe, so true means the lane moved on in the very
        // frame the step finished. A normal step gives {1, true}, and a step that ends one frame
        // late but frees its lane gives {2, true}. With the default limit, a step not done within
        // 20 frames gives 0 as its frame.
        auto probe = std::make_shared<PanelProbe>();
        Append(step);
        Append(probe);
        const int frame = FramesUntilDone(*step, limit);
        return {frame, probe->IsCompleted()};
    }

    // Reads the object's own flag, not that of its parents, so a panel under an inactive parent
    // still counts as active. The steps are judged by what they switched themselves. A null
    // component counts as inactive.
    static bool Active(const Brasswick::Engine::Component* part) { return part && part->GetGameObject()->ActiveSelf(); }
    static bool Active(const Brasswick::Engine::Component* owner, const std::string& path)
    {
        // The path starts at the owner's object, as in "BtnUse" under the touch panel. A null
        // owner or a path that leads nowhere gives false, the same answer as a part that is
        // switched off.
        const Brasswick::Engine::GameObject* part = owner ? Brasswick::Engine::ChildPath::FindObject(*owner->GetGameObject(), path) : nullptr;
        return part && part->ActiveSelf();
    }
    // The control bar's heights on the device in use (the touch screen's bar is taller).
    static bool OnTouch()
    {
        using Devices = UI::ControllerManager::CONTROLLER_TYPE;
        // Asked anew on each call rather than stored, so the expected heights follow the device in
        // use when a row is checked.
        return UI::ControllerManager::GetControllerType() == Devices::TOUCH;
    }
    // The expected heights come from the panel's own constants. A change to the bar's layout
    // values therefore needs no change here, while a bar that stops anywhere else still fails.
    static float HiddenY() { return OnTouch() ? UI::UIControl::kHiddenTouchY : UI::UIControl::kHiddenY; }
    static float DeploymentY() { return OnTouch() ? UI::UIControl::kDeploymentTouchY : UI::UIControl::kDeploymentY; }
    // A null button reads as NORMAL instead of being dereferenced. Comparisons with DISABLE
    // therefore also need the button to be there.
    static STATE StateOf(UI::UIStateButton* button) { return button ? button->GetState() : STATE::NORMAL; }
    // Looks the skill up by its content name and keeps a reference in the fixture. Steps and
    // panels are handed raw pointers from get(), and these must stay valid after the test body's
    // own shared pointers are gone.
    std::shared_ptr<Data::SkillInstance> MakeSkill(const std::string& name)
    {
        auto skill = std::make_shared<Data::SkillInstance>(content.Named<Data::Skill>(name), false);
        made.push_back(skill);
        return skill;
    }

    UI::UIControl* control = nullptr;
    UI::UISkills* skills = nullptr;
    UI::UIBuffInfoContainer* buffs = nullptr;
    UI::UISkillInfoContainer* tooltip = nullptr;
    UI::UIBtnEndTurn* endTurn = nullptr;
    UI::UIBtnDelay* delay = nullptr;
    UI::UIBattleDeploy* deploy = nullptr;
    UI::UIBtnReinforcement* reinforcement = nullptr;
    UI::UICanticleOpen* canticle = nullptr;
    UI::UIBtnTouch* touch = nullptr;
    // Holds each skill made by MakeSkill until the fixture is destroyed, which googletest does
    // after TearDown.
    std::vector<std::shared_ptr<Data::SkillInstance>> made;
};

// What is tested: every panel step makes its panelCalls on the shipped panels when it plays.
// Actions: per row, set the panels up, play the step with a probe behind it on its lane, then
//   let the panels' own slides run.
// Expected: the row's state on its panels; the step done in frame 1 and the lane going on in
//   that frame; no error.
TEST_F(MissionPanelStepsTest, EachStepActsOnItsPanelsInItsFirstFrame)
{
    // One unit is used through several interfaces: the controllable side goes to the skill bar,
    // the buffable side is what the buff list reports, and the node goes to the buff refresh.
    // Comparing buffs->GetUnit() with buffable thus checks that it is the same unit, whichever
    // interface the step was given.
    GameObject* unitObject = Spawn("Tests/UnitHud/Unit", "Warrior", glm::vec3(2.0f, 0.0f, 3.0f));
    ASSERT_NE(unitObject, nullptr);
    auto* unit = unitObject->GetComponent<Entities::INodeControllable>();
    auto* buffable = unitObject->GetComponent<Entities::INodeBuffable>();
    // A second object, used as the one entry of the deployment row. It stands on another spot than
    // the unit.
    GameObject* troop = Spawn("Entities/KyrathiDrudge", "Drudge", glm::vec3(4.0f, 0.0f, 3.0f));
    ASSERT_NE(troop, nullptr);
    auto* playable = troop->GetComponent<Entities::INodePlayable>();
    ASSERT_TRUE(unit && playable && buffable);
    Entities::INode* node = NodeOf(unitObject);
    // The two skills differ in what the tooltip rows need: an aimed tooltip brings up the use
    // button for this one and not for the other.
    const auto cell = MakeSkill("Plasma Power Cell");
    // The content name and the displayed name differ here: it is looked up as "Bless All", while
    // the tooltip rows expect "Blessing of Arms". The checks therefore show that the panel prints
    // the display name and not the key.
    const auto bless = MakeSkill("Bless All");
    // Filled by the deployment callbacks, which capture it by reference. It is declared before the
    // rows so that it exists for as long as they run.
    std::vector<std::string> handled;
    Brasswick::Engine::RectTransform* bar = control->Rect();
    ASSERT_NE(bar, nullptr);

    // A row holds functions rather than a finished step, because the step must be built after the
    // set-up has run and because a step is played once. The order per row is before, one frame,
    // make and play, eight frames, check.
    struct Row {
        const char* what;
        std::function<void()> before;
        std::function<std::shared_ptr<IStep>()> make;
        std::function<void()> check;
    };
    // The rows share the same panels and run from top to bottom, and several lean on the one
    // above. Rows with an empty set-up, such as "touch cancel hide" or "no more action stopped",
    // need the state their predecessor left behind. The navigation row expects a count of exactly
    // 1, so a row put before it that also refreshes the navigation would break it. Keep such pairs
    // together when adding or moving rows.
    const std::vector<Row> rows = {
        {"control show: the full bar, turn parts and buttons on, slid up",
         [&] { control->HideDeployment(); control->ShowSkills(); control->Hide(); control->Disable(); },
         [] { return std::make_shared<Steps::StepUIControlShow>(); },
         [&] {
             // The set-up first moves the bar to the opposite state: skill view, slid down,
             // buttons disabled. Each value read here must then come from the step and cannot be
             // left over from the start.
             EXPECT_TRUE(Active(control, "ContainerEnd"));
             EXPECT_FALSE(Active(control, "ImgReplacementLeft"));
             EXPECT_EQ(StateOf(endTurn->Button()), STATE::NORMAL);
             // An exact height, not a range, so the slide must have finished in the frames run
             // after the step. A longer slide would need more frames in the loop below.
             EXPECT_FLOAT_EQ(bar->AnchoredPosition().y, 0.0f);
         }},
        {"control hide: slid down",
         [&] { control->Show(); },
         [] { return std::make_shared<Steps::StepUIControlHide>(); },
         [&] { EXPECT_FLOAT_EQ(bar->AnchoredPosition().y, HiddenY()); }},
        {"control disable: both turn buttons",
         [&] { control->Show(); },
         [] { return std::make_shared<Steps::StepUIControlDisable>(); },
         [&] {
             // Both buttons are read because the end-turn disable step further down differs from
             // this one in just that point: it leaves the delay button enabled.
             EXPECT_EQ(StateOf(endTurn->Button()), STATE::DISABLE);
             EXPECT_EQ(StateOf(delay->Button()), STATE::DISABLE);
         }},
        {"deployment: the six fields reach the bar, then a real deployment opens",
         [&] { control->HideDeployment(); deploy->Hide(); handled.clear(); },
         [&] {
             // This step gets its data through public fields after construction, not through
             // constructor arguments. The callbacks write to the shared list, so the check can
             // tell which of them the panel called.
             auto step = std::make_shared<Steps::StepUIBattleDeployShow>();
             step->playables = {playable};
             step->onSelect = [&](Entities::INodePlayable*) { handled.push_back("select"); };
             step->onRemove = [&](Entities::INodePlayable*) { handled.push_back("remove"); };
             step->onStart = [&] { handled.push_back("start"); };
             step->forReinforcement = true;
             step->freeCognition = true;
             return step;
         },
         [&] {
             EXPECT_EQ(deploy->GetUnits(), (std::vector<Entities::INodePlayable*>{playable}));
             EXPECT_TRUE(Active(deploy));
             EXPECT_FALSE(deploy->IsForPreview());
             EXPECT_TRUE(control->isDeploymentDisplayed);
             // An open deployment has a resting height of its own, different from the 0 the
             // control show row expects of the full bar.
             EXPECT_FLOAT_EQ(bar->AnchoredPosition().y, DeploymentY());
             // The spawned troop has no life yet: it counts as dead, so none is first to select.
             deploy->SelectFirst();
             // Pressed after SelectFirst(), so a selection would have been recorded ahead of it.
             // The list holding exactly "start" proves two things at once: the start callback
             // reached the panel, and no unit was selected or removed.
             deploy->PressStart();
             EXPECT_EQ(handled, (std::vector<std::string>{"start"}));
             // Guards the front() call below, which is undefined on an empty vector. An ASSERT
             // inside a row's lambda leaves that lambda alone, so the loop still goes on to the
             // next row.
             ASSERT_EQ(deploy->GetEntries().size(), 1u);
             EXPECT_TRUE(deploy->GetEntries().front()->disable);
             // Puts the bar back, so that the rows below do not start from an open deployment.
             control->HideDeployment();
         }},
        {"skills show: the skill view of the bar, then the unit on the skill bar",
         [&] { control->Show(); buffs->Hide(); },
         [&] { return std::make_shared<Steps::StepUISkillsShow>(unit); },
         [&] {
             // The reverse of the first row: the turn part goes off and the replacement picture
             // comes on. The set-up calls Show() beforehand, so the switch is made by this step.
             EXPECT_FALSE(Active(control, "ContainerEnd"));
             EXPECT_TRUE(Active(control, "ImgReplacementLeft"));
             EXPECT_EQ(buffs->GetUnit(), buffable) << "the skill bar fills its buff list for the unit";
         }},
        {"skills hide: bar slid down, buff list hidden and emptied",
         [&] { control->Show(); skills->Display(unit); ASSERT_TRUE(Active(buffs)); },
         [] { return std::make_shared<Steps::StepUISkillsHide>(0.5f); },
         [&] {
             // The set-up has asserted that the buff list was active with the unit displayed, so
             // finding it inactive and without a unit here is the work of the step.
             EXPECT_FLOAT_EQ(bar->AnchoredPosition().y, HiddenY());
             EXPECT_FALSE(Active(buffs));
             EXPECT_EQ(buffs->GetUnit(), nullptr);
         }},
        {"buff refresh: the list filled for the unit",
         [&] { buffs->Hide(); },
         [&] { return std::make_shared<Steps::StepUISkillsBuffRefresh>(node); },
         [&] {
             // The set-up hides the list, so the step has to switch it on as well as fill it.
             EXPECT_TRUE(Active(buffs));
             EXPECT_EQ(buffs->GetUnit(), buffable);
         }},
        {"buff list navigation",
         [] {},
         [] { return std::make_shared<Steps::StepUISkillsRefreshNavigation>(); },
         [&] { EXPECT_EQ(buffs->GetNavigationRefreshes(), 1); }},
        {"tooltip show as a rollover: name and description, no use button",
         [&] { tooltip->Hide(); touch->HideBtnUse(); },
         [&] { return std::make_shared<Steps::StepUISkillInfoShow>(cell.get(), true); },
         [&] {
             // The second constructor argument is the rollover flag. This row and the next play
             // the same skill with true and then false, so the difference in their results comes
             // from the flag alone.
             EXPECT_TRUE(tooltip->IsShown());
             EXPECT_EQ(tooltip->CurrentSkill(), cell.get());
             EXPECT_TRUE(tooltip->IsRollover());
             EXPECT_TRUE(tooltip->IsInBattle());
             EXPECT_EQ(tooltip->SkillName()->Text(), "Plasma Power Cell");
             EXPECT_EQ(tooltip->Description()->Text(),
                       "Plugs a plasma power cell into the commander's weapons: its shots hit harder for a while.");
             // The skill does have a use, as the next row shows, but a rollover is just a look at
             // it and must not offer the button.
             EXPECT_FALSE(Active(touch, "BtnUse"));
         }},
        {"tooltip show aimed, for a use skill: the use button for it",
         [&] { tooltip->Hide(); touch->HideBtnUse(); },
         [&] { return std::make_shared<Steps::StepUISkillInfoShow>(cell.get(), false); },
         [&] {
             // Without the rollover flag the step also addresses the touch panel: the use button
             // appears, bound to the same skill the tooltip shows and marked as preparable.
             EXPECT_FALSE(tooltip->IsRollover());
             EXPECT_TRUE(Active(touch, "BtnUse"));
             EXPECT_EQ(touch->Skill(), cell.get());
             EXPECT_TRUE(touch->IsPreparable());
         }},
        {"tooltip show aimed, another skill without use: the panel switches, the use button goes",
         [&] { tooltip->ShowFull(cell.get(), false, true, false); },
         [&] { return std::make_shared<Steps::StepUISkillInfoShow>(bless.get(), false); },
         [&] {
             // The set-up has already opened the tooltip on the other skill. This row therefore
             // covers a change of skill in an open panel, where the old name and the old use
             // button must both give way.
             EXPECT_EQ(tooltip->CurrentSkill(), bless.get());
             EXPECT_EQ(tooltip->SkillName()->Text(), "Blessing of Arms");
             EXPECT_FALSE(Active(touch, "BtnUse"));
         }},
        {"tooltip refresh: the texts read again",
         [&] { tooltip->ShowFull(bless.get(), false, true, true); tooltip->SkillName()->SetText("stale"); },
         [] { return std::make_shared<Steps::StepUISkillInfoRefresh>(); },
         [&] { EXPECT_EQ(tooltip->SkillName()->Text(), "Blessing of Arms"); }},
        {"tooltip hide",
         [&] { tooltip->ShowFull(bless.get(), false, true, true); },
         [] { return std::make_shared<Steps::StepUISkillInfoHide>(); },
         [&] {
             // Hiding must also drop the skill. The panel returns a raw pointer, and a hidden
             // tooltip should not go on reporting a skill.
             EXPECT_FALSE(Active(tooltip));
             EXPECT_EQ(tooltip->CurrentSkill(), nullptr);
         }},
        {"turn buttons show with a delay left: both enabled, the delay form",
         [&] { control->Show(); control->Disable(); delay->Refresh(false); },
         [] { return std::make_shared<Steps::StepUIBtnTurnEndTurnShow>(true); },
         [&] {
             // The set-up disables both buttons and refreshes the delay button with false, the
             // opposite of what the step is given. The step thus has to enable the buttons and
             // change the form.
             EXPECT_EQ(StateOf(endTurn->Button()), STATE::NORMAL);
             EXPECT_EQ(StateOf(delay->Button()), STATE::NORMAL);
             EXPECT_TRUE(delay->IsDelay());
         }},
        {"turn buttons show without a delay: the end form",
         [&] { control->Disable(); delay->Refresh(true); },
         [] { return std::make_shared<Steps::StepUIBtnTurnEndTurnShow>(false); },
         [&] {
             // The argument picks the form of the button, not whether it can be pressed: it is
             // enabled with true and with false alike.
             EXPECT_EQ(StateOf(delay->Button()), STATE::NORMAL);
             EXPECT_FALSE(delay->IsDelay());
         }},
        {"end-turn disable: the delay button stays enabled",
         [&] { control->Show(); },
         [] { return std::make_shared<Steps::StepUIBtnTurnEndDisable>(); },
         [&] {
             // Narrower than the control disable step, which takes both buttons. Here the player
             // can no longer end the turn with this button but keeps the other one.
             EXPECT_EQ(StateOf(endTurn->Button()), STATE::DISABLE);
             EXPECT_EQ(StateOf(delay->Button()), STATE::NORMAL);
         }},
        {"no more action: the delay button's shine timer",
         [] {},
         [] { return std::make_shared<Steps::StepUIBtnTurnEndTurnStartNoMoreAction>(); },
         [&] { EXPECT_TRUE(delay->IsNoMoreActionActivated()); }},
        {"no more action stopped",
         [] {},
         [] { return std::make_shared<Steps::StepUIBtnTurnEndTurnStopNoMoreAction>(); },
         [&] { EXPECT_FALSE(delay->IsNoMoreActionActivated()); }},
        {"reinforcement show: points, then clickable",
         [&] { reinforcement->Disable(); },
         [] { return std::make_shared<Steps::StepUIBtnReinforcementShow>(2, 4); },
         [&] {
             // The two arguments are printed in the order given, so (2, 4) reads "2 / 4". The
             // set-up disables the button, which makes its being clickable a result of the step.
             EXPECT_EQ(reinforcement->Label()->Text(), "2 / 4");
             EXPECT_FALSE(reinforcement->IsDisabled());
         }},
        {"reinforcement hide: unclickable and off the screen",
         [&] { reinforcement->Enable(); reinforcement->GetGameObject()->SetActive(true); },
         [] { return std::make_shared<Steps::StepUIBtnReinforcementHide>(); },
         [&] {
             // Two separate states are checked, since an object can be switched off while its
             // button stays enabled. The set-up turns both on first.
             EXPECT_TRUE(reinforcement->IsDisabled());
             EXPECT_FALSE(Active(reinforcement));
         }},
        {"canticle button hide",
         [&] { canticle->GetGameObject()->SetActive(true); },
         [] { return std::make_shared<Steps::StepUIBtnCanticleHide>(); },
         [&] { EXPECT_FALSE(Active(canticle)); }},
        {"canticle button show",
         [] {},
         [] { return std::make_shared<Steps::StepUIBtnCanticleShow>(); },
         [&] { EXPECT_TRUE(Active(canticle)); }},
        {"canticle count: two left",
         [] {},
         [] { return std::make_shared<Steps::StepUIBtnCanticleRefresh>(2); },
         [&] {
             // The step is given the number left and writes it as it is. 2 gives the text "2" and
             // an enabled button, while 0 in the next row gives "0" and a disabled one.
             EXPECT_EQ(canticle->Label()->Text(), "2");
             EXPECT_FALSE(canticle->IsDisabled());
         }},
        {"canticle count: none left disables the button",
         [] {},
         [] { return std::make_shared<Steps::StepUIBtnCanticleRefresh>(0); },
         [&] {
             // At zero the count is still written out, not blanked. The row above left the button
             // enabled, so this also shows the change from enabled to disabled.
             EXPECT_EQ(canticle->Label()->Text(), "0");
             EXPECT_TRUE(canticle->IsDisabled());
         }},
        {"touch use show: the skill, preparable or not",
         [&] { touch->HideBtnUse(); Tick(); },
         [&] { return std::make_shared<Steps::StepUIBtnTouchUseShow>(bless.get(), false); },
         [&] {
             // The aimed tooltip shows no use button for this skill, yet this step does. It puts
             // up the button for the skill it is handed and passes on the preparable flag, leaving
             // the choice to its caller.
             EXPECT_TRUE(Active(touch, "BtnUse"));
             EXPECT_EQ(touch->Skill(), bless.get());
             EXPECT_FALSE(touch->IsPreparable());
         }},
        {"touch use hide",
         [] {},
         [] { return std::make_shared<Steps::StepUIBtnTouchUseHide>(); },
         [&] { EXPECT_FALSE(Active(touch, "BtnUse")); }},
        {"touch validate show",
         [] {},
         [] { return std::make_shared<Steps::StepUIBtnTouchValidateShow>(); },
         [&] { EXPECT_TRUE(touch->IsValidateShown()); }},
        {"touch validate hide",
         [] {},
         [] { return std::make_shared<Steps::StepUIBtnTouchValidateHide>(); },
         [&] { EXPECT_FALSE(touch->IsValidateShown()); }},
        {"touch cancel show",
         [] {},
         [] { return std::make_shared<Steps::StepUIBtnTouchCancelShow>(); },
         [&] { EXPECT_TRUE(Active(touch, "BtnCancel")); }},
        {"touch cancel hide",
         [] {},
         [] { return std::make_shared<Steps::StepUIBtnTouchCancelHide>(); },
         [&] { EXPECT_FALSE(Active(touch, "BtnCancel")); }},
        {"touch message show",
         [] {},
         [] { return std::make_shared<Steps::StepUITouchMessageShow>("Pick a cell"); },
         [&] {
             // Looked up inside the check, as the fixture keeps no pointer to this panel.
             auto* message = UIManager::GetUI<UI::UITouchMessage>();
             EXPECT_TRUE(Active(message));
             const auto* text = Brasswick::Engine::ChildPath::Find<Brasswick::Engine::Label>(*message->GetGameObject(), "Text");
             // Needed before the text is read, because the label is found by path and the search
             // can come back null.
             ASSERT_NE(text, nullptr);
             EXPECT_EQ(text->Text(), "Pick a cell");
         }},
        {"touch message hide",
         [] {},
         [] { return std::make_shared<Steps::StepUITouchMessageHide>(); },
         [&] { EXPECT_FALSE(Active(UIManager::GetUI<UI::UITouchMessage>())); }},
        {"cursor tooltip hide",
         [&] { UIManager::GetUI<UI::UIMouseInfo>()->Show(); },
         [] { return std::make_shared<Steps::StepUIMouseInfoHide>(); },
         [&] { EXPECT_FALSE(Active(UIManager::GetUI<UI::UIMouseInfo>())); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        row.before();
        // Gives the set-up a frame of its own, so that its changes are not mixed into the first
        // frame of the step being timed.
        Tick();
        const auto [frame, laneWentOn] = Play(row.make());
        EXPECT_EQ(frame, 1);
        EXPECT_TRUE(laneWentOn) << "the next step of the lane starts in the step's frame";
        // The step is already done at this point, but the slides it started are not. Without these
        // frames the height checks would read a bar still on its way.
        Tick(8);
        row.check();
        // The log is not renewed between rows, so the count adds up and takes in errors from the
        // set-ups too. After one error the later rows fail here as well: look at the first failing
        // row and at the printed log.
        EXPECT_EQ(log->Count(LogType::Error), 0) << log->Text();
    }
}

// A panel that writes down the panelCalls of the steps that address it, then makes them.
std::vector<std::string> panelCalls;
// Writes its line before calling the real Hide(), so that a hide made from inside another one
// would be listed after its cause. The list is global because AddComponent builds the panels
// without arguments, which leaves no way to hand one in.
class RecordingControl : public UI::UIControl {
public:
    void Hide() override
    {
        panelCalls.push_back("UIControl::Hide");
        UIControl::Hide();
    }
};
// Derives from the dungeon variant of the skill bar but records itself under the base name, the
// type by which the missing-panel rows expect this bar to be reported.
class RecordingSkills : public UI::UISkillsDungeon {
public:
    void Hide() override
    {
        panelCalls.push_back("UISkills::Hide");
        UISkillsDungeon::Hide();
    }
};
class RecordingBuffs : public UI::UIBuffInfoContainer {
public:
    void Hide() override
    {
        panelCalls.push_back("UIBuffInfoContainer::Hide");
        UIBuffInfoContainer::Hide();
    }
};

// The stage without the shipped interface: the registry is empty unless a test builds one.
class MissionPanelStepsBareTest : public MissionPanelStepsTest {
protected:
    // Makes SetUp take its unloading branch, so the inherited panel pointers are null in the tests
    // below.
    bool WithInterface() const override { return false; }
};

// What is tested: the skill hide's order and its wait.
// Actions: a mission root with a recording control bar, skill bar and buff list; play the hide
//   with its callers' 0.5 s, a probe behind it.
// Expected: the control bar, the skill bar, the buff list hidden in that order; the step done in
//   frame 1 and the probe with it, its 0.5 s kept.
TEST_F(MissionPanelStepsBareTest, TheSkillHideHidesTheBarsInOrderWithoutHoldingItsLane)
{
    // The manager is added after the three panels are in place. The assertion on the skill bar
    // comes before a frame has run, so the registry must hold the panels as soon as the manager
    // exists.
    GameObject* root = scene->CreateGameObject("DungeonUITablet");
    root->CreateChild("Control")->AddComponent<RecordingControl>();
    root->CreateChild("Skills")->AddComponent<RecordingSkills>();
    root->CreateChild("Buffs")->AddComponent<RecordingBuffs>();
    root->AddComponent<UIManager>();
    ASSERT_NE(UIManager::GetUI<RecordingSkills>(), nullptr);
    Tick();
    // Drops whatever the panels recorded while they were created and had their first frame. What
    // remains afterwards comes from the step.
    panelCalls.clear();
    auto step = std::make_shared<Steps::StepUISkillsHide>(0.5f);
    EXPECT_EQ(Play(step), std::make_pair(1, true));
    // Compares the whole list, so a changed order, a missing hide or a second hide of the same
    // panel would fail.
    EXPECT_EQ(panelCalls, (std::vector<std::string>{"UIControl::Hide", "UISkills::Hide", "UIBuffInfoContainer::Hide"}));
    // The step still reports the 0.5 s it was built with, although it was done in frame 1. The
    // wait is a value it carries and does not hold up the lane.
    EXPECT_FLOAT_EQ(step->GetWait(), 0.5f);
}

// What is tested: a step whose panel the screen lacks.
// Actions: per step, play it with a probe behind it where no mission interface is loaded.
// Expected: one error naming the step and the panel's type; the step done on its second frame
//   and the lane going on then; no throw.
TEST_F(MissionPanelStepsBareTest, AStepMissingItsPanelReportsItAndEndsNextFrame)
{
    // Some steps take a skill or a node, so real ones are made here even though no panel will
    // display them. A failure then points to the missing panel and not to a missing argument.
    const auto skill = MakeSkill("Bless All");
    GameObject* unitObject = Spawn("Tests/UnitHud/Unit", "Warrior");
    ASSERT_NE(unitObject, nullptr);
    Entities::INode* node = NodeOf(unitObject);
    // The two names are the parts expected in the error text: the step that reports, and the panel
    // type it looked for.
    struct Row {
        std::function<std::shared_ptr<IStep>()> make;
        std::string step;
        std::string panel;
    };
    // Where a step works on several panels, the row names the one it reports. The skill hide
    // addresses the control bar, the skill bar and the buff list, yet is expected to log one
    // error, for UIControl, and not three. The skill show gets a null unit on purpose, as the
    // missing bar must be reported without needing one.
    const std::vector<Row> rows = {
        {[] { return std::make_shared<Steps::StepUIControlShow>(); }, "StepUIControlShow", "UIControl"},
        {[] { return std::make_shared<Steps::StepUIControlDisable>(); }, "StepUIControlDisable", "UIControl"},
        {[] { return std::make_shared<Steps::StepUIBattleDeployShow>(); }, "StepUIBattleDeployShow", "UIBattleDeploy"},
        {[] { return std::make_shared<Steps::StepUISkillsHide>(0.5f); }, "StepUISkillsHide", "UIControl"},
        {[&] { return std::make_shared<Steps::StepUISkillsShow>(nullptr); }, "StepUISkillsShow", "UIControl"},
        {[&] { return std::make_shared<Steps::StepUISkillsRefresh>(node); }, "StepUISkillsRefresh", "UISkills"},
        {[&] { return std::make_shared<Steps::StepUISkillsBuffRefresh>(node); }, "StepUISkillsBuffRefresh", "UIBuffInfoContainer"},
        {[] { return std::make_shared<Steps::StepUISkillsRefreshNavigation>(); }, "StepUISkillsRefreshNavigation", "UIBuffInfoContainer"},
        {[&] { return std::make_shared<Steps::StepUISkillFocus>(skill.get()); }, "StepUISkillFocus", "UISkills"},
        {[] { return std::make_shared<Steps::StepUISkillsRefreshSkills>(); }, "StepUISkillsRefreshSkills", "UISkills"},
        {[&] { return std::make_shared<Steps::StepUISkillInfoShow>(skill.get(), true); }, "StepUISkillInfoShow", "UISkillInfoContainer"},
        {[] { return std::make_shared<Steps::StepUISkillInfoHide>(); }, "StepUISkillInfoHide", "UISkillInfoContainer"},
        {[] { return std::make_shared<Steps::StepUISkillInfoRefresh>(); }, "StepUISkillInfoRefresh", "UISkillInfoContainer"},
        {[] { return std::make_shared<Steps::StepUIBtnTurnEndTurnShow>(true); }, "StepUIBtnTurnEndTurnShow", "UIBtnEndTurn"},
        {[] { return std::make_shared<Steps::StepUIBtnTurnEndHoldStart>(); }, "StepUIBtnTurnEndHoldStart", "UIBtnDelay"},
        {[] { return std::make_shared<Steps::StepUIBtnReinforcementShow>(1, 3); }, "StepUIBtnReinforcementShow", "UIBtnReinforcement"},
        {[] { return std::make_shared<Steps::StepUIBtnReinforcementHide>(); }, "StepUIBtnReinforcementHide", "UIBtnReinforcement"},
        {[] { return std::make_shared<Steps::StepUIBtnCanticleShow>(); }, "StepUIBtnCanticleShow", "UICanticleOpen"},
        {[] { return std::make_shared<Steps::StepUIBtnCanticleRefresh>(1); }, "StepUIBtnCanticleRefresh", "UICanticleOpen"},
        {[&] { return std::make_shared<Steps::StepUIBtnTouchUseShow>(skill.get(), true); }, "StepUIBtnTouchUseShow", "UIBtnTouch"},
        {[] { return std::make_shared<Steps::StepUIBtnTouchCameraShow>(); }, "StepUIBtnTouchCameraShow", "UIBtnTouchCamera"},
        {[] { return std::make_shared<Steps::StepUITouchMessageShow>("hint"); }, "StepUITouchMessageShow", "UITouchMessage"},
        {[] { return std::make_shared<Steps::StepUIMouseInfoHide>(); }, "StepUIMouseInfoHide", "UIMouseInfo"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.step);
        // Renewed for each row, unlike in the test above, so the count of 1 belongs to this step
        // alone.
        log.emplace();
        const auto [frame, laneWentOn] = Play(row.make());
        // One frame later than the same kind of step with its panel present, which is done in
        // frame 1. The lane must still move on in that second frame, or a missing panel would
        // block the steps queued behind it.
        EXPECT_EQ(frame, 2);
        EXPECT_TRUE(laneWentOn);
        EXPECT_EQ(log->Count(LogType::Error), 1) << log->Text();
        // Together with the total of 1 above, this shows that the single error is the one naming
        // both. For the skill hide it must contain "[StepUISkillsHide]" and "screen UIControl".
        EXPECT_EQ(log->Count(LogType::Error, {"[" + row.step + "]", "screen " + row.panel}), 1) << log->Text();
    }
}

} // namespace
} // namespace TimelineTests
