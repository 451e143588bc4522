/*
 * Resolves attacks, flat damage and heals against units set up from tables, with the random draws
 * scripted in advance. A row lists what both units carry, the rule's entries, the draws in the
 * order they must be asked for, and the pools that should result; Resolve builds the units and the
 * hit, and Check compares. The hits take their draws in the constructor, so a script is installed
 * just before a hit is built. Results are checked twice, as raw points and as points clamped to
 * what the target can lose or gain. The shield tests place units on a grid, because shields are
 * found by a search around their holders.
 */
#include "helpers/QueryStandIns.h"
#include "support/FixedRandom.h"
#include "support/LogCapture.h"

#include "data/AttributeCritical.h"
#include "data/AttributeDamageEnergeticUndodgeable.h"
#include "data/AttributeDamagePhysicalUndodgeable.h"
#include "data/AttributeDodge.h"
#include "data/AttributeReceiveDamageEnergeticDecrease.h"
#include "data/AttributeReceiveDamageEnergeticIncrease.h"
#include "data/AttributeReceiveDamageHealthIncreased.h"
#include "data/AttributeReceiveDamagePhysicalDecrease.h"
#include "data/AttributeReceiveDamagePhysicalIncrease.h"
#include "data/Buff.h"
#include "data/BuffVessant.h"
#include "data/Equipment.h"
#include "data/SkillBehaviourTargetInfo.h"
#include "data/SkillBehaviourTargetInfoValue.h"
#include "entities/ColorConstant.h"
#include "entities/NodePlayer.h"
#include "grid/Grid.h"
#include "grid/GridNode.h"
#include "grid/HitInfoShield.h"
#include "data/BuffShield.h"
#include "grid/HitInfoBasicAttack.h"
#include "grid/HitInfoFlatDamage.h"
#include "grid/HitInfoHeal.h"
#include "grid/TargetDestroyableInfo.h"
#include "platform/core/Random.h"
#include "platform/util/Color.h"
#include "saves/UniqueId.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <sstream>

namespace {

using namespace QueryTests;
using Cindral::Dungeon::Data::BuffVessant;
using Cindral::Dungeon::Data::SkillBehaviourTargetInfo;
using Cindral::Dungeon::Data::SkillBehaviourTargetInfoValue;
using Cindral::Dungeon::Grids::DamageConstant;
using Cindral::Dungeon::Grids::HitInfo;
using Cindral::Dungeon::Grids::HitInfoBasicAttack;
using Cindral::Dungeon::Grids::HitInfoFlatDamage;
using Cindral::Dungeon::Grids::HitInfoHeal;
using Cindral::Dungeon::Grids::HitInfoValues;
using Cindral::Dungeon::Grids::IHitInfo;
using Cindral::Dungeon::Grids::TargetDestroyableInfo;
using DAMAGE_TYPE = DamageConstant::DAMAGE_TYPE;
using HIT_TYPE = DamageConstant::HIT_TYPE;
using HIT_BEHAVIOURS = DamageConstant::HIT_BEHAVIOURS;
using TYPE = EntityLife::TYPE;
using Draw = ScriptedRandom::Draw;
using Pools = std::vector<HitInfoValues::Entry>;

// The unit the defensive matrices of the content name.
constexpr const char* MatrixAttackerGuid = "6a3f0c2e-8d41-4b7a-9e15-2c7d4f9a1b30";

// Pools in the tables are written in the order AP, AE, HP. Entries() is compared as a sequence, so
// a row with the right points in another order would fail.
constexpr TYPE AP = TYPE::ARMOR_PHYSICAL;
constexpr TYPE AE = TYPE::ARMOR_ENERGETIC;
constexpr TYPE HP = TYPE::HEALTH;

// What a row does to one of its units before the hit is built.
struct Set {
    // The content is passed along because Hold looks its buff up there; the other setters ignore
    // it.
    std::function<void(Probe&, const GameContent&)> apply;
};

// Each pool as current of maximum; the current value is written as it is, even above its maximum.
Set Pools3(int hp, int hpMax, int energetic, int energeticMax, int physical, int physicalMax)
{
    // The maxima go in first, in the order health, energetic, physical. The current values are
    // then written straight to the fields, which is what allows the heal row that starts at 25 of
    // 20.
    return {[=](Probe& unit, const GameContent&) {
        unit.life.emplace(hpMax, energeticMax, physicalMax);
        unit.life->hp = hp;
        unit.life->armorEnergetic = energetic;
        unit.life->armorPhysical = physical;
    }};
}
// Health, energetic and physical armour, each full.
Set Life(int hp, int energetic, int physical)
{
    // Life(10, 0, 2) is 10 of 10 health, no energetic armour and 2 of 2 physical. Note that
    // energetic comes before physical here, while the expected pools list physical first.
    return Pools3(hp, hp, energetic, energetic, physical, physical);
}
// The GUID is made anew at each application, so two attributes put on one unit do not share an id.
template <class T>
Set Attr(float value)
{
    return {[=](Probe& unit, const GameContent&) {
        unit.attributes.Add(*Data::Attribute::CreateDefault<T>(Engine::Guid::New(), value));
    }};
}
// A buff of the content, by name; its kind is the name up to the first '_'.
Set Hold(std::string name)
{
    // For "BuffDefensiveMatrix_Strong" the part before the underscore, "BuffDefensiveMatrix", is
    // the kind the registry is asked for.
    return {[name](Probe& unit, const GameContent& content) {
        auto buff = std::dynamic_pointer_cast<Data::Buff>(content.registry.FindByName(name.substr(0, name.find('_')), name));
        // ASSERT_TRUE leaves just this lambda. The failure is recorded, and the row goes on
        // without the buff, so its pools and draws may fail as well.
        ASSERT_TRUE(buff) << "no buff named " << name;
        unit.buffs.Add(buff);
    }};
}
// The weapon spirit's say, which the attack builds in play.
Set Vessant(BuffVessant::TYPE type)
{
    return {[type](Probe& unit, const GameContent&) {
        auto buff = std::make_shared<BuffVessant>();
        buff->type = type;
        unit.buffs.Add(buff);
    }};
}

// One entry of the rule: a range of points and the place they go to. The ends may be reversed: an
// entry of 5 to 2 is expected to ask for a roll from 2 to 5.
struct Entry {
    int min;
    int max;
    DAMAGE_TYPE type;
};

enum class Kind { Attack, Flat, Heal };

// Rows are filled by position, and the fields from flags on have defaults, so most rows stop at
// damageType. A new field belongs at the end with a default of its own; placed in between, it
// would shift the values of the rows below.
struct Row {
    std::string name;
    std::vector<Set> attacker;
    std::vector<Set> target;  // no Life: a target without life
    std::vector<Entry> entries;
    // What the hit must ask for, in order, together with the answers it gets. A plain attack takes
    // a percent draw for the dodge, one for the critical, then the roll of each entry with its
    // coins; rules, attributes and buffs can leave some of these out.
    std::vector<Draw> draws;
    HIT_TYPE hit;
    // Raw points per pool after armour and modifiers, but before the limit of the pool. A pool
    // whose clamped share is 0 is missing here too: physical 5 on no armour leaves no AP entry at
    // all, not one of 5.
    Pools values;
    // The same points held to what the pool has left, or for a heal to what it lacks. Physical 5
    // on 2 armour is 5 raw and 2 here.
    Pools clamped;
    // One type for the whole hit. With several entries it is the first in type order, not in list
    // order: HEALTH listed before PHYSICAL still reports PHYSICAL. A dodged hit reports it as
    // well, and no entries give NONE.
    DAMAGE_TYPE damageType;
    std::vector<HIT_BEHAVIOURS> flags{};
    std::string item{};  // the item of the attacker's skill
    bool targetAbsent = false;
    Kind kind = Kind::Attack;
};

Draw P(float answer) { return ScriptedRandom::Percent(answer); }
// The range is part of the expectation, not just the answer, so a row also shows that the hit
// asked for the right ends.
Draw Roll(int min, int max, int answer) { return ScriptedRandom::Roll(min, max, answer); }
// Where a coin chooses between the armours, 0 stands for energetic and 1 for physical.
Draw Coin(int side) { return ScriptedRandom::Coin(side); }

// Writes the pools as type number and value for failure messages; no pools give an empty text.
std::string Show(const Pools& pools)
{
    std::ostringstream text;
    for (const auto& [type, value] : pools) text << static_cast<int>(type) << ":" << value << " ";
    return text.str();
}

class HitInfoTest : public QueryFixture {
protected:
    // The random source is shared by the whole program. Resetting it here also covers a test that
    // stops at an ASSERT with its script still installed, which would otherwise feed the next
    // test.
    ~HitInfoTest() override { Engine::Random::ResetSource(); }

