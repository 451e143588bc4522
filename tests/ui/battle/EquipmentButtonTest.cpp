#include "ui/battle/SkillButtonFixture.h"

#include "data/ActionErrorConfig.h"
#include "entities/ColorConstant.h"
#include "data/SkillBehaviourMainBar.h"
#include "entities/NodeVexilWarrior.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/Selectable.h"
#include "ui/battle/UIBtnEquipmentWeapon.h"
#include "ui/battle/UIBtnSkill.h"
#include "ui/buttons/UIStateButton.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

namespace SkillButtonTests {
namespace {

using Cindral::Dungeon::UI::UIBtnEquipmentWeapon;
using Cindral::Dungeon::UI::UIBtnSkill;
using Cindral::Dungeon::UI::UIStateButton;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr const char* kImpossible = "event:/UI/M_UI_bouton_impossible_Fight";
constexpr const char* kHover = "event:/SFX/UI_Hover";

class EquipmentButtonTest : public SkillButtonFixture {
protected:
    UIBtnEquipmentWeapon* Button(const std::string& skill, int cooldownLeft = 0)
    {
        auto* made = Make<UIBtnEquipmentWeapon>("UI/BtnEquipment");
        if (made) made->Initialize(nullptr, Give(skill, cooldownLeft));
        return made;
    }
    static bool Pressable(UIBtnEquipmentWeapon* button)
    {
        return button->IsInteractable() && button->StateButton()->GetState() != UIStateButton::STATE::DISABLE;
    }
    static bool NotPressable(UIBtnEquipmentWeapon* button)
    {
        return !button->IsInteractable() && button->StateButton()->GetState() == UIStateButton::STATE::DISABLE;
    }
    static bool MeleeMark(UIBtnEquipmentWeapon* button) { return button->GetInMeleeContainer()->ActiveSelf(); }

