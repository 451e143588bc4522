#include "actions/BuffActionFixture.h"

#include "data/AttributeDamage.h"
#include "data/AttributeMovementRangeMax.h"
#include "data/AttributeReceiveDamageEnergeticIncrease.h"
#include "data/AttributeReceiveDamagePhysicalIncrease.h"
#include "data/BuffArmorBreaker.h"
#include "data/BuffDamageIncrease.h"
#include "data/BuffEnergyDamage.h"
#include "data/BuffIgnoreArmor.h"
#include "data/BuffPhysicalDamage.h"
#include "data/BuffPlayer.h"
#include "data/BuffPlayerBenedictionOfTheVelkenmarUpdateDamageEnergetic.h"
#include "data/BuffPlayerCantOfTheDulvenrowUpdateDamagePhysical.h"
#include "data/BuffPlayerChantOfTheSkarnveilFistBreakPhysicalArmor.h"
#include "data/BuffPlayerHushmereBreakEnergyArmor.h"
#include "data/BuffPlayerIncantationOfTheBrathmoorUpdateDamage.h"
#include "data/BuffPlayerLitanyOfTheZaphrineIgnoreArmor.h"
#include "data/BuffPlayerLumivellDamageIncrease.h"
#include "data/BuffPlayerUpdateMovement.h"
#include "entities/EntityLife.h"
#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"
#include "helpers/SearchNodePlayerConstraints.h"
#include "support/LogCapture.h"
#include "support/StandInNotes.h"
#include "tasks/buffs/TaskBuffPlayerIncreaseCognition.h"
#include "tasks/buffs/TaskBuffPlayerLumivellDamageIncreaseEnter.h"
#include "tasks/buffs/TaskBuffPlayerLumivellDamageIncreaseExit.h"
#include "tasks/buffs/TaskBuffUpdateHpAdd.h"
#include "tasks/buffs/TaskINodeBuffableAdd.h"
#include "tasks/buffs/TaskINodeBuffableRemove.h"
#include "tasks/buffs/TaskNodePlayerBuffAdd.h"
#include "tasks/buffs/TaskNodePlayerBuffRemove.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace SideBuffEffectTests {
namespace {

using namespace BuffActionTests;
using Brasswick::Engine::LogType;
using LIFE = Entities::EntityLife::TYPE;

class SideBuffEffectTest : public BuffActionFixture {
protected:
    void SetUp() override
    {
        BuffActionFixture::SetUp();
        if (HasFatalFailure()) return;
        side = Side(cindral);
        ASSERT_NE(side, nullptr);
    }

    void Spread(const std::shared_ptr<Data::BuffPlayer>& buff)
    {
        EXPECT_TRUE(lanes.Run(*app, std::make_shared<Buffs::Tasks::TaskNodePlayerBuffAdd>(side, buff)));
    }
    void Withdraw(const std::shared_ptr<Data::BuffPlayer>& buff)
    {
        EXPECT_TRUE(lanes.Run(*app, std::make_shared<Buffs::Tasks::TaskNodePlayerBuffRemove>(side, buff)));
    }
    // The drudge's held buffs other than the side buff's copy.
    std::vector<std::shared_ptr<Buff>> Others(const std::shared_ptr<Buff>& sideBuff) const
    {
        std::vector<std::shared_ptr<Buff>> others;
        for (const auto& held : drudge->GetBuffs().GetList()) {
            if (held && !held->Equals(*sideBuff)) others.push_back(held);
        }
        return others;
    }
    float Damage() const { return drudge->GetAttributes().GetValue<Data::AttributeDamage>(); }

