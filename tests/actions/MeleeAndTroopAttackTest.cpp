#include "actions/AttackFixture.h"

#include "blackbox/BlackboxManager.h"
#include "blackbox/BlackboxText.h"
#include "blackbox/Timeline.h"
#include "data/BuffContainer.h"
#include "data/BuffMorvaneThrandelCriticalUpAfterAttack.h"
#include "entities/INodeBuffable.h"
#include "platform/scene/GameObject.h"
#include "vfx/VFXBrazimorCombustorContainer.h"
#include "vfx/VFXFlechetteBlasterContainer.h"
#include "vfx/VFXIsotrelCarbineContainer.h"
#include "vfx/VFXQuelliteRifleContainer.h"
#include "vfx/VFXTorsionCannonContainer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace AttackTests;

using Steps = std::vector<std::string>;

const std::string AXE = "event:/SFX/Weapons/Axe/Forgewright/M_SFX_Weapon_Axe_Forgewright_Attack";
const std::string AXE_OTHRIN = "event:/SFX/Weapons/Axe/Kyrathi/M_SFX_Weapon_Axe_Kyrathi_Attack";
const std::string ARM = "event:/ANIMATIONS_PERSONNAGES/FORGEWRIGHT_1_a_6/M_Anim_FORGEWRIGHT_Tendrach";
const std::string ARM_OTHRIN = "event:/SFX/ATTAQUE_VFX_Armes/ATTAQUE_VFX_DLC/M_sfx_AttaqueVFX_TendrachKYRATHI";
const std::string VICE = "event:/ANIMATIONS_PERSONNAGES/DRUDGE/M_Anim_DRUDGE_Attack_Melee";
const std::string GOAD = "event:/SFX/ATTAQUE_VFX_Armes/M_sfx_VFXAttaque_SHOCKgoad_TIR";
const std::string PARALYSE = "event:/SFX/ATTAQUE_VFX_Armes/M_sfx_VFXAttaque_SHOCKgoad_PARALISE_TIR";
const std::string CARBINE = "event:/SFX/ATTAQUE_VFX_Armes/M_sfx_VFXAttaque_ISOTRELcarbine_TIR";
const std::string BLADES_MISSED = "event:/ANIMATIONS_PERSONNAGES/MORVANE_Thrandel/M_Anim_MorvaneThrandel_Attack_Melee_";

// How the target hears of the blow, read by frames on its node.
enum class Relay {
    // "Attack_Hit" at the impact, "Attack_Hit_End" once the attacker's strike ends.
    HitThenEndOfStrike,
    // Both at the impact: the end does not wait for the attacker.
    HitAndEndAtOnce,
    // Both, from the projectile's reach and completion.
    ShotReachAndCompletion,
    // "Attack_Hit" only: the skill's area effect tells the rest.
    ShotReachOnly,
    // Nothing while it burns: a flamer's jet holds its lane until it is stopped, as the sweep
    // that plays it does at its end; then it dies away and the lane goes on.
    FlameUntilStopped,
};

// One weapon: its skill asset, the class it names, who wields it, the model point a shot leaves
// from (none for a strike), the steps of one Attack at the destination for a landed hit and for
// a dodge (none: the same, a shot ignores the hit), how the target is told, and whether the
// attacker faces the first target only.
struct Weapon {
    std::string skill;
    std::string kind;
    bool commander;
    std::string point;
    Steps landed;
    Steps dodged;
    Relay told;
    bool facesFirst = false;
};

class MeleeAndTroopAttackTest : public AttackFixture {
protected:
    void SetUp() override
    {
        AttackFixture::SetUp();
        if (HasFatalFailure()) return;
        lanes.DescribeProjectiles<Effects::VFXBrazimorCombustorContainer, Effects::VFXFlechetteBlasterContainer,
                                  Effects::VFXIsotrelCarbineContainer, Effects::VFXQuelliteRifleContainer,
                                  Effects::VFXTorsionCannonContainer>();
    }

    Entities::INodeSkillable& Wielder(const Weapon& weapon)
    {
        return weapon.commander ? static_cast<Entities::INodeSkillable&>(*commander)
                                : static_cast<Entities::INodeSkillable&>(*drudge);
    }
    static std::string NameOf(Entities::INodeSkillable& unit) { return unit.Get()->GetGameObject()->Name(); }

