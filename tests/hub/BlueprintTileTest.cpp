// The blueprint tile: its look and hover by lock state, its clicks, and the double click or the
// gamepad's equip that plugs a new item into the commander being customised.

#include "EquipmentWidgetsFixture.h"

#include "data/Equipment.h"
#include "hub/UIEquipmentInfos.h"
#include "hub/UIStarholdErrorMessage.h"
#include "localization/I2LocalizationManager.h"
#include "platform/ui/Label.h"
#include "platform/ui/PointerEventData.h"
#include "saves/SaveDataStarholdTech.h"

#include <algorithm>
#include <vector>

namespace HubTests {
namespace {

using TileState = Cindral::Dungeon::UI::UIStateButton::STATE;

// Only the axe's tile reports to the three counters; tests on other tiles leave them at zero.
class BlueprintTileTest : public EquipmentWidgetsTest {
protected:
    BlueprintTileTest()
    {
        // A missing tile is skipped here and left for the tests to assert.
        if (auto* tile = Tile("TileAxe")) {
            tile->onPointerEnter.Add({this, &BlueprintTileTest::Entered});
            tile->onPointerExit.Add({this, &BlueprintTileTest::Exited});
            tile->onClick.Add({this, &BlueprintTileTest::Clicked});
        }
        // Taking the sounds also empties the record, so a test starts without those of the set-up.
        TakeSounds();
    }

    void Entered(std::shared_ptr<H::Blueprint>) { ++entered; }
    void Exited() { ++exited; }
    void Clicked(H::UIBlueprint*) { ++clicked; }

    // The items on the canvas and in the slots that still live.
    int Items() const
    {
        int count = 0;
        // Starts from the parent of the customization object to cover both canvas and slots, and
        // passes true to include inactive items.
        for (auto* item : Object("Customization")->Parent()->GetComponentsInChildren<H::UIEquipment>(true)) {
            // A destroyed item stays in the hierarchy until its frame ends, so pending ones are
            // left out, as are items without equipment.
            if (!item->GetGameObject()->IsDestroyPending() && item->GetEquipment()) ++count;
        }
        return count;
    }
    static bool TooltipShown(const H::UIBlueprint* tile)
    {
        // The reference is empty until a hover has made the tooltip, and that counts as not shown.
        const H::UIEquipmentInfos* tooltip = tile->equipmentInfos.Get();
        return tooltip && tooltip->GetGameObject()->ActiveInHierarchy();
    }

    int entered = 0;
    int exited = 0;
    int clicked = 0;
};

TEST_F(BlueprintTileTest, HoveringTheAxeShowsItsTooltipBesideThePointerWithTheWeaponRollOver)
{
    // The pointer over the axe's tile, then away: the tooltip with three cells opens and
    // closes, with the weapon roll-over once and both callbacks.
    H::UIBlueprint* tile = Tile("TileAxe");
    ASSERT_NE(tile, nullptr);
    // Goes through real pointer movement, whereas the table in the next test calls the tile's
    // handlers directly.
    MoveTo(Centre(tile->GetGameObject()));
    ASSERT_TRUE(TooltipShown(tile));
    EXPECT_EQ(tile->equipmentInfos->TxtEquipmentName()->Text(),
              Cindral::Boot::I2LocalizationManager::TranslateAndFormat("Equipment/EmberGlaive/Name"));
    const auto sounds = TakeSounds();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), tile->rollOverWeaponEvent), 1);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), tile->rollOverObjectEvent), 0);
    EXPECT_EQ(entered, 1);
    MoveTo({640.0f, 40.0f});
    EXPECT_FALSE(TooltipShown(tile));
    EXPECT_EQ(exited, 1);
}