    Entities::NodePlayer* side = nullptr;
};

// What is tested: the side buffs that hand their units an inner buff.
// Actions: spread each of the six to the player's side, then take it off again.
// Expected: the drudge holds the side buff's copy and one permanent inner buff of the row's kind
// under the side buff's `buffGuidAdded`, carrying the row's figures (the damage increase raising
// the drudge's damage by `damageAdded`); after the removal it holds neither and its damage is
// back; the side never holds an inner buff.
TEST_F(SideBuffEffectTest, InnerBuffSideBuffsGiveAndTakeTheirInnerBuff)
{
    using Check = std::function<void(const std::shared_ptr<Buff>& inner, const Buff& sideBuff)>;
    const auto damageAddedOf = [](const Buff& sideBuff) {
        if (auto* brathmoor = dynamic_cast<const Data::BuffPlayerIncantationOfTheBrathmoorUpdateDamage*>(&sideBuff)) return brathmoor->damageAdded;
        if (auto* velkenmar = dynamic_cast<const Data::BuffPlayerBenedictionOfTheVelkenmarUpdateDamageEnergetic*>(&sideBuff)) return velkenmar->damageAdded;
        if (auto* dulvenrow = dynamic_cast<const Data::BuffPlayerCantOfTheDulvenrowUpdateDamagePhysical*>(&sideBuff)) return dulvenrow->damageAdded;
        return 0;
    };
    const struct {
        const char* type;
        const char* name;
        Brasswick::Engine::Guid (*guidAdded)(const Buff&);
        Check check;
        bool raisesDamage;
    } rows[] = {
        {"BuffPlayerIncantationOfTheBrathmoorUpdateDamage", "BuffPlayer_IncantationOfTheBrathmoor",
         [](const Buff& b) { return static_cast<const Data::BuffPlayerIncantationOfTheBrathmoorUpdateDamage&>(b).buffGuidAdded; },
         [&](const std::shared_ptr<Buff>& inner, const Buff& sideBuff) {
             ASSERT_NE(std::dynamic_pointer_cast<Data::BuffDamageIncrease>(inner), nullptr);
             ASSERT_EQ(inner->GetModifiers().size(), 1u);
             const auto damage = std::dynamic_pointer_cast<Data::AttributeDamage>(inner->GetModifiers()[0]);
             ASSERT_NE(damage, nullptr);
             EXPECT_EQ(damage->GetValue(), static_cast<float>(damageAddedOf(sideBuff)));
         },
         true},
        {"BuffPlayerBenedictionOfTheVelkenmarUpdateDamageEnergetic", "BuffPlayer_BenedictionOfTheVelkenmar",
         [](const Buff& b) { return static_cast<const Data::BuffPlayerBenedictionOfTheVelkenmarUpdateDamageEnergetic&>(b).buffGuidAdded; },
         [&](const std::shared_ptr<Buff>& inner, const Buff& sideBuff) {
             const auto energy = std::dynamic_pointer_cast<Data::BuffEnergyDamage>(inner);
             ASSERT_NE(energy, nullptr);
             EXPECT_EQ(energy->damageAdded, damageAddedOf(sideBuff));
         },
         false},
        {"BuffPlayerCantOfTheDulvenrowUpdateDamagePhysical", "BuffPlayer_CantOfTheDulvenrow",
         [](const Buff& b) { return static_cast<const Data::BuffPlayerCantOfTheDulvenrowUpdateDamagePhysical&>(b).buffGuidAdded; },
         [&](const std::shared_ptr<Buff>& inner, const Buff& sideBuff) {
             const auto physical = std::dynamic_pointer_cast<Data::BuffPhysicalDamage>(inner);
             ASSERT_NE(physical, nullptr);
             EXPECT_EQ(physical->damageAdded, damageAddedOf(sideBuff));
         },
         false},
        {"BuffPlayerChantOfTheSkarnveilFistBreakPhysicalArmor", "BuffPlayer_ChantOfTheSkarnveil",
         [](const Buff& b) { return static_cast<const Data::BuffPlayerChantOfTheSkarnveilFistBreakPhysicalArmor&>(b).buffGuidAdded; },
         [](const std::shared_ptr<Buff>& inner, const Buff& sideBuff) {
             const auto breaker = std::dynamic_pointer_cast<Data::BuffArmorBreaker>(inner);
             ASSERT_NE(breaker, nullptr);
             EXPECT_EQ(breaker->physicalDecrease,
                       static_cast<const Data::BuffPlayerChantOfTheSkarnveilFistBreakPhysicalArmor&>(sideBuff).armorBreak);
             EXPECT_EQ(breaker->energyDecrease, 0);
         },
         false},
        {"BuffPlayerHushmereBreakEnergyArmor", "BuffPlayer_Hushmere",
         [](const Buff& b) { return static_cast<const Data::BuffPlayerHushmereBreakEnergyArmor&>(b).buffGuidAdded; },
         [](const std::shared_ptr<Buff>& inner, const Buff& sideBuff) {
             const auto breaker = std::dynamic_pointer_cast<Data::BuffArmorBreaker>(inner);
             ASSERT_NE(breaker, nullptr);
             EXPECT_EQ(breaker->energyDecrease, static_cast<const Data::BuffPlayerHushmereBreakEnergyArmor&>(sideBuff).armorBreak);
             EXPECT_EQ(breaker->physicalDecrease, 0);
         },
         false},
        {"BuffPlayerLitanyOfTheZaphrineIgnoreArmor", "BuffPlayer_LitanyOfTheZaphrine",
         [](const Buff& b) { return static_cast<const Data::BuffPlayerLitanyOfTheZaphrineIgnoreArmor&>(b).buffGuidAdded; },
         [](const std::shared_ptr<Buff>& inner, const Buff&) {
             EXPECT_NE(std::dynamic_pointer_cast<Data::BuffIgnoreArmor>(inner), nullptr);
         },
         false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const auto sideBuff = Asset<Data::BuffPlayer>(row.type, row.name);
        ASSERT_NE(sideBuff, nullptr);
        const float damage = Damage();
        Spread(sideBuff);
        ASSERT_TRUE(drudge->GetBuffs().Has(sideBuff));
        const auto others = Others(sideBuff);
        ASSERT_EQ(others.size(), 1u);
        const auto& inner = others[0];
        EXPECT_EQ(inner->guid, row.guidAdded(*sideBuff));
        EXPECT_NE(inner->guid, sideBuff->guid);
        EXPECT_EQ(inner->nbTurn, -1);
        row.check(inner, *sideBuff);
        EXPECT_EQ(Damage(), damage + (row.raisesDamage ? static_cast<float>(damageAddedOf(*sideBuff)) : 0.0f));
        EXPECT_EQ(Held(*side).size(), 1u) << "the side holds its copy only";

        Withdraw(sideBuff);
        EXPECT_TRUE(drudge->GetBuffs().GetList().empty());
        EXPECT_TRUE(Held(*side).empty());
        EXPECT_EQ(Damage(), damage);
    }
}

// What is tested: the side and unit buffs that raise a life maximum.
// Actions: for each of the six, the drudge's pool at 5 of 10; give the buff (a side buff through
// the side, a unit buff to the drudge), then take it off.
// Expected: with the buff `amount` more on both the value and the maximum; after it the maximum
// is back and the healing stays; the side's own removal changes nothing.
TEST_F(SideBuffEffectTest, LifeMaximumBuffsRaiseTheMaximumWithAHealAndLowerItAgain)
{
    const struct {
        const char* type;
        const char* name;
        LIFE pool;
        int amount;
        bool sideBuff;
    } rows[] = {
        {"BuffPlayerUpdateHpMax", "BuffPlayer_Vitality", LIFE::HEALTH, 3, true},
        {"BuffPlayerUpdateArmorEnergeticMax", "BuffPlayer_EnergyArmor", LIFE::ARMOR_ENERGETIC, 2, true},
        {"BuffPlayerUpdateArmorPhysicalMax", "BuffPlayer_PhysicalArmor", LIFE::ARMOR_PHYSICAL, 2, true},
        {"BuffUpdateHpMax", "BuffUpdateHpMax_Sturdy", LIFE::HEALTH, 3, false},
        {"BuffUpdateArmorEnergicalMax", "BuffUpdateArmorEnergicalMax_Insulated", LIFE::ARMOR_ENERGETIC, 2, false},
        {"BuffUpdateArmorPhysicalMax", "BuffUpdateArmorPhysicalMax_Plated", LIFE::ARMOR_PHYSICAL, 2, false},
    };
    Entities::EntityLife& life = *drudge->GetLife();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const auto buff = Asset<Buff>(row.type, row.name);
        ASSERT_NE(buff, nullptr);
        life.SetMax(row.pool, 10);
        life.Set(row.pool, 5);
        if (row.sideBuff) {
            Spread(std::dynamic_pointer_cast<Data::BuffPlayer>(buff));
        } else {
            EXPECT_TRUE(lanes.Run(*app, std::make_shared<Buffs::Tasks::TaskINodeBuffableAdd>(drudge, buff)));
        }
        EXPECT_EQ(life.Get(row.pool), 5 + row.amount);
        EXPECT_EQ(life.GetMax(row.pool), 10 + row.amount);

        if (row.sideBuff) {
            Withdraw(std::dynamic_pointer_cast<Data::BuffPlayer>(buff));
        } else {
            EXPECT_TRUE(lanes.Run(*app, std::make_shared<Buffs::Tasks::TaskINodeBuffableRemove>(drudge, buff)));
        }
        EXPECT_EQ(life.Get(row.pool), 5 + row.amount);
        EXPECT_EQ(life.GetMax(row.pool), 10);
        EXPECT_TRUE(drudge->GetBuffs().GetList().empty());
    }
}

// What is tested: an attribute-modifier side buff.
// Actions: spread the movement side buff, then take it off.
// Expected: the drudge's movement rises by the buff's value while it holds the copy and returns
// after; the side's movement is never changed.
TEST_F(SideBuffEffectTest, AnAttributeSideBuffLendsItsOneModifier)
{
    const auto swiftness = Asset<Data::BuffPlayerUpdateMovement>("BuffPlayerUpdateMovement", "BuffPlayer_Swiftness");
    ASSERT_NE(swiftness, nullptr);
    const auto movement = [](Entities::INodeBuffable& holder) {
        return holder.GetAttributes().GetValue<Data::AttributeMovementRangeMax>();
    };
    const float before = movement(*drudge);
    const float sideBefore = movement(*side);
    Spread(swiftness);
    EXPECT_EQ(movement(*drudge), before + static_cast<float>(swiftness->movement));
    EXPECT_EQ(movement(*side), sideBefore);
    Withdraw(swiftness);
    EXPECT_EQ(movement(*drudge), before);
    EXPECT_EQ(movement(*side), sideBefore);
}

// What is tested: the data-net side buff's enter and exit tasks.
// Actions: run the enter task for the enemy warrior with the side's buff, then the exit task.
// Expected: the warrior holds the generated buff (the side buff's GUID, permanent, both received
// damage increases at `nbDamage`), then nothing.
TEST_F(SideBuffEffectTest, TheDataNetSideBuffGivesAndTakesItsGeneratedBuff)
{
    const auto lumivell = Asset<Data::BuffPlayerLumivellDamageIncrease>("BuffPlayerLumivellDamageIncrease", "BuffPlayer_Lumivell");
    ASSERT_NE(lumivell, nullptr);
    auto enter = std::make_shared<Buffs::Tasks::TaskBuffPlayerLumivellDamageIncreaseEnter>();
    enter->SetNodeBuffable(warrior).SetBuff(lumivell);
    EXPECT_TRUE(lanes.Run(*app, enter));
    ASSERT_EQ(warrior->GetBuffs().GetList().size(), 1u);
    const auto generated = std::dynamic_pointer_cast<Data::BuffDamageIncrease>(warrior->GetBuffs().GetList()[0]);
    ASSERT_NE(generated, nullptr);
    EXPECT_EQ(generated->guid, lumivell->guid);
    EXPECT_EQ(generated->nbTurn, -1);
    EXPECT_EQ(warrior->GetAttributes().GetValue<Data::AttributeReceiveDamageEnergeticIncrease>(),
              static_cast<float>(lumivell->nbDamage));
    EXPECT_EQ(warrior->GetAttributes().GetValue<Data::AttributeReceiveDamagePhysicalIncrease>(),
              static_cast<float>(lumivell->nbDamage));

    auto exit = std::make_shared<Buffs::Tasks::TaskBuffPlayerLumivellDamageIncreaseExit>();
    exit->SetNodeBuffable(warrior).SetBuff(lumivell);
    EXPECT_TRUE(lanes.Run(*app, exit));
    EXPECT_TRUE(warrior->GetBuffs().GetList().empty());
    EXPECT_EQ(warrior->GetAttributes().GetValue<Data::AttributeReceiveDamageEnergeticIncrease>(), 0.0f);
}

// What is tested: the cognition side buff's task.
// Actions: with room in the gauge, run the task for the enemy warrior with 2 points, counting
// the frames until it ends.
// Expected: the player's side gains the points (not the enemy's), and the task ends only once
// a second of game time has passed.
TEST_F(SideBuffEffectTest, TheCognitionTaskGivesThePlayersSideItsPointsThenWaitsASecond)
{
    const int room = Cindral::Config::SearchNodePlayerConstraints::GetEmptyCognition();
    ASSERT_GE(room, 2) << "the test's gauge has room for the points";
    const int before = side->GetNodePlayerData()->tacticalPoint;
    const int enemyBefore = Side(vexil)->GetNodePlayerData()->tacticalPoint;
    auto task = std::make_shared<Buffs::Tasks::TaskBuffPlayerIncreaseCognition>(warrior, 2);
    auto done = std::make_shared<bool>(false);
    Blackbox::BlackboxManager::StartBlackboxRoutine(StandInNotes::RunToEnd(task, done));
    int frames = 0;
    for (; frames < 120 && !*done; ++frames) app->Tick();
    ASSERT_TRUE(*done);
    EXPECT_EQ(side->GetNodePlayerData()->tacticalPoint, before + 2);
    EXPECT_EQ(Side(vexil)->GetNodePlayerData()->tacticalPoint, enemyBefore);
    // 30 frames make a second of the headless step.
    EXPECT_GE(frames, 30);
    EXPECT_LE(frames, 33);
    EXPECT_EQ(Buffs::Tasks::TaskBuffPlayerIncreaseCognition().GetPointToAdd(), 1);
}

// What is tested: effect tasks given nothing to act on.
// Actions: run a life-maximum task without entity, then with a buff of another kind.
// Expected: nothing changes; one warning each.
TEST_F(SideBuffEffectTest, AnEffectTaskWithoutEntityOrBuffOfItsKindWarnsOnce)
{
    const auto sturdy = Asset<Buff>("BuffUpdateHpMax", "BuffUpdateHpMax_Sturdy");
    ASSERT_NE(sturdy, nullptr);
    const int max = drudge->GetLife()->GetMax(LIFE::HEALTH);
    for (const bool withEntity : {false, true}) {
        SCOPED_TRACE(withEntity ? "a buff of another kind" : "no entity");
        LogCapture log;
        auto task = std::make_shared<Buffs::Tasks::TaskBuffUpdateHpAdd>();
        task->SetNodeBuffable(withEntity ? drudge : nullptr).SetBuff(withEntity ? Template("Buff_Fervour") : sturdy);
        EXPECT_TRUE(lanes.Run(*app, task));
        EXPECT_EQ(log.Count(LogType::Warning, {"TaskBuffUpdateHpAdd"}), 1);
        EXPECT_EQ(drudge->GetLife()->GetMax(LIFE::HEALTH), max);
    }
}

} // namespace
} // namespace SideBuffEffectTests
