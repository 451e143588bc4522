/*
 * These tests pin the arithmetic and the limits of buffs: armour loss, the weapon types that get
 * automatic criticals, shortened cooldowns and raised repair values. Most of them build a
 * BuffHolderScene with one owner, and Giving hands that owner skills whose initialise lists carry
 * the buffs. The value is then read back through the skill instance, since the enhancements are
 * summed from the lists of the owner's skills. Buffs placed straight in the owner's container act
 * as decoys that must not change the result.
 */
#include "data/BuffHolderStandIn.h"
#include "data/BuffTestSupport.h"
#include "entities/UnitStandIn.h"

#include "data/BuffArmorBreaker.h"
#include "data/BuffAutoCritical.h"
#include "data/BuffEnhancedBrainCanister.h"
#include "data/BuffEnhancedPrismShield.h"
#include "data/BuffEnhancedRepair.h"
#include "data/BuffEnhancedSanctusCanister.h"
#include "data/BuffEnhancedScanner.h"
#include "data/Equipment.h"
#include "data/EquipmentBehaviourModelCustomizeForgewright.h"
#include "data/EquipmentInstance.h"
#include "data/Skill.h"
#include "data/SkillBehaviourCooldownBrainCanister.h"
#include "data/SkillBehaviourCooldownHealingClaw.h"
#include "data/SkillBehaviourCooldownPrismShield.h"
#include "data/SkillBehaviourCooldownSanctusCanister.h"
#include "data/SkillBehaviourCooldownScanner.h"
#include "data/SkillBehaviourOwnerBuffableInitialize.h"
#include "data/SkillBehaviourTargetInfoValueModifierRepair.h"
#include "data/SkillInstance.h"
#include "entities/EntityLife.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace BuffTests {
namespace {

using namespace Cindral::Dungeon::Data;
using Cindral::Dungeon::Entities::EntityLife;

// A target whose only state is its life.
class Target : public EntityTests::UnitStandIn {
public:
    EntityLife* GetLife() override { return &life; }
    // The armour test overwrites both armours and hp before it applies the buff, so its results do
    // not rest on these starting numbers.
    EntityLife life{10, 5, 5};
};

// Each armour loses its own decrease and stops at zero. From 5 and 5, a breaker of 1 and 2 leaves
// 4 and 3, while 7 and 9 leave 0 and 0. The excess must not spill over, so hp stays at 10 in each
// row.
TEST(BuffValueRulesTest, AnArmorBreakerLowersEnergeticThenPhysicalArmourNeverBelowZero)
{
    const struct {
        int energy, physical;
        int energeticLeft, physicalLeft;
    } cases[] = {{1, 2, 4, 3}, {7, 9, 0, 0}, {0, 5, 5, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.energy) + ", " + std::to_string(c.physical));
        Target target;
        target.life.armorEnergetic = 5;
        target.life.armorPhysical = 5;
        target.life.hp = 10;
        BuffArmorBreaker breaker;
        breaker.energyDecrease = c.energy;
        breaker.physicalDecrease = c.physical;
        breaker.Apply(&target);
        EXPECT_EQ(target.life.armorEnergetic, c.energeticLeft);
        EXPECT_EQ(target.life.armorPhysical, c.physicalLeft);
        EXPECT_EQ(target.life.hp, 10);
    }
    BuffArmorBreaker{}.Apply(nullptr);  // no target: nothing to break
}