    // Builds the row's units, rule and result; draws come from the row's script.
    template <class Target = Probe>
    std::shared_ptr<IHitInfo> Resolve(const Row& row, std::shared_ptr<ScriptedRandom>& random)
    {
        auto* attacker = Make("Attacker");
        // The attacker carries the GUID that the content's matrices name, so a target holding
        // BuffDefensiveMatrix_Strong is protected from exactly this unit. The id has to be in
        // place before the node refreshes its search entry.
        Engine::Guid guid;
        Engine::Guid::TryParse(MatrixAttackerGuid, guid);
        attacker->GetGameObject()->AddComponent<Cindral::Saves::UniqueId>()->OverrideGuid(guid);
        attacker->GetGameObject()->AddComponent<Node>()->RefreshSearch();
        for (const Set& set : row.attacker) set.apply(*attacker, content);
        Probe* target = nullptr;
        // Two kinds of absence are kept apart. With targetAbsent the info gets a null target and
        // the attack draws no dodge; with an empty target list there is a unit without life, and
        // the dodge draw is still taken. Both read 0 for every pool.
        if (!row.targetAbsent) {
            target = Make<Target>("Target");
            for (const Set& set : row.target) set.apply(*target, content);
        }

        auto rule = std::make_shared<SkillBehaviourTargetInfo>();
        rule->hitBehaviours = row.flags;
        for (const Entry& entry : row.entries) {
            rule->values.push_back(std::make_shared<SkillBehaviourTargetInfoValue>(
                Brasswick::Utils::ValueRangeInt{entry.min, entry.max}, entry.type));
        }
        std::shared_ptr<Data::EquipmentInstance> item;
        // Without an item name the skill is initialised with a null item, which is the case for
        // most rows. The name matters for auto-critical, which asks what kind of item the skill
        // belongs to.
        if (!row.item.empty()) {
            item = std::make_shared<Data::EquipmentInstance>(Asset<Data::Equipment>(row.item), false);
            item->Initialize(attacker);
            items.push_back(item);
        }
        auto skill = std::make_shared<Data::SkillInstance>(Asset<Data::Skill>("Breach"), false);
        skill->Initialize(item.get(), attacker);
        skills.push_back(skill);
        rule->SetSkill(skill.get());

        auto info = std::make_shared<TargetDestroyableInfo>(attacker, target);
        info->SetResearcher(rule);
        random = std::make_shared<ScriptedRandom>(row.draws);
        // The script goes in after the units, rule and skill are ready, so that a draw during
        // their setup cannot use it up, and comes out as soon as the hit exists. Moving either
        // call would change which code the script answers.
        Engine::Random::SetSource(random);
        std::shared_ptr<IHitInfo> hit;
        switch (row.kind) {
        case Kind::Attack: hit = std::make_shared<HitInfoBasicAttack>(info, IHitInfo::TASK_ATTACK_TYPE::NORMAL); break;
        case Kind::Flat: hit = std::make_shared<HitInfoFlatDamage>(info); break;
        case Kind::Heal: hit = std::make_shared<HitInfoHeal>(info); break;
        }
        Engine::Random::ResetSource();
        return hit;
    }

    void Check(const std::vector<Row>& rows)
    {
        for (const Row& row : rows) {
            SCOPED_TRACE(row.name);
            std::shared_ptr<ScriptedRandom> random;
            const std::shared_ptr<IHitInfo> hit = Resolve(row, random);
            // The script has to be used up. A hit that leaves out a draw fails here even when its
            // pools happen to be right, which is how rows such as "ignoring dodge draws no dodge"
            // prove their point.
            EXPECT_TRUE(random->Done()) << random->Report();
            EXPECT_EQ(hit->GetHitType(), row.hit);
            // A hit that takes nothing still counts as one; a dodge is the single type for which
            // HasHit is false.
            EXPECT_EQ(hit->HasHit(), row.hit != HIT_TYPE::DODGE);
            EXPECT_EQ(hit->GetValues().Entries(), row.values) << Show(hit->GetValues().Entries());
            EXPECT_EQ(hit->GetClampedValues().Entries(), row.clamped) << Show(hit->GetClampedValues().Entries());
            // No unit in these tables holds a shield; HitInfoShieldTest covers those.
            EXPECT_TRUE(hit->GetShieldDamages().empty());
            EXPECT_EQ(hit->GetDamageType(), row.damageType);
            // The next row makes a new attacker under the same GUID. Without clearing the search,
            // its matrix could find the attacker of an earlier row and let the hit through.
            Search::Clear();
        }
    }

