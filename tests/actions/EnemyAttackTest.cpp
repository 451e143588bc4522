#include "actions/AttackFixture.h"

#include "actions/ActionINodeAttackAreaMelee.h"
#include "blackbox/BlackboxManager.h"
#include "blackbox/BlackboxText.h"
#include "blackbox/Timeline.h"
#include "entities/NodeMites.h"
#include "entities/VexilMite.h"
#include "entities/VexilMiteDataBase.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "support/LogCapture.h"
#include "timelines/StepVFXPlay.h"
#include "vfx/VFX.h"
#include "vfx/VFXCuttingBeamContainer.h"
#include "vfx/VFXDeathlessNerrowShredderContainer.h"
#include "vfx/VFXFireballContainer.h"
#include "vfx/VFXMoteCasterContainer.h"
#include "vfx/VFXNerrowShredderContainer.h"
#include "vfx/VFXNeuralUnmakerContainer.h"
#include "vfx/VFXRavagerHeavyNerrowCannonContainer.h"
#include "vfx/VFXRavagerNerrowCannonContainer.h"
#include "vfx/VFXThalvernContainer.h"
#include "vfx/VFXZorrikCarbineContainer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace EnemyAttackTests {

using namespace AttackTests;

using Steps = std::vector<std::string>;

const std::string MELEE = "event:/SFX/ATTAQUE_CaC_VEXIL/M_AttaqueN_CaC_";
const std::string RAGGANT = "event:/ANIMATIONS_PERSONNAGES/RAGGANT/M_Anim_RAGGANT_Attack_Melee";
const std::string SHRED = "event:/SFX/Character/Déchiqueteurs/M_Sfx_Attack_VFX_Dechiqueteur";
const std::string SHRED_DODGE = "event:/SFX/Character/Déchiqueteurs/M_Sfx_Attack_VFX_DODGE_Dechiqueteur";
const std::string VICE = "event:/ANIMATIONS_PERSONNAGES/DRUDGE_KYRATHI/M_Anim_DRUDGE_KYRATHI_Attack_Melee";
const std::string SHOT = "event:/SFX/ATTAQUE_VFX_VEXIL/M_sfx_VFXAttaqueN_";

// One enemy weapon: its skill asset, the class the skill names, the model point a shot leaves
// from (none for a blow), and the steps of one Attack at the destination for a landed hit and
// for a dodge (none: the same, a shot ignores the hit).
struct Weapon {
    std::string skill;
    std::string kind;
    std::string point;
    Steps landed;
    Steps dodged;
};

class EnemyAttackTest : public AttackFixture {
protected:
    void SetUp() override
    {
        AttackFixture::SetUp();
        if (HasFatalFailure()) return;
        lanes.DescribeProjectiles<Effects::VFXNerrowShredderContainer, Effects::VFXDeathlessNerrowShredderContainer,
                                  Effects::VFXZorrikCarbineContainer, Effects::VFXCuttingBeamContainer,
                                  Effects::VFXMoteCasterContainer, Effects::VFXThalvernContainer,
                                  Effects::VFXNeuralUnmakerContainer, Effects::VFXRavagerNerrowCannonContainer,
                                  Effects::VFXRavagerHeavyNerrowCannonContainer, Effects::VFXFireballContainer>();
    }

    static std::string NameOf(Entities::INode& unit) { return unit.Get()->GetGameObject()->Name(); }

    // The warrior's attack of the skill, aimed at Aldren, on lane CHARACTER_1.
    std::shared_ptr<ActionINodeAttack> AttackOf(const std::string& skill)
    {
        return Build(*warrior, Targets(warrior, {commander}), Skill(skill, *warrior));
    }

    std::string Trigger(const std::string& name) const { return "StepINodeAnimateState Warrior " + name; }
    std::string Sound(const std::string& path) const { return "StepFmodEventPlayOneShotAttached " + path + " on Warrior"; }
    std::string Awaited(const std::string& event) const { return "StepWaitForNodeEvent Warrior " + event; }
    std::string Impact(const std::string& effect) const { return "StepVFXPlay " + effect + " at " + LaneReader::Vector(DESTINATION); }
    std::string Relay(const std::string& event) const { return "StepNodeTriggerEvent Aldren " + event; }
    std::string Projectile(const std::string& effect, const std::string& point, const std::string& complete) const
    {
        return "StepVFXProjectileContainerPlay " + effect + " from " + point + " to " + LaneReader::Vector(DESTINATION) +
               " source Aldren reach Attack_Hit complete " + complete;
    }