// The accepted types run from 999 to 9998 with both ends included, so the rows sit on each side of
// both limits: 998 and 9999 are refused. An item with no customisation behaviour is refused too,
// as is a null item.
TEST(BuffValueRulesTest, AutoCriticalAppliesToTheWeaponRangeOfTheCustomisationOnly)
{
    const BuffContent content;  // items copy their behaviours through the content serializer
    BuffHolderScene scene;
    BuffHolder* owner = scene.Holder("Owner");
    const BuffAutoCritical mastery;
    EXPECT_FALSE(mastery.ShouldApply(nullptr));
    const struct {
        const char* what;
        std::optional<int> type;  // none: no customisation behaviour
        bool applies;
    } cases[] = {
        {"no customisation", std::nullopt, false}, {"below the weapons", 998, false},
        {"the first weapon", 999, true},          {"the scourge", 1006, true},
        {"the last weapon", 9998, true},          {"the first backpack item", 9999, false},
        {"a backpack item", 10000, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto asset = std::make_shared<Equipment>();
        // The asset only needs to carry the behaviour so that the item gets a copy of it; the type
        // under test is written to that copy further down.
        if (c.type) asset->modelCustomize = std::make_shared<EquipmentBehaviourModelCustomizeForgewright>();
        EquipmentInstance item(asset, false);
        item.Initialize(owner);
        // Types between the catalogue's entries are set on the item's own copy: content could not
        // name them.
        if (c.type) {
            const auto customize = item.Get<EquipmentBehaviourModelCustomizeForgewright>();
            ASSERT_NE(customize, nullptr);
            customize->equipmentType = static_cast<Cindral::Hub::EQUIPMENT>(*c.type);
        }
        EXPECT_EQ(mastery.ShouldApply(&item), c.applies);
    }
}

// A skill of the holder whose asset gives its owner these buffs at initialisation.
std::shared_ptr<SkillInstance> Giving(BuffHolder* owner, std::vector<std::shared_ptr<Buff>> buffs,
                                      std::shared_ptr<SkillBehaviourCooldown> cooldown = nullptr)
{
    auto asset = std::make_shared<Skill>();
    asset->cooldown = std::move(cooldown);
    // With an empty list the asset keeps no initialise behaviour at all, which is a different case
    // from a behaviour holding an empty list.
    if (!buffs.empty()) {
        asset->ownerBuffableInitialize = std::make_shared<SkillBehaviourOwnerBuffableInitialize>();
        asset->ownerBuffableInitialize->buffs = std::move(buffs);
    }
    auto skill = std::make_shared<SkillInstance>(asset, false);
    // The instance is bound to its owner first, and only then added to the owner's skills and
    // enabled. The null first argument means that no item provides the skill.
    skill->Initialize(nullptr, owner);
    owner->skills.Add(skill);
    owner->skills.Enable(skill);
    return skill;
}

// T has to derive from Buff and have a cooldownReduction field. A negative reduction is allowed
// and lengthens the cooldown before the limits are applied.
template <class T>
std::shared_ptr<Buff> Enhancement(int cooldownReduction)
{
    auto buff = std::make_shared<T>();
    buff->cooldownReduction = cooldownReduction;
    return buff;
}

// What is tested: the enhanced cooldown, held to 1..own, and 1 for an own cooldown below 1.
// Actions: a scanner skill among skills whose initialise lists give scanner enhancements summing
// to a value; the holder's own container holds another one, which must not count.
// Expected: the cooldown of the table.
TEST(BuffValueRulesTest, AnEnhancedCooldownSumsTheSkillsListsThenFloorsAtOneThenCaps)
{
    // Traced through the rows: 3 less 1 is 2; 3 less 2 and 3 is -2, raised to 1; 3 less -2 is 5,
    // cut back to 3. An own cooldown of 0 gives 1 even where the lists would lengthen it to 2, so
    // the upper limit itself is never below 1.
    const struct {
        int own;
        std::vector<int> reductions;  // one skill each
        int expected;
    } cases[] = {
        {3, {1}, 2}, {3, {2, 3}, 1}, {3, {-2}, 3}, {0, {}, 1}, {0, {-2}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.own) + " less " + std::to_string(c.reductions.size()) + " lists");
        BuffHolderScene scene;
        BuffHolder* owner = scene.Holder("Owner");
        // Large enough to show up if it were counted: the first row would give 1 instead of 2.
        owner->buffs.Add(Enhancement<BuffEnhancedScanner>(10));
        auto behaviour = std::make_shared<SkillBehaviourCooldownScanner>();
        behaviour->cooldown = c.own;
        // The scanner skill's own list carries an enhancement of another kind, again 10, so
        // summing without regard to the kind would also push the first row down to 1.
        const auto scanner = Giving(owner, {Enhancement<BuffEnhancedBrainCanister>(10)}, behaviour);
        for (int reduction : c.reductions) Giving(owner, {Enhancement<BuffEnhancedScanner>(reduction)});
        // The behaviour is read from the instance, because it needs a bound skill to reach the
        // owner and the lists of the other skills.
        const auto bound = scanner->Get<SkillBehaviourCooldown>();
        ASSERT_NE(bound, nullptr);
        EXPECT_EQ(bound->GetCooldown(), c.expected);
        EXPECT_EQ(bound->GetRawCooldown(), c.own) << "the stored cooldown";
        EXPECT_EQ(behaviour->GetCooldown(), std::max(c.own, 1))
            << "the asset's template is bound to no skill: nothing shortens it";
    }
}

