#include "entities/renderers/NodeRendererMaterialCindral.h"
#include "entities/renderers/NodeRendererMaterialVexilRavager.h"
#include "entities/renderers/RendererFixture.h"
#include "platform/tweens/Easing.h"
#include "platform/util/Color.h"

namespace RendererTests {
namespace {

using Brasswick::Engine::Color;
using Brasswick::Engine::Ease;
using Brasswick::Engine::Easing;
using Cindral::Dungeon::Entities::NodeRendererMaterialCindral;
using Cindral::Dungeon::Entities::NodeRendererMaterialVexilRavager;

using MaterialEffectsTest = RendererFixture;

// The flash after `seconds` of its 0.6 s rise.
float FlashAt(float seconds) { return Easing::Evaluate(Ease::InSine, seconds / 0.6f); }

TEST_F(MaterialEffectsTest, HitFlashRestartsOnEachHitAndEndsAtZero)
{
    // A trooper is hit twice a frame apart, then teleports while a third flash rises.
    // Actions: DamageFlash, a frame, DamageFlash, frames to the end; DamageFlash, Teleport.
    // Expected: each hit rises from 0 again and ends at 0; a flash stopped early is at 0 at once.
    auto* unit = Spawn("Units/Renderers/Trooper");
    auto* model = Part<NodeRendererMaterialCindral>(unit);

    model->DamageFlash();
    const auto armour = Slot(unit, "Model/Body", 0);
    const auto cloth = Slot(unit, "Model/Body", 1);
    const auto helmet = Slot(unit, "Model/Helmet");
    const auto rifle = Slot(unit, "Model/Rifle");
    EXPECT_NE(armour, Shared("Units/TrooperArmour")) << "the renderer's own instance";
    Frames(1);
    for (const auto& flashed : {armour, helmet, rifle}) EXPECT_FLOAT_EQ(flashed->GetFloat("_DamageFlash"), FlashAt(kFrame));

    model->DamageFlash();
    EXPECT_EQ(armour->GetFloat("_DamageFlash"), 0.0f) << "the second hit starts over";
    Frames(1);
    EXPECT_FLOAT_EQ(armour->GetFloat("_DamageFlash"), FlashAt(kFrame)) << "from 0, not from the first hit's height";
    Frames(2);
    for (const auto& flashed : {armour, helmet, rifle}) EXPECT_EQ(flashed->GetFloat("_DamageFlash"), 0.0f);
    EXPECT_FALSE(cloth->HasProperty("_DamageFlash")) << "a material without the property is left alone";
    EXPECT_EQ(Shared("Units/TrooperArmour")->GetFloat("_DamageFlash"), 0.0f);

    model->DamageFlash();
    Frames(1);
    model->Teleport();  // stops what runs on the armour, not on the rifle
    EXPECT_EQ(armour->GetFloat("_DamageFlash"), 0.0f);
    Frames(1);
    EXPECT_EQ(armour->GetFloat("_DamageFlash"), 0.0f);
    EXPECT_FLOAT_EQ(rifle->GetFloat("_DamageFlash"), FlashAt(2 * kFrame));
}

TEST_F(MaterialEffectsTest, TintAndTeleportTouchOnlyBodyMaterialsThatHaveThem)
{
    // A trooper is tinted with the enemy colour, then teleports in.
    // Actions: SetLumivellColor(red); Teleport, then frames over 1 s.
    // Expected: armour red, rifle and shared asset keep theirs; "_teleport" 1 -> 0 in 1 s on the armour only.
    auto* unit = Spawn("Units/Renderers/Trooper");
    auto* model = Part<NodeRendererMaterialCindral>(unit);
    const Color red{1.0f, 0.1f, 0.1f, 1.0f};
    const Color authored = Shared("Units/TrooperRifle")->GetColor("_LumivellColor");

    model->SetLumivellColor(red);
    EXPECT_EQ(Slot(unit, "Model/Body", 0)->GetColor("_LumivellColor"), red);
    EXPECT_EQ(Slot(unit, "Model/Helmet")->GetColor("_LumivellColor"), red);
    EXPECT_FALSE(Slot(unit, "Model/Body", 1)->HasProperty("_LumivellColor"));
    EXPECT_EQ(Slot(unit, "Model/Rifle")->GetColor("_LumivellColor"), authored) << "weapons are not tinted";
    EXPECT_EQ(Shared("Units/TrooperArmour")->GetColor("_LumivellColor"), authored);

    model->Teleport();
    const auto armour = Slot(unit, "Model/Body", 0);
    EXPECT_EQ(armour->GetFloat("_teleport"), 1.0f);
    Frames(2);
    EXPECT_FLOAT_EQ(armour->GetFloat("_teleport"), 1.0f - Easing::Evaluate(Easing::Default, 0.5f));
    Frames(2);
    EXPECT_EQ(armour->GetFloat("_teleport"), 0.0f);
    EXPECT_EQ(Slot(unit, "Model/Rifle")->GetFloat("_teleport"), 0.0f) << "the weapon does not dissolve";
}

TEST_F(MaterialEffectsTest, BlinkShiftIsLinearAndTakesOverTheRunningOne)
{
    // A gun platform dies by blink shift, and one shifts back in while fading out.
    // Actions: BlinkShiftDeath(2) over 2 s; BlinkShift(0.5, 1) half a second into another death.
    // Expected: "_Blinkshifting" 0.5 at 1 s and 0 at 2 s; the shift back runs from where the fade stood.
    auto* unit = Spawn("Units/Renderers/Ravager");
    auto* model = Part<NodeRendererMaterialVexilRavager>(unit);

    model->BlinkShiftDeath(2.0f);
    const auto hull = Slot(unit, "Model/Hull");
    EXPECT_EQ(hull->GetFloat("_Blinkshifting"), 1.0f);
    Frames(4);
    EXPECT_EQ(hull->GetFloat("_Blinkshifting"), 0.5f) << "half way at 1 s";
    Frames(4);
    EXPECT_EQ(hull->GetFloat("_Blinkshifting"), 0.0f);

    model->BlinkShift(0.5f, 1.0f);
    Frames(2);
    model->BlinkShiftDeath(2.0f);
    Frames(2);
    ASSERT_EQ(hull->GetFloat("_Blinkshifting"), 0.75f);
    model->BlinkShift(0.5f, 1.0f);
    Frames(1);
    EXPECT_EQ(hull->GetFloat("_Blinkshifting"), 0.875f) << "the fade no longer pulls it down";
    Frames(1);
    EXPECT_EQ(hull->GetFloat("_Blinkshifting"), 1.0f);
    EXPECT_EQ(Shared("Units/RavagerHull")->GetFloat("_Blinkshifting"), 1.0f);
}

} // namespace
} // namespace RendererTests