    // Keeps the items and skills of the rows alive until the test ends. The skill is handed the
    // item as a raw pointer and the rule is handed the skill the same way, so neither may end with
    // Resolve.
    std::vector<std::shared_ptr<Data::EquipmentInstance>> items;
    std::vector<std::shared_ptr<Data::SkillInstance>> skills;
};

// Aimed at the armour itself. Points beyond the armour do not spill over into health: 5 on 2
// armour takes 2 and leaves the health alone.
constexpr auto PHYSICAL = DAMAGE_TYPE::PHYSICAL;
constexpr auto ENERGETIC = DAMAGE_TYPE::ENERGETIC;
// Points are handed out singly, with a coin for as long as both armours have room. On energetic 1
// and physical 2, four points with Coin(0) fill energetic at once, the next two go to physical
// without a coin, and the fourth is lost. With Coin(1) twice physical fills first, and energetic
// takes the third point without a coin. On 0 and 5 no coin is drawn at all.
constexpr auto RANDOM_ARMOR = DAMAGE_TYPE::RANDOM_ARMOR;
// The amount is not shared out: both armours get it in full. With 3 points on energetic 1 and
// physical 4, the raw values are 3 and 3, and the clamped ones 1 for energetic and 3 for physical.
constexpr auto ALL_ARMOR = DAMAGE_TYPE::ALL_ARMOR;
constexpr auto ALL = DAMAGE_TYPE::ALL;
// Aimed at health, with the physical armour holding back its own amount: a roll of 5 on 3 armour
// leaves 2. The armour loses nothing itself. A critical attack or an ignore-armour buff skips the
// subtraction, so the full amount reaches health.
constexpr auto HEALTH_PHYSICAL = DAMAGE_TYPE::HEALTH_PHYSICAL;
constexpr auto HEALTH_ENERGETIC = DAMAGE_TYPE::HEALTH_ENERGETIC;
// A coin for each entry picks the armour that holds back. On energetic 1 and physical 2, two
// entries of 3 with Coin(1) and then Coin(0) leave 3 - 2 = 1 and 3 - 1 = 2, together 3.
constexpr auto HEALTH_RANDOM = DAMAGE_TYPE::HEALTH_RANDOM;
// Goes to health past both armours: 6 points on 4 health and 2 of each armour are 6 raw and 4
// clamped.
constexpr auto HEALTH = DAMAGE_TYPE::HEALTH;
// Such an entry is still rolled, so its draw belongs in the script although no pool receives the
// points.
constexpr auto NONE = DAMAGE_TYPE::NONE;
constexpr auto HIT = HIT_TYPE::HIT;
// The critical draw has to be strictly below the attacker's percent: at 100, a draw of 99.5 is
// critical and 100 is not. The range is rolled all the same, but its maximum counts, so 4 to 6
// gives 6 whatever the roll says. A critical hit that takes nothing is reported as a plain hit.
constexpr auto CRITICAL = HIT_TYPE::HIT_CRITICAL;
// The dodge draw includes the limit, unlike the critical one: with a dodge of 40 a draw of 40
// dodges and 40.5 does not. Nothing is drawn after a dodge, and both pool lists stay empty.
constexpr auto DODGE = HIT_TYPE::DODGE;

// The scripts show the order of an attack: dodge, matrix, critical, then the entries. The matrix
// draw comes only when a held matrix names the attacker, and several matrices share one draw
// against the highest percent, so 30 and 50 with a draw of 40 dodge. IGNORE_DODGE removes the
// dodge draw but not the matrix draw. NO_CRITICAL likewise removes just the critical draw: a
// critical shot or a critical weapon spirit still makes the hit critical.
TEST_F(HitInfoTest, AnAttackResolvesDodgeCriticalAndThePointsPerPool)
{
    using Data::AttributeCritical;
    using Data::AttributeDodge;
    // Two orders meet in the undodgeable rows. For HEALTH 1, ENERGETIC 3, PHYSICAL 2 the first
    // armour entry as listed, the energetic one, decides which attribute is read, while the rolls
    // come in type order: 2, 3, 1. With no physical armour the 2 is dropped, which leaves
    // energetic 3 and health 1. In the minimum rows P(0) would be critical at 100 percent, yet the
    // range's minimum of 2 and a plain HIT are expected.
    const std::vector<Row> rows{
        // Dodge and the defensive matrix.
        {"physical 5 on 2 armour: raw 5, clamped 2", {}, {Life(10, 0, 2)}, {{5, 5, PHYSICAL}},
         {P(50), P(50), Roll(5, 5, 5)}, HIT, {{AP, 5}}, {{AP, 2}}, PHYSICAL},
        {"dodge 100 dodges the top draw", {}, {Life(10, 0, 2), Attr<AttributeDodge>(100)}, {{5, 5, PHYSICAL}},
         {P(100)}, DODGE, {}, {}, PHYSICAL},
        {"a dodge equal to the draw dodges", {}, {Life(10, 0, 2), Attr<AttributeDodge>(40)}, {{5, 5, PHYSICAL}},
         {P(40)}, DODGE, {}, {}, PHYSICAL},
        {"a dodge below the draw does not", {}, {Life(10, 0, 2), Attr<AttributeDodge>(40)}, {{5, 5, PHYSICAL}},
         {P(40.5f), P(50), Roll(5, 5, 5)}, HIT, {{AP, 5}}, {{AP, 2}}, PHYSICAL},
        {"ignoring dodge draws no dodge", {}, {Life(10, 0, 2), Attr<AttributeDodge>(100)}, {{5, 5, PHYSICAL}},
         {P(50), Roll(5, 5, 5)}, HIT, {{AP, 5}}, {{AP, 2}}, PHYSICAL, {HIT_BEHAVIOURS::IGNORE_DODGE}},
        {"ignoring dodge, a matching matrix still dodges", {}, {Life(10, 0, 2), Hold("BuffDefensiveMatrix_Strong")},
         {{5, 5, PHYSICAL}}, {P(40)}, DODGE, {}, {}, PHYSICAL, {HIT_BEHAVIOURS::IGNORE_DODGE}},
        {"matrices 30 and 50: one draw against 50",
         {}, {Life(10, 0, 2), Hold("BuffDefensiveMatrix_Partial"), Hold("BuffDefensiveMatrix_Strong")},
         {{5, 5, PHYSICAL}}, {P(100), P(40)}, DODGE, {}, {}, PHYSICAL},
        {"a matrix draw above its percent lets the hit through", {}, {Life(10, 0, 2), Hold("BuffDefensiveMatrix_Strong")},
         {{5, 5, PHYSICAL}}, {P(100), P(50.5f), P(50), Roll(5, 5, 5)}, HIT, {{AP, 5}}, {{AP, 2}}, PHYSICAL},
        {"a matrix naming nobody draws nothing", {}, {Life(10, 0, 2), Hold("BuffDefensiveMatrix_Unbound")},
         {{5, 5, PHYSICAL}}, {P(100), P(50), Roll(5, 5, 5)}, HIT, {{AP, 5}}, {{AP, 2}}, PHYSICAL},
        {"a physical hit of a physically undodgeable attacker draws no dodge",
         {Attr<Data::AttributeDamagePhysicalUndodgeable>(1)}, {Life(10, 0, 2), Attr<AttributeDodge>(100)},
         {{5, 5, PHYSICAL}}, {P(50), Roll(5, 5, 5)}, HIT, {{AP, 5}}, {{AP, 2}}, PHYSICAL},
        {"an energetic hit reads only the energetic attribute",
         {Attr<Data::AttributeDamagePhysicalUndodgeable>(1)}, {Life(10, 4, 0), Attr<AttributeDodge>(100)},
         {{1, 1, HEALTH}, {3, 3, ENERGETIC}, {2, 2, PHYSICAL}}, {P(100)}, DODGE, {}, {}, PHYSICAL},
        {"the first armour entry decides: energetic, undodgeable",
         {Attr<Data::AttributeDamageEnergeticUndodgeable>(1)}, {Life(10, 4, 0), Attr<AttributeDodge>(100)},
         {{1, 1, HEALTH}, {3, 3, ENERGETIC}, {2, 2, PHYSICAL}},
         {P(50), Roll(2, 2, 2), Roll(3, 3, 3), Roll(1, 1, 1)}, HIT, {{AE, 3}, {HP, 1}}, {{AE, 3}, {HP, 1}}, PHYSICAL},
        {"a mixed hit reads neither undodgeable attribute",
         {Attr<Data::AttributeDamagePhysicalUndodgeable>(1), Attr<Data::AttributeDamageEnergeticUndodgeable>(1)},
         {Life(10, 0, 0), Attr<AttributeDodge>(100)}, {{3, 3, HEALTH}}, {P(100)}, DODGE, {}, {}, HEALTH},

        // Critical and the attacker's buffs.
        {"critical 100 and a draw of exactly 100: not critical", {Attr<AttributeCritical>(100)}, {Life(10, 0, 3)},
         {{4, 6, HEALTH_PHYSICAL}}, {P(50), P(100), Roll(4, 6, 5)}, HIT, {{HP, 2}}, {{HP, 2}}, HEALTH_PHYSICAL},
        {"critical health behind armour: the maximum, armour not subtracted", {Attr<AttributeCritical>(100)},
         {Life(10, 0, 3)}, {{4, 6, HEALTH_PHYSICAL}}, {P(50), P(99.5f), Roll(4, 6, 4)}, CRITICAL, {{HP, 6}}, {{HP, 6}},
         HEALTH_PHYSICAL},
        {"no critical rule: no critical draw", {Attr<AttributeCritical>(100)}, {Life(10, 0, 3)},
         {{4, 6, HEALTH_PHYSICAL}}, {P(50), Roll(4, 6, 5)}, HIT, {{HP, 2}}, {{HP, 2}}, HEALTH_PHYSICAL,
         {HIT_BEHAVIOURS::NO_CRITICAL}},
        {"no critical rule, yet a critical shot is critical", {Hold("BuffCriticalShot_Deadeye")}, {Life(10, 0, 3)},
         {{4, 6, HEALTH_PHYSICAL}}, {P(50), Roll(4, 6, 4)}, CRITICAL, {{HP, 6}}, {{HP, 6}}, HEALTH_PHYSICAL,
         {HIT_BEHAVIOURS::NO_CRITICAL}},
        {"no critical rule, yet a critical weapon spirit is critical", {Vessant(BuffVessant::TYPE::CRITICAL)},
         {Life(10, 0, 3)}, {{4, 6, HEALTH_PHYSICAL}}, {P(50), Roll(4, 6, 4)}, CRITICAL, {{HP, 6}}, {{HP, 6}},
         HEALTH_PHYSICAL, {HIT_BEHAVIOURS::NO_CRITICAL}},
        {"spirits that cancel or say nothing change nothing",
         {Vessant(BuffVessant::TYPE::CANCEL)}, {Life(10, 0, 10)}, {{2, 5, PHYSICAL}}, {P(50), P(50), Roll(2, 5, 3)},
         HIT, {{AP, 3}}, {{AP, 3}}, PHYSICAL},
        {"auto-critical with a weapon: the maximum without a roll", {Hold("BuffAutoCritical_WeaponMastery")},
         {Life(10, 0, 10)}, {{2, 5, PHYSICAL}}, {P(50), P(50)}, HIT, {{AP, 5}}, {{AP, 5}}, PHYSICAL, {},
         "Vanguard Gauntlets"},
        {"auto-critical with an item that is no weapon rolls", {Hold("BuffAutoCritical_WeaponMastery")},
         {Life(10, 0, 10)}, {{2, 5, PHYSICAL}}, {P(50), P(50), Roll(2, 5, 3)}, HIT, {{AP, 3}}, {{AP, 3}}, PHYSICAL, {},
         "Field Mending Kit"},
        {"damage minimum: the minimum and a plain hit", {Attr<AttributeCritical>(100), Hold("BuffDamageMinimum_Weakened")},
         {Life(10, 0, 10)}, {{2, 5, PHYSICAL}}, {P(50), P(0), Roll(2, 5, 4)}, HIT, {{AP, 2}}, {{AP, 2}}, PHYSICAL},
        {"a half weapon spirit: the minimum and a plain hit",
         {Attr<AttributeCritical>(100), Vessant(BuffVessant::TYPE::HALF)}, {Life(10, 0, 10)}, {{2, 5, PHYSICAL}},
         {P(50), P(0), Roll(2, 5, 4)}, HIT, {{AP, 2}}, {{AP, 2}}, PHYSICAL},
        {"ignore-armour: health behind armour in full", {Hold("BuffIgnoreArmor_Piercing")}, {Life(10, 0, 3)},
         {{5, 5, HEALTH_PHYSICAL}}, {P(50), P(50), Roll(5, 5, 5)}, HIT, {{HP, 5}}, {{HP, 5}}, HEALTH_PHYSICAL},
        {"a critical hit changes the following entries too", {Hold("BuffCriticalShot_Deadeye")}, {Life(10, 5, 5)},
         {{1, 3, PHYSICAL}, {1, 3, ENERGETIC}}, {P(50), P(50), Roll(1, 3, 1), Roll(1, 3, 2)}, CRITICAL,
         {{AP, 3}, {AE, 3}}, {{AP, 3}, {AE, 3}}, PHYSICAL},

        // Where the points go.
        {"physical 5 on no armour: the pool is dropped", {}, {Life(10, 0, 0)}, {{5, 5, PHYSICAL}},
         {P(50), P(50), Roll(5, 5, 5)}, HIT, {}, {}, PHYSICAL},
        {"a critical hit taking nothing becomes a plain hit", {Attr<AttributeCritical>(100)}, {Life(10, 0, 0)},
         {{5, 5, PHYSICAL}}, {P(50), P(50), Roll(5, 5, 5)}, HIT, {}, {}, PHYSICAL},
        {"health behind energetic armour, rolled 5 on 3 armour", {}, {Life(10, 3, 0)}, {{4, 6, HEALTH_ENERGETIC}},
         {P(50), P(50), Roll(4, 6, 5)}, HIT, {{HP, 2}}, {{HP, 2}}, HEALTH_ENERGETIC},
        {"random armour 8 on 0 and 5: energetic only, no coin", {}, {Life(10, 5, 0)}, {{8, 8, RANDOM_ARMOR}},
         {P(50), P(50), Roll(8, 8, 8)}, HIT, {{AE, 5}}, {{AE, 5}}, RANDOM_ARMOR},
        {"random armour: a coin only while both have room, energetic first", {}, {Life(10, 1, 2)},
         {{4, 4, RANDOM_ARMOR}}, {P(50), P(50), Roll(4, 4, 4), Coin(0)}, HIT, {{AP, 2}, {AE, 1}}, {{AP, 2}, {AE, 1}},
         RANDOM_ARMOR},
        {"random armour: a coin only while both have room, physical first", {}, {Life(10, 1, 2)},
         {{4, 4, RANDOM_ARMOR}}, {P(50), P(50), Roll(4, 4, 4), Coin(1), Coin(1)}, HIT, {{AP, 2}, {AE, 1}},
         {{AP, 2}, {AE, 1}}, RANDOM_ARMOR},
        {"random armour below 1 assigns nothing", {}, {Life(10, 1, 2)}, {{0, 0, RANDOM_ARMOR}},
         {P(50), P(50), Roll(0, 0, 0)}, HIT, {}, {}, RANDOM_ARMOR},
        {"all armour: the full amount to each armour", {}, {Life(10, 1, 4)}, {{3, 3, ALL_ARMOR}},
         {P(50), P(50), Roll(3, 3, 3)}, HIT, {{AP, 3}, {AE, 3}}, {{AP, 3}, {AE, 1}}, ALL_ARMOR},
        {"all 3 on 1, 1 and 10: raw 3, 3, 3, clamped 1, 1, 3", {}, {Life(10, 1, 1)}, {{3, 3, ALL}},
         {P(50), P(50), Roll(3, 3, 3)}, HIT, {{AP, 3}, {AE, 3}, {HP, 3}}, {{AP, 1}, {AE, 1}, {HP, 3}}, ALL},
        {"health: the full amount, clamped to what is left", {}, {Life(4, 2, 2)}, {{6, 6, HEALTH}},
         {P(50), P(50), Roll(6, 6, 6)}, HIT, {{HP, 6}}, {{HP, 4}}, HEALTH},
        {"a NONE entry goes nowhere", {}, {Life(10, 2, 2)}, {{6, 6, NONE}}, {P(50), P(50), Roll(6, 6, 6)}, HIT, {}, {},
         NONE},
        {"health random: a coin per entry", {}, {Life(10, 1, 2)}, {{3, 3, HEALTH_RANDOM}, {3, 3, HEALTH_RANDOM}},
         {P(50), P(50), Roll(3, 3, 3), Coin(1), Roll(3, 3, 3), Coin(0)}, HIT, {{HP, 3}}, {{HP, 3}}, HEALTH_RANDOM},
        {"entries go in type order: physical before health", {}, {Life(10, 0, 5)}, {{3, 3, HEALTH}, {2, 2, PHYSICAL}},
         {P(50), P(50), Roll(2, 2, 2), Roll(3, 3, 3)}, HIT, {{AP, 2}, {HP, 3}}, {{AP, 2}, {HP, 3}}, PHYSICAL},
        {"a reversed range rolls between its ends", {}, {Life(10, 0, 10)}, {{5, 2, PHYSICAL}},
         {P(50), P(50), Roll(2, 5, 2)}, HIT, {{AP, 2}}, {{AP, 2}}, PHYSICAL},

        // The target's received-damage modifiers.
        {"health increased 2.9 on physical 4: health raw 2 though no entry reached it", {},
         {Life(10, 0, 10), Attr<Data::AttributeReceiveDamageHealthIncreased>(2.9f)}, {{4, 4, PHYSICAL}},
         {P(50), P(50), Roll(4, 4, 4)}, HIT, {{AP, 4}, {HP, 2}}, {{AP, 4}, {HP, 2}}, PHYSICAL},
        {"each modifier is truncated on its own; energetic ones leave physical health alone", {},
         {Life(10, 0, 0), Attr<Data::AttributeReceiveDamagePhysicalDecrease>(0.9f),
          Attr<Data::AttributeReceiveDamagePhysicalIncrease>(2.7f),
          Attr<Data::AttributeReceiveDamageEnergeticIncrease>(5)},
         {{3, 3, HEALTH_PHYSICAL}}, {P(50), P(50), Roll(3, 3, 3)}, HIT, {{HP, 5}}, {{HP, 5}}, HEALTH_PHYSICAL},
        {"a decrease cannot make damage negative", {},
         {Life(10, 0, 0), Attr<Data::AttributeReceiveDamageEnergeticDecrease>(5),
          Attr<Data::AttributeReceiveDamagePhysicalIncrease>(5)},
         {{3, 3, HEALTH_ENERGETIC}, {2, 2, HEALTH}}, {P(50), P(50), Roll(3, 3, 3), Roll(2, 2, 2)}, HIT, {{HP, 2}},
         {{HP, 2}}, HEALTH_ENERGETIC},
        {"modifiers leave armour damage alone", {},
         {Life(10, 0, 10), Attr<Data::AttributeReceiveDamagePhysicalDecrease>(3)}, {{4, 4, PHYSICAL}},
         {P(50), P(50), Roll(4, 4, 4)}, HIT, {{AP, 4}}, {{AP, 4}}, PHYSICAL},
        {"an increase of 2 on the most health damage holds it there: 5 armour hold back 5, all 10 health go", {},
         {Life(10, 0, 5), Attr<Data::AttributeReceiveDamagePhysicalIncrease>(2)},
         {{std::numeric_limits<int>::max(), std::numeric_limits<int>::max(), HEALTH_PHYSICAL}}, {P(50), P(50)}, HIT,
         {{HP, std::numeric_limits<int>::max() - 5}}, {{HP, 10}}, HEALTH_PHYSICAL},

        // Absent pieces.
        {"no entries: nothing but the draws of the hit type", {}, {Life(10, 2, 2)}, {}, {P(50), P(50)}, HIT, {}, {},
         NONE},
        {"a target without life: every pool reads 0", {Attr<AttributeCritical>(100)}, {}, {{5, 5, ALL}},
         {P(50), P(50), Roll(5, 5, 5)}, HIT, {}, {}, ALL},
        {"an absent target: no dodge, every pool reads 0", {Attr<AttributeCritical>(100)}, {}, {{5, 5, ALL}},
         {P(50), Roll(5, 5, 5)}, HIT, {}, {}, ALL, {}, {}, true},
    };
    // The modifier rows fix the arithmetic. Each modifier is cut to an int by itself, so 3 with a
    // decrease of 0.9 and an increase of 2.7 is 3 - 0 + 2 = 5. The floor at 0 holds per entry: 3
    // less 5 gives 0 and does not eat into the 2 of the next entry. Modifiers come before armour:
    // the int maximum plus 2 stays at the maximum, and then 5 armour are taken off.
    Check(rows);
}

// A unit standing on a cell of a small grid, on a side, with one hit point and one search
// point a metre up: what a shield's search looks for.
// A target that answers for its node, as a unit in play does, so the log can name it.
class NamedProbe : public Probe {
public:
    // The node is looked up at each call, so the setup of the unit has to add one; the setter
    // called named in the test below does that.
    Node* Get() override { return GetGameObject()->GetComponent<Node>(); }
};

// What is tested: received-damage modifiers that are no number, infinite or beyond the int range
// give a defined amount held to the int range, with one warning naming the target, read once a hit.
// Actions: physical health hits on 10 health with each broken modifier; a sound one beside.
// Expected: NaN reads 0, an infinite or huge modifier its nearer int bound; the pools as listed.
TEST_F(HitInfoTest, ABrokenReceivedModifierIsHeldToTheIntRangeWithOneWarning)
{
    using Data::AttributeReceiveDamageEnergeticIncrease;
    using Data::AttributeReceiveDamageHealthIncreased;
    using Data::AttributeReceiveDamagePhysicalDecrease;
    using Data::AttributeReceiveDamagePhysicalIncrease;
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    constexpr float inf = std::numeric_limits<float>::infinity();
    constexpr int most = std::numeric_limits<int>::max();
    // Physical health damage reads the physical modifiers and the health increase, and a target
    // without armour lets the 3 points through unchanged.
    const Entry one{3, 3, HEALTH_PHYSICAL};
    const std::vector<Draw> draws{P(50), P(50), Roll(3, 3, 3)};
    // A node of its own, as a unit in play has, so the log can name it.
    const Set named{[](Probe& unit, const GameContent&) { unit.GetGameObject()->AddComponent<Node>(); }};
    struct Case {
        std::string name;
        Set modifier;
        std::vector<Entry> entries;
        std::vector<Draw> draws;
        Pools values;
        Pools clamped;
        const char* warned;  // the attribute named, or null for no warning
    };
    // With 3 points on 10 health, a modifier at the int maximum gives a raw value of the maximum
    // and a clamped 10. A decrease of -inf becomes the int minimum; subtracting it adds, so it
    // ends at the upper bound too. Results below 0 are floored, and the empty pool is dropped,
    // which is why those cases expect no entries.
    const std::vector<Case> cases{
        {"an increase of NaN reads 0", Attr<AttributeReceiveDamagePhysicalIncrease>(nan), {one}, draws, {{HP, 3}},
         {{HP, 3}}, "ReceiveDamagePhysicalIncrease"},
        {"an increase of +inf reads the int maximum", Attr<AttributeReceiveDamagePhysicalIncrease>(inf), {one}, draws,
         {{HP, most}}, {{HP, 10}}, "ReceiveDamagePhysicalIncrease"},
        {"an increase of 1e30 reads the int maximum", Attr<AttributeReceiveDamagePhysicalIncrease>(1e30f), {one}, draws,
         {{HP, most}}, {{HP, 10}}, "ReceiveDamagePhysicalIncrease"},
        {"a decrease of +inf takes everything", Attr<AttributeReceiveDamagePhysicalDecrease>(inf), {one}, draws, {}, {},
         "ReceiveDamagePhysicalDecrease"},
        {"a decrease of -inf adds up to the int maximum", Attr<AttributeReceiveDamagePhysicalDecrease>(-inf), {one},
         draws, {{HP, most}}, {{HP, 10}}, "ReceiveDamagePhysicalDecrease"},
        {"health increased by 1e30 on 3 reads the int maximum", Attr<AttributeReceiveDamageHealthIncreased>(1e30f),
         {one}, draws, {{HP, most}}, {{HP, 10}}, "ReceiveDamageHealthIncreased"},
        {"health increased by -1e30 takes everything", Attr<AttributeReceiveDamageHealthIncreased>(-1e30f), {one},
         draws, {}, {}, "ReceiveDamageHealthIncreased"},
        {"two entries read a NaN increase once", Attr<AttributeReceiveDamagePhysicalIncrease>(nan), {one, one},
         {P(50), P(50), Roll(3, 3, 3), Roll(3, 3, 3)}, {{HP, 6}}, {{HP, 6}}, "ReceiveDamagePhysicalIncrease"},
        {"a broken energetic modifier is not read by a physical hit",
         Attr<AttributeReceiveDamageEnergeticIncrease>(nan), {one}, draws, {{HP, 3}}, {{HP, 3}}, nullptr},
        {"a sound increase of 2.9 adds 2", Attr<AttributeReceiveDamagePhysicalIncrease>(2.9f), {one}, draws, {{HP, 5}},
         {{HP, 5}}, nullptr},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // A new capture for each case, so the counts below start from 0.
        LogCapture log;
        std::shared_ptr<ScriptedRandom> random;
        // The expected pools are left empty in the row because Resolve does not read them; the
        // loop compares against the case's own lists.
        const Row built{row.name, {}, {Life(10, 0, 0), named, row.modifier}, row.entries, row.draws, HIT, {}, {},
                        HEALTH_PHYSICAL};
        // The target is a NamedProbe, since a plain Probe does not lead the log to a node whose
        // name, "Target", could be printed.
        const auto hit = Resolve<NamedProbe>(built, random);
        EXPECT_TRUE(random->Done()) << random->Report();
        EXPECT_EQ(hit->GetValues().Entries(), row.values) << Show(hit->GetValues().Entries());
        EXPECT_EQ(hit->GetClampedValues().Entries(), row.clamped) << Show(hit->GetClampedValues().Entries());
        // One warning for the hit, not one per entry: the case with two entries applies the NaN
        // increase to both and still expects a single warning.
        const int expected = row.warned ? 1 : 0;
        EXPECT_EQ(log.Count(Engine::LogType::Warning), expected) << log.Text();
        if (row.warned) {
            // Together with the total above, this shows that the one warning names both the target
            // and the attribute.
            EXPECT_EQ(log.Count(Engine::LogType::Warning, {"Target", row.warned}), 1) << log.Text();
        }
        Search::Clear();
    }
}

// A target that a shield's search can find. Place fills the three pointers, which belong to the
// grid and the scene and are not owned here. The same point serves for hits and for searches, and
// the lists contain it even while it is null, so a unit has to be placed before anything searches
// for it.
class Guard : public Probe {
public:
    GridNode* cell = nullptr;
    NodePlayer* sideNode = nullptr;
    Engine::GameObject* point = nullptr;