    // Gives the unit's model a point of that name, as a weapon model carries it.
    static void GivePoint(Entities::INode& unit, const std::string& name)
    {
        Brasswick::Rendering::NodeRenderer3D* renderer = unit.GetNodeRenderer();
        ASSERT_NE(renderer, nullptr);
        renderer->GetGameObject()->CreateChild(name);
        renderer->RefreshPoints();
    }

    // The attack of the weapon's skill on lane CHARACTER_1, aimed at the warrior.
    std::shared_ptr<ActionINodeAttack> AttackOf(const Weapon& weapon)
    {
        Entities::INodeSkillable& attacker = Wielder(weapon);
        return Build(attacker, Targets(&attacker, {warrior}), Skill(weapon.skill, attacker));
    }

    // Every weapon of the commanders' axes and arms and of the troops, with its steps built from
    // the values each one fixes.
    std::vector<Weapon> Weapons()
    {
        const std::string at = LaneReader::Vector(DESTINATION);
        const std::string centre = LaneReader::Vector(warrior->GetCenterPosition());
        const auto trigger = [](const std::string& unit, const std::string& name) {
            return "StepINodeAnimateState " + unit + " " + name;
        };
        const auto sound = [](const std::string& unit, const std::string& path) {
            return "StepFmodEventPlayOneShotAttached " + path + " on " + unit;
        };
        const auto awaited = [](const std::string& unit, const std::string& event) {
            return "StepWaitForNodeEvent " + unit + " " + event;
        };
        const auto impact = [](const std::string& effect, const std::string& point) {
            return "StepVFXPlay " + effect + " at " + point;
        };
        const auto relay = [](const std::string& event) { return "StepNodeTriggerEvent Warrior " + event; };

        // A strike: the trigger, the sound that comes first, the wait for the impact, the
        // impacts and shake, the impact relay, the sounds after it, the wait for the end where
        // the weapon waits, the end relay.
        const auto strike = [&](const std::string& unit, const std::string& start, const Steps& first,
                                const Steps& impacts, const Steps& after, bool waits) {
            Steps steps{trigger(unit, start)};
            steps.insert(steps.end(), first.begin(), first.end());
            steps.push_back(awaited(unit, "Attack_Hit"));
            steps.insert(steps.end(), impacts.begin(), impacts.end());
            steps.push_back(relay("Attack_Hit"));
            steps.insert(steps.end(), after.begin(), after.end());
            if (waits) steps.push_back(awaited(unit, "Attack_Hit_End"));
            steps.push_back(relay("Attack_Hit_End"));
            return steps;
        };
        const auto axe = [&](const std::string& path, const std::string& effect) {
            return std::pair{strike("Aldren", "Attack_Melee", {sound("Aldren", path)},
                                    {impact(effect, at), "StepCameraShake 0.3"}, {}, true),
                             strike("Aldren", "Attack_Melee", {}, {}, {}, true)};
        };
        const auto arm = [&](const std::string& path, const std::string& effect) {
            return std::pair{strike("Aldren", "Attack_Tendrach", {sound("Aldren", path)}, {impact(effect, at)}, {}, true),
                             strike("Aldren", "Attack_Tendrach", {sound("Aldren", path + "_MISSED")}, {}, {}, true)};
        };
        // A troop shot from its point to the destination; the steps between the weapon event
        // and the effect, and after it, as given.
        const auto shot = [&](const std::string& point, const Steps& before, const std::string& effect,
                              const std::string& complete, const Steps& after) {
            Steps steps{trigger("Drudge", "Attack_Range"), awaited("Drudge", "VFX_Attack_Range")};
            steps.insert(steps.end(), before.begin(), before.end());
            steps.push_back("StepVFXProjectileContainerPlay " + effect + " from " + point + " to " + at +
                            " source Warrior reach Attack_Hit complete " + complete);
            steps.insert(steps.end(), after.begin(), after.end());
            steps.push_back(trigger("Drudge", "Attack_Range_End"));
            return steps;
        };
        const std::string pause02 = "StepINodeAnimatorPauseForSeconds Drudge 0.2";
        const std::string pause1 = "StepINodeAnimatorPauseForSeconds Drudge 1";
        const std::string combustor = "POINT_VFX_BRAZIMOR_COMBUSTOR_LVL_1";
        const std::string rifle = "POINT_VFX_QUELLITE_RIFLE";
        const std::string longrifle = "POINT_VFX_ISOTREL_LONGRIFLE";

        std::vector<Weapon> weapons;
        const auto add = [&](std::string skill, std::string kind, bool byCommander, std::pair<Steps, Steps> steps,
                             Relay told) {
            weapons.push_back({std::move(skill), std::move(kind), byCommander, {}, std::move(steps.first),
                               std::move(steps.second), told});
        };
        add("Forge Axe", "ActionNodeForgewrightAttackAxeLvl1", true, axe(AXE, "impactLvl1"), Relay::HitThenEndOfStrike);
        add("Tempered Forge Axe", "ActionNodeForgewrightAttackAxeLvl2", true, axe(AXE, "impactLvl2"),
            Relay::HitThenEndOfStrike);
        add("Master Forge Axe", "ActionNodeForgewrightAttackAxeLvl3", true, axe(AXE, "impactLvl3"),
            Relay::HitThenEndOfStrike);
        add("Othrin Axe", "ActionNodeForgewrightAttackAxeOthrinLvl1", true, axe(AXE_OTHRIN, "impactOthrinLvl1"),
            Relay::HitThenEndOfStrike);
        add("Honed Othrin Axe", "ActionNodeForgewrightAttackAxeOthrinLvl2", true, axe(AXE_OTHRIN, "impactOthrinLvl2"),
            Relay::HitThenEndOfStrike);
        add("Ancestral Othrin Axe", "ActionNodeForgewrightAttackAxeOthrinLvl3", true,
            axe(AXE_OTHRIN, "impactOthrinLvl3"), Relay::HitThenEndOfStrike);
        add("Manipulator Arm", "ActionNodeForgewrightTendrachCombat", true, arm(ARM, "impactLvl1"),
            Relay::HitThenEndOfStrike);
        add("Othrin Manipulator Arm", "ActionNodeForgewrightTendrachOthrin", true, arm(ARM_OTHRIN, "impactTendrachOthrin"),
            Relay::HitThenEndOfStrike);
        add("Crushing Blow", "ActionNodeUlmarothRobotAttackCrushingBlow", false,
            {strike("Drudge", "Attack_Melee", {},
                    {impact("impactLvl1", at), impact("impactUlmaroth", centre), "StepCameraShake 0.6"}, {}, true),
             strike("Drudge", "Attack_Melee", {}, {impact("impactUlmaroth", centre), "StepCameraShake 0.6"}, {}, true)},
            Relay::HitThenEndOfStrike);
        add("Keening Blades", "ActionNodeMorvaneThrandelAttackKeeningBlades", false,
            {strike("Drudge", "Attack_Melee", {}, {impact("surgeSwordAttack", at), "StepCameraShake 0.3"}, {}, true),
             strike("Drudge", "Attack_Melee", {sound("Drudge", BLADES_MISSED + "1_MISSED_REVERB_2D")}, {}, {}, true)},
            Relay::HitThenEndOfStrike);
        add("Surge Sword", "ActionNodeHalvanniRangerAttackSurgeSword", false,
            {strike("Drudge", "Attack_Melee", {}, {impact("surgeSwordAttack", at), "StepCameraShake 0.3"}, {}, true),
             strike("Drudge", "Attack_Melee", {}, {}, {}, true)},
            Relay::HitThenEndOfStrike);
        const Steps paralyse{sound("Drudge", PARALYSE), sound("Drudge", PARALYSE + "_REVERB_2d")};
        add("Paralysing Strike", "ActionNodeHalvanniVanguardAttackParalize", false,
            {strike("Drudge", "Attack_Melee", {}, {impact("electricDamage", at)}, paralyse, true),
             strike("Drudge", "Attack_Melee", {}, {}, paralyse, true)},
            Relay::HitThenEndOfStrike);
        const Steps goad{sound("Drudge", GOAD), sound("Drudge", GOAD + "_REVERB_2d")};
        add("Shock Goad", "ActionNodeHalvanniVanguardAttackShockGoad", false,
            {strike("Drudge", "Attack_Melee", {}, {impact("shockGoadAttack", at), "StepCameraShake 0.3"}, goad, false),
             strike("Drudge", "Attack_Melee", {}, {}, goad, false)},
            Relay::HitAndEndAtOnce);
        weapons.back().facesFirst = true;
        add("Arm Vice", "ActionNodeDrudgeAttackArmVice", false,
            {strike("Drudge", "Attack_Melee", {sound("Drudge", VICE)}, {impact("impactLvl1", at)}, {}, true),
             strike("Drudge", "Attack_Melee", {sound("Drudge", VICE + "_MISSED")}, {}, {}, true)},
            Relay::HitThenEndOfStrike);

        const auto addShot = [&](std::string skill, std::string kind, std::string point, Steps steps, Relay told) {
            weapons.push_back({std::move(skill), std::move(kind), false, std::move(point), std::move(steps), {}, told});
        };
        addShot("Ulmaroth Combustor", "ActionNodeUlmarothRobotAttackBrazimorCombustor", combustor,
                shot(combustor, {}, "brazimorCombustorUlmarothAttack", "Attack_Hit_End", {}),
                Relay::FlameUntilStopped);
        addShot("Combustor Sweep", "ActionNodeUlmarothRobotAttackBrazimorCombustor360", combustor,
                shot(combustor, {}, "brazimorCombustorUlmaroth360Attack", "Attack_Hit_End", {}),
                Relay::FlameUntilStopped);
        addShot("Brulgoth Torsion Cannon", "ActionNodeBrulgothAttackTorsionCannon", "POINT_VFX_TORSION_CANNON",
                shot("POINT_VFX_TORSION_CANNON", {}, "torsionCannonAttackBrulgoth", "none", {}), Relay::ShotReachOnly);
        addShot("Flechette Blaster", "ActionNodeMorvaneInfiltratorAttackFlechetteBlaster", "POINT_VFX_FLECHETTE_BLASTER",
                shot("POINT_VFX_FLECHETTE_BLASTER", {pause02}, "flechetteBlasterAttack", "Attack_Hit_End", {}),
                Relay::ShotReachAndCompletion);
        addShot("Quellite Rifle", "ActionNodeHalvanniRangerAttackQuelliteRifle", rifle,
                shot(rifle, {pause02}, "quelliteRifleAttack", "Attack_Hit_End", {}), Relay::ShotReachAndCompletion);
        addShot("Disabling Shot", "ActionNodeHalvanniRangerAttackDisableShot", rifle,
                shot(rifle, {pause02}, "quelliteRifleAttack", "Attack_Hit_End", {}), Relay::ShotReachAndCompletion);
        addShot("Isotrel Carbine", "ActionNodeHalvanniVanguardAttackIsotrelCarbine", longrifle,
                shot(longrifle,
                     {sound("Drudge", CARBINE), sound("Drudge", CARBINE + "_REVERB_2d"), "StepWait 0.257"},
                     "isotrelCarbineAttack", "Attack_Hit_End", {pause1}),
                Relay::ShotReachAndCompletion);
        addShot("Rapid Fire", "ActionNodeHalvanniVanguardAttackRapidFire", longrifle,
                shot(longrifle, {}, "isotrelCarbineAttack", "Attack_Hit_End", {pause1, "StepWait 2"}),
                Relay::ShotReachAndCompletion);
        return weapons;
    }

