#include "actions/AttackFixture.h"
#include "support/LogCapture.h"

#include "actions/ActionNodeForgewrightAttack.h"
#include "blackbox/BlackboxText.h"
#include "vfx/VFXBrazimorCombustorContainer.h"
#include "vfx/VFXBrutePistolContainer.h"
#include "vfx/VFXGlarePistolContainer.h"
#include "vfx/VFXGlimmartBlastPistolContainer.h"
#include "vfx/VFXGlimmartBlasterBarrelContainer.h"
#include "vfx/VFXGlimmartBlasterContainer.h"
#include "vfx/VFXGlimmartVipristleContainer.h"
#include "vfx/VFXHeavyGlimmartBlasterBarrelContainer.h"
#include "vfx/VFXHeavyGlimmartBlasterContainer.h"
#include "vfx/VFXHeavyGravCannonContainer.h"
#include "vfx/VFXHeavyZephelRifleContainer.h"
#include "vfx/VFXPlasmaCaliverContainer.h"
#include "vfx/VFXPlasmaCaliverHitContainer.h"
#include "vfx/VFXPlasmaCulverinContainer.h"
#include "vfx/VFXPlasmaCulverinHitContainer.h"
#include "vfx/VFXPyrelanceContainer.h"
#include "vfx/VFXPyrelanceHitContainer.h"
#include "vfx/VFXScathrilRayContainer.h"
#include "vfx/VFXScathrilRayHitContainer.h"
#include "vfx/VFXScorvaneBlasterContainer.h"
#include "vfx/VFXTorsionCannonContainer.h"
#include "vfx/VFXZephelPistolContainer.h"
#include "vfx/VFXZephelRifleContainer.h"
#include "vfx/VFXZephelScourgeContainer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace CommanderAttackTests {
namespace {

using namespace AttackTests;
using Cindral::Dungeon::Actions::ActionNodeForgewrightAttack;
using TargetInfos = IActionINodeAttack::TargetInfos;
using Texts = std::vector<std::string>;

constexpr const char* SFX = "event:/SFX/ATTAQUE_VFX_Armes/M_sfx_VFXAttaque_";

enum class Shape { SHOT, BEAM, VOLLEY, SWEEP };

// One weapon as its skill asset and its class show it. Sounds are full paths in their order; a
// wait of 0 appends no step.
struct WeaponRow {
    const char* skill;
    const char* cls;
    Shape shape;
    const char* pointRight;
    const char* pointLeft;
    bool loadedLeft;
    bool loadedRight;
    // The shot, the beam or the barrel flash; the beam's hit or the volley's shot.
    const char* effect;
    const char* second;
    Texts sounds;
    // After the sounds, before the effect.
    float soundWait;
    // After a shot's effect, or before a beam's end trigger.
    float wait;
    // A shot's completion event.
    const char* complete;
    // A beam's hit flies from the attacker's centre rather than bursting at the target.
    bool hitFromCentre;
};

std::string Pair(const std::string& weapon, int which)
{
    return std::string(SFX) + weapon + (which == 0 ? "_TIR" : "_TIR_REVERB_2d");
}

const std::vector<WeaponRow>& Weapons()
{
    static const std::vector<WeaponRow> rows = {
        {"Zephel Pistol", "ActionNodeForgewrightAttackZephelPistol", Shape::SHOT,
         "POINT_VFX_ZEPHEL_PISTOL_LVL_1_WEAPON_RIGHT", "POINT_VFX_ZEPHEL_PISTOL_LVL_1_WEAPON_LEFT", false, true,
         "zephelPistolAttack", "", {}, 0, 0, "Attack_Hit_End", false},
        {"Zephel Rifle", "ActionNodeForgewrightAttackZephelRifle", Shape::SHOT,
         "POINT_VFX_ZEPHEL_RIFLE_LVL_1_WEAPON_RIGHT", "POINT_VFX_ZEPHEL_RIFLE_LVL_1_WEAPON_LEFT", false, true,
         "zephelRifleAttack", "", {}, 0, 0, "Attack_Hit_End", false},
        {"Zephel Scourge", "ActionNodeForgewrightAttackZephelScourge", Shape::SHOT,
         "POINT_VFX_ZEPHEL_SCOURGE_LVL_1_WEAPON_RIGHT", "POINT_VFX_ZEPHEL_SCOURGE_LVL_1_WEAPON_LEFT", false, false,
         "zephelScourgeAttack", "", {}, 0, 0, "Attack_Hit_End", false},
        {"Heavy Zephel Rifle", "ActionNodeForgewrightAttackHeavyZephelRifle", Shape::SHOT,
         "POINT_VFX_HEAVY_ZEPHEL_RIFLE_LVL_1_WEAPON_RIGHT", "POINT_VFX_HEAVY_ZEPHEL_RIFLE_LVL_1_WEAPON_LEFT", true, true,
         "heavyZephelRifleAttack", "", {}, 0, 0, "Attack_Hit_End", false},
        {"Glare Pistol", "ActionNodeForgewrightAttackGlarePistol", Shape::SHOT,
         "POINT_VFX_GLARE_PISTOL_LVL_1_WEAPON_RIGHT", "POINT_VFX_GLARE_PISTOL_LVL_1_WEAPON_LEFT", false, false,
         "glarePistolAttack", "", {}, 0, 0, "Attack_Hit_End", false},
        {"Othrin Glare Pistol", "ActionNodeForgewrightAttackGlarePistolOthrin", Shape::SHOT,
         "POINT_VFX_GLARE_PISTOL_OTHRIN_LVL1_WEAPON_RIGHT", "POINT_VFX_GLARE_PISTOL_OTHRIN_LVL1_WEAPON_LEFT", false, false,
         "glarePistolOthrinAttack", "", {}, 0, 0, "Attack_Hit_End", false},
        {"Heavy Grav Cannon", "ActionNodeForgewrightAttackHeavyGravCannon", Shape::SHOT,
         "POINT_VFX_HEAVY_GRAV_CANNON_LVL_1_WEAPON_RIGHT", "POINT_VFX_HEAVY_GRAV_CANNON_LVL_1_WEAPON_LEFT", false, false,
         "heavyGravCannonAttack", "", {}, 0, 0, "Attack_Hit", false},
        {"Brazimor Combustor", "ActionNodeForgewrightAttackBrazimorCombustor", Shape::SHOT,
         "POINT_VFX_BRAZIMOR_COMBUSTOR_LVL_1_WEAPON_RIGHT", "POINT_VFX_BRAZIMOR_COMBUSTOR_LVL_1_WEAPON_LEFT", false, false,
         "brazimorCombustorAttack", "", {}, 0, 0, "Attack_Hit_End", false},
        {"Rattlebore", "ActionNodeForgewrightAttackRattlebore", Shape::SHOT, "POINT_VFX_RATTLEBORE_LVL_1_WEAPON_RIGHT",
         "POINT_VFX_RATTLEBORE_LVL_1_WEAPON_LEFT", false, false, "brutePistolAttack", "",
         {Pair("Rattlebore", 0), Pair("Rattlebore", 1)}, 0.074f, 0, "Attack_Hit_End", false},
        {"Glimmart Blast Pistol", "ActionNodeForgewrightAttackGlimmartBlastPistol", Shape::SHOT,
         "POINT_VFX_GLIMMART_BLAST_PISTOL_LVL_1_WEAPON_RIGHT", "POINT_VFX_GLIMMART_BLAST_PISTOL_LVL_1_WEAPON_LEFT", false,
         false, "glimmartBlastPistolAttack", "", {Pair("GlimmartBLASTpistol", 0), Pair("GlimmartBLASTpistol", 1)}, 0.15f,
         0, "Attack_Hit_End", false},
        {"Glimmart Vipristle", "ActionNodeForgewrightAttackGlimmartVipristle", Shape::SHOT,
         "POINT_VFX_GLIMMART_VIPRISTLE_LVL_1_WEAPON_RIGHT", "POINT_VFX_GLIMMART_VIPRISTLE_LVL_1_WEAPON_LEFT", false, false,
         "glimmartVipristleAttack", "", {Pair("GlimmartVIPRISTLE", 0), Pair("GlimmartVIPRISTLE", 1)}, 0.224f, 0,
         "Attack_Hit_End", false},
        {"Torsion Cannon", "ActionNodeForgewrightAttackTorsionCannon", Shape::SHOT,
         "POINT_VFX_TORSION_CANNON_LVL_1_WEAPON_RIGHT", "POINT_VFX_TORSION_CANNON_LVL_1_WEAPON_LEFT", false, false,
         "torsionCannonAttack", "", {Pair("TORSIONcanon", 0)}, 0, 0, "none", false},
        {"Scorvane Blaster", "ActionNodeForgewrightAttackScorvaneBlaster", Shape::SHOT,
         "POINT_VFX_SCORVANE_BLASTER_LVL_1_WEAPON_RIGHT", "POINT_VFX_SCORVANE_BLASTER_LVL_1_WEAPON_LEFT", false, false,
         "scorvaneBlasterAttack", "", {}, 0, 0.8f, "Attack_Hit_End", false},
        {"Othrin Scorvane Blaster", "ActionNodeForgewrightAttackScorvaneBlasterOthrin", Shape::SHOT,
         "POINT_VFX_SCORVANE_BLASTER_OTHRIN_LVL1_WEAPON_RIGHT", "POINT_VFX_SCORVANE_BLASTER_OTHRIN_LVL1_WEAPON_LEFT", false,
         false, "scorvaneBlasterOthrinAttack", "", {}, 0, 0.8f, "Attack_Hit_End", false},
        {"Plasma Caliver", "ActionNodeForgewrightAttackPlasmaCaliver", Shape::BEAM,
         "POINT_VFX_PLASMA_CALIVER_LVL_1_WEAPON_RIGHT", "POINT_VFX_PLASMA_CALIVER_LVL_1_WEAPON_LEFT", false, false,
         "plasmaCaliverAttack", "plasmaCaliverHit", {Pair("PLASMAcaliver", 0), Pair("PLASMAcaliver", 1)}, 0.228f, 1,
         "", false},
        {"Plasma Culverin", "ActionNodeForgewrightAttackPlasmaCulverin", Shape::BEAM,
         "POINT_VFX_PLASMA_CULVERIN_LVL_1_WEAPON_RIGHT", "POINT_VFX_PLASMA_CULVERIN_LVL_1_WEAPON_LEFT", false, false,
         "plasmaCulverinAttack", "plasmaCulverinHit", {Pair("PLASMAculeverin", 0), Pair("PLASMAculeverin", 1)}, 0.53f, 1,
         "", false},
        {"Pyrelance", "ActionNodeForgewrightAttackPyrelance", Shape::BEAM, "POINT_VFX_PYRELANCE_LVL_1_WEAPON_RIGHT",
         "POINT_VFX_PYRELANCE_LVL_1_WEAPON_LEFT", false, false, "pyrelanceAttack", "pyrelanceHit", {}, 0, 1, "", false},
        {"Scathril Ray", "ActionNodeForgewrightAttackScathrilRay", Shape::BEAM, "POINT_VFX_SCATHRIL_RAY_LVL_1_WEAPON_RIGHT",
         "POINT_VFX_SCATHRIL_RAY_LVL_1_WEAPON_LEFT", true, true, "scathrilRayAttack", "scathrilRayHitExplosion", {}, 0, 2,
         "", true},
        {"Glimmart Blaster", "ActionNodeForgewrightAttackGlimmartBlaster", Shape::VOLLEY,
         "POINT_VFX_GLIMMART_BLASTER_LVL_1_WEAPON_RIGHT", "POINT_VFX_GLIMMART_BLASTER_LVL_1_WEAPON_LEFT", false, false,
         "glimmartBlasterBarrelAttack", "glimmartBlasterAttack", {Pair("GlimmartBLASTER", 0), Pair("GlimmartBLASTER", 1)},
         0.1f, 0, "", false},
        {"Heavy Glimmart Blaster", "ActionNodeForgewrightAttackHeavyGlimmartBlaster", Shape::VOLLEY,
         "POINT_VFX_HEAVY_GLIMMART_BLASTER_LVL_1_WEAPON_RIGHT", "POINT_VFX_HEAVY_GLIMMART_BLASTER_LVL_1_WEAPON_LEFT", false,
         false, "heavyGlimmartBlasterBarrelAttack", "heavyGlimmartBlasterAttack",
         {Pair("HEAVYglimmartBLASTER", 0), Pair("HEAVYglimmartBLASTER", 1)}, 0.361f, 0, "", false},
        {"Talvic Flamer", "ActionNodeForgewrightAttackTalvicFlamer", Shape::SWEEP,
         "POINT_VFX_TALVIC_FLAMER_LVL_1_WEAPON_RIGHT", "POINT_VFX_TALVIC_FLAMER_LVL_1_WEAPON_LEFT", false, false, "", "", {},
         0, 0, "", false},
    };
    return rows;
}

// The commanders' weapons made by the attack factory from their skill assets, on the battle of
// the action tests with Aldren holding the weapon, its model carrying both weapon points.
class CommanderAttackTest : public AttackFixture {
protected:
    void SetUp() override
    {
        AttackFixture::SetUp();
        if (HasFatalFailure()) return;
        using namespace Cindral::Dungeon::Effects;
        lanes.DescribeProjectiles<
            VFXZephelPistolContainer, VFXZephelRifleContainer, VFXZephelScourgeContainer, VFXHeavyZephelRifleContainer,
            VFXGlarePistolContainer, VFXHeavyGravCannonContainer, VFXBrazimorCombustorContainer, VFXBrutePistolContainer,
            VFXGlimmartBlastPistolContainer, VFXGlimmartVipristleContainer, VFXTorsionCannonContainer,
            VFXScorvaneBlasterContainer, VFXPlasmaCaliverContainer, VFXPlasmaCaliverHitContainer,
            VFXPlasmaCulverinContainer, VFXPlasmaCulverinHitContainer, VFXPyrelanceContainer, VFXPyrelanceHitContainer,
            VFXScathrilRayContainer, VFXScathrilRayHitContainer, VFXGlimmartBlasterBarrelContainer,
            VFXGlimmartBlasterContainer, VFXHeavyGlimmartBlasterBarrelContainer, VFXHeavyGlimmartBlasterContainer>();
        renderer = commander->GetNodeRenderer();
        ASSERT_NE(renderer, nullptr);
        for (const WeaponRow& row : Weapons()) {
            renderer->GetGameObject()->CreateChild(row.pointRight);
            renderer->GetGameObject()->CreateChild(row.pointLeft);
        }
        renderer->RefreshPoints();
    }

