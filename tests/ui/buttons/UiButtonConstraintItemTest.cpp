/*
 * Drives buttons whose constraints watch shop and customisation widgets, and checks both the
 * answer a button shows and how often it refreshes to get there. The tests change campaign data or
 * a widget's field directly and then step frames, because a constraint notices a change only when
 * it polls. An Item gives access to a button and its constraint together, so one check can compare
 * interactability with the refresh count. Captured warnings cover the buttons whose widget cannot
 * be found.
 */
#include "framework/UI/Buttons/ButtonConstraintScene.h"
#include "saves/CampaignFixture.h"

#include "data/EquipmentInstance.h"
#include "data/SkillInstance.h"
#include "framework/UI/Buttons/Constraints/UiButtonConstraintSelfWatch.h"
#include "hub/Blueprint.h"
#include "hub/ShipSkill.h"
#include "hub/TroopBlueprint.h"
#include "hub/UIBlueprint.h"
#include "hub/UIEquipment.h"
#include "hub/UIStarholdCustomizationSlot.h"
#include "hub/UIStarholdShopShipSkillButton.h"
#include "hub/UIStarholdTechTreeTroop.h"
#include "saves/SaveDataStarholdTeam.h"
#include "saves/SaveDataStarholdTech.h"
#include "ui/battle/UIBtnEquipmentWeapon.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace Brasswick::UI {
namespace {

using namespace Testing;
using Engine::LogType;
using Item = ButtonAt<UiButtonConstraintSelfWatch>;

// A campaign in progress under a scene of shop and customisation widgets with their buttons.
class ItemConstraintTest : public SaveTests::CampaignTest {
protected:
    // A missing object or component fails the test but does not stop it, and null comes back, so
    // callers assert the pointers before using them.
    template <class T>
    T* Widget(std::string_view path) const
    {
        Engine::GameObject* object = buttons.Object(path);
        T* widget = object ? object->GetComponent<T>() : nullptr;
        EXPECT_NE(widget, nullptr) << path;
        return widget;
    }
    Item Button(std::string_view path) const { return buttons.Button<UiButtonConstraintSelfWatch>(path); }

    // Built from the base fixture's app, which exists by then because base members are constructed
    // first; the scene is also destroyed before that app.
    ButtonConstraintScene buttons{*app, "TestButtonConstraintItems"};
};

TEST_F(ItemConstraintTest, AnUnlockMakesTheButtonInteractableOnTheNextFrame)
{
    auto* shipSkillTile = Widget<Cindral::Hub::UIStarholdShopShipSkillButton>("Canvas/Shop/ShipSkillTile");
    auto* blueprintTile = Widget<Cindral::Hub::UIBlueprint>("Canvas/Shop/BlueprintTile");
    auto* troopTile = Widget<Cindral::Hub::UIStarholdTechTreeTroop>("Canvas/Shop/TroopTile");
    ASSERT_TRUE(shipSkillTile && blueprintTile && troopTile);
    // Each unlock reads the item from the tile when it runs, so what gets unlocked is what that
    // tile holds, with no identifier repeated here.
    const struct {
        const char* button;
        std::function<void()> unlock;
    } cases[] = {
        {"Canvas/BuyShipSkill", [&] { Hub().tech->AddShipSkill(shipSkillTile->shipSkill); }},
        {"Canvas/CraftBlueprint", [&] { Hub().tech->UnlockBlueprint(blueprintTile->Blueprint); }},
        {"Canvas/DeployTroop", [&] { Hub().team->UnlockedTroop(troopTile->troopBlueprint); }},
    };
    // Lets the constraints poll the locked state before any refresh count is taken as a baseline.
    buttons.Frames(2);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        Item item = Button(c.button);
        ASSERT_FALSE(item.Interactable()) << "locked in a new campaign";
        // Taken inside the loop, after the frames of earlier cases, so only this case's unlock can
        // add to it.
        const int refreshes = item.Refreshes();

        c.unlock();
        EXPECT_FALSE(item.Interactable()) << "polled once per frame";
        buttons.Frames(1);
        EXPECT_TRUE(item.Interactable());
        EXPECT_EQ(item.button->GetState(), UiButton::STATE::NORMAL);
        // Three more polls give the same answer; with the frame above that makes four polls and a
        // single refresh.
        buttons.Frames(3);
        EXPECT_EQ(item.Refreshes(), refreshes + 1) << "refreshed for the change only";
        // Filtered by the button's name, since other buttons in this scene have missing widgets
        // and do log warnings.
        EXPECT_EQ(log.Count(LogType::Warning, {item.button->GetGameObject()->Name()}), 0);
    }
}