    // The frames at which the warrior is first told each event (-1: never) and the frame at
    // which the timeline is empty again, playing at most `limit` frames.
    struct Told {
        int hit = -1;
        int end = -1;
        int done = -1;
    };
    Told PlayTold(int limit = 300)
    {
        Entities::Node* target = warrior->Get();
        Told told;
        for (int frame = 0; frame < limit && told.done < 0; ++frame) {
            app->Tick();
            if (told.hit < 0 && target->CheckTriggerEvent("Attack_Hit")) told.hit = frame;
            if (told.end < 0 && target->CheckTriggerEvent("Attack_Hit_End")) told.end = frame;
            if (Blackbox::BlackboxManager::GetTimeline()->IsEmpty()) told.done = frame;
        }
        return told;
    }

    // The weapon's attack on the warrior, landed, played by frames from a fresh controller once
    // the previous clip has played out and its events are cleared (as the attack execution
    // clears them after each attack).
    Told PlayLanded(const Weapon& weapon)
    {
        Frames(45);
        Entities::INodeSkillable& attacker = Wielder(weapon);
        Animate(attacker);
        warrior->Get()->CleanTriggerEvents();
        attacker.Get()->CleanTriggerEvents();
        const auto attack = AttackOf(weapon);
        EXPECT_NE(attack, nullptr);
        if (!attack) return {};
        attack->Attack(*attack->GetTargets()->front(), std::nullopt, Landed(&attacker, warrior));
        return PlayTold();
    }