    // The melee skeleton: lead steps, the trigger, the strike sound, the wait for the impact,
    // the landing steps, both relays around the wait for the end.
    Steps Blow(const Steps& lead, const Steps& strike, const Steps& landing) const
    {
        Steps steps = lead;
        steps.push_back(Trigger("Attack_Melee"));
        steps.insert(steps.end(), strike.begin(), strike.end());
        steps.push_back(Awaited("Attack_Hit"));
        steps.insert(steps.end(), landing.begin(), landing.end());
        steps.push_back(Relay("Attack_Hit"));
        steps.push_back(Awaited("Attack_Hit_End"));
        steps.push_back(Relay("Attack_Hit_End"));
        return steps;
    }
    // A shot: the trigger, the wait for the weapon event, the steps before the effect, the
    // projectile, the end trigger.
    Steps Shot(const std::string& effect, const std::string& point, const Steps& before = {},
               const std::string& complete = "Attack_Hit_End") const
    {
        Steps steps{Trigger("Attack_Range"), Awaited("VFX_Attack_Range")};
        steps.insert(steps.end(), before.begin(), before.end());
        steps.push_back(Projectile(effect, point, complete));
        steps.push_back(Trigger("Attack_Range_End"));
        return steps;
    }
    // A turret shot: the slow turn to Aldren's aim point, then the bare projectile.
    Steps TurretShot(const std::string& point) const
    {
        return {"StepINodeLookAt Warrior " + LaneReader::Vector(Aim()) + " 10 InSine",
                Projectile("nerrowShredderAttack", point, "Attack_Hit_End")};
    }
    glm::vec3 Aim() const { return Grids::TargetDestroyableInfo(warrior, commander).GetTargetPoint(); }