    // The attack the factory, added by a task on CHARACTER_1, makes for Aldren's use of the
    // skill asset, its item in `slot` (NONE: a skill without item).
    std::shared_ptr<ActionINodeAttack> Built(const std::string& skillName, SLOT slot, const TargetInfos& targets)
    {
        Data::ISkill* skill = Skill(skillName, *commander, slot == SLOT::NONE ? std::nullopt : std::optional<SLOT>(slot));
        auto attack = Build(*commander, targets, skill);
        EXPECT_NE(attack, nullptr) << skillName;
        lanes.Clear();
        return attack;
    }

    // Drives the attack as its skills do: the line's end, BeginAttack, one Attack at the target,
    // one at the bare cell, EndAttack.
    void Drive(ActionINodeAttack& attack, const Grids::TargetDestroyableInfo& target)
    {
        attack.SetCustomDesination(lineEnd);
        attack.BeginAttack();
        attack.Attack(target, std::nullopt, Landed(commander, warrior));
        attack.Attack(cell);
        attack.EndAttack();
    }
    // The steps Drive queues for the weapon in that hand, the target being the warrior.
    Texts Expected(const WeaponRow& row, bool right, glm::vec3 aim) const
    {
        const std::string hand = right ? "Right" : "Left";
        const bool loaded = right ? row.loadedRight : row.loadedLeft;
        const std::string point = right ? row.pointRight : row.pointLeft;
        const std::string target = Name(warrior);
        Texts expected{Trigger("Attack_" + hand), WaitFor("VFX_Attack_" + hand + (loaded ? "_Loaded" : ""))};
        if (row.shape != Shape::SWEEP) {
            for (const std::string& sound : row.sounds) expected.push_back(Sound(sound));
            if (row.soundWait > 0) expected.push_back(Wait(row.soundWait));
        }
        switch (row.shape) {
        case Shape::SHOT:
            expected.push_back(Projectile(row.effect, point, aim, target, "Attack_Hit", row.complete));
            if (row.wait > 0) expected.push_back(Wait(row.wait));
            break;
        case Shape::BEAM:
            expected.push_back(Projectile(row.effect, point, lineEnd, Aldren(), "none", "none"));
            expected.push_back(Projectile(row.second,
                                          LaneReader::Vector(row.hitFromCentre ? commander->GetCenterPosition() : aim),
                                          aim, target, "Attack_Hit", "Attack_Hit_End"));
            expected.push_back(Wait(row.wait));
            break;
        case Shape::VOLLEY:
            expected.push_back(Projectile(row.effect, point, aim, Aldren(), "none", "none"));
            expected.push_back(Projectile(row.second, point, aim, target, "Attack_Hit", "Attack_Hit_End"));
            expected.push_back(Projectile(row.second, point, cell, "none", "none", "none") + " floor");
            break;
        case Shape::SWEEP: break;
        }
        expected.push_back(Trigger("Attack_" + hand + "_End"));
        return expected;
    }