    GridNode* GetGridNode() const override { return cell; }
    glm::vec3 GetPosition() const override { return GetGameObject()->GetTransform().Position(); }
    std::vector<Engine::GameObject*> GetHitPoints() const override { return {point}; }
    Engine::GameObject* GetDefaultSearchPoint() const override { return point; }
    std::vector<Engine::GameObject*> GetSearchPoints() const override { return {point}; }
    NodePlayer* GetNodePlayer() const override { return sideNode; }
};

class HitInfoShieldTest : public HitInfoTest {
protected:
    // Sets up a unit on cell (x, z) and registers it last, when its cell, position, point, side
    // and life are in place, so that a search does not meet a half-built unit.
    Guard* Place(const std::string& name, int x, int z, NodePlayer* sideNode, const std::string& sideName)
    {
        auto* unit = Make<Guard>(name);
        unit->cell = grid.GetNode(x, z);
        unit->GetGameObject()->GetTransform().SetPosition(unit->cell->Position());
        unit->point = scene->CreateGameObject("POINT_HIT_SEARCH_" + name);
        // Parented before its local position is set, so that (0, 1, 0) is an offset from the unit
        // and the point ends up above the cell.
        unit->point->SetParent(unit->GetGameObject());
        unit->point->GetTransform().SetLocalPosition({0.0f, 1.0f, 0.0f});
        unit->sideNode = sideNode;
        unit->side = content.Named<Player>(sideName);
        EXPECT_TRUE(unit->side) << sideName;
        // Health alone and no armour. The second shield test relies on this: its physical 3 would
        // take nothing, and the shield absorbs it all the same.
        unit->life.emplace(10, 0, 0);
        unit->life->hp = 10;
        unit->Register();
        return unit;
    }
    std::shared_ptr<Data::BuffShield> Shield(Guard& holder)
    {
        // The pointer returned is the one Add hands back, that is the buff as the holder has it,
        // and not the template found in the registry.
        auto held = std::dynamic_pointer_cast<Data::BuffShield>(holder.buffs.Add(
            std::dynamic_pointer_cast<Data::Buff>(content.registry.FindByName("BuffShield", "BuffShield_PrismShield"))));
        EXPECT_TRUE(held);
        return held;
    }