    std::vector<Weapon> Weapons() const
    {
        std::vector<Weapon> weapons;
        const Steps plainDodge = Blow({}, {}, {});
        // The plain blows: the sound (none when empty) and the impact on a landed hit, with the shake.
        const auto plain = [&](const std::string& skill, const std::string& kind, const std::string& sound,
                               const std::string& impact) {
            Steps strike;
            if (!sound.empty()) strike.push_back(Sound(MELEE + sound));
            weapons.push_back({skill, kind, {}, Blow({}, strike, {Impact(impact), "StepCameraShake 0.3"}), plainDodge});
        };
        plain("Enemy VexilCommonMelee", "ActionNodeVexilCommonMelee", "", "impactVexilMelee");
        plain("Enemy VexilSpindrelScythidMelee", "ActionNodeVexilSpindrelScythidMelee", "Scythid", "impactVexilMelee");
        plain("Enemy VexilSpindrelCrawlithMelee", "ActionNodeVexilSpindrelCrawlithMelee", "Crawlith", "impactVexilCrawlith");
        plain("Enemy VexilSpindrelRevenantMelee", "ActionNodeVexilSpindrelRevenantMelee", "SpindrelRevenant", "impactVexilMelee");
        plain("Enemy VexilUmbrathMelee", "ActionNodeVexilUmbrathMelee", "Umbrath", "impactVexilMelee");
        plain("Enemy VexilHelmrikMelee", "ActionNodeVexilHelmrikMelee", "Helmrik", "impactVexilMelee");
        plain("Enemy VexilSepulchanShield", "ActionNodeVexilSepulchanShield", "SepulchanSwordShield", "impactSepulchan");
        plain("Enemy VexilSepulchanSpear", "ActionNodeVexilSepulchanSpear", "SepulchanSpear", "impactSepulchan");
        plain("Enemy VexilSentinelMoteCasterMelee", "ActionNodeVexilSentinelMoteCasterMelee", "SentinelMoteCaster",
              "impactVexilMelee");
        plain("Enemy VexilSentinelThalvernMelee", "ActionNodeVexilSentinelThalvernMelee", "SentinelThalvern",
              "impactVexilMelee");
        plain("Enemy VexilLordAttackStaffOfEmbers", "ActionNodeVexilLordAttackStaffOfEmbers", "Vexil_Lord", "impactSepulchan");
        plain("Enemy VexilLordSethnarMelee", "ActionNodeVexilLordSethnarMelee", "LordSethnar", "impactVexilMelee");
        plain("Enemy VexilLordQuthranMelee", "ActionNodeVexilLordQuthranMelee", "LordQuthran", "impactVexilMelee");
        plain("Enemy VexilLordAshbaradMelee", "ActionNodeVexilLordAshbaradMelee", "LordAshbarad", "impactVexilMelee");

        // The variants.
        weapons.push_back({"Warrior Slash", "ActionNodeVexilWarriorAttackBayonet", {}, plainDodge, plainDodge});
        weapons.push_back({"Enemy VexilDeathlessNerrowAttackBayonet", "ActionNodeVexilDeathlessNerrowAttackBayonet", {},
                           plainDodge, plainDodge});
        weapons.push_back({"Raggant Claws", "ActionNodeVexilRaggantAttackClaws", {},
                           Blow({}, {Sound(RAGGANT)}, {Sound(SHRED), Impact("raggantsImpact")}),
                           Blow({}, {Sound(RAGGANT)}, {Sound(SHRED_DODGE)})});
        weapons.push_back({"Enemy VexilLordTirzhelMelee", "ActionNodeVexilLordTirzhelMelee", {},
                           Blow({}, {Sound(MELEE + "LordTirzhel")}, {Sound(SHRED), Impact("raggantsImpact")}),
                           Blow({}, {}, {Sound(SHRED_DODGE)})});
        weapons.push_back({"Enemy KyrathiDrudgeAttackArmVice", "ActionNodeKyrathiDrudgeAttackArmVice", {},
                           Blow({}, {Sound(VICE)}, {Impact("impactLvl1")}), Blow({}, {Sound(VICE + "_MISSED")}, {})});

        // The shots.
        const auto shot = [&](const std::string& skill, const std::string& kind, const std::string& effect,
                              const std::string& point, const Steps& before = {}) {
            weapons.push_back({skill, kind, point, Shot(effect, point, before), {}});
        };
        const std::string shredder = "POINT_VFX_NERROWSHREDDER";
        shot("Nerrow Shredder", "ActionNodeVexilWarriorAttackNerrowShredder", "nerrowShredderAttack", shredder);
        shot("Enemy VexilWarriorAttackNerrowShredderOverload", "ActionNodeVexilWarriorAttackNerrowShredderOverload",
             "nerrowShredderAttack", shredder);
        shot("Enemy VexilDeathlessNerrowAttackNerrowBlaster", "ActionNodeVexilDeathlessNerrowAttackNerrowBlaster",
             "nerrowShredderDeathlessAttack", shredder);
        shot("Enemy VexilDeathlessNerrowAttackNerrowBlasterOverload",
             "ActionNodeVexilDeathlessNerrowAttackNerrowBlasterOverload", "nerrowShredderDeathlessAttack", shredder);
        shot("Enemy VexilDeathlessZorrikAttackZorrikCarbine", "ActionNodeVexilDeathlessZorrikAttackZorrikCarbine",
             "zorrikCarbineAttack", "POINT_VFX_ZORRIKCARBINE");
        shot("Enemy VexilSpindrelScythidRange", "ActionNodeVexilSpindrelScythidRange", "cuttingBeam",
             "POINT_VFX_SCYTHID_CUTTING_BEAM");
        shot("Enemy VexilUmbrathRange", "ActionNodeVexilUmbrathRange", "moteCasterRangeAttack",
             "POINT_VFX_UMBRATH_STAFF_OF_EMBERS");
        shot("Enemy VexilSentinelMoteCasterRange", "ActionNodeVexilSentinelMoteCasterRange", "moteCasterRangeAttack",
             "POINT_VFX_SENTINEL_MOTE_CASTER");
        shot("Enemy VexilSentinelThalvernRange", "ActionNodeVexilSentinelThalvernRange", "thalvernRangeAttack",
             "POINT_VFX_SENTINEL_THALVERN");
        shot("Enemy VexilLordQuthranRange", "ActionNodeVexilLordQuthranRange", "quthranRangeAttack",
             "POINT_VFX_LORD_QUTHRAN_STAFF_OF_EMBERS");
        shot("Enemy VexilSorvethNeuralUnmaker", "ActionNodeVexilSorvethNeuralUnmaker", "neuralUnmakerAttack",
             "POINT_VFX_NEURALUNMAKER");
        shot("Ravager Nerrow Cannon", "ActionNodeVexilRavagerAttackNerrowCannon", "ravagerNerrowCannonAttack",
             "POINT_VFX_NERROWCANNON",
             {Sound(SHOT + "Ravager_Shot"), Sound(SHOT + "Ravager_Shot_REVERB_2D"), "StepWait 0.863"});
        shot("Ravager Heavy Nerrow Cannon", "ActionNodeVexilRavagerHeavyAttackNerrowCannon",
             "ravagerHeavyNerrowCannonAttack", "POINT_VFX_HEAVYNERROWCANNON",
             {Sound(SHOT + "RavagerHEAVY_Shot"), Sound(SHOT + "RavagerHEAVY_Shot_REVERB_2d"), "StepWait 0.848"});
        const std::string fire = "POINT_VFX_ORRIVAX_VFX_FIRE_ATTACK";
        weapons.push_back({"Enemy OrrivaxAttackFire", "ActionNodeOrrivaxAttackFire", fire,
                           Shot("fireballAttack", fire, {}, "Attack_Hit"), {}});
        const auto turret = [&](const std::string& kind, const std::string& point) {
            weapons.push_back({"Enemy " + kind.substr(std::string("ActionNode").size()), kind, point, TurretShot(point), {}});
        };
        turret("ActionNodeVexilTurretAttack", shredder);
        turret("ActionNodeVexilTurretCrossAttackTop", shredder + "_TOP");
        turret("ActionNodeVexilTurretCrossAttackRight", shredder + "_RIGHT");
        turret("ActionNodeVexilTurretCrossAttackBottom", shredder + "_BOTTOM");
        turret("ActionNodeVexilTurretCrossAttackLeft", shredder + "_LEFT");
        return weapons;
    }

