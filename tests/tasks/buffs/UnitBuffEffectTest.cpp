#include "tasks/battle/BattleRoadFixture.h"

#include "blackbox/StepCameraCenter.h"
#include "data/Buff.h"
#include "data/BuffAcid.h"
#include "data/BuffArmorBreaker.h"
#include "data/BuffBurn.h"
#include "data/BuffCorruptedTechnologyAfterAttack.h"
#include "data/BuffIsotrelBullets.h"
#include "tasks/buffs/TaskBuffAcidEndTurn.h"
#include "tasks/buffs/TaskBuffBurnEndTurn.h"
#include "tasks/buffs/TaskBuffCorruptedTechnologyAfterAttack.h"
#include "tasks/buffs/TaskBuffEffect.h"
#include "tasks/buffs/TaskBuffIsotrelBulletsOnAttack.h"
#include "support/ReactionHookBuff.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace UnitBuffEffectTests {
namespace {

namespace E = Cindral::Dungeon::Entities;
namespace Data = Cindral::Dungeon::Data;
namespace Tasks = Cindral::Dungeon::Buffs::Tasks;
using LIFE = E::EntityLife::TYPE;

class UnitBuffEffectTest : public BattleRoadFixture {
protected:
    void TearDown() override
    {
        StandInCalls::Install(nullptr);
        BattleRoadFixture::TearDown();
    }

    // The shipped buff of that name, or null (failing the test).
    template <class T>
    std::shared_ptr<T> Buff(const char* name)
    {
        auto buff = content.Named<T>(name);
        EXPECT_NE(buff, nullptr) << name;
        return buff;
    }

    // Runs the effect task on the holder with a copy of the buff; false when it did not end.
    bool RunEffect(std::shared_ptr<Tasks::TaskBuffEffect> task, E::INodeBuffable* holder, const std::shared_ptr<Data::Buff>& buff)
    {
        task->SetNodeBuffable(holder);
        task->SetBuff(buff);
        return lanes.Run(*app, std::move(task), 600);
    }

    // What the hook buffs and the noting tasks note, once a test installs it.
    StandInCalls::Log notes;

    static std::vector<std::string> First(const std::vector<std::string>& texts, std::size_t count)
    {
        return {texts.begin(), texts.begin() + static_cast<std::ptrdiff_t>(std::min(count, texts.size()))};
    }
    // "StepCameraCenter (x, y, z) tolerance t": the speed depends on how far the rig is.
    static std::string Centre(const E::INode* unit, float tolerance)
    {
        return "StepCameraCenter " + LaneReader::Vector(unit->GetCenterPosition()) + " tolerance " + LaneReader::Number(tolerance);
    }
    // The lanes' texts with the camera moves read without their speed.
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (const auto& entry : lanes.All()) {
            if (const auto* camera = entry.As<Cindral::Dungeon::Blackbox::Steps::StepCameraCenter>()) {
                texts.push_back("StepCameraCenter " + LaneReader::Vector(camera->GetPosition()) + " tolerance " +
                                LaneReader::Number(camera->GetTolerance()));
            } else {
                texts.push_back(entry.Text());
            }
        }
        return texts;
    }
    // Reads what the timeline already holds, then forgets it: the next read starts clean.
    void ClearLanes()
    {
        lanes.Record();
        lanes.Clear();
    }
};

