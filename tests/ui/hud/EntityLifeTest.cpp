// The unit life bar on the shipped templates: the health number and gauge, the unrevealed
// look, the ribbon and armour layout, the regeneration gauge, and the tweens of each.

#include "ui/hud/UnitHudFixture.h"

#include "entities/EntityLife.h"
#include "entities/UnitStandIn.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "ui/hud/HUDEntityLife.h"
#include "ui/hud/HUDEntityName.h"

#include <string>

namespace UnitHudTests {
namespace {

using Cindral::Dungeon::UI::HUDEntityLife;

// A unit whose only answer is its life record.
class LifeStandIn : public EntityTests::UnitStandIn {
public:
    Cindral::Dungeon::Entities::EntityLife* GetLife() override { return &life; }
    Cindral::Dungeon::Entities::EntityLife life{9, 0, 2};
};

class EntityLifeTest : public UnitHudFixture {
protected:
    // A bar as the node HUD leaves it: initialised (hidden, revealed), then shown.
    HUDEntityLife* Bar(const std::string& path)
    {
        GameObject* object = Make(path);
        HUDEntityLife* bar = object ? object->GetComponent<HUDEntityLife>() : nullptr;
        EXPECT_NE(bar, nullptr) << path;
        if (!bar) return nullptr;
        bar->Initialize();
        EXPECT_FALSE(object->ActiveSelf());
        bar->Show();
        return bar;
    }
    static bool Shown(const Engine::Component* part) { return part->GetGameObject()->ActiveSelf(); }
    static glm::vec2 Anchored(const Engine::Component* part)
    {
        return part->GetGameObject()->GetComponent<Engine::RectTransform>()->AnchoredPosition();
    }
};

// What is tested: the health number and gauge, and the bar's look while unrevealed.
// Actions, on a bar without tweens: SetHealth for each row; then unreveal it and set health
// and both armours; reveal it again.
// Expected: "value/max" with the flag, the value alone without; the gauge at value / max, and
// empty for a max of 0. Unrevealed: numbers hidden, health unchanged, armour stored but neither
// written nor laid out; revealed again, the numbers show.
TEST_F(EntityLifeTest, HealthWritesTheNumberAndFillsTheGaugeOnlyWhileRevealed)
{
    HUDEntityLife* bar = Bar("Tests/UnitHud/EntityLifeNoTween");
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isRevealed);
    struct Case {
        int value, max;
        bool maxHp;
        const char* text;
        float fill;
    };
    for (const Case& c : {Case{7, 12, true, "7/12", 7.0f / 12.0f}, Case{7, 12, false, "7", 7.0f / 12.0f},
                          Case{12, 12, true, "12/12", 1.0f}, Case{0, 12, false, "0", 0.0f}, Case{5, 0, true, "5/0", 0.0f}}) {
        SCOPED_TRACE(c.text);
        bar->SetHealth(c.value, c.max, c.maxHp);
        EXPECT_EQ(bar->HealthText()->Text(), c.text);
        EXPECT_FLOAT_EQ(bar->HealthGauge()->FillAmount(), c.fill);
    }
    bar->SetHealth(7, 12, true);
    bar->Unreveal();
    EXPECT_FALSE(bar->isRevealed);
    EXPECT_TRUE(bar->ContainerLife()->ActiveSelf());
    for (auto* number : {bar->HealthText(), bar->ArmorPhysicalText(), bar->ArmorEnergyText()}) EXPECT_FALSE(Shown(number));
    bar->SetHealth(2, 12, true);
    bar->SetArmorPhysical(3);
    bar->SetArmorEnergetic(4);
    EXPECT_EQ(bar->HealthText()->Text(), "7/12");
    EXPECT_FLOAT_EQ(bar->HealthGauge()->FillAmount(), 7.0f / 12.0f);
    EXPECT_EQ(bar->currentArmorPhysical, 3);
    EXPECT_EQ(bar->currentArmorEnergy, 4);
    EXPECT_EQ(bar->ArmorPhysicalText()->Text(), "");
    EXPECT_TRUE(Shown(bar->RibbonLife())) << "no new layout while unrevealed";
    EXPECT_FALSE(Shown(bar->RibbonArmorFull()));
    bar->Reveal();
    for (auto* number : {bar->HealthText(), bar->ArmorPhysicalText(), bar->ArmorEnergyText()}) EXPECT_TRUE(Shown(number));
    bar->RefreshUI();
    EXPECT_TRUE(Shown(bar->RibbonArmorFull())) << "the stored armour lays the bar out";
    EXPECT_EQ(log->Count(LogType::Warning), 0);
}

// What is tested: the layout for each pair of armour values.
// Actions, one row per pair: set physical then energy armour on a revealed bar.
// Expected: the row's one ribbon, its armour icons at their anchors, the health number at
// (0, 12) without armour and (0, 22) with; 0 or less counts as no armour.
TEST_F(EntityLifeTest, TheArmourValuesPickTheRibbonAndPlaceTheIconsAndTheHealthNumber)
{
    HUDEntityLife* bar = Bar("HUD/ElementEntityLife");
    ASSERT_NE(bar, nullptr);
    enum RIBBON { LIFE, PHYSICAL, ENERGY, FULL };
    struct Case {
        int physical, energy;
        RIBBON ribbon;
        bool physicalIcon, energyIcon;
        glm::vec2 physicalAt, energyAt, healthAt;
    };
    const glm::vec2 none{0, 0};
    for (const Case& c : {Case{0, 0, LIFE, false, false, none, none, {0, 12}},
                          Case{-2, -1, LIFE, false, false, none, none, {0, 12}},
                          Case{0, 3, ENERGY, false, true, none, {0, 0}, {0, 22}},
                          Case{-1, 1, ENERGY, false, true, none, {0, 0}, {0, 22}},
                          Case{2, 0, PHYSICAL, true, false, {0, 0}, none, {0, 22}},
                          Case{1, 1, FULL, true, true, {-15, 0}, {15, 0}, {0, 22}},
                          Case{5, 7, FULL, true, true, {-15, 0}, {15, 0}, {0, 22}}}) {
        SCOPED_TRACE(std::to_string(c.physical) + " " + std::to_string(c.energy));
        bar->SetArmorPhysical(c.physical);
        bar->SetArmorEnergetic(c.energy);
        EXPECT_EQ(bar->ArmorPhysicalText()->Text(), std::to_string(c.physical));
        EXPECT_EQ(bar->ArmorEnergyText()->Text(), std::to_string(c.energy));
        const Engine::Image* ribbons[] = {bar->RibbonLife(), bar->RibbonArmorPhysical(), bar->RibbonArmorEnergy(), bar->RibbonArmorFull()};
        for (int i = 0; i < 4; ++i) EXPECT_EQ(Shown(ribbons[i]), i == c.ribbon) << "ribbon " << i;
        EXPECT_EQ(Shown(bar->ArmorPhysicalIcon()), c.physicalIcon);
        EXPECT_EQ(Shown(bar->ArmorEnergyIcon()), c.energyIcon);
        if (c.physicalIcon) EXPECT_EQ(Anchored(bar->ArmorPhysicalIcon()), c.physicalAt);
        if (c.energyIcon) EXPECT_EQ(Anchored(bar->ArmorEnergyIcon()), c.energyAt);
        EXPECT_EQ(Anchored(bar->HealthText()), c.healthAt);
    }
}

// What is tested: the regeneration look and its gauge's floor.
// Actions: switch to the regeneration look; set the progress of each row on a bar without
// tweens; go back to the normal look, revealed and unrevealed.
// Expected: only the regeneration container shows; the fill is current / total within
// [0.1, 1] (0.1 with a total of 0) and the number is the current value; back to normal the
// life container shows with or without its numbers, the bar at scale 1 at once.
TEST_F(EntityLifeTest, TheRegenerationGaugeFloorsAtATenthAndTheNormalLookComesBack)
{
    HUDEntityLife* bar = Bar("Tests/UnitHud/EntityLifeNoTween");
    ASSERT_NE(bar, nullptr);
    bar->SetStateRegenerate();
    EXPECT_FALSE(bar->ContainerLife()->ActiveSelf());
    EXPECT_TRUE(bar->ContainerRegenerate()->ActiveSelf());
    EXPECT_FALSE(Shown(bar->HealthText()));
    struct Case {
        float current, total, fill;
        const char* text;
    };
    for (const Case& c : {Case{5, 10, 0.5f, "5"}, Case{0, 10, 0.1f, "0"}, Case{0.5f, 10, 0.1f, "0.5"}, Case{20, 10, 1.0f, "20"},
                          Case{3, 0, 0.1f, "3"}, Case{-4, 10, 0.1f, "-4"}}) {
        SCOPED_TRACE(c.text);
        bar->SetPercentRegenerate(c.current, c.total);
        EXPECT_FLOAT_EQ(bar->RegenerateFill()->FillAmount(), c.fill);
        EXPECT_EQ(bar->RegenerateText()->Text(), c.text);
    }
    for (bool revealed : {true, false}) {
        SCOPED_TRACE(revealed);
        if (!revealed) bar->Unreveal();
        bar->SetStateRegenerate();
        bar->GetGameObject()->GetTransform().SetLocalScale(glm::vec3(0.5f));
        bar->SetStateNormal();
        EXPECT_TRUE(bar->ContainerLife()->ActiveSelf());
        EXPECT_FALSE(bar->ContainerRegenerate()->ActiveSelf());
        EXPECT_EQ(Shown(bar->HealthText()), revealed);
        EXPECT_EQ(bar->isRevealed, revealed);
        EXPECT_FLOAT_EQ(bar->GetGameObject()->GetTransform().LocalScale().x, 1.0f);
    }
}

// What is tested: the tweened gauges and the pop of the normal look.
// Actions, on the shipped bar: set health and the regeneration progress, then the normal look.
// Expected: the gauges move there over 0.3 s (the old value at first, the new one after); the
// bar pops from 0 to 1 over 0.25 s, overshooting on the way.
TEST_F(EntityLifeTest, GaugesTweenOverThreeTenthsAndTheNormalLookPopsOverAQuarter)
{
    HUDEntityLife* bar = Bar("HUD/ElementEntityLife");
    ASSERT_NE(bar, nullptr);
    bar->SetHealth(12, 12, true);
    Seconds(0.5f);
    ASSERT_FLOAT_EQ(bar->HealthGauge()->FillAmount(), 1.0f);
    bar->SetHealth(3, 12, true);
    bar->SetPercentRegenerate(8, 10);
    EXPECT_FLOAT_EQ(bar->HealthGauge()->FillAmount(), 1.0f) << "not at once";
    Seconds(HUDEntityLife::GAUGE_SECONDS - 2 * FRAME);
    EXPECT_GT(bar->HealthGauge()->FillAmount(), 0.25f);
    EXPECT_LT(bar->RegenerateFill()->FillAmount(), 0.8f);
    Seconds(2 * FRAME + FRAME);
    EXPECT_FLOAT_EQ(bar->HealthGauge()->FillAmount(), 0.25f);
    EXPECT_FLOAT_EQ(bar->RegenerateFill()->FillAmount(), 0.8f);

    Engine::Transform& transform = bar->GetGameObject()->GetTransform();
    bar->SetStateNormal();
    EXPECT_FLOAT_EQ(transform.LocalScale().x, 0.0f);
    float peak = 0.0f;
    for (float t = 0.0f; t < HUDEntityLife::POP_SECONDS - FRAME; t += FRAME) {
        Tick();
        peak = std::max(peak, transform.LocalScale().x);
    }
    EXPECT_GT(peak, 1.0f) << "an out-back pop overshoots";
    Seconds(2 * FRAME);
    EXPECT_FLOAT_EQ(transform.LocalScale().x, 1.0f);
}

// What is tested: a bar filled from a unit's life, a unit without one, and a template
// without some parts.
// Actions: refresh from a unit with a life record, then from one without and from none; make a bar
// whose template leaves the gauge and regeneration number unset and drive it.
// Expected: the unit's health, maximum and armours are shown; no unit leaves the bar as it
// is; the partial bar warns once naming both fields and skips those parts.
TEST_F(EntityLifeTest, RefreshReadsTheUnitsLifeAndMissingPartsAreSkipped)
{
    LifeStandIn unit;
    unit.life.hp = 6;
    unit.life.armorPhysical = 2;
    EntityTests::UnitStandIn lifeless;
    HUDEntityLife* bar = Bar("Tests/UnitHud/EntityLifeNoTween");
    ASSERT_NE(bar, nullptr);
    bar->Refresh(&unit, true);
    EXPECT_EQ(bar->HealthText()->Text(), "6/9");
    EXPECT_FLOAT_EQ(bar->HealthGauge()->FillAmount(), 6.0f / 9.0f);
    EXPECT_EQ(bar->ArmorPhysicalText()->Text(), "2");
    EXPECT_EQ(bar->ArmorEnergyText()->Text(), "0");
    EXPECT_TRUE(Shown(bar->RibbonArmorPhysical()));
    for (Cindral::Dungeon::Entities::INodeDestroyable* none : {static_cast<Cindral::Dungeon::Entities::INodeDestroyable*>(&lifeless),
                                                               static_cast<Cindral::Dungeon::Entities::INodeDestroyable*>(nullptr)}) {
        bar->Refresh(none, false);
        EXPECT_EQ(bar->HealthText()->Text(), "6/9");
        EXPECT_EQ(bar->currentArmorPhysical, 2);
    }

    HUDEntityLife* partial = Bar("Tests/UnitHud/EntityLifeWithoutGauge");
    ASSERT_NE(partial, nullptr);
    EXPECT_EQ(log->Count(LogType::Warning, {"HUDEntityLife", "imgHealthGauge", "txtRegenerate"}), 1);
    partial->SetHealth(4, 8, true);
    partial->SetPercentRegenerate(2, 8);
    EXPECT_EQ(partial->HealthText()->Text(), "4/8");
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(partial->RegenerateFill()->FillAmount(), 0.25f);
    EXPECT_EQ(log->Count(LogType::Warning), 1);
    EXPECT_EQ(log->Count(LogType::Error), 0);
}

// What is tested: the name label.
// Actions: initialise the shipped label, show it and set a name; hide it.
// Expected: hidden after initialising, the name written as given (markup shown as written),
// shown and hidden by its calls, no warning.
TEST_F(EntityLifeTest, TheNameLabelWritesTheNameAsGiven)
{
    GameObject* object = Make("HUD/EntityName");
    auto* name = object ? object->GetComponent<Cindral::Dungeon::UI::HUDEntityName>() : nullptr;
    ASSERT_TRUE(name && name->Text());
    name->Initialize();
    EXPECT_FALSE(object->ActiveSelf());
    name->Show();
    name->SetName("Orrin <color=#ff0000>");
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_EQ(name->Text()->Text(), "Orrin <color=#ff0000>");
    EXPECT_FALSE(name->Text()->IsRich());
    name->Hide();
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_EQ(log->Count(LogType::Warning), 0);
}

} // namespace
} // namespace UnitHudTests