    // The frames at which Aldren is told each event (every time), and the frame at which the
    // timeline is empty again, playing at most `limit` frames.
    struct Told {
        std::vector<int> hits;
        std::vector<int> ends;
        int done = -1;
    };
    Told PlayTold(int limit = 300)
    {
        Told told;
        std::vector<std::string>& heard = Listen(*commander);
        for (int frame = 0; frame < limit && told.done < 0; ++frame) {
            const std::size_t before = heard.size();
            app->Tick();
            for (std::size_t i = before; i < heard.size(); ++i) {
                if (heard[i] == "Attack_Hit") told.hits.push_back(frame);
                if (heard[i] == "Attack_Hit_End") told.ends.push_back(frame);
            }
            if (Blackbox::BlackboxManager::GetTimeline()->IsEmpty()) told.done = frame;
        }
        return told;
    }

    // A swarm of the enemy's with three members, beside the warrior.
    Entities::NodeMites* Swarm()
    {
        auto* swarm = dynamic_cast<Entities::NodeMites*>(units.Spawn<Entities::VexilMite>(
            *app, content.Named<Entities::VexilMiteDataBase>("Vexil Mite Brood"), "Mites", grid->GetNode(3, 6), vexil));
        EXPECT_NE(swarm, nullptr);
        return swarm;
    }

    static constexpr glm::vec3 DESTINATION{20.0f, 0.0f, 26.0f};
};

// What: every enemy blow and shot, built by the factory from the skill naming its class.
// Actions: one Attack at a destination for a landed hit, then for a dodge.
// Expected: its class, and exactly its triggers, awaited events, sounds, effects and points,
// waits, shake and relays on the lane in effect; a shot appends the same whatever the hit.
TEST_F(EnemyAttackTest, EachEnemyWeaponStagesItsOwnSteps)
{
    for (const Weapon& weapon : Weapons()) {
        SCOPED_TRACE(weapon.skill);
        if (!weapon.point.empty()) AddModelPoints(*warrior, {weapon.point.c_str()});
        for (const bool lands : {true, false}) {
            lanes.Clear();
            const auto attack = AttackOf(weapon.skill);
            ASSERT_NE(attack, nullptr);
            EXPECT_EQ(Blackbox::BlackboxText::TypeName(typeid(*attack)), weapon.kind);
            attack->Attack(*attack->GetTargets()->front(), DESTINATION,
                           lands ? Landed(warrior, commander) : Dodged(warrior, commander));
            lanes.Record();
            const Steps& expected = lands || weapon.dodged.empty() ? weapon.landed : weapon.dodged;
            EXPECT_EQ(lanes.Texts(LAYER::CHARACTER_1), expected) << (lands ? "landed" : "dodged");
            EXPECT_EQ(lanes.Texts().size(), expected.size()) << "nothing on another lane";
        }
    }
}