// What is tested: the four buffs that hurt their own holder (acid and burn at turn end, corrupted
// technology and unstable rounds after an attack).
// Actions: each one's task on warrior A, holding the sunder armour breaker; then on a dead
// warrior and on the enemy side (no skills, no life).
// Expected: the warrior loses exactly the buff's damage from health, its armour untouched by
// the hit; the three shown ones centre the camera, show their text on line 2, play their effect
// and sound before the hit and end on 1.3 s; the rounds show nothing and wait for nothing; only
// corrupted technology leaves the sunder out; the dead warrior and the side get nothing.
TEST_F(UnitBuffEffectTest, DamageBuffsHurtTheirLivingHolderThroughAFlatHealthHit)
{
    const struct {
        const char* name;
        std::function<std::shared_ptr<Tasks::TaskBuffEffect>()> make;
        std::function<std::shared_ptr<Data::Buff>()> buff;
        std::function<int(const Data::Buff&)> damage;
        const char* text;
        const char* effect;
        const char* sound;
        bool breakersApply;
    } rows[] = {
        {"acid", [] { return std::make_shared<Tasks::TaskBuffAcidEndTurn>(); },
         [&] { return Buff<Data::BuffAcid>("BuffAcid_Corrosion"); },
         [](const Data::Buff& b) { return static_cast<const Data::BuffAcid&>(b).damagePerTurn; },
         "Acid (0.12, 0.8, 0.12, 1)", "acidDamage", "event:/SFX/M_Sfx_Acid_Damage_2d", true},
        {"burn", [] { return std::make_shared<Tasks::TaskBuffBurnEndTurn>(); },
         [&] { return Buff<Data::BuffBurn>("BuffBurn_Embers"); },
         [](const Data::Buff& b) { return static_cast<const Data::BuffBurn&>(b).damagePerTurn; },
         "Burning (0.89, 0.54, 0.1, 1)", "fireDamage", "event:/SFX/M_Sfx_Burn_Damage_2d", true},
        {"corrupted technology", [] { return std::make_shared<Tasks::TaskBuffCorruptedTechnologyAfterAttack>(); },
         [&] { return Buff<Data::BuffCorruptedTechnologyAfterAttack>("BuffCorruptedTechnology_Taint"); },
         [](const Data::Buff& b) { return static_cast<const Data::BuffCorruptedTechnologyAfterAttack&>(b).damagePerAttack; },
         "Corrupted technology (0.12, 0.8, 0.12, 1)", "acidDamage", "event:/SFX/M_Sfx_Acid_Damage_2d", false},
        {"unstable rounds", [] { return std::make_shared<Tasks::TaskBuffIsotrelBulletsOnAttack>(); },
         [&] { return Buff<Data::BuffIsotrelBullets>("BuffIsotrelBullets_Unstable"); },
         [](const Data::Buff& b) { return static_cast<const Data::BuffIsotrelBullets&>(b).damagePerAttack; }, nullptr,
         nullptr, nullptr, true},
    };
    const auto sunder = Buff<Data::BuffArmorBreaker>("BuffArmorBreaker_Sunder");
    ASSERT_NE(sunder, nullptr);
    ASSERT_NE(warriorA->GetBuffs().Add(std::make_shared<SupportTests::ReactionHookBuff>()), nullptr);
    StandInCalls::Install(&notes);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const auto buff = row.buff();
        ASSERT_NE(buff, nullptr);
        E::EntityLife* life = warriorA->GetLife();
        life->Set(LIFE::HEALTH, life->GetMax(LIFE::HEALTH));
        life->Set(LIFE::ARMOR_PHYSICAL, life->GetMax(LIFE::ARMOR_PHYSICAL));
        warriorA->GetBuffs().Add(sunder->Clone());
        const int health = life->Get(LIFE::HEALTH);
        const int physical = life->Get(LIFE::ARMOR_PHYSICAL);
        const int energetic = life->Get(LIFE::ARMOR_ENERGETIC);
        ClearLanes();
        notes.clear();

        ASSERT_TRUE(RunEffect(row.make(), warriorA, buff->Clone()));
        EXPECT_EQ(life->Get(LIFE::HEALTH), health - row.damage(*buff));
        EXPECT_EQ(life->Get(LIFE::ARMOR_ENERGETIC), energetic);
        EXPECT_EQ(life->Get(LIFE::ARMOR_PHYSICAL), physical - (row.breakersApply ? sunder->physicalDecrease : 0));
        // The holder hit itself: its own hit reaction names it as the source.
        EXPECT_EQ(StandInNotes::Notes({"hook hit"}), (std::vector<std::string>{"hook hit Warrior A Warrior A"}));
        const auto texts = Texts();
        if (row.text) {
            EXPECT_EQ(First(texts, 4),
                      (std::vector<std::string>{Centre(warriorA, 1.0f), "StepHUDINodeTextInfoShow Warrior A 1.5 | 2: " + std::string(row.text),
                                                "StepVFXPlay " + std::string(row.effect) + " at " +
                                                    LaneReader::Vector(warriorA->GetCenterPosition()),
                                                "StepFmodEventPlayOneShot " + std::string(row.sound)}));
            ASSERT_FALSE(texts.empty());
            EXPECT_EQ(texts.back(), "StepWait 1.3");
        } else {
            // Only the hit's own reaction plays: no camera move, no text of the buff, no wait.
            EXPECT_TRUE(lanes.TextsOf(std::vector<std::string>{"StepCameraCenter", "StepWait"}).empty()) << ::testing::PrintToString(texts);
        }
        warriorA->GetBuffs().Remove(sunder);
    }

    // A dead holder and a holder with neither skills nor life.
    const auto acid = Buff<Data::BuffAcid>("BuffAcid_Corrosion");
    warriorB->GetLife()->Set(LIFE::HEALTH, 0);
    E::NodePlayer* side = DungeonManager::GetVexil();
    ASSERT_NE(side, nullptr);
    for (E::INodeBuffable* holder : std::vector<E::INodeBuffable*>{warriorB, side}) {
        ClearLanes();
        ASSERT_TRUE(RunEffect(std::make_shared<Tasks::TaskBuffAcidEndTurn>(), holder, acid->Clone()));
        EXPECT_TRUE(lanes.Texts().empty()) << ::testing::PrintToString(lanes.Texts());
    }
    EXPECT_EQ(warriorB->GetLife()->Get(LIFE::HEALTH), 0);
}

} // namespace
} // namespace UnitBuffEffectTests