    Cindral::Dungeon::Grids::Grid grid{8, 8};
    // The initialisers may use scene, because the members of the base fixture are constructed
    // before those of this class.
    NodePlayer* cindral = scene->CreateGameObject("SideCindral")->AddComponent<NodePlayer>();
    NodePlayer* vexil = scene->CreateGameObject("SideVexil")->AddComponent<NodePlayer>();
};

// Shields of several holders protect a target in the registry's order.
// Actions: a target with its own shield, an ally's shield next to it, shields out of reach, of
// the other side and of an inactive ally; two health entries of 6 and 3.
// End: the ally's shield takes 4, the target's own the next 2 and then 2 more; 1 reaches health.
TEST_F(HitInfoShieldTest, ShieldsOfSeveralHoldersAbsorbInTheOrderGiven)
{
    // The content shield reaches 2. Enemy, Resting and Ally stand one cell from the target at (2,
    // 2), while Far is four cells off on both axes. So Far drops out by distance, Enemy by its
    // side and Resting by being inactive, one reason for each.
    Guard* target = Place("Target", 2, 2, cindral, "Player_Cindral");
    Guard* far = Place("Far", 6, 6, cindral, "Player_Cindral");
    Guard* enemy = Place("Enemy", 2, 3, vexil, "Player_Vexil");
    Guard* resting = Place("Resting", 3, 2, cindral, "Player_Cindral");
    Guard* ally = Place("Ally", 1, 2, cindral, "Player_Cindral");
    resting->active = false;
    for (Guard* holder : {target, far, enemy, resting, ally}) Shield(*holder);
    auto* attacker = Make("Attacker");

    auto rule = std::make_shared<SkillBehaviourTargetInfo>();
    for (int amount : {6, 3}) {
        rule->values.push_back(std::make_shared<SkillBehaviourTargetInfoValue>(
            Brasswick::Utils::ValueRangeInt{amount, amount}, HEALTH));
    }
    auto info = std::make_shared<TargetDestroyableInfo>(attacker, target);
    info->SetResearcher(rule);
    // The holders come newest first: the ally's search finds the target, the far one's finds
    // nobody, the target's own finds the ally; each found unit draws its one aimed point.
    auto random = std::make_shared<ScriptedRandom>(std::vector<Draw>{
        P(50), P(50), ScriptedRandom::Int(0, 1, 0), ScriptedRandom::Int(0, 1, 0), Roll(6, 6, 6), Roll(3, 3, 3)});
    // The two Int draws stand between the percent draws and the rolls: shields are gathered after
    // the hit type is settled and before the first entry is rolled.
    Engine::Random::SetSource(random);
    HitInfoBasicAttack hit(info, IHitInfo::TASK_ATTACK_TYPE::NORMAL);
    Engine::Random::ResetSource();

    EXPECT_TRUE(random->Done()) << random->Report();
    // Holders that do not protect the target leave no record at all, not one with 0 damage.
    ASSERT_EQ(hit.GetShieldDamages().size(), 2u);
    EXPECT_EQ(hit.GetShieldDamages()[0].nodeBuffable, ally);
    EXPECT_EQ(hit.GetShieldDamages()[0].damage, 4);
    EXPECT_EQ(hit.GetShieldDamages()[1].nodeBuffable, target);
    // A shield has one record for the whole hit: the 2 points taken from the first entry and the 2
    // from the second are added up.
    EXPECT_EQ(hit.GetShieldDamages()[1].damage, 4);
    EXPECT_EQ(hit.GetShieldDamages()[0].buff->shieldAmount, 4) << "the hit spends nothing itself";
    // The raw points are already net of the shields: 6 + 3 = 9 rolled, less 8 absorbed.
    EXPECT_EQ(hit.GetValues().Entries(), (Pools{{HP, 1}}));
    EXPECT_EQ(hit.GetClampedValues().Entries(), (Pools{{HP, 1}}));
}

// A shield absorbs whatever the type, even where nothing would be taken; flat damage and a
// dodged hit gather no shield.
TEST_F(HitInfoShieldTest, AShieldAbsorbsEveryTypeAndADodgedHitHasNone)
{
    Guard* target = Place("Target", 2, 2, cindral, "Player_Cindral");
    Shield(*target);
    auto* attacker = Make("Attacker");
    auto info = std::make_shared<TargetDestroyableInfo>(attacker, target);
    // The damages are set on the info directly, so this test needs no rule.
    info->OverrideDamages({std::make_shared<SkillBehaviourTargetInfoValue>(Brasswick::Utils::ValueRangeInt{3, 3}, PHYSICAL)});

    // No Int draw this time: the target is the one placed unit, and the search of its own shield
    // finds nobody else to aim at.
    auto random = std::make_shared<ScriptedRandom>(std::vector<Draw>{P(50), P(50), Roll(3, 3, 3)});
    Engine::Random::SetSource(random);
    HitInfoBasicAttack absorbed(info, IHitInfo::TASK_ATTACK_TYPE::NORMAL);
    EXPECT_TRUE(random->Done()) << random->Report();
    ASSERT_EQ(absorbed.GetShieldDamages().size(), 1u);
    // The shield holds 4 and takes the whole 3, although the target has no physical armour that
    // could have lost it.
    EXPECT_EQ(absorbed.GetShieldDamages()[0].damage, 3);
    EXPECT_TRUE(absorbed.GetValues().Empty());

    // Flat damage passes every shield by: its one roll, no search.
    random = std::make_shared<ScriptedRandom>(std::vector<Draw>{Roll(3, 3, 3)});
    Engine::Random::SetSource(random);
    // Armour is needed from here on: physical points on an empty pool are dropped, and that result
    // would look the same as an absorbed hit.
    target->life->armorPhysical = target->life->armorPhysicalMax = 5;
    HitInfoFlatDamage flat(info);
    EXPECT_TRUE(random->Done()) << random->Report();
    EXPECT_TRUE(flat.GetShieldDamages().empty());
    EXPECT_EQ(flat.GetClampedValues().Entries(), (Pools{{AP, 3}}));

    // A dodge of 100 covers even the top draw. The script below holds this one draw, so a critical
    // draw, a shield search or a roll after the dodge would go beyond it.
    target->attributes.Add(*Data::Attribute::CreateDefault<Data::AttributeDodge>(Engine::Guid::New(), 100));
    random = std::make_shared<ScriptedRandom>(std::vector<Draw>{P(100)});
    Engine::Random::SetSource(random);
    HitInfoBasicAttack dodged(info, IHitInfo::TASK_ATTACK_TYPE::NORMAL);
    Engine::Random::ResetSource();
    EXPECT_TRUE(random->Done()) << random->Report();
    EXPECT_EQ(dodged.GetHitType(), DODGE);
    EXPECT_TRUE(dodged.GetShieldDamages().empty());
}

TEST_F(HitInfoTest, FlatDamageAndHealsTakeOnlyTheirRolls)
{
    // Together with the dodge, matrix and modifiers of the first target, this is what would change
    // an attack. Flat damage ignores it: the one roll of 5 less 2 armour is 3.
    const std::vector<Set> everything{Attr<Data::AttributeCritical>(100), Hold("BuffCriticalShot_Deadeye"),
                                      Hold("BuffIgnoreArmor_Piercing")};
    // Flat entries are summed without a floor, so -2 and 5 on the same armour give 3. For heals
    // the room in a pool is what it lacks: at 18 of 20 a heal of 10 is 10 raw and 2 clamped. The
    // mixed heal adds up per pool, physical 1 + 1 + 1 = 3 and energetic 2 + 1 + 1 = 4. Random
    // armour at energetic 4 of 5 and physical 1 of 3 fills energetic by one coin, then physical by
    // 2, and the fourth point is lost.
    const std::vector<Row> rows{
        {"flat: no dodge, critical, buff, modifier or health increase", everything,
         {Life(10, 0, 2), Attr<Data::AttributeDodge>(100), Attr<Data::AttributeReceiveDamageHealthIncreased>(2),
          Attr<Data::AttributeReceiveDamagePhysicalIncrease>(3), Hold("BuffDefensiveMatrix_Strong")},
         {{4, 6, HEALTH_PHYSICAL}}, {Roll(4, 6, 5)}, HIT, {{HP, 3}}, {{HP, 3}}, HEALTH_PHYSICAL, {}, {}, false, Kind::Flat},
        {"flat: no floor at 0", {}, {Life(10, 0, 10)}, {{-2, -2, PHYSICAL}, {5, 5, PHYSICAL}},
         {Roll(-2, -2, -2), Roll(5, 5, 5)}, HIT, {{AP, 3}}, {{AP, 3}}, PHYSICAL, {}, {}, false, Kind::Flat},
        {"flat: health random a coin, armour subtracted", {}, {Life(10, 1, 2)}, {{3, 3, HEALTH_RANDOM}},
         {Roll(3, 3, 3), Coin(0)}, HIT, {{HP, 2}}, {{HP, 2}}, HEALTH_RANDOM, {}, {}, false, Kind::Flat},
        {"flat: random armour spreads as an attack's", {}, {Life(10, 1, 2)}, {{4, 4, RANDOM_ARMOR}},
         {Roll(4, 4, 4), Coin(1), Coin(1)}, HIT, {{AP, 2}, {AE, 1}}, {{AP, 2}, {AE, 1}}, RANDOM_ARMOR, {}, {}, false,
         Kind::Flat},
        {"flat on a target without life", {}, {}, {{4, 4, ALL}}, {Roll(4, 4, 4)}, HIT, {}, {}, ALL, {}, {}, false,
         Kind::Flat},

        {"heal: health 10 at 18 of 20, raw 10, clamped 2", {}, {Pools3(18, 20, 0, 0, 0, 0)}, {{10, 10, HEALTH}},
         {Roll(10, 10, 10)}, HIT, {{HP, 10}}, {{HP, 2}}, HEALTH, {}, {}, false, Kind::Heal},
        {"heal: health behind an armour and random health heal nothing", {}, {Pools3(5, 20, 1, 5, 1, 5)},
         {{3, 3, HEALTH_PHYSICAL}, {3, 3, HEALTH_ENERGETIC}, {3, 3, HEALTH_RANDOM}, {3, 3, NONE}},
         {Roll(3, 3, 3), Roll(3, 3, 3), Roll(3, 3, 3), Roll(3, 3, 3)}, HIT, {}, {}, HEALTH_PHYSICAL, {}, {}, false,
         Kind::Heal},
        {"heal: each armour its own, all armour both, all three", {}, {Pools3(5, 20, 1, 5, 1, 5)},
         {{1, 1, PHYSICAL}, {2, 2, ENERGETIC}, {1, 1, ALL_ARMOR}, {1, 1, ALL}},
         {Roll(1, 1, 1), Roll(2, 2, 2), Roll(1, 1, 1), Roll(1, 1, 1)}, HIT, {{AP, 3}, {AE, 4}, {HP, 1}},
         {{AP, 3}, {AE, 4}, {HP, 1}}, PHYSICAL, {}, {}, false, Kind::Heal},
        {"heal: random armour fills what is missing, a coin while both lack", {}, {Pools3(5, 20, 4, 5, 1, 3)},
         {{4, 4, RANDOM_ARMOR}}, {Roll(4, 4, 4), Coin(0)}, HIT, {{AP, 2}, {AE, 1}}, {{AP, 2}, {AE, 1}}, RANDOM_ARMOR,
         {}, {}, false, Kind::Heal},
        {"heal: a pool above its maximum gains nothing", {}, {Pools3(25, 20, 0, 0, 0, 0)}, {{5, 5, HEALTH}},
         {Roll(5, 5, 5)}, HIT, {}, {}, HEALTH, {}, {}, false, Kind::Heal},
    };
    Check(rows);
}

TEST_F(HitInfoTest, AddingToAHealClampsAgainAndBringsBackADroppedPool)
{
    Row row{"heal 1 at 19 of 20", {}, {Pools3(19, 20, 0, 0, 1, 3)}, {{1, 1, HEALTH}}, {Roll(1, 1, 1)}, HIT,
            {{HP, 1}}, {{HP, 1}}, HEALTH, {}, {}, false, Kind::Heal};
    std::shared_ptr<ScriptedRandom> random;
    // Resolve returns the general interface, and AddValue is called on the heal itself, hence the
    // cast and the check for null.
    auto hit = std::dynamic_pointer_cast<HitInfoHeal>(Resolve(row, random));
    ASSERT_TRUE(hit);
    ASSERT_EQ(hit->GetClampedValues().Entries(), (Pools{{HP, 1}}));

    // The raw value becomes 1 + 5 = 6, and clamping starts again from that sum. At 19 of 20 there
    // is room for 1, so the clamped value does not move.
    hit->AddValue(HP, 5);
    EXPECT_EQ(hit->GetValues().Entries(), (Pools{{HP, 6}}));
    EXPECT_EQ(hit->GetClampedValues().Entries(), (Pools{{HP, 1}}));

    // The physical pool was dropped at 0; it counts from 0 and comes back in its place.
    hit->AddValue(AP, 3);
    // Physical armour stands at 1 of 3, so 2 of the 3 points fit. The pool comes back ahead of
    // health, since the entries keep their type order whatever the order of the calls.
    EXPECT_EQ(hit->GetValues().Entries(), (Pools{{AP, 3}, {HP, 6}}));
    EXPECT_EQ(hit->GetClampedValues().Entries(), (Pools{{AP, 2}, {HP, 1}}));

    // A pool with nothing to gain is dropped again.
    hit->AddValue(AE, 4);
    // Energetic armour is at 0 of 0. Its raw value goes together with the clamped one, so no raw
    // entry remains to suggest a heal.
    EXPECT_EQ(hit->GetClampedValues().Entries(), (Pools{{AP, 2}, {HP, 1}}));
    EXPECT_FALSE(hit->GetValues().Contains(AE));
    EXPECT_EQ(random->extra, 0) << "adding draws nothing";
}

TEST_F(HitInfoTest, TheEmptyHitIsSharedAndHoldsNothing)
{
    auto random = std::make_shared<ScriptedRandom>(std::vector<Draw>{});
    // The script is empty, so a draw by the shared hit would show up in Done(). This test and the
    // next leave the source installed, and the fixture's destructor takes it out.
    Engine::Random::SetSource(random);
    const std::shared_ptr<const IHitInfo>& empty = HitInfo::EmptyHit();
    EXPECT_EQ(empty.get(), HitInfo::EmptyHit().get());
    // There is no info behind the shared hit, so code that may receive it has to check GetInfo
    // before using it.
    EXPECT_FALSE(empty->GetInfo());
    EXPECT_EQ(empty->GetAttackType(), IHitInfo::TASK_ATTACK_TYPE::NONE);
    // The empty hit reads as a plain hit that took nothing, not as a dodge. HasHit therefore does
    // not tell it from a real one; the missing info and the attack type NONE do.
    EXPECT_EQ(empty->GetHitType(), HIT);
    EXPECT_TRUE(empty->HasHit());
    EXPECT_TRUE(empty->GetValues().Empty());
    EXPECT_TRUE(empty->GetClampedValues().Empty());
    EXPECT_TRUE(empty->GetShieldDamages().empty());
    EXPECT_EQ(empty->GetDamageType(), NONE);
    EXPECT_FALSE(empty->IgnoreOtherBuff());
    EXPECT_TRUE(random->Done()) << random->Report();
}

TEST_F(HitInfoTest, AHitKeepsItsAttackTypeAndTheFollowUpFlag)
{
    auto* attacker = Make("Attacker");
    auto* target = Make("Target");
    target->life.emplace(10, 0, 0);
    auto info = std::make_shared<TargetDestroyableInfo>(attacker, target);
    // Two draws serve three hits: the attack takes dodge and critical, the info has no entries to
    // roll, and the flat damage and the heal built below add no draws of their own.
    auto random = std::make_shared<ScriptedRandom>(std::vector<Draw>{P(50), P(50)});
    Engine::Random::SetSource(random);

    HitInfoBasicAttack hit(info, IHitInfo::TASK_ATTACK_TYPE::COUNTER_ATTACK);
    EXPECT_EQ(hit.GetInfo(), info);
    EXPECT_EQ(hit.GetAttackType(), IHitInfo::TASK_ATTACK_TYPE::COUNTER_ATTACK);
    EXPECT_FALSE(hit.IgnoreOtherBuff());
    // The flag starts out false and is set from outside after the hit is built; the constructor
    // takes no argument for it.
    hit.SetIgnoreOtherBuff(true);
    EXPECT_TRUE(hit.IgnoreOtherBuff());
    // Neither constructor takes an attack type, so both report NONE even for an info that a
    // counter-attack has used.
    EXPECT_EQ(HitInfoFlatDamage(info).GetAttackType(), IHitInfo::TASK_ATTACK_TYPE::NONE);
    EXPECT_EQ(HitInfoHeal(info).GetAttackType(), IHitInfo::TASK_ATTACK_TYPE::NONE);
    EXPECT_TRUE(random->Done()) << random->Report();
}

TEST(DamageConstantTest, OnlyHealthBehindAnArmourIsPhysicalOrEnergeticAndColoured)
{
    const Engine::Color white{1.0f, 1.0f, 1.0f, 1.0f};
    struct Case {
        DAMAGE_TYPE type;
        bool physical;
        bool energetic;
        Engine::Color color;
    };
    using Cindral::Dungeon::Entities::ColorConstant;
    // The two predicates ask whether health is hit behind that armour. PHYSICAL and ENERGETIC aim
    // at the armour itself and so answer false to both, as does HEALTH_RANDOM, whose armour is
    // settled by a coin. HEALTH has a colour of its own without being either; the rest are white.
    const std::vector<Case> cases{
        {PHYSICAL, false, false, white},
        {ENERGETIC, false, false, white},
        {RANDOM_ARMOR, false, false, white},
        {ALL_ARMOR, false, false, white},
        {ALL, false, false, white},
        {HEALTH_PHYSICAL, true, false, ColorConstant::armorPhysical},
        {HEALTH_ENERGETIC, false, true, ColorConstant::armorEnergetic},
        {HEALTH_RANDOM, false, false, white},
        {HEALTH, false, false, ColorConstant::health},
        {NONE, false, false, white},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        EXPECT_EQ(DamageConstant::IsPhysical(c.type), c.physical);
        EXPECT_EQ(DamageConstant::IsEnergetic(c.type), c.energetic);
        EXPECT_EQ(DamageConstant::GetColor(c.type), c.color);
    }
}

} // namespace