// What: a shot at several targets, and one at a destination. Actions: the warrior's shredder
// through DefaultAttack at Aldren, the drudge and Aldren again, each with a destination.
// Expected: three whole shot sequences in list order, each effect ending at its destination
// while its events go to its target.
TEST_F(EnemyAttackTest, AShotAtSeveralTargetsStagesOneWholeShotEachInListOrder)
{
    AddModelPoints(*warrior, {"POINT_VFX_NERROWSHREDDER"});
    const auto attack = Build(*warrior, Targets(warrior, {commander, drudge, commander}), Skill("Nerrow Shredder", *warrior));
    ASSERT_NE(attack, nullptr);
    const std::vector<glm::vec3> ends{{1, 0, 2}, {3, 0, 4}, {5, 0, 6}};
    attack->DefaultAttack(*attack->GetTargets(), ActionINodeAttack::Destinations{{ends[0], ends[1], ends[2]}},
                          Landed(warrior, commander));
    lanes.Record();
    const Steps shots = lanes.TextsOf({"StepVFXProjectileContainerPlay"});
    const std::vector<std::string> sources{"Aldren", "Drudge", "Aldren"};
    ASSERT_EQ(shots.size(), 3u);
    for (std::size_t i = 0; i < shots.size(); ++i) {
        EXPECT_EQ(shots[i], "StepVFXProjectileContainerPlay nerrowShredderAttack from POINT_VFX_NERROWSHREDDER to " + LaneReader::Vector(ends[i]) +
                                " source " + sources[i] + " reach Attack_Hit complete Attack_Hit_End");
    }
    EXPECT_EQ(lanes.TextsOf({"StepINodeAnimateState"}),
              (Steps{Trigger("Attack_Range"), Trigger("Attack_Range_End"), Trigger("Attack_Range"),
                     Trigger("Attack_Range_End"), Trigger("Attack_Range"), Trigger("Attack_Range_End")}));
}

// What: how each family tells its target, played by frames with the battle units' controller
// raising the warrior's events. Actions: a landed Attack at Aldren, played to its end.
// Expected: a blow tells "Attack_Hit" at the impact and "Attack_Hit_End" when the strike
// ends; a shot both from its projectile; the star-god fire "Attack_Hit" at the reach and at
// the completion, and no end.
TEST_F(EnemyAttackTest, EachFamilyTellsItsTargetWhenTheBlowLandsAndEnds)
{
    // The projectile step tells its completion twice (at the container's completion and at its
    // own end); the node latches it, so a wait takes it once.
    struct Row {
        std::string skill;
        std::string point;
        std::size_t hits;
        std::size_t ends;
    };
    const std::vector<Row> rows{
        {"Enemy VexilSpindrelCrawlithMelee", "", 1, 1},
        {"Raggant Claws", "", 1, 1},
        {"Nerrow Shredder", "POINT_VFX_NERROWSHREDDER", 1, 2},
        {"Ravager Heavy Nerrow Cannon", "POINT_VFX_HEAVYNERROWCANNON", 1, 2},
        {"Enemy OrrivaxAttackFire", "POINT_VFX_ORRIVAX_VFX_FIRE_ATTACK", 3, 0},
        {"Enemy VexilTurretAttack", "POINT_VFX_NERROWSHREDDER", 1, 2},
    };
    // The strike clips raise "Attack_Hit" at 0.3 s and "Attack_Hit_End" at 0.6 s.
    constexpr int STRIKE_GAP = 9;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.skill);
        Frames(45);
        Animate(*warrior);
        if (!row.point.empty()) AddModelPoints(*warrior, {row.point.c_str()});
        commander->Get()->CleanTriggerEvents();
        warrior->Get()->CleanTriggerEvents();
        const auto attack = AttackOf(row.skill);
        ASSERT_NE(attack, nullptr);
        attack->Attack(*attack->GetTargets()->front(), std::nullopt, Landed(warrior, commander));
        const Told told = PlayTold();
        ASSERT_GE(told.done, 0) << "the attack plays to its end";
        EXPECT_EQ(told.hits.size(), row.hits);
        EXPECT_EQ(told.ends.size(), row.ends);
        if (row.point.empty() && told.hits.size() == 1 && told.ends.size() == 1) {
            EXPECT_NEAR(told.ends[0] - told.hits[0], STRIKE_GAP, 1);
        }
        if (told.hits.size() == 1 && !told.ends.empty()) EXPECT_GE(told.ends[0], told.hits[0]);
    }
}