    static std::string Name(Entities::INode* node)
    {
        const Entities::Node* plain = node ? node->Get() : nullptr;
        return plain && plain->GetGameObject() ? plain->GetGameObject()->Name() : std::string("none");
    }
    std::string Aldren() const { return Name(commander); }
    std::string Trigger(const std::string& trigger) const { return "StepINodeAnimateState " + Aldren() + " " + trigger; }
    std::string WaitFor(const std::string& event) const { return "StepWaitForNodeEvent " + Aldren() + " " + event; }
    std::string Sound(const std::string& path) const
    {
        return "StepFmodEventPlayOneShotAttached " + path + " on " + Aldren();
    }
    static std::string Wait(float seconds) { return "StepWait " + LaneReader::Number(seconds); }
    // A projectile step as the lane reader writes it, from a model point or a point.
    static std::string Projectile(const std::string& effect, const std::string& from, glm::vec3 to,
                                  const std::string& source, const std::string& reach, const std::string& complete)
    {
        return "StepVFXProjectileContainerPlay " + effect + " from " + from + " to " + LaneReader::Vector(to) +
               " source " + source + " reach " + reach + " complete " + complete;
    }
    // The lane texts, without the class's template arguments.
    Texts Recorded()
    {
        lanes.Record();
        Texts texts;
        for (const auto& entry : lanes.All()) texts.push_back(Plain(entry.Text()));
        lanes.Clear();
        return texts;
    }
    // The texts of one lane, without template arguments.
    Texts Recorded(LAYER lane)
    {
        lanes.Record();
        Texts texts;
        for (const auto& entry : lanes.Lane(lane)) texts.push_back(Plain(entry.Text()));
        return texts;
    }
    static std::string Plain(std::string text)
    {
        const std::size_t open = text.find('<');
        const std::size_t space = text.find(' ');
        if (open != std::string::npos && open < space) {
            const std::size_t close = text.find('>', open);
            text.erase(open, close - open + 1);
        }
        return text;
    }