    static constexpr glm::vec3 DESTINATION{20.0f, 0.0f, 26.0f};
};

// What: every axe, manipulator arm and troop weapon, built by the factory from its skill asset.
// Actions: one Attack at a destination for a landed hit, then for a dodge.
// Expected: its class, its facing, and exactly its triggers, awaited events, sounds in order,
// effects and points, waits, pauses, shake and relays, on the lane in effect.
TEST_F(MeleeAndTroopAttackTest, EachWeaponStagesItsOwnSteps)
{
    for (const Weapon& weapon : Weapons()) {
        SCOPED_TRACE(weapon.skill);
        if (!weapon.point.empty()) GivePoint(*drudge, weapon.point);
        for (const bool lands : {true, false}) {
            lanes.Clear();
            const auto attack = AttackOf(weapon);
            ASSERT_NE(attack, nullptr);
            EXPECT_EQ(Blackbox::BlackboxText::TypeName(typeid(*attack)), weapon.kind);
            EXPECT_EQ(attack->IsLookingAtFirstTarget(), weapon.facesFirst);
            Entities::INodeSkillable& attacker = Wielder(weapon);
            attack->Attack(*attack->GetTargets()->front(), DESTINATION,
                           lands ? Landed(&attacker, warrior) : Dodged(&attacker, warrior));
            lanes.Record();
            const Steps& expected = lands || weapon.dodged.empty() ? weapon.landed : weapon.dodged;
            EXPECT_EQ(lanes.Texts(LAYER::CHARACTER_1), expected) << (lands ? "landed" : "dodged");
            EXPECT_EQ(lanes.Texts().size(), expected.size()) << "nothing on another lane";
        }
    }
}