TEST_F(BlueprintTileTest, LockSilenceAndBlueprintDecideLookHoverAndClick)
{
    struct Case {
        const char* name;
        const char* blueprint;
        bool unlocked;
        bool forceUnlock;
        bool silent;
        TileState state;
        bool tooltip;
        int sounds;
        int exits;
        int clicks;
    };
    // The order of rows matters: the last expects an exit only because earlier rows have already
    // made the tooltip. A locked tile stays without hover but still reports its click, while an
    // unlocked one reports none.
    const Case cases[] = {
        {"locked", "Blueprint_SurgeAxe", false, false, false, TileState::DISABLE, false, 0, 0, 1},
        {"forced open", "Blueprint_SurgeAxe", false, true, false, TileState::NORMAL, true, 1, 1, 1},
        {"unlocked", "Blueprint_SurgeAxe", true, false, false, TileState::NORMAL, true, 1, 1, 0},
        {"silent", "Blueprint_SurgeAxe", true, false, true, TileState::NORMAL, false, 0, 0, 0},
        // The tooltip made by an earlier hover hides again; nothing is shown for no blueprint.
        {"no blueprint", nullptr, false, true, false, TileState::NORMAL, false, 0, 1, 0},
    };
    H::UIBlueprint* tile = Tile("TileAxe");
    ASSERT_NE(tile, nullptr);
    for (const Case& c : cases) {
        // All rows share one tile and one set of counters, so each starts again from zero.
        entered = exited = clicked = 0;
        auto blueprint = c.blueprint ? content.Named<H::Blueprint>(c.blueprint) : nullptr;
        if (c.unlocked) Hub().tech->UnlockBlueprint(blueprint);
        tile->forceUnlock = c.forceUnlock;
        tile->silent = c.silent;
        // The unlock and both flags must be set before this call, since the state checked next
        // follows from them.
        tile->Initialize(blueprint);
        EXPECT_EQ(tile->GetState(), c.state) << c.name;
        // Drops whatever Initialize played, leaving only the hover's sounds to count.
        TakeSounds();
        Engine::PointerEventData data;
        tile->OnPointerEnter(data);
        EXPECT_EQ(TooltipShown(tile), c.tooltip) << c.name;
        const auto sounds = TakeSounds();
        EXPECT_EQ(std::count(sounds.begin(), sounds.end(), tile->rollOverWeaponEvent), c.sounds) << c.name;
        tile->OnPointerExit(data);
        // A single click, so the double click's equip stays out of this table.
        data.clickCount = 1;
        tile->OnPointerClick(data);
        EXPECT_EQ(entered, c.tooltip ? 1 : 0) << c.name;
        EXPECT_EQ(exited, c.exits) << c.name;
        EXPECT_EQ(clicked, c.clicks) << c.name;
        EXPECT_FALSE(TooltipShown(tile)) << c.name;
        // The unlock lives in the campaign and would otherwise carry over into the next row.
        if (c.unlocked) Hub().tech->unlockedBlueprints.clear();
    }
}

TEST_F(BlueprintTileTest, ADoubleClickPlugsIntoTheLastFreeFittingSlot)
{
    // The rifle fits both weapon slots: free ones take it latest first; with none free the
    // error line says so and no item stays; short of energy the item goes too.
    struct Case {
        const char* name;
        bool leftTaken;
        bool rightTaken;
        bool poor;
        const char* slot;
        const char* error;
    };
    const Case cases[] = {
        {"both free", false, false, false, "WeaponRight", nullptr},
        {"right taken", false, true, false, "WeaponLeft", nullptr},
        {"both taken", true, true, false, nullptr, H::UIStarholdWindowCustomization::kTermUsed},
        {"too little energy", false, false, true, nullptr, H::UIStarholdWindowCustomization::kTermForbidden},
    };
    H::UIBlueprint* tile = Tile("TileRifle");
    ASSERT_NE(tile, nullptr);
    const auto rifle = content.Named<H::Blueprint>("Blueprint_ArcRifle");
    for (const Case& c : cases) {
        tile->Initialize(rifle);
        // Remembers the items that fill slots beforehand, so the checks can tell them from one the
        // double click adds.
        std::vector<H::UIEquipment*> blockers;
        for (auto [taken, name] : {std::pair{c.leftTaken, "WeaponLeft"}, std::pair{c.rightTaken, "WeaponRight"}}) {
            if (!taken) continue;
            H::UIEquipment* blocker = tile->GetEquipment();
            Slot(name)->Equip(*blocker);
            blockers.push_back(blocker);
        }
        // The poor capacity is the energy in use plus one: if 12 of 20 remain, 20 - 12 + 1 = 9,
        // which leaves 1 for the rifle. The sum relies on the capacity still being 20 from the row
        // before.
        commander->augmentCapacity = c.poor ? 20 - commander->GetRemainingEnergyForSlot(H::SLOT::WEAPON_RIGHT) + 1 : 20;
        Frames(1);
        // Counted after the blockers are in place, so only the double click can change the number.
        const int before = Items();
        // Keeps an error left by the previous row from passing for this one's.
        window->ErrorLine()->Hide();

        DoubleClick(Centre(tile->GetGameObject()));
        Frames(1);

        for (const char* name : {"WeaponLeft", "WeaponRight"}) {
            H::UIEquipment* held = Slot(name)->UiEquipment();
            const bool blocked = std::find(blockers.begin(), blockers.end(), held) != blockers.end();
            // The null check comes first because a std::string must not be built from a null
            // pointer.
            const bool wanted = c.slot && std::string(c.slot) == name;
            EXPECT_EQ(held != nullptr && !blocked, wanted) << c.name << " " << name;
        }
        // A refused plug must leave the count unchanged, so an item made for the attempt has to be
        // gone by now.
        EXPECT_EQ(Items(), before + (c.slot ? 1 : 0)) << c.name;
        EXPECT_EQ(window->ErrorLine()->IsShown(), c.error != nullptr) << c.name;
        if (c.error) {
            EXPECT_EQ(window->ErrorLine()->Text()->Text(), Cindral::Boot::I2LocalizationManager::TranslateAndFormat(c.error)) << c.name;
        }
        // The slot's widget and the commander's own customization are cleared separately, and the
        // next row needs both empty. The item is fetched before UnEquip, while the slot still
        // holds it.
        for (const char* name : {"WeaponLeft", "WeaponRight"}) {
            if (H::UIEquipment* held = Slot(name)->UiEquipment()) held->Destroy();
            Slot(name)->UnEquip();
        }
        commander->RemoveCustomization(H::SLOT::WEAPON_LEFT);
        commander->RemoveCustomization(H::SLOT::WEAPON_RIGHT);
        Frames(1);
    }
}