    const glm::vec3 lineEnd{20.0f, 0.0f, 30.0f};
    const glm::vec3 cell{7.0f, 0.0f, 9.0f};
    Brasswick::Rendering::NodeRenderer3D* renderer = nullptr;
};

// Every class, built from its skill asset in either hand and driven as its skill drives it,
// queues exactly the steps of its weapon: triggers and awaited event of the hand, effects from
// the hand's model point, sounds in order, waits, the events told and the floor marking.
TEST_F(CommanderAttackTest, EachWeaponQueuesItsStepsInEitherHand)
{
    for (const WeaponRow& row : Weapons()) {
        for (const SLOT slot : {SLOT::WEAPON_RIGHT, SLOT::WEAPON_LEFT}) {
            const bool right = slot == SLOT::WEAPON_RIGHT;
            SCOPED_TRACE(std::string(row.skill) + (right ? " right" : " left"));
            const TargetInfos targets = Targets(commander, {warrior});
            const auto attack = Built(row.skill, slot, targets);
            ASSERT_NE(attack, nullptr);
            EXPECT_EQ(Cindral::Dungeon::Blackbox::BlackboxText::TypeName(typeid(*attack)), row.cls);
            const auto* weapon = dynamic_cast<const ActionNodeForgewrightAttack*>(attack.get());
            ASSERT_NE(weapon, nullptr);
            EXPECT_EQ(weapon->GetSlot(), slot);
            EXPECT_EQ(weapon->GetPoint(), right ? row.pointRight : row.pointLeft);
            EXPECT_EQ(weapon->IsLoadedLeft(), row.loadedLeft);
            EXPECT_EQ(weapon->IsLoadedRight(), row.loadedRight);
            EXPECT_EQ(attack->IsLookingAtFirstTarget(), row.cls == std::string("ActionNodeForgewrightAttackZephelScourge"));
            Drive(*attack, *targets->front());
            EXPECT_EQ(Recorded(), Expected(row, right, targets->front()->GetTargetPoint()));
        }
    }
}

// A single shot called for three targets plays the whole routine again for each, on the lane in
// effect at each call; a given destination (a dodge's miss point) is where that shot flies.
TEST_F(CommanderAttackTest, SingleShotRepeatsItsWholeRoutinePerTarget)
{
    auto* risen = SpawnRisen(true);
    const TargetInfos targets = Targets(commander, {warrior, drudge, static_cast<Entities::INodeDestroyable*>(risen)});
    const auto attack = Built("Rattlebore", SLOT::WEAPON_RIGHT, targets);
    ASSERT_NE(attack, nullptr);
    const glm::vec3 miss(3.0f, 0.0f, 40.0f);
    const auto hit = Landed(commander, warrior);
    attack->SetStepLayer(LAYER::CHARACTER_2);
    attack->Attack(*(*targets)[0], std::nullopt, hit);
    attack->Attack(*(*targets)[1], miss, hit);
    attack->SetStepLayer(LAYER::CHARACTER_3);
    attack->Attack(*(*targets)[2], std::nullopt, hit);

    const auto shot = [&](Entities::INode* target, glm::vec3 to) {
        return Texts{Trigger("Attack_Right"), WaitFor("VFX_Attack_Right"), Sound(Pair("Rattlebore", 0)),
                     Sound(Pair("Rattlebore", 1)), Wait(0.074f),
                     Projectile("brutePistolAttack", "POINT_VFX_RATTLEBORE_LVL_1_WEAPON_RIGHT", to, Name(target),
                                "Attack_Hit", "Attack_Hit_End"),
                     Trigger("Attack_Right_End")};
    };
    Texts both = shot(warrior, (*targets)[0]->GetTargetPoint());
    const Texts second = shot(drudge, miss);
    both.insert(both.end(), second.begin(), second.end());
    EXPECT_EQ(Recorded(LAYER::CHARACTER_2), both);
    EXPECT_EQ(Recorded(LAYER::CHARACTER_3), shot(risen, (*targets)[2]->GetTargetPoint()));
    EXPECT_TRUE(Recorded(LAYER::CHARACTER_1).empty());
}

// A volley: the barrel flashes once toward the plain mean of every aim point, telling nobody;
// each shot at a unit tells that unit on its own lane; a shot at a bare cell tells nobody and
// lands on the floor. Played out, the unit's shot sounds on the body and the cell's on the
// floor, and the unit hears of its hit and of its end.
TEST_F(CommanderAttackTest, VolleyFlashesTowardTheMeanThenShootsUnitsAndCells)
{
    using Cindral::Dungeon::Effects::VFXHeavyGlimmartBlasterContainer;
    auto* risen = SpawnRisen(true);
    const TargetInfos targets = Targets(commander, {warrior, drudge, static_cast<Entities::INodeDestroyable*>(risen)});
    const auto attack = Built("Heavy Glimmart Blaster", SLOT::WEAPON_RIGHT, targets);
    ASSERT_NE(attack, nullptr);
    Animate(*commander);
    lanes.Clear();
    audio->Clear();
    glm::vec3 mean(0.0f);
    for (const auto& target : *targets) mean += target->GetTargetPoint() / 3.0f;
    const glm::vec3 cell(2.0f, 0.0f, 12.0f);
    const std::string point = "POINT_VFX_HEAVY_GLIMMART_BLASTER_LVL_1_WEAPON_RIGHT";

    attack->BeginAttack();
    attack->SetStepLayer(LAYER::CHARACTER_2);
    attack->Attack(*(*targets)[0], std::nullopt, Landed(commander, warrior));
    attack->SetStepLayer(LAYER::INTERACTIVE_1);
    attack->Attack(cell);
    attack->SetStepLayer(LAYER::CHARACTER_1);
    attack->EndAttack();

    const std::string tir = Pair("HEAVYglimmartBLASTER", 0);
    const std::string reverb = Pair("HEAVYglimmartBLASTER", 1);
    EXPECT_EQ(Recorded(LAYER::CHARACTER_1),
              (Texts{Trigger("Attack_Right"), WaitFor("VFX_Attack_Right"), Sound(tir), Sound(reverb), Wait(0.361f),
                     Projectile("heavyGlimmartBlasterBarrelAttack", point, mean, Aldren(), "none", "none"),
                     Trigger("Attack_Right_End")}));
    EXPECT_EQ(Recorded(LAYER::CHARACTER_2),
              (Texts{Projectile("heavyGlimmartBlasterAttack", point, (*targets)[0]->GetTargetPoint(), Name(warrior),
                                "Attack_Hit", "Attack_Hit_End")}));
    EXPECT_EQ(Recorded(LAYER::INTERACTIVE_1),
              (Texts{Projectile("heavyGlimmartBlasterAttack", point, cell, "none", "none", "none") + " floor"}));

    lanes.Frames(*app, 400);
    const Texts played = Played();
    const auto at = [&](const std::string& path) { return std::find(played.begin(), played.end(), path); };
    EXPECT_NE(at(tir), played.end());
    EXPECT_NE(at(VFXHeavyGlimmartBlasterContainer::IMPACT_BODY), played.end());
    EXPECT_NE(at(VFXHeavyGlimmartBlasterContainer::IMPACT_FLOOR), played.end());
    EXPECT_EQ(std::count(played.begin(), played.end(), VFXHeavyGlimmartBlasterContainer::IMPACT_FLOOR), 1);
    EXPECT_TRUE(warrior->Get()->CheckTriggerEvent("Attack_Hit"));
    EXPECT_TRUE(warrior->Get()->CheckTriggerEvent("Attack_Hit_End"));
    EXPECT_FALSE(drudge->Get()->CheckTriggerEvent("Attack_Hit")) << "only the units shot at are told";
}

// A volley without targets has no mean to aim at: its barrel flashes at the attacker's centre
// rather than at a point made of no points.
TEST_F(CommanderAttackTest, VolleyWithoutTargetsFlashesAtTheAttacker)
{
    const auto attack = Built("Glimmart Blaster", SLOT::WEAPON_LEFT, Targets(commander, {}));
    ASSERT_NE(attack, nullptr);
    attack->BeginAttack();
    const Texts texts = Recorded();
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back(), Projectile("glimmartBlasterBarrelAttack", "POINT_VFX_GLIMMART_BLASTER_LVL_1_WEAPON_LEFT",
                                       commander->GetCenterPosition(), Aldren(), "none", "none"));
}