// What: the relay of every weapon, played by frames with the battle units' controller raising
// the attacker's events. Actions: a landed Attack at the warrior, played to the end.
// Expected: a strike tells "Attack_Hit" at its impact and "Attack_Hit_End" when the
// attacker's strike ends (the shock goad at once); a shot tells both from its projectile, the
// torsion cannon only "Attack_Hit"; a combustor's jet tells nothing and holds its lane until it
// is stopped, then dies away and frees it.
TEST_F(MeleeAndTroopAttackTest, EachWeaponTellsItsTargetInStepWithTheStrike)
{
    // The strike clips raise "Attack_Hit" at 0.3 s and "Attack_Hit_End" at 0.6 s.
    constexpr int STRIKE_GAP = 9;
    for (const Weapon& weapon : Weapons()) {
        SCOPED_TRACE(weapon.skill);
        const Told told = PlayLanded(weapon);
        if (weapon.told == Relay::FlameUntilStopped) {
            EXPECT_LT(told.done, 0) << "the jet holds its lane while it burns";
            EXPECT_EQ(told.hit, -1) << "a jet reports no arrival";
            const auto flames = Brasswick::Engine::GameObject::FindObjectsOfType<Effects::VFXBrazimorCombustorContainer>();
            ASSERT_EQ(flames.size(), 1u);
            flames.front()->Stop();
            EXPECT_GE(PlayTold().done, 0) << "the stopped jet dies away and frees its lane";
            continue;
        }
        ASSERT_GE(told.done, 0) << "the attack plays to its end";
        ASSERT_GE(told.hit, 0) << "the impact is told";
        switch (weapon.told) {
        case Relay::HitThenEndOfStrike:
            EXPECT_NEAR(told.end - told.hit, STRIKE_GAP, 1);
            break;
        case Relay::HitAndEndAtOnce:
            EXPECT_EQ(told.end, told.hit);
            break;
        case Relay::ShotReachAndCompletion:
            EXPECT_GE(told.end, told.hit);
            break;
        case Relay::ShotReachOnly:
            EXPECT_EQ(told.end, -1) << "the area effect tells the end";
            break;
        case Relay::FlameUntilStopped:
            break;
        }
    }
}