TEST_F(BlueprintTileTest, ADoubleClickOnTheHelmPlugsItIntoTheHead)
{
    H::UIBlueprint* tile = Tile("TileHelm");
    ASSERT_NE(tile, nullptr);
    DoubleClick(Centre(tile->GetGameObject()));
    Frames(1);
    ASSERT_NE(Slot("Head")->UiEquipment(), nullptr);
    // The plug has to reach the commander's data as well as the slot on screen.
    EXPECT_EQ(commander->GetCustomization(H::SLOT::HEAD), content.Named<H::Blueprint>("Blueprint_PlateHelm")->GetEquipment());
    EXPECT_EQ(Slot("Head")->UiEquipment()->state, H::UIEquipment::STATE::PLUGGED);
}

TEST_F(BlueprintTileTest, TheGamepadEquipSoundsOnlyWhenThePlugHappensAndOnlyInTheCustomizationWindow)
{
    // Built in memory with nothing but its equipment set, which is the one expected to play the
    // selection sound.
    auto sounded = std::make_shared<H::Blueprint>();
    sounded->equipment = content.Named<Cindral::Dungeon::Data::Equipment>("Test Sounded Rifle");
    ASSERT_NE(sounded->equipment, nullptr);
    H::UIBlueprint* tile = Tile("TileRifle");
    ASSERT_NE(tile, nullptr);
    tile->Initialize(sounded);
    const std::string selection = "event:/SFX/UI_Skill_Select_Support";
    // Each call counts only the sounds since the previous one, so a result of 1 belongs to the
    // last equip alone.
    const auto played = [&] {
        const auto sounds = TakeSounds();
        return std::count(sounds.begin(), sounds.end(), selection);
    };
    TakeSounds();

    EXPECT_TRUE(tile->EquipGamepad()) << "into the right hand";
    EXPECT_EQ(played(), 1);
    EXPECT_TRUE(tile->EquipGamepad()) << "into the left hand";
    EXPECT_EQ(played(), 1);
    EXPECT_FALSE(tile->EquipGamepad()) << "no hand free";
    EXPECT_EQ(played(), 0);

    // Frees the right hand again, so the refusal below can only come from the missing window and
    // not from full slots.
    Slot("WeaponRight")->UiEquipment()->Destroy();
    Slot("WeaponRight")->UnEquip();
    commander->RemoveCustomization(H::SLOT::WEAPON_RIGHT);
    H::UIStarhold::currentWindow = nullptr;
    // Lets the destroyed item disappear before the items are counted.
    Frames(1);
    const int before = Items();
    EXPECT_FALSE(tile->EquipGamepad()) << "from another window";
    Frames(1);
    EXPECT_EQ(played(), 0);
    EXPECT_EQ(Items(), before);
    EXPECT_EQ(Slot("WeaponRight")->UiEquipment(), nullptr);
}

} // namespace
} // namespace HubTests