TEST_F(ItemConstraintTest, AButtonRefreshesOnlyWhenTheAnswerChanges)
{
    const struct {
        const char* button;
        bool valid;
        int firstFrameRefreshes;
    } cases[] = {
        {"Canvas/BuyCanticle", true, 1},  // the first answer differs from the initial false
        {"Canvas/NoCanticle", false, 0},
        {"Canvas/BuyShipSkill", false, 0},
        {"Canvas/BuyUnknown", false, 0},  // a tile that shows no ship skill yet
    };
    // Baselines are read before the test steps a frame, while every listed constraint is still
    // inactive.
    std::vector<Item> items;
    std::vector<int> loaded;
    for (const auto& c : cases) {
        items.push_back(Button(c.button));
        loaded.push_back(items.back().Refreshes());
        EXPECT_FALSE(items.back().constraint->isActive) << c.button;
    }
    // The frames add up, to 1 and then 6, while counts are still measured from load: BuyCanticle
    // must stay at 1 refresh, not reach 6.
    for (int frames : {1, 5}) {
        buttons.Frames(frames);
        for (std::size_t i = 0; i < items.size(); ++i) {
            SCOPED_TRACE(cases[i].button);
            EXPECT_EQ(items[i].Refreshes() - loaded[i], cases[i].firstFrameRefreshes) << "after " << frames << " more";
            EXPECT_EQ(items[i].constraint->isActive, cases[i].valid);
            EXPECT_EQ(items[i].Interactable(), cases[i].valid);
        }
    }
}

TEST_F(ItemConstraintTest, PluggedSlotsAndBoundWeaponsEnableTheirButtons)
{
    auto* slot = Widget<Cindral::Hub::UIStarholdCustomizationSlot>("Canvas/Shop/HelmSlot");
    auto* helm = Widget<Cindral::Hub::UIEquipment>("Canvas/Shop/Helm");
    auto* weapon = Widget<Cindral::Dungeon::UI::UIBtnEquipmentWeapon>("Canvas/Shop/WeaponButton");
    ASSERT_TRUE(slot && helm && weapon);
    // Both locals end before the fixture's scene does; the last step hands the weapon nulls again
    // before that.
    Cindral::Dungeon::Data::EquipmentInstance rifle(nullptr, false);
    Cindral::Dungeon::Data::SkillInstance shot(nullptr, false);
    Item unplug = Button("Canvas/Unplug");
    Item fire = Button("Canvas/Fire");

    // Steps build on each other, so their order matters: the helm stays plugged from the second
    // row to the fifth. The weapon rows show that a skill or an item alone is enough to enable
    // Fire, and only losing both disables it.
    const struct {
        const char* step;
        std::function<void()> change;
        bool unplug, fire;
    } steps[] = {
        {"empty slot, unbound weapon", [] {}, false, false},
        {"helm plugged", [&] { slot->uiEquipment = helm; }, true, false},
        {"weapon skill bound", [&] { weapon->Initialize(nullptr, &shot); }, true, true},
        {"weapon item bound as well", [&] { weapon->Initialize(&rifle, &shot); }, true, true},
        {"weapon skill unbound", [&] { weapon->Initialize(&rifle, nullptr); }, true, true},
        {"helm unplugged, weapon unbound",
         [&] {
             slot->uiEquipment = nullptr;
             weapon->Initialize(nullptr, nullptr);
         },
         false, false},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.step);
        step.change();
        buttons.Frames(1);
        EXPECT_EQ(unplug.Interactable(), step.unplug);
        EXPECT_EQ(fire.Interactable(), step.fire);
    }

    // A plugged item that is destroyed leaves the slot empty.
    slot->uiEquipment = helm;
    buttons.Frames(1);
    ASSERT_TRUE(unplug.Interactable());
    // The slot's field is not cleared here, so the button can only go dead if a reference to a
    // destroyed helm reads as empty.
    Engine::GameObject::Destroy(helm->GetGameObject());
    buttons.Frames(2);
    EXPECT_FALSE(unplug.Interactable());
}

TEST_F(ItemConstraintTest, AMissingWidgetLeavesTheButtonDisabledAndIsReportedOnce)
{
    const struct {
        const char* button;
        const char* field;
    } missing[] = {
        {"Canvas/BuyWithoutTile", "UIShipskill"},
        {"Canvas/CraftFromLostTile", "UIBlueprint"},
        {"Canvas/UnplugWithoutSlot", "UICustomizationSlot"},
        {"Canvas/FireWithoutWeapon", "UIBtnEquipmentWeapon"},
        {"Canvas/DeployWithoutTile", "UITroop"},
    };
    // Several polls pass before the checks, so a warning repeated on each poll would push the
    // counts below past 1.
    buttons.Frames(4);
    for (const auto& m : missing) {
        SCOPED_TRACE(m.button);
        Item item = Button(m.button);
        const int refreshes = item.Refreshes();
        buttons.Frames(2);
        EXPECT_FALSE(item.Interactable());
        EXPECT_EQ(item.Refreshes(), refreshes) << "inert";
        // Cuts the seven characters of the prefix: "Canvas/BuyWithoutTile" becomes
        // "BuyWithoutTile", the text looked for in the warning.
        const std::string name = std::string(m.button).substr(std::string("Canvas/").size());
        EXPECT_EQ(log.Count(LogType::Warning, {name, m.field}), 1);
    }
    EXPECT_EQ(log.Count(LogType::Warning, {"Canvas/Shop/Nowhere"}), 1) << "the lost path is named";
    // The five rows above account for one warning each, so the one naming the lost path has to be
    // among them, not a sixth.
    EXPECT_EQ(log.Count(LogType::Warning), 5) << "an unset canticle item or an empty tile is no fault";
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

} // namespace
} // namespace Brasswick::UI