// Every beam fires toward the line's end as it stood at BeginAttack, and its end trigger follows
// its end wait on the lane in effect at EndAttack. Without a line's end it says so once, naming
// the class, and leaves the beam out while the triggers, waits and hits still play.
TEST_F(CommanderAttackTest, BeamsReadTheLineEndAtBeginAndEndOnTheirLastLane)
{
    for (const WeaponRow& row : Weapons()) {
        if (row.shape != Shape::BEAM) continue;
        for (const bool withLine : {true, false}) {
            SCOPED_TRACE(std::string(row.skill) + (withLine ? "" : " without line end"));
            const TargetInfos targets = Targets(commander, {warrior});
            const auto attack = Built(row.skill, SLOT::WEAPON_RIGHT, targets);
            ASSERT_NE(attack, nullptr);
            LogCapture log;
            const glm::vec3 lineEnd(18.0f, 0.0f, 31.0f);
            if (withLine) attack->SetCustomDesination(lineEnd);
            attack->BeginAttack();
            attack->SetCustomDesination(glm::vec3(-5.0f, 0.0f, -5.0f));
            attack->SetStepLayer(LAYER::CHARACTER_2);
            attack->Attack(*targets->front(), std::nullopt, Landed(commander, warrior));
            attack->SetStepLayer(LAYER::CHARACTER_4);
            attack->EndAttack();

            Texts begin = Recorded(LAYER::CHARACTER_1);
            const std::string beam = Projectile(row.effect, row.pointRight, lineEnd, Aldren(), "none", "none");
            const auto found = std::find(begin.begin(), begin.end(), beam);
            EXPECT_EQ(found != begin.end(), withLine);
            EXPECT_EQ(begin.front(), Trigger("Attack_Right"));
            EXPECT_EQ(begin.size(), 2 + row.sounds.size() + (row.soundWait > 0 ? 1 : 0) + (withLine ? 1 : 0));
            EXPECT_EQ(Recorded(LAYER::CHARACTER_2).size(), 1u) << "the hit still tells the target";
            EXPECT_EQ(Recorded(LAYER::CHARACTER_4), (Texts{Wait(row.wait), Trigger("Attack_Right_End")}));
            EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error, {row.cls}), withLine ? 0 : 1);
        }
    }
}