// The points of one hit are summed wide: a forced kill's health damage plus an increase, or two
// pools near the int maximum, stay at the int range's end instead of wrapping negative.
TEST(HitInfoValuesTest, AddingAndSummingHoldToTheIntRange)
{
    using Cindral::Dungeon::Grids::HitInfoValues;
    constexpr int top = std::numeric_limits<int>::max();
    constexpr int bottom = std::numeric_limits<int>::min();
    HitInfoValues values;
    values.Set(HitInfoValues::TYPE::HEALTH, top);
    values.Add(HitInfoValues::TYPE::HEALTH, 2);
    // The sum of the maximum and 2 is held at the maximum, so a pool cannot turn negative by
    // gaining points.
    EXPECT_EQ(values.Get(HitInfoValues::TYPE::HEALTH), top);
    values.Set(HitInfoValues::TYPE::ARMOR_PHYSICAL, top - 1);
    // The maximum plus the maximum less 1 would come out as -3 in wrapping 32-bit arithmetic.
    EXPECT_EQ(values.Total(), top);
    values.Set(HitInfoValues::TYPE::HEALTH, bottom);
    values.Set(HitInfoValues::TYPE::ARMOR_PHYSICAL, bottom);
    values.Add(HitInfoValues::TYPE::ARMOR_PHYSICAL, -1);
    EXPECT_EQ(values.Get(HitInfoValues::TYPE::ARMOR_PHYSICAL), bottom);
    // Twice the minimum would wrap to 0 and read as no points at all; the total stays at the lower
    // end instead.
    EXPECT_EQ(values.Total(), bottom);
    // Set replaces the value left from before and does not add to it, so the total below is 7 - 3
    // = 4.
    values.Set(HitInfoValues::TYPE::HEALTH, 7);
    values.Set(HitInfoValues::TYPE::ARMOR_PHYSICAL, -3);
    EXPECT_EQ(values.Total(), 4) << "ordinary sums are unchanged";
}