// What: when the troop shots stand still and hold. Actions: the rifle shot (pause first), the
// carbine (effect first) and the rapid fire, each landed and played by frames.
// Expected: the rifle's end trigger follows the shot's completion at once, the carbine's after
// its 1 s stand-still, the rapid fire's after the stand-still and its 2 s hold.
TEST_F(MeleeAndTroopAttackTest, ShotsStandStillBeforeOrAfterTheirEffect)
{
    const std::vector<std::pair<std::string, int>> rows{
        {"Quellite Rifle", 0}, {"Isotrel Carbine", 30}, {"Rapid Fire", 90}};
    const std::vector<Weapon> weapons = Weapons();
    for (const auto& [skill, hold] : rows) {
        SCOPED_TRACE(skill);
        const auto weapon = std::find_if(weapons.begin(), weapons.end(), [&](const Weapon& w) { return w.skill == skill; });
        ASSERT_NE(weapon, weapons.end());
        GivePoint(*drudge, weapon->point);
        const Told told = PlayLanded(*weapon);
        ASSERT_GE(told.end, 0);
        ASSERT_GE(told.done, 0);
        EXPECT_NEAR(told.done - told.end, hold, 2);
    }
}

// What: the keening blades read the attack count of the attacker's critical-up buff.
// Actions: a dodged (and one landed) Attack with the buff held at 0 to 4, and without it.
// Expected: "Melee_Power" set to the count before the strike only while the buff is held; a
// dodge plays the missed sound of counts 1 to 3 (none for 0 or 4; count 1 without the buff).
TEST_F(MeleeAndTroopAttackTest, KeeningBladesFollowTheAttackCountOfTheBuff)
{
    struct Row {
        std::optional<int> count;
        bool lands;
        std::optional<std::string> power;
        std::optional<std::string> sound;
    };
    const std::vector<Row> rows{
        {std::nullopt, false, std::nullopt, BLADES_MISSED + "1_MISSED_REVERB_2D"},
        {0, false, "0", std::nullopt},
        {1, false, "1", BLADES_MISSED + "1_MISSED_REVERB_2D"},
        {2, false, "2", BLADES_MISSED + "2_MISSED_REVERB_2D"},
        {3, false, "3", BLADES_MISSED + "3_MISSED_REVERB_2D"},
        {4, false, "4", std::nullopt},
        {2, true, "2", std::nullopt},
    };
    Data::BuffContainer& buffs = drudge->GetBuffs();
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "count " << (row.count ? std::to_string(*row.count) : "none")
                                        << (row.lands ? " landed" : " dodged"));
        if (auto held = buffs.Get<Data::BuffMorvaneThrandelCriticalUpAfterAttack>()) buffs.Remove(held);
        if (row.count) {
            auto buff = std::dynamic_pointer_cast<Data::BuffMorvaneThrandelCriticalUpAfterAttack>(
                buffs.Add(std::make_shared<Data::BuffMorvaneThrandelCriticalUpAfterAttack>()));
            ASSERT_NE(buff, nullptr);
            buff->nbAttack = *row.count;
        }
        lanes.Clear();
        const auto attack = Build(*drudge, Targets(drudge, {warrior}), Skill("Keening Blades", *drudge));
        ASSERT_NE(attack, nullptr);
        attack->Attack(*attack->GetTargets()->front(), std::nullopt,
                       row.lands ? Landed(drudge, warrior) : Dodged(drudge, warrior));
        lanes.Record();
        const Steps texts = lanes.Texts(LAYER::CHARACTER_1);
        ASSERT_GE(texts.size(), 2u);
        std::size_t next = 0;
        if (row.power) {
            EXPECT_EQ(texts[next++], "StepINodeAnimateParameter Drudge Melee_Power " + *row.power);
        }
        EXPECT_EQ(texts[next++], "StepINodeAnimateState Drudge Attack_Melee");
        const Steps sounds = lanes.TextsOf({"StepFmodEventPlayOneShotAttached"});
        if (row.sound) {
            EXPECT_EQ(sounds, Steps{"StepFmodEventPlayOneShotAttached " + *row.sound + " on Drudge"});
            EXPECT_EQ(texts[next], sounds.front()) << "right after the trigger";
        } else {
            EXPECT_TRUE(sounds.empty());
        }
        EXPECT_EQ(lanes.TextsOf({"StepINodeAnimateParameter"}).size(), row.power ? 1u : 0u);
    }
}

} // namespace