// A skill without item plays the left hand: the left trigger, the left event (loaded where the
// weapon is loaded in that hand) and the left point, in every family.
TEST_F(CommanderAttackTest, WithoutItemTheLeftHandPlays)
{
    for (const WeaponRow& row : Weapons()) {
        const std::string skill = row.skill;
        if (skill != "Zephel Pistol" && skill != "Heavy Zephel Rifle" && skill != "Scathril Ray" &&
            skill != "Glimmart Blaster" && skill != "Talvic Flamer") {
            continue;
        }
        SCOPED_TRACE(skill);
        const TargetInfos targets = Targets(commander, {warrior});
        const auto attack = Built(skill, SLOT::NONE, targets);
        ASSERT_NE(attack, nullptr);
        EXPECT_EQ(dynamic_cast<const ActionNodeForgewrightAttack&>(*attack).GetSlot(), SLOT::NONE);
        Drive(*attack, *targets->front());
        EXPECT_EQ(Recorded(), Expected(row, false, targets->front()->GetTargetPoint()));
    }
}

// The Zephel scourge faces its first target only, while the framing still holds every target.
TEST_F(CommanderAttackTest, ZephelScourgeFacesItsFirstTarget)
{
    const TargetInfos targets = Targets(commander, {warrior, drudge});
    const auto attack = Built("Zephel Scourge", SLOT::WEAPON_RIGHT, targets);
    ASSERT_NE(attack, nullptr);
    attack->DefaultAttack(*targets, std::nullopt, Landed(commander, warrior));
    lanes.Record();
    const auto entries = lanes.Of<Cindral::Dungeon::Timelines::StepINodeLookAt>();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries.front().As<Cindral::Dungeon::Timelines::StepINodeLookAt>()->GetPoint(),
              targets->front()->GetTargetPoint());
    EXPECT_EQ(lanes.Of<Cindral::Dungeon::Blackbox::Steps::StepVFXProjectileContainerPlay<
                  Cindral::Dungeon::Effects::VFXZephelScourgeContainer>>()
                  .size(),
              2u)
        << "one shot per target";
}

} // namespace
} // namespace CommanderAttackTests