// Each enhanced cooldown reads its own kind only.
TEST(BuffValueRulesTest, EachEnhancedCooldownReadsItsOwnKind)
{
    const struct {
        const char* what;
        std::shared_ptr<SkillBehaviourCooldown> behaviour;
    } cases[] = {
        {"brain canister", std::make_shared<SkillBehaviourCooldownBrainCanister>()},
        {"sanctus canister", std::make_shared<SkillBehaviourCooldownSanctusCanister>()},
        {"scanner", std::make_shared<SkillBehaviourCooldownScanner>()},
        {"healing claw", std::make_shared<SkillBehaviourCooldownHealingClaw>()},
        {"prism shield", std::make_shared<SkillBehaviourCooldownPrismShield>()},
    };
    // Every entry takes off 1, so the expected 8 out of 9 means that exactly one of the five was
    // counted; summing them all would give 4.
    const std::vector<std::shared_ptr<Buff>> everyKind{
        Enhancement<BuffEnhancedBrainCanister>(1), Enhancement<BuffEnhancedSanctusCanister>(1),
        Enhancement<BuffEnhancedScanner>(1), Enhancement<BuffEnhancedRepair>(1), Enhancement<BuffEnhancedPrismShield>(1)};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BuffHolderScene scene;
        BuffHolder* owner = scene.Holder("Owner");
        // The cooldown is set on the template before Giving builds the instance from the asset.
        c.behaviour->cooldown = 9;
        const auto skill = Giving(owner, everyKind, c.behaviour);
        EXPECT_EQ(skill->Get<SkillBehaviourCooldown>()->GetCooldown(), 8);
    }
}

// The lists of both skills add up to 5, which shifts the declared 2 to 4 up to 7 to 9. The width
// of the range stays the same.
TEST(BuffValueRulesTest, RepairEnhancementsRaiseBothBoundsOfTheRepairValue)
{
    BuffHolderScene scene;
    BuffHolder* owner = scene.Holder("Owner");
    auto repair = [](int healIncrease) {
        auto buff = std::make_shared<BuffEnhancedRepair>();
        buff->healIncrease = healIncrease;
        return buff;
    };
    owner->buffs.Add(repair(10));  // held, not listed: does not count
    // The skill being asked about counts its own list as well: 2 of the 5 come from here.
    const auto claw = Giving(owner, {repair(2)});
    Giving(owner, {repair(3)});
    const Brasswick::Utils::ValueRangeInt declared{2, 4};
    // The modifier is a temporary attached to nothing; the skill passed in is what leads it to the
    // owner's lists.
    const auto raised = SkillBehaviourTargetInfoValueModifierRepair{}.GetValue(claw.get(), declared);
    EXPECT_EQ(raised.min, 7);
    EXPECT_EQ(raised.max, 9);
    EXPECT_EQ(declared.max, 4) << "the declared value is left as it was";
}

} // namespace
} // namespace BuffTests
