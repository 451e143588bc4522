// The hub's skill bar on the customisation test window: its cognition gauge by the kind of
// record, its slot buttons for the record's weapons (reloads left out) and the gamepad focus on
// the first of them, the skill tooltip while a weapon button or a passive item is hovered, and
// the skill log's lines.

#include "EquipmentWidgetsFixture.h"

#include "data/Equipment.h"
#include "data/Skill.h"
#include "data/SkillInstance.h"
#include "framework/Localization/ILocalizableExtensions.h"
#include "hub/UIBtnSkill.h"
#include "hub/UIBtnSkillWeapon.h"
#include "hub/UISkillsMeta.h"
#include "hub/UIStarholdSkillInfo.h"
#include "localization/I2LocalizationManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/PointerEventData.h"
#include "ui/UISkillInfoContainer.h"
#include "ui/battle/IBtnEquipment.h"
#include "ui/battle/UICognitionGauge.h"
#include "ui/input/ControllerManager.h"
#include "ui/mission/UISkillButton.h"
#include "ui/mission/UISkillsPassiveItem.h"

#include <memory>
#include <vector>

namespace HubTests {
namespace {

using Cindral::Dungeon::Data::Equipment;
using Cindral::Dungeon::Data::Skill;
using Cindral::Dungeon::Data::SkillInstance;
using Cindral::Dungeon::UI::UISkillsPassiveItem;

class HubSkillBarTest : public EquipmentWidgetsTest {
protected:
    HubSkillBarTest()
    {
        bar = At<H::UISkillsMeta>("Customization/SkillBar");
        skill = std::make_shared<SkillInstance>(content.Named<Skill>("Test Tooltip Costly"), false);
        weapon = scene->CreateGameObject("Weapon")->AddComponent<H::UI::UIBtnSkillWeapon>();
    }