// What: the swarm's bite and heal, on a swarm whose members all animate. Actions: a landed and
// a dodged bite, then a heal, each at the warrior.
// Expected: the bite plays its hit or dodge sound and a 0.2 s pause before the swarm's own
// trigger step, then the melee skeleton; the heal exactly its move sound and its repair trigger.
TEST_F(EnemyAttackTest, TheSwarmBitesAfterItsSoundAndHealsWithTwoSteps)
{
    Entities::NodeMites* swarm = Swarm();
    ASSERT_NE(swarm, nullptr);
    const auto swarmSound = [](const std::string& path) { return "StepFmodEventPlayOneShotAttached " + path + " on Mites"; };
    for (const bool lands : {true, false}) {
        SCOPED_TRACE(lands ? "landed" : "dodged");
        lanes.Clear();
        const auto bite = Build(*swarm, Targets(swarm, {warrior}), Skill("Mite Bite", *swarm));
        ASSERT_NE(bite, nullptr);
        EXPECT_EQ(Blackbox::BlackboxText::TypeName(typeid(*bite)), "ActionNodeMitesAttackFeederMandibles");
        bite->Attack(*bite->GetTargets()->front(), std::nullopt, lands ? Landed(swarm, warrior) : Dodged(swarm, warrior));
        lanes.Record();
        const auto entries = lanes.Lane(LAYER::CHARACTER_1);
        ASSERT_EQ(entries.size(), 7u);
        EXPECT_EQ(entries[0].Text(), swarmSound(lands ? "event:/SFX/Character/Mite/M_SFX_Attack_Mites"
                                                       : "event:/SFX/Character/Mite/M_SFX_Attack_DODGE_Mites"));
        EXPECT_EQ(entries[1].Text(), "StepWait 0.2");
        EXPECT_EQ(entries[2].kind, "StepNodeMitesAnimateState");
        EXPECT_TRUE(entries[2].instant);
        EXPECT_EQ(entries[3].Text(), "StepWaitForNodeEvent Mites Attack_Hit");
        EXPECT_EQ(entries[4].Text(), "StepNodeTriggerEvent Warrior Attack_Hit");
        EXPECT_EQ(entries[5].Text(), "StepWaitForNodeEvent Mites Attack_Hit_End");
        EXPECT_EQ(entries[6].Text(), "StepNodeTriggerEvent Warrior Attack_Hit_End");
    }
    lanes.Clear();
    const auto heal = Build(*swarm, Targets(swarm, {warrior}), Skill("Enemy MitesHeal", *swarm));
    ASSERT_NE(heal, nullptr);
    heal->Attack(*heal->GetTargets()->front(), std::nullopt, Landed(swarm, warrior));
    lanes.Record();
    const auto entries = lanes.Lane(LAYER::CHARACTER_1);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].Text(), swarmSound("event:/SFX/Character/Mite/M_SFX_Deplacement_Mites"));
    EXPECT_EQ(entries[1].kind, "StepNodeMitesAnimateState");
    EXPECT_EQ(lanes.TextsOf({"StepNodeTriggerEvent"}), Steps{}) << "nothing is relayed";
}