    SkillEventListener events;
};

// What is tested: whether a button can be pressed, from the skill's checks.
// Actions: bind, per row, a skill in the row's state; the last row with an enemy beside the
// commander.
// Expected: the hub always pressable; usable without execute template, or passing its execute
// check, pressable; failing its checks not pressable, without the melee mark; a ranged skill
// held in melee not pressable with the mark.
TEST_F(EquipmentButtonTest, TheChecksDecideWhetherTheButtonCanBePressed)
{
    const struct {
        const char* what;
        const char* skill;
        int cooldown;
        bool hub;
        bool pressable;
        bool mark;
    } rows[] = {
        {"hub, failing its checks", "Test Face Heavy", 0, true, true, false},
        {"usable without execute template", "Test Face Plain", 0, false, true, false},
        {"usable and its execute check NONE", "Test Face Free", 0, false, true, false},
        {"not enough cognition", "Test Face Heavy", 0, false, false, false},
        {"on cooldown", "Test Face Aimed", 1, false, false, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        GameStateConfig::Current(row.hub ? GameStateConfig::meta : GameStateConfig::dungeon);
        UIBtnEquipmentWeapon* button = Button(row.skill, row.cooldown);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(Pressable(button), row.pressable);
        EXPECT_EQ(NotPressable(button), !row.pressable);
        EXPECT_EQ(MeleeMark(button), row.mark);
    }

    GameStateConfig::Current(GameStateConfig::dungeon);
    UIBtnEquipmentWeapon* ranged = Button("Test Face Aimed");
    ASSERT_TRUE(Pressable(ranged));
    ASSERT_NE(Warrior("Warrior", 11, 5), nullptr);
    ranged->Refresh();
    EXPECT_TRUE(NotPressable(ranged)) << "held in melee";
    EXPECT_TRUE(MeleeMark(ranged));
    GameStateConfig::Current(GameStateConfig::meta);
    ranged->Refresh();
    EXPECT_TRUE(Pressable(ranged)) << "the hub shows no melee mark";
    EXPECT_FALSE(MeleeMark(ranged));
}

// What is tested: a click, and the shortcut's Trigger, on the weapon button.
// Actions: per row, bind the skill in the row's state and click it, then Trigger it.
// Expected: the row's events and sounds, the same both ways.
TEST_F(EquipmentButtonTest, AClickRaisesTheSkillEventsItsChecksAllowAndOtherwiseSoundsImpossible)
{
    const struct {
        const char* what;
        const char* skill;
        int cooldown;
        bool held;
        Names events;
        Names sounds;
    } rows[] = {
        {"held disable", "Test Face Free", 0, true, {}, {kImpossible}},
        {"aiming, pressable", "Test Face Aimed", 0, false, {"Prepare Test Face Aimed 1"}, {}},
        {"aiming, not pressable", "Test Face Aimed", 1, false, {"Prepare Test Face Aimed 0"}, {kImpossible}},
        {"usable, execute check NONE", "Test Face Free", 0, false, {"Execute Test Face Free 0"}, {}},
        {"failing its checks", "Test Face Heavy", 0, false, {}, {kImpossible}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        UIBtnEquipmentWeapon* button = Button(row.skill, row.cooldown);
        ASSERT_NE(button, nullptr);
        if (row.held) button->Disable();
        TakeSounds();
        Brasswick::Engine::PointerEventData pointer;
        static_cast<Brasswick::Engine::IPointerClickHandler*>(button)->OnPointerClick(pointer);
        EXPECT_EQ(events.Take(), row.events) << "click";
        EXPECT_EQ(TakeSounds(), row.sounds) << "click";
        button->Trigger();
        EXPECT_EQ(events.Take(), row.events) << "Trigger";
        EXPECT_EQ(TakeSounds(), row.sounds) << "Trigger";
    }
}

// What is tested: the gamepad's submit and the hub's clicks.
// Actions: submit on buttons in the hub, held disabled, not pressable and pressable; click and
// Trigger a pressable button in the hub.
// Expected: nothing in the hub or while held (not even the sound); else the click's events and
// the impossible sound when not pressable.
TEST_F(EquipmentButtonTest, TheGamepadSubmitAndTheHubClickFollowTheirOwnRules)
{
    UIBtnEquipmentWeapon* held = Button("Test Face Free");
    held->Disable();
    UIBtnEquipmentWeapon* resting = Button("Test Face Aimed", 1);
    UIBtnEquipmentWeapon* free = Button("Test Face Free");
    TakeSounds();

    held->GamepadClick();
    EXPECT_THAT(events.Take(), IsEmpty());
    EXPECT_THAT(TakeSounds(), IsEmpty()) << "held";
    resting->GamepadClick();
    EXPECT_THAT(events.Take(), ElementsAre("Prepare Test Face Aimed 0"));
    EXPECT_THAT(TakeSounds(), ElementsAre(kImpossible));
    free->GamepadClick();
    EXPECT_THAT(events.Take(), ElementsAre("Execute Test Face Free 0"));
    EXPECT_THAT(TakeSounds(), IsEmpty());

    GameStateConfig::Current(GameStateConfig::meta);
    for (UIBtnEquipmentWeapon* button : {resting, free}) {
        button->GamepadClick();
        button->Trigger();
        Brasswick::Engine::PointerEventData pointer;
        static_cast<Brasswick::Engine::IPointerClickHandler*>(button)->OnPointerClick(pointer);
    }
    EXPECT_THAT(events.Take(), IsEmpty()) << "hub";
    EXPECT_THAT(TakeSounds(), IsEmpty()) << "hub";
}

// What is tested: the pointer's enter and exit, and the held disable's opposite tests.
// Actions: enter and leave a pressable and a not pressable button; on a pressable button whose
// UI button was switched off behind its back, enter and leave, not held and held.
// Expected: the hover sound only over a pressable button; enter and exit always raised; enter
// re-evaluates only while not held, exit only while held.
TEST_F(EquipmentButtonTest, EnterAndExitRaiseTheHoverAndReEvaluateOppositely)
{
    UIBtnEquipmentWeapon* aimed = Button("Test Face Aimed");
    UIBtnEquipmentWeapon* heavy = Button("Test Face Heavy");
    TakeSounds();
    Brasswick::Engine::PointerEventData pointer;
    const auto enter = [&](UIBtnEquipmentWeapon* b) { static_cast<Brasswick::Engine::IPointerEnterHandler*>(b)->OnPointerEnter(pointer); };
    const auto exit = [&](UIBtnEquipmentWeapon* b) { static_cast<Brasswick::Engine::IPointerExitHandler*>(b)->OnPointerExit(pointer); };

    enter(aimed);
    EXPECT_THAT(TakeSounds(), ElementsAre(kHover));
    exit(aimed);
    enter(heavy);
    EXPECT_THAT(TakeSounds(), IsEmpty()) << "not pressable: no hover sound";
    exit(heavy);
    EXPECT_THAT(events.Take(), ElementsAre("Enter Test Face Aimed", "Exit Test Face Aimed", "Enter Test Face Heavy",
                                           "Exit Test Face Heavy"));

    UIBtnEquipmentWeapon* free = Button("Test Face Free");
    Brasswick::Engine::Selectable* ui = free->GetButton();
    const struct {
        const char* what;
        bool held;
        std::function<void()> hover;
        bool interactableAfter;
    } rows[] = {
        {"enter, not held: re-evaluated", false, [&] { enter(free); }, true},
        {"exit, not held: left as is", false, [&] { exit(free); }, false},
        {"enter, held: left as is", true, [&] { enter(free); }, false},
        {"exit, held: re-evaluated despite the hold", true, [&] { exit(free); }, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        if (row.held) free->Disable();
        else free->Enable();
        ui->SetInteractable(false);
        row.hover();
        EXPECT_EQ(ui->Interactable(), row.interactableAfter);
    }
    free->Enable();
    EXPECT_TRUE(Pressable(free)) << "Enable clears the hold and re-evaluates";
}

// What is tested: a button whose skill is gone with its unit.
// Actions: bind a pressable skill, drop the skill; refresh, click, submit, enter and leave.
// Expected: no skill, not pressable, no event and no sound.
TEST_F(EquipmentButtonTest, AButtonWhoseSkillIsGoneActsAsEmpty)
{
    UIBtnEquipmentWeapon* button = Button("Test Face Free");
    ASSERT_TRUE(button->HasSkill());
    ASSERT_TRUE(Pressable(button));
    commander->Record().skills.Remove(skills.back());
    skills.clear();
    TakeSounds();

    EXPECT_EQ(button->GetSkill(), nullptr);
    EXPECT_FALSE(button->HasSkill());
    EXPECT_FALSE(button->HasEquipement());
    button->Refresh();
    EXPECT_TRUE(NotPressable(button));
    button->Trigger();
    button->GamepadClick();
    Brasswick::Engine::PointerEventData pointer;
    static_cast<Brasswick::Engine::IPointerEnterHandler*>(button)->OnPointerEnter(pointer);
    static_cast<Brasswick::Engine::IPointerExitHandler*>(button)->OnPointerExit(pointer);
    EXPECT_THAT(events.Take(), IsEmpty());
    EXPECT_THAT(TakeSounds(), IsEmpty());
}

// What is tested: the plain skill button.
// Actions: bind it to the commander and, per row, a skill in the row's state; click it.
// Expected: interactable exactly when usable and passing its execute check; the icon in the
// skill's main-bar colour when usable, else the disabled colour; a click raises the aiming
// event only for a pressable skill with aiming.
TEST_F(EquipmentButtonTest, ThePlainSkillButtonEnablesAndColoursByTheChecks)
{
    const auto mainBar = [&](const char* name) {
        return content.Named<Data::Skill>(name) ? Give(name)->Get<Data::SkillBehaviourMainBar>()->GetUseColor()
                                                : Brasswick::Engine::Color{};
    };
    const struct {
        const char* what;
        const char* skill;
        int cooldown;
        bool interactable;
        Brasswick::Engine::Color colour;
        Names click;
    } rows[] = {
        {"usable, execute check NONE", "Test Face Free", 0, true, mainBar("Test Face Free"), {}},
        {"usable, not enough cognition", "Test Face Heavy", 0, false, mainBar("Test Face Heavy"), {}},
        {"aiming, pressable", "Test Face Aimed", 0, true, mainBar("Test Face Aimed"), {"Prepare Test Face Aimed 1"}},
        {"on cooldown", "Test Face Aimed", 1, false, Entities::ColorConstant::disableSkill, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        auto* button = Make<UIBtnSkill>("UI/TestBtnSkill");
        ASSERT_NE(button, nullptr);
        button->Initialize(commander, Give(row.skill, row.cooldown));
        EXPECT_EQ(button->GetButton()->Interactable(), row.interactable);
        EXPECT_EQ(button->GetImgIcon()->GetColor(), row.colour);
        Brasswick::Engine::PointerEventData pointer;
        button->OnPointerClick(pointer);
        EXPECT_EQ(events.Take(), row.click);
    }
}

} // namespace
} // namespace SkillButtonTests

namespace SkillButtonTests {
namespace {

// What is tested: the run-time skill button template of the pool holds the equipment button.
// Actions: make the pool's template and bind a pressable skill to the button found below it.
// Expected: the button is there with its face and is pressable.
TEST_F(EquipmentButtonTest, ThePooledSkillButtonTemplateHoldsTheEquipmentButton)
{
    Brasswick::Engine::GameObject* pooled = app->Scenes().Instantiate("UI/BtnSkill");
    ASSERT_NE(pooled, nullptr);
    auto* button = pooled->GetComponentInChildren<UIBtnEquipmentWeapon>(true);
    ASSERT_NE(button, nullptr);
    ASSERT_NE(button->SkillButton(), nullptr);
    button->Initialize(nullptr, Give("Test Face Free"));
    EXPECT_TRUE(Pressable(button));
}

} // namespace
} // namespace SkillButtonTests