    std::shared_ptr<SkillInstance> skill;
    H::UISkillsMeta* bar = nullptr;
    H::UI::UIBtnSkillWeapon* weapon = nullptr;
};

TEST_F(HubSkillBarTest, ACommanderGetsAGaugeOfFiveAndATroopOfFour)
{
    ASSERT_NE(bar, nullptr);
    const struct {
        const char* definition;
        int gauge;
    } cases[] = {{"Forgewright_Aldren", 5}, {"Troop_Drudge", 4}, {"Forgewright_Maelis", 5}};
    for (const auto& c : cases) {
        auto record = Record(c.definition);
        ASSERT_NE(record, nullptr) << c.definition;
        bar->Populate(record.get());
        Frames(1);
        ASSERT_NE(bar->CognitionGauge(), nullptr);
        EXPECT_EQ(bar->CognitionGauge()->currentValue, c.gauge) << c.definition;
        EXPECT_TRUE(bar->GetPivot()->ActiveSelf()) << c.definition;
    }
}

TEST_F(HubSkillBarTest, SlotButtonsShowTheWeaponsShotsButNoReload)
{
    // A commander holding a rifle with a shot and a reload in its right hand: the right-hand
    // button shows the shot, and the reload gets no button of its own.
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(commander, nullptr);
    commander->AddCustomization(H::SLOT::WEAPON_RIGHT, content.Named<Equipment>("Test Part Reloading Rifle"));
    bar->Populate(commander.get());
    Frames(1);

    Cindral::Dungeon::UI::IBtnEquipment* right = bar->GetBtnEquipment(2);
    ASSERT_NE(right, nullptr);
    ASSERT_NE(right->GetSkill(), nullptr);
    EXPECT_EQ(right->GetSkill()->GetRefSkill(), content.Named<Skill>("Test Reloading Rifle Shot"));
    EXPECT_NE(dynamic_cast<H::UI::UIBtnSkillWeapon*>(right), nullptr) << "the hub's own weapon button";
    const auto reload = content.Named<Skill>("Test Reloading Rifle Reload");
    for (Cindral::Dungeon::UI::IBtnEquipment* button : bar->GetAvailableBtnEquipments()) {
        ASSERT_NE(button->GetSkill(), nullptr);
        EXPECT_NE(button->GetSkill()->GetRefSkill(), reload) << button->GetGameObject()->Name();
    }
}

TEST_F(HubSkillBarTest, TheGlaiveInBothHandsShowsItsReapOnTheMeleeSlotAndItsThrustOnAHubButton)
{
    // A commander holding the surge blueprint's glaive: the melee slot shows the reap under its
    // icon, and the thrust gets one extra button of the hub's own kind under the bar's skills.
    // Filled again for the commander without it, the bar keeps neither.
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(commander, nullptr);
    const auto glaive = content.Named<H::Blueprint>("Blueprint_SurgeAxe")->GetEquipment();
    commander->AddCustomization(H::SLOT::HANDS, glaive);
    bar->Populate(commander.get());
    Frames(1);

    const auto face = [](Cindral::Dungeon::UI::IBtnEquipment* button) {
        auto* skillButton = button ? button->GetGameObject()->GetComponent<Cindral::Dungeon::UI::UISkillButton>() : nullptr;
        return skillButton && skillButton->GetIcon() ? skillButton->GetIcon()->SpriteName() : std::string();
    };
    Cindral::Dungeon::UI::IBtnEquipment* melee = bar->GetBtnEquipment(0);
    ASSERT_NE(melee, nullptr);
    ASSERT_NE(melee->GetSkill(), nullptr);
    EXPECT_EQ(melee->GetSkill()->GetRefSkill(), content.Named<Skill>("Ember Reap"));
    EXPECT_EQ(face(melee), "sprites/skills/ember-reap.png");

    // The commander's own skills have extra buttons too; every one is the hub's kind.
    const auto thrust = content.Named<Skill>("Ember Thrust");
    const auto thrusts = [&] {
        std::vector<Cindral::Dungeon::UI::IBtnEquipment*> found;
        for (Cindral::Dungeon::UI::IBtnEquipment* button : bar->GetBtnEquipmentsSkills()) {
            EXPECT_NE(dynamic_cast<H::UI::UIBtnSkill<Cindral::Dungeon::Data::IEquipment>*>(button), nullptr)
                << button->GetGameObject()->Name() << " is the hub's own button";
            EXPECT_EQ(button->GetGameObject()->Parent(), bar->GetSkillsContainer());
            if (button->GetSkill() && button->GetSkill()->GetRefSkill() == thrust) found.push_back(button);
        }
        return found;
    };
    const auto held = thrusts();
    ASSERT_EQ(held.size(), 1u);
    EXPECT_EQ(face(held[0]), "sprites/skills/ember-thrust.png");

    commander->RemoveCustomization(H::SLOT::HANDS);
    bar->Populate(commander.get());
    Frames(1);
    EXPECT_TRUE(thrusts().empty()) << "the thrust's button went with the glaive";
    EXPECT_EQ(bar->GetBtnEquipment(0), nullptr) << "an empty melee slot";
}

TEST_F(HubSkillBarTest, TheGamepadFocusGoesToTheFirstSlotHoldingASkill)
{
    // The bar filled for the commander with the rifle in its right hand, in both hands, then for
    // a second commander with empty hands while the first keeps its rifles: the focus goes to
    // the first weapon button holding a skill, none when no button does (a button filled again
    // keeps nothing of the last unit).
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(commander, nullptr);
    auto unarmed = std::dynamic_pointer_cast<H::ForgewrightData>(Record("Forgewright_Maelis"));
    ASSERT_NE(unarmed, nullptr);
    for (int kind = 1; kind <= 13; ++kind) unarmed->RemoveCustomization(static_cast<H::SLOT>(kind));
    using Cindral::Dungeon::UI::ControllerManager;
    ControllerManager::SetOverrideControllerType(ControllerManager::CONTROLLER_TYPE::GAMEPAD);
    const auto rifle = content.Named<Equipment>("Test Part Reloading Rifle");
    const struct {
        const char* name;
        std::vector<H::SLOT> hands;
        bool armed;
        const char* focused;
    } cases[] = {
        {"right hand", {H::SLOT::WEAPON_RIGHT}, true, "Customization/SkillBar/Pivot/Slots/WeaponRangeRight/Button"},
        {"both hands", {H::SLOT::WEAPON_LEFT, H::SLOT::WEAPON_RIGHT}, true, "Customization/SkillBar/Pivot/Slots/WeaponRangeLeft/Button"},
        {"another commander, empty hands", {}, false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (H::SLOT hand : c.hands) commander->AddCustomization(hand, rifle);
        bar->Populate(c.armed ? commander.get() : unarmed.get());
        Frames(1);
        events->SetSelectedGameObject(nullptr);
        bar->SelectAvailableSkill();
        EXPECT_EQ(events->CurrentSelectedGameObject(), c.focused ? Object(c.focused) : nullptr);
    }
}

TEST_F(HubSkillBarTest, WhileEnabledTheWeaponAndPassiveHoversShowTheSkillTooltip)
{
    // A weapon button holding a skill, hovered and left; then a passive item's handlers; then
    // the bar switched off: nothing reacts any more.
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(bar->SkillInfo(), nullptr);
    weapon->SetSkill(skill.get());
    Engine::PointerEventData data;

    weapon->OnPointerEnter(data);
    EXPECT_TRUE(bar->SkillInfo()->IsShown()) << "weapon hover";
    weapon->OnPointerExit(data);
    EXPECT_FALSE(bar->SkillInfo()->IsShown()) << "weapon exit";

    H::UIStarhold::IsLocked(true);
    weapon->OnPointerEnter(data);
    H::UIStarhold::IsLocked(false);
    EXPECT_FALSE(bar->SkillInfo()->IsShown()) << "a locked hub raises no hover";

    const auto hover = UISkillsPassiveItem::onHover.lock();
    const auto exit = UISkillsPassiveItem::onExit.lock();
    ASSERT_TRUE(hover && exit) << "the bar's handlers serve the passive items";
    (*hover)(skill.get());
    EXPECT_TRUE(bar->SkillInfo()->IsShown()) << "passive hover";
    (*exit)();
    EXPECT_FALSE(bar->SkillInfo()->IsShown()) << "passive exit";

    bar->GetGameObject()->SetActive(false);
    EXPECT_TRUE(UISkillsPassiveItem::onHover.expired());
    EXPECT_TRUE(UISkillsPassiveItem::onExit.expired());
    weapon->OnPointerEnter(data);
    EXPECT_FALSE(bar->SkillInfo()->IsShown()) << "a disabled bar ignores the weapon hover";
}

TEST_F(HubSkillBarTest, TheSkillLogEndsEveryDescriptionLine)
{
    auto* log = Make<H::UIStarholdSkillInfo>("UI/Hub/StarholdSkillInfo", Object("Customization/Storage"));
    ASSERT_NE(log, nullptr);
    log->Populate(skill.get());
    const auto T = [](const char* term) { return Cindral::Boot::I2LocalizationManager::TranslateAndFormat(term); };
    EXPECT_EQ(log->Text()->Text(), T("Skill/WarriorSweepDescription") + "\n" + T("Skill/PatchUpDescription") + "\n");
}

} // namespace
} // namespace HubTests