// What: the three area melees. Actions: the warrior (centre at the origin) sweeps Aldren (centre
// at (3, 0, 4)) with a landed hit and the drudge with a dodge, through LookAtTargets,
// BeginAttack and one Attack each.
// Expected: a turn to Aldren's centre, the trigger, the boss's sound, the area effect at
// (0.6, 1.1, 0.8) along (0.6, 0, 0.8) (the first lord's 0.1 s late), one wait for the impact,
// then per target its impact and shake on a hit (the first lord's crack on the target first) and
// both relays back to back.
TEST_F(EnemyAttackTest, AnAreaMeleeSweepsEveryTargetAfterOneWait)
{
    struct Row {
        std::string skill;
        Steps sound;
        std::string area;
        float delay;
        Steps crack;
    };
    const std::vector<Row> rows{
        {"Enemy VexilLordVelkhorMelee", {Sound(MELEE + "LordVELKHOR")}, "velkhorAreaEffectMelee", 0.0f, {}},
        {"Enemy KyrathiBossMelee", {Sound("event:/SFX/Weapons/Axe/Kyrathi/M_SFX_Weapon_Axe_Kyrathi_Attack")},
         "ulvadonAreaEffectMelee", 0.0f, {}},
        {"Enemy VexilLordMorkhalMelee", {}, "morkhalAreaEffectMelee", 0.1f,
         {"StepFmodEventPlayOneShotAttached event:/SFX/ATTAQUE_VFX_Armes/M_sfx_VFXAttaque_IMPACT_Electric on Aldren"}},
    };
    Entities::Node* aldren = commander->Get();
    aldren->SetPosition(aldren->GetPosition() - aldren->GetCenterPosition() + glm::vec3(3.0f, 0.0f, 4.0f));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.skill);
        lanes.Clear();
        const auto targets = Targets(warrior, {commander, drudge});
        const auto attack = Build(*warrior, targets, Skill(row.skill, *warrior));
        ASSERT_NE(attack, nullptr);
        Place(*warrior, targets, {});
        ASSERT_EQ(LaneReader::Vector(commander->GetCenterPosition()), "(3, 0, 4)");
        const std::string aldrenAim = LaneReader::Vector((*targets)[0]->GetTargetPoint());
        attack->LookAtTargets();
        attack->BeginAttack();
        attack->Attack(*(*targets)[0], std::nullopt, Landed(warrior, commander));
        attack->Attack(*(*targets)[1], std::nullopt, Dodged(warrior, drudge));
        lanes.Record();
        Steps expected{"StepINodeLookAt Warrior (3, 0, 4) 500 InSine", Trigger("Attack_Melee")};
        expected.insert(expected.end(), row.sound.begin(), row.sound.end());
        expected.push_back("StepVFXPlay " + row.area + " at (0.6, 1.1, 0.8) towards (0.6, 0, 0.8)");
        expected.push_back(Awaited("Attack_Hit"));
        expected.insert(expected.end(), row.crack.begin(), row.crack.end());
        expected.push_back("StepVFXPlay impactVelkhor at " + aldrenAim);
        expected.push_back("StepCameraShake 0.3");
        expected.push_back(Relay("Attack_Hit"));
        expected.push_back(Relay("Attack_Hit_End"));
        expected.push_back("StepNodeTriggerEvent Drudge Attack_Hit");
        expected.push_back("StepNodeTriggerEvent Drudge Attack_Hit_End");
        EXPECT_EQ(lanes.Texts(LAYER::CHARACTER_1), expected);
        const auto effects = lanes.Of<Blackbox::Steps::StepVFXPlay<Effects::VFX>>();
        ASSERT_FALSE(effects.empty());
        EXPECT_FLOAT_EQ(static_cast<const Blackbox::Steps::StepVFXPlay<Effects::VFX>&>(*effects.front().step).GetDelay(),
                        row.delay);
    }
}

// What: an area melee without targets, and one whose first target stands at its centre.
// Actions: LookAtTargets and BeginAttack with an empty and a missing list; then the whole
// sweep at a target moved onto the attacker's centre.
// Expected: no step at all without targets; at the centre, finite points, the area effect
// without a direction and one warning.
TEST_F(EnemyAttackTest, AnAreaMeleeWithoutTargetsOrDirectionStaysSafe)
{
    for (const bool missing : {false, true}) {
        SCOPED_TRACE(missing ? "missing list" : "empty list");
        lanes.Clear();
        const auto attack = Build(*warrior, Targets(warrior, {}), Skill("Enemy VexilLordVelkhorMelee", *warrior));
        ASSERT_NE(attack, nullptr);
        if (missing) attack->SetTargets(nullptr);
        attack->LookAtTargets();
        attack->BeginAttack();
        lanes.Record();
        EXPECT_EQ(lanes.Texts(), Steps{});
    }
    lanes.Clear();
    const auto targets = Targets(warrior, {commander});
    const auto attack = Build(*warrior, targets, Skill("Enemy VexilLordVelkhorMelee", *warrior));
    ASSERT_NE(attack, nullptr);
    Place(*warrior, targets, {});
    Entities::Node* aldren = commander->Get();
    aldren->SetPosition(aldren->GetPosition() - aldren->GetCenterPosition());
    LogCapture log;
    attack->BeginAttack();
    lanes.Record();
    EXPECT_EQ(lanes.TextsOf({"StepVFXPlay"}), Steps{"StepVFXPlay velkhorAreaEffectMelee at (0, 1.1, 0)"});
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Warning, {"ActionNodeVexilLordVelkhorMelee", "centre"}), 1);
}

} // namespace EnemyAttackTests
