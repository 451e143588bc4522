/*
 * Drives the gun materials of spawned unit templates through loading, unloading and disabling, and
 * compares the emission of each unit's own material instances with the shared asset. Both tests
 * loop over a table of unit kinds, read the authored values from the shared material first, then
 * spawn, trigger a change and step frames. Checks in mid-change show that a transition is gradual,
 * and checks at its end that it lands exactly on its target. The shared asset is read again along
 * the way, since a write to it would reach other units using that material.
 */
#include "entities/renderers/NodeRendererMaterialVexilDeathlessNerrow.h"
#include "entities/renderers/NodeRendererMaterialVexilGun.h"
#include "entities/renderers/NodeRendererMaterialVexilRavager.h"
#include "entities/renderers/NodeRendererMaterialVexilRavagerHeavy.h"
#include "entities/renderers/NodeRendererMaterialVexilWarrior.h"
#include "entities/renderers/RendererFixture.h"
#include "platform/render/ParticleSystem.h"
#include "platform/util/Color.h"

#include <functional>
#include <vector>

namespace RendererTests {
namespace {

using Brasswick::Engine::Color;
using Brasswick::Engine::GameObject;
using Brasswick::Engine::ParticleSystem;
using namespace Cindral::Dungeon::Entities;

using GunMaterialTest = RendererFixture;

// One gun platform kind: its template, gun material, and its own part there.
struct GunKind {
    const char* templatePath;
    const char* gunMaterial;
    // Returns the common base, so one loop can drive both kinds without knowing their concrete
    // types.
    NodeRendererMaterialVexilGun* (*part)(GameObject*);
};

// Each instantiation has the signature that GunKind::part stores. Part must derive from
// NodeRendererMaterialVexilGun, or the return does not compile.
template <class Part>
NodeRendererMaterialVexilGun* PartOf(GameObject* unit)
{
    return unit->GetComponentInChildren<Part>(true);
}

const GunKind kGunKinds[] = {
    {"Units/Renderers/Ravager", "Units/RavagerGun", PartOf<NodeRendererMaterialVexilRavager>},
    {"Units/Renderers/RavagerHeavy", "Units/RavagerHeavyGun", PartOf<NodeRendererMaterialVexilRavagerHeavy>},
};

TEST_F(GunMaterialTest, GunGlowReadsTheSharedMaterialAndBrightensEveryInstance)
{
    // Two platforms of each kind share one gun material; one loads, unloads and loads again.
    // Actions: spawn both; LoadWeapon 0.5 s; UnloadWeapon, a frame, LoadWeapon; a hull flash.
    // Expected: both read the asset's glow and start dark; every gun part of the loader glows.
    for (const GunKind& kind : kGunKinds) {
        SCOPED_TRACE(kind.templatePath);
        const float authored = Shared(kind.gunMaterial)->GetFloat("_EmissionIntensity");
        // With an authored glow of 0 a dark gun and a loaded one would read the same, and the
        // checks below would prove nothing.
        ASSERT_GT(authored, 0.0f);
        GameObject* loader = Spawn(kind.templatePath);
        GameObject* idle = Spawn(kind.templatePath);
        NodeRendererMaterialVexilGun* gun = kind.part(loader);
        // A failed ASSERT leaves the whole test, so the kinds after this one in the table are not
        // run.
        ASSERT_NE(gun, nullptr);
        // The cannon carries the gun material in slot 1.
        const auto cannon = Slot(loader, "Model/Cannon", 1);
        const auto coil = Slot(loader, "Model/Coil");
        auto* charge = loader->FindChild("Model/Cannon/Charge")->GetComponent<ParticleSystem>();
        auto* sparks = loader->FindChild("Model/Coil/Sparks")->GetComponent<ParticleSystem>();

        EXPECT_EQ(gun->baseIntensity, authored);
        EXPECT_EQ(kind.part(idle)->baseIntensity, authored) << "the asset is never put out, so a second unit reads it too";
        EXPECT_EQ(Shared(kind.gunMaterial)->GetFloat("_EmissionIntensity"), authored);
        for (const auto& part : {cannon, coil, Slot(idle, "Model/Coil")}) {
            EXPECT_NE(part, Shared(kind.gunMaterial));
            EXPECT_EQ(part->GetFloat("_EmissionIntensity"), 0.0f) << "a gun starts unloaded";
        }
        EXPECT_FALSE(charge->IsPlaying());

        gun->LoadWeapon();
        // Two frames cover the whole half second of the load, so the glow must equal the authored
        // value exactly.
        Frames(2);
        EXPECT_EQ(cannon->GetFloat("_EmissionIntensity"), authored);
        EXPECT_EQ(coil->GetFloat("_EmissionIntensity"), authored) << "both parts sharing the gun material brighten";
        EXPECT_TRUE(charge->IsEmitting());
        EXPECT_TRUE(sparks->IsEmitting());
        EXPECT_EQ(Slot(idle, "Model/Coil")->GetFloat("_EmissionIntensity"), 0.0f) << "the other unit stays dark";

        gun->UnloadWeapon();
        // One frame is half of the change: the glow lies strictly between 0 and the authored
        // value, so the next LoadWeapon interrupts an unload that is still running.
        Frames(1);
        EXPECT_GT(coil->GetFloat("_EmissionIntensity"), 0.0f);
        EXPECT_LT(coil->GetFloat("_EmissionIntensity"), authored);
        EXPECT_FALSE(charge->IsEmitting());
        gun->LoadWeapon();
        gun->DamageFlash();  // a hit while the gun charges stops what runs on the hull, not the glow
        // Four frames are twice the length of a change, so an unload still running beside the load
        // would show in the final value.
        Frames(4);
        EXPECT_EQ(coil->GetFloat("_EmissionIntensity"), authored) << "a load right after an unload ends loaded";
        EXPECT_EQ(cannon->GetFloat("_EmissionIntensity"), authored);

        gun->UnloadWeapon();
        Frames(2);
        EXPECT_EQ(coil->GetFloat("_EmissionIntensity"), 0.0f);
        EXPECT_FALSE(sparks->IsEmitting());
    }
}

TEST_F(GunMaterialTest, WeaponDisableDimsTheGunToWhite)
{
    // Each infantry kind's weapon is disabled.
    // Actions: DisableWeapon, then half a second.
    // Expected: the gun's instances at emission -4 and white; armour and the shared gun unchanged.
    struct Case {
        const char* templatePath;
        std::function<void(GameObject*)> disable;
    };
    const Case cases[] = {
        {"Units/Renderers/Warrior",
         [](GameObject* unit) { unit->GetComponentInChildren<NodeRendererMaterialVexilWarrior>(true)->DisableWeapon(); }},
        {"Units/Renderers/DeathlessNerrow",
         [](GameObject* unit) {
             unit->GetComponentInChildren<NodeRendererMaterialVexilDeathlessNerrow>(true)->DisableWeapon();
         }},
    };
    const Color white{1.0f, 1.0f, 1.0f, 1.0f};
    // Both infantry kinds are compared with this one material, so its values are read once, before
    // any unit is disabled.
    const auto shared = Shared("Units/WarriorGun");
    const float authored = shared->GetFloat("_EmissionIntensity");
    const Color authoredColor = shared->GetColor("_EmissionColor");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.templatePath);
        GameObject* unit = Spawn(c.templatePath);
        c.disable(unit);
        // Slot 1 is the gun and slot 0 the armour, which the last check of the loop tells apart by
        // the missing emission property.
        const auto gun = Slot(unit, "Model/Gun", 1);
        // Halfway through, the emission must have left the authored value without reaching -4,
        // which rules out a jump straight to the end.
        Frames(1);
        EXPECT_LT(gun->GetFloat("_EmissionIntensity"), authored);
        EXPECT_GT(gun->GetFloat("_EmissionIntensity"), -4.0f);
        Frames(1);
        EXPECT_EQ(gun->GetFloat("_EmissionIntensity"), -4.0f);
        EXPECT_EQ(gun->GetColor("_EmissionColor"), white);
        EXPECT_EQ(shared->GetFloat("_EmissionIntensity"), authored);
        EXPECT_EQ(shared->GetColor("_EmissionColor"), authoredColor);
        EXPECT_FALSE(Slot(unit, "Model/Gun", 0)->HasProperty("_EmissionIntensity")) << "armour is not the gun";
    }
}

} // namespace
} // namespace RendererTests
