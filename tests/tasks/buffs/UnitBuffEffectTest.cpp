#include "tasks/battle/BattleRoadFixture.h"

#include "blackbox/StepCameraCenter.h"
#include "data/Buff.h"
#include "data/BuffAcid.h"
#include "data/BuffArmorBreaker.h"
#include "data/BuffBurn.h"
#include "data/BuffCorruptedTechnologyAfterAttack.h"
#include "data/AttributeCritical.h"
#include "data/AttributeDamage.h"
#include "data/AttributeModifierContainer.h"
#include "data/BuffAggro.h"
#include "data/BuffCogVesperinStealth.h"
#include "data/BuffCognitionPerKill.h"
#include "data/BuffCognitionPerTurn.h"
#include "data/BuffDeadScan.h"
#include "data/BuffGlimmartMark.h"
#include "data/BuffIsotrelBullets.h"
#include "data/BuffKnowledge.h"
#include "data/BuffMorvaneInfiltratorStealth.h"
#include "data/BuffMorvaneThrandelCriticalUpAfterAttack.h"
#include "data/BuffMorvaneThrandelDamageUpAfterAttack.h"
#include "data/BuffMultiTask.h"
#include "data/BuffNoVessant.h"
#include "data/EquipmentBehaviourVessant.h"
#include "data/EquipmentBehaviourVessantData.h"
#include "data/EquipmentContainer.h"
#include "data/IBuffTriggerAdd.h"
#include "data/IEquipment.h"
#include "data/BuffPlayer.h"
#include "data/BuffReanimationProtocolBeginTurn.h"
#include "data/BuffRepairPerTurn.h"
#include "data/BuffRepairPerTurnBeginTurn.h"
#include "data/BuffUnitBuffPlayer.h"
#include "data/BuffVanthorn.h"
#include "data/BuffZorrikMovement.h"
#include "data/IBuffTriggerBeginTurnNotDead.h"
#include "data/IBuffTriggerEndTurnNotDead.h"
#include "entities/CognitionGauge.h"
#include "entities/Forgewright.h"
#include "hub/ForgewrightData.h"
#include "entities/ColorConstant.h"
#include "entities/INodeDestroyableExtensions.h"
#include "framework/Libraries/VFXLibrary.h"
#include "framework/rendering/NodeRenderer3D.h"
#include "scene/NodeHalvanniVanguardVanthornSwitch.h"
#include "tasks/buffs/TaskBuffAggroAdd.h"
#include "tasks/buffs/TaskBuffAggroRemove.h"
#include "tasks/buffs/TaskBuffCogVesperinStealthAdd.h"
#include "tasks/buffs/TaskBuffCognitionPerKill.h"
#include "tasks/buffs/TaskBuffDeadScanHit.h"
#include "tasks/buffs/TaskBuffGlimmartMarkAdd.h"
#include "tasks/buffs/TaskBuffIncreaseCognition.h"
#include "tasks/buffs/TaskBuffKnowledge.h"
#include "tasks/buffs/TaskBuffMorvaneThrandelCriticalUpBonusEndBattle.h"
#include "tasks/buffs/TaskBuffMorvaneThrandelCriticalUpOnAttack.h"
#include "tasks/buffs/TaskBuffMorvaneThrandelDamageUpBonusEndBattle.h"
#include "tasks/buffs/TaskBuffMorvaneThrandelDamageUpOnAttack.h"
#include "tasks/buffs/TaskBuffMultiTaskReset.h"
#include "tasks/buffs/TaskBuffReanimationProtocol.h"
#include "tasks/buffs/TaskBuffReanimationProtocolAdd.h"
#include "tasks/buffs/TaskBuffRepair.h"
#include "tasks/buffs/TaskBuffStealthAdd.h"
#include "tasks/buffs/TaskBuffUnitBuffPlayerDie.h"
#include "tasks/buffs/TaskBuffUnitBuffPlayerSpawn.h"
#include "tasks/buffs/TaskBuffVanthornAdd.h"
#include "tasks/buffs/TaskBuffZorrikMovementAdd.h"
#include "tasks/buffs/TaskBuffAcidEndTurn.h"
#include "tasks/buffs/TaskBuffBurnEndTurn.h"
#include "tasks/buffs/TaskBuffCorruptedTechnologyAfterAttack.h"
#include "tasks/buffs/TaskBuffEffect.h"
#include "tasks/buffs/TaskBuffIsotrelBulletsOnAttack.h"
#include "support/ReactionHookBuff.h"
#include "support/TaskRunNotes.h"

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
    // The battle rules' runs, noted beside the stand-in notes.
    SupportTests::TaskRunNotes taskRuns;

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
    // The player's side record, where its cognition is kept.
    static E::NodePlayerData& PlayerRecord() { return *DungeonManager::GetCindral()->GetNodePlayerData(); }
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
// warrior and on the enemy side (no skills, no life); then acid on a warrior it kills.
// Expected: the warrior loses exactly the buff's damage from health, its armour untouched by
// the hit; the three shown ones centre the camera, show their text on line 2, play their effect
// and sound before the hit and end on 1.3 s; the rounds show nothing and wait for nothing; only
// corrupted technology leaves the sunder out; the dead warrior and the side get nothing; the
// warrior the acid kills is its own killer.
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

    // Acid that kills its holder: the holder is its own killer.
    const auto acid = Buff<Data::BuffAcid>("BuffAcid_Corrosion");
    warriorA->GetLife()->Set(LIFE::HEALTH, acid->damagePerTurn);
    warriorA->Get()->TriggerEvent("Death_End");
    notes.clear();
    ASSERT_TRUE(RunEffect(std::make_shared<Tasks::TaskBuffAcidEndTurn>(), warriorA, acid->Clone()));
    EXPECT_EQ(warriorA->GetLife()->Get(LIFE::HEALTH), 0);
    EXPECT_EQ(StandInNotes::Notes({"hook kill"}), (std::vector<std::string>{"hook kill Warrior A Warrior A"}))
        << ::testing::PrintToString(notes);

    // A dead holder and a holder with neither skills nor life.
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

// What is tested: the repairs over time, the player's (auto-repair) and the enemy's (quick metal).
// Actions: each kind's own task on warrior A missing one health point; then at full health and
// dead.
// Expected: camera (tolerance 2), the kind's name in the health colour on line 2 for 2 s, the
// praying animation, the kind's effects, the repair of the one point missing (not of the buff's
// three), 1.5 s, and the task ends with the timeline empty; at full health or dead, nothing.
TEST_F(UnitBuffEffectTest, RepairsHealAHurtLivingHolderWithTheirSidesEffects)
{
    const auto held = Buff<Data::BuffRepairPerTurn>("BuffRepairPerTurn_AutoRepair");
    const auto quickMetal = Buff<Data::BuffRepairPerTurnBeginTurn>("BuffRepairPerTurnBeginTurn_QuickMetal");
    ASSERT_TRUE(held && quickMetal);
    const auto autoRepair = [&] {
        return std::dynamic_pointer_cast<Tasks::TaskBuffEffect>(dynamic_cast<Data::IBuffTriggerEndTurnNotDead&>(*held).GetTask());
    };
    const struct {
        const char* name;
        std::function<std::shared_ptr<Tasks::TaskBuffEffect>()> task;
        std::shared_ptr<Data::Buff> buff;
        std::vector<std::string> effects;
    } rows[] = {
        {"auto-repair", autoRepair, held, {"heal at CENTRE", "repairSparks at RAISED"}},
        {"quick metal",
         [&] {
             return std::dynamic_pointer_cast<Tasks::TaskBuffEffect>(
                 dynamic_cast<Data::IBuffTriggerBeginTurnNotDead&>(*quickMetal).GetTask());
         },
         quickMetal, {"healKyrathi at CENTRE"}},
    };
    E::EntityLife* life = warriorA->GetLife();
    const int maximum = life->GetMax(LIFE::HEALTH);
    const std::string centre = LaneReader::Vector(warriorA->GetCenterPosition());
    const std::string raised = LaneReader::Vector(warriorA->GetCenterPosition() + glm::vec3(0.0f, 1.1f, 0.0f));
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        life->Set(LIFE::HEALTH, maximum - 1);
        ClearLanes();
        auto task = row.task();
        ASSERT_NE(task, nullptr);
        bool emptyAtEnd = false;
        task->SetNodeBuffable(warriorA);
        task->SetBuff(row.buff);
        auto done = std::make_shared<bool>(false);
        BlackboxManager::StartBlackboxRoutine([](std::shared_ptr<Tasks::TaskBuffEffect> run, bool& empty, std::shared_ptr<bool> ended)
                                                  -> Brasswick::Engine::Routine {
            co_yield BlackboxManager::Execute(run);
            empty = BlackboxManager::GetTimeline()->IsEmpty();
            *ended = true;
        }(task, emptyAtEnd, done));
        for (int frame = 0; frame < 600 && !*done; ++frame) lanes.Tick(*app);
        ASSERT_TRUE(*done);
        EXPECT_TRUE(emptyAtEnd);
        EXPECT_EQ(life->Get(LIFE::HEALTH), maximum);
        const auto texts = Texts();
        ASSERT_GE(texts.size(), 3u);
        EXPECT_EQ(texts[0], Centre(warriorA, 2.0f));
        const auto* text = lanes.All()[1].As<Cindral::Dungeon::Timelines::StepHUDINodeTextInfoShow>();
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->GetDuration(), 2.0f);
        EXPECT_EQ(text->GetColor2(), E::ColorConstant::health);
        EXPECT_FALSE(text->GetLine2().empty());
        std::vector<std::string> effects;
        for (const auto& effect : lanes.TextsOf(std::vector<std::string>{"StepVFXPlay"})) {
            std::string read = effect.substr(std::string("StepVFXPlay ").size());
            if (const auto at = read.find(centre); at != std::string::npos) read.replace(at, centre.size(), "CENTRE");
            if (const auto at = read.find(raised); at != std::string::npos) read.replace(at, raised.size(), "RAISED");
            effects.push_back(read);
        }
        EXPECT_EQ(First(effects, row.effects.size()), row.effects);
        EXPECT_EQ(texts.back(), "StepWait 1.5");
    }

    // Nothing for a holder at full health or dead.
    for (const int health : {maximum, 0}) {
        life->Set(LIFE::HEALTH, health);
        ClearLanes();
        ASSERT_TRUE(RunEffect(autoRepair(), warriorA, held));
        EXPECT_TRUE(lanes.Texts().empty()) << ::testing::PrintToString(lanes.Texts());
        EXPECT_EQ(life->Get(LIFE::HEALTH), health);
    }
}

// What is tested: the three cognition gains (per kill, per scan hit, per turn from an empty gauge).
// Actions: each task in the case the row sets up: the player's points, the holder, the source.
// Expected: the points the player's side holds after it, and whether the gain's text showed.
TEST_F(UnitBuffEffectTest, CognitionBuffsGiveTheirPointsOnlyWhenTheirRuleAllows)
{
    const auto perKill = Buff<Data::BuffCognitionPerKill>("BuffCognitionPerKill_Harvest");
    const auto scan = Buff<Data::BuffDeadScan>("BuffDeadScan_Echo");
    const auto perTurn = Buff<Data::BuffCognitionPerTurn>("BuffCognitionPerTurn_Analytics");
    ASSERT_TRUE(perKill && scan && perTurn);
    const int gauge = E::CognitionGauge::GetSize();
    ASSERT_GT(gauge, perKill->cpPerKill + 1);
    const auto scanBy = [&](E::INodePlayer* source) {
        return [&, source] {
            auto task = std::make_shared<Tasks::TaskBuffDeadScanHit>();
            task->SetSource(source);
            return std::shared_ptr<Tasks::TaskBuffEffect>(task);
        };
    };
    const auto turnTask = [&] {
        return std::dynamic_pointer_cast<Tasks::TaskBuffEffect>(dynamic_cast<Data::IBuffTriggerBeginTurnNotDead&>(*perTurn).GetTask());
    };
    const struct {
        const char* name;
        std::function<std::shared_ptr<Tasks::TaskBuffEffect>()> task;
        std::shared_ptr<Data::Buff> buff;
        E::INodeBuffable* holder;
        int before;
        int after;
        const char* line;
    } rows[] = {
        {"a kill", [] { return std::make_shared<Tasks::TaskBuffCognitionPerKill>(); }, perKill, aldren, 1, 1 + perKill->cpPerKill, "3"},
        {"a kill with a full gauge", [] { return std::make_shared<Tasks::TaskBuffCognitionPerKill>(); }, perKill, aldren, gauge, gauge, nullptr},
        {"an enemy's hit", scanBy(warriorA), scan, aldren, 1, 2, "3"},
        {"the player's own hit", scanBy(drudge), scan, aldren, 1, 1, nullptr},
        {"a hit by nothing", scanBy(nullptr), scan, aldren, 1, 1, nullptr},
        {"a turn from an empty gauge, enemy holder", turnTask, perTurn, warriorA, 0, perTurn->pointPerTurn, "1"},
        {"a turn with points left", turnTask, perTurn, warriorA, 1, 1, nullptr},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        PlayerRecord().tacticalPoint = row.before;
        ClearLanes();
        ASSERT_TRUE(RunEffect(row.task(), row.holder, row.buff->Clone()));
        EXPECT_EQ(PlayerRecord().tacticalPoint, row.after);
        std::vector<std::string> gains;
        for (const auto& entry : lanes.Of<Cindral::Dungeon::Timelines::StepHUDINodeTextInfoShow>()) {
            const auto* text = entry.As<Cindral::Dungeon::Timelines::StepHUDINodeTextInfoShow>();
            const std::string& gain = row.line && row.line[0] == '1' ? text->GetLine1() : text->GetLine3();
            if (!gain.empty()) gains.push_back(gain);
        }
        const int added = row.after - row.before;
        if (row.line) {
            EXPECT_EQ(gains, (std::vector<std::string>{"+" + std::to_string(added) + " cognition"}));
            EXPECT_EQ(lanes.TextsOf(std::vector<std::string>{"StepVFXPlay"}).size(), 1u);
        } else {
            EXPECT_TRUE(lanes.Texts().empty()) << ::testing::PrintToString(lanes.Texts());
        }
    }
}

// What is tested: the reanimation protocol's revival and its reset.
// Actions: warrior A dead with the sect's protocol: the protocol's task, then again once revived,
// then dead again with no revival left; then the add task.
// Expected: the first run centres the camera, shows the protocol's text, revives the warrior at
// the buff's heal, shows its life bar for 2 s, puts its pose back and counts the revival; the
// living and the spent cases do nothing; the add task counts 0 again and sets the pose.
TEST_F(UnitBuffEffectTest, TheReanimationProtocolRevivesOnceShownAndTheAddResetsIt)
{
    const auto protocol = Buff<Data::BuffReanimationProtocolBeginTurn>("BuffReanimationProtocol_Sect");
    ASSERT_NE(protocol, nullptr);
    const auto held = std::dynamic_pointer_cast<Data::BuffReanimationProtocolBeginTurn>(warriorA->GetBuffs().Add(protocol));
    ASSERT_NE(held, nullptr);
    ASSERT_EQ(held->reanimationMax, 1);
    E::EntityLife* life = warriorA->GetLife();
    life->Set(LIFE::HEALTH, 0);
    ClearLanes();
    ASSERT_TRUE(RunEffect(std::make_shared<Tasks::TaskBuffReanimationProtocol>(), warriorA, held));
    EXPECT_EQ(life->Get(LIFE::HEALTH), held->reanimationHeal);
    EXPECT_EQ(held->reanimationCount, 1);
    const auto texts = Texts();
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[0], Centre(warriorA, 2.0f));
    EXPECT_EQ(texts[1], "StepHUDINodeTextInfoShow Warrior A 3 | 1: " +
                            Brasswick::Engine::LocalizationManager::Translate("HUD/ReanimationProtocol") + " (1, 1, 1, 1)");
    const auto shown = lanes.TextsOf(std::vector<std::string>{"StepHUDINodeDestroyableHealthShow", "StepHUDINodeDestroyableHealthHide",
                                                              "StepINodeAnimateParameter"});
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(shown.end() - 3, shown.end()),
              (std::vector<std::string>{"StepHUDINodeDestroyableHealthShow Warrior A -1", "StepHUDINodeDestroyableHealthHide Warrior A",
                                        "StepINodeAnimateParameter Warrior A Reanimate_State 0"}));

    // Alive, then spent: nothing.
    for (const int health : {life->Get(LIFE::HEALTH), 0}) {
        life->Set(LIFE::HEALTH, health);
        ClearLanes();
        ASSERT_TRUE(RunEffect(std::make_shared<Tasks::TaskBuffReanimationProtocol>(), warriorA, held));
        EXPECT_TRUE(lanes.Texts().empty()) << ::testing::PrintToString(lanes.Texts());
        EXPECT_EQ(life->Get(LIFE::HEALTH), health);
        EXPECT_EQ(held->reanimationCount, 1);
    }

    ClearLanes();
    ASSERT_TRUE(RunEffect(std::make_shared<Tasks::TaskBuffReanimationProtocolAdd>(), warriorA, held));
    EXPECT_EQ(held->reanimationCount, 0);
    EXPECT_EQ(lanes.Texts(), (std::vector<std::string>{"StepINodeAnimateParameter Warrior A Reanimate_State 1"}));
}

// What is tested: the stalker troop's bonuses that stack with each attack.
// Actions: three attacks of the drudge with each buff, the drudge also holding a critical
// modifier of its own; then the battle's end.
// Expected: three modifiers of the buff's kind under its GUID, the bonus three times the step,
// the critical one's count 3 and three effects (the damage one none); the end removes those three
// only, the bonus 0 and the count still 3.
TEST_F(UnitBuffEffectTest, StackingBonusesGrowPerAttackAndLeaveAtTheBattlesEnd)
{
    using Data::AttributeCritical;
    const auto own = Data::Attribute::CreateDefault<AttributeCritical>(Brasswick::Engine::Guid::New(), 1.0f);
    drudge->GetAttributes().AddModifier(*own);
    const auto heldUnder = [&](const Brasswick::Engine::Guid& guid, const std::type_info& kind) {
        int count = 0;
        for (const auto& modifier : drudge->GetAttributes().GetModifierList()) {
            if (modifier && typeid(*modifier) == kind && modifier->GetStoredGuid() == guid) ++count;
        }
        return count;
    };
    constexpr int kAttacks = 3;

    const auto critical = Buff<Data::BuffMorvaneThrandelCriticalUpAfterAttack>("BuffMorvaneThrandelCriticalUp_Fleeting");
    const auto damage = Buff<Data::BuffMorvaneThrandelDamageUpAfterAttack>("BuffMorvaneThrandelDamageUp_Escalation");
    ASSERT_TRUE(critical && damage);
    const auto criticalCopy = critical->CloneAs<Data::BuffMorvaneThrandelCriticalUpAfterAttack>();
    const auto damageCopy = damage->CloneAs<Data::BuffMorvaneThrandelDamageUpAfterAttack>();
    ClearLanes();
    for (int attack = 0; attack < kAttacks; ++attack) {
        ASSERT_TRUE(RunEffect(std::make_shared<Tasks::TaskBuffMorvaneThrandelCriticalUpOnAttack>(), drudge, criticalCopy));
    }
    EXPECT_EQ(heldUnder(criticalCopy->guid, typeid(AttributeCritical)), kAttacks);
    EXPECT_EQ(criticalCopy->criticalBonus, kAttacks * criticalCopy->criticalUpAfterAttack);
    EXPECT_EQ(criticalCopy->nbAttack, kAttacks);
    EXPECT_EQ(lanes.TextsOf(std::vector<std::string>{"StepVFXPlay"}),
              std::vector<std::string>(kAttacks, "StepVFXPlay genericBuffAdded at " + LaneReader::Vector(drudge->GetCenterPosition())));
    ClearLanes();
    for (int attack = 0; attack < kAttacks; ++attack) {
        ASSERT_TRUE(RunEffect(std::make_shared<Tasks::TaskBuffMorvaneThrandelDamageUpOnAttack>(), drudge, damageCopy));
    }
    EXPECT_EQ(heldUnder(damageCopy->guid, typeid(Data::AttributeDamage)), kAttacks);
    EXPECT_EQ(damageCopy->damageBonus, kAttacks * damageCopy->damageUpAfterAttack);
    EXPECT_TRUE(lanes.Texts().empty());

    ASSERT_TRUE(RunEffect(std::make_shared<Tasks::TaskBuffMorvaneThrandelCriticalUpBonusEndBattle>(), drudge, criticalCopy));
    ASSERT_TRUE(RunEffect(std::make_shared<Tasks::TaskBuffMorvaneThrandelDamageUpBonusEndBattle>(), drudge, damageCopy));
    EXPECT_EQ(heldUnder(criticalCopy->guid, typeid(AttributeCritical)), 0);
    EXPECT_EQ(heldUnder(damageCopy->guid, typeid(Data::AttributeDamage)), 0);
    EXPECT_EQ(heldUnder(own->GetStoredGuid(), typeid(AttributeCritical)), 1);
    EXPECT_EQ(criticalCopy->criticalBonus, 0);
    EXPECT_EQ(damageCopy->damageBonus, 0);
    EXPECT_EQ(criticalCopy->nbAttack, kAttacks);
}

// What is tested: the other unit buffs' add, remove and turn tasks, one row each.
// Actions: each row's task on its holder, after the row's set-up.
// Expected: the row's check of the holder (or its side) afterwards.
TEST_F(UnitBuffEffectTest, OtherUnitBuffTasksDoTheirOneThing)
{
    using Check = std::function<void()>;
    E::EntityLife* life = warriorA->GetLife();
    const int maximum = life->GetMax(LIFE::HEALTH);
    const auto knowledge = Buff<Data::BuffKnowledge>("BuffKnowledge_Insight");
    const auto stealth = Buff<Data::BuffCogVesperinStealth>("BuffCogVesperinStealth_Shade");
    const auto aggro = Buff<Data::BuffAggro>("BuffAggro_Provoke");
    const auto mark = Buff<Data::BuffGlimmartMark>("BuffGlimmartMark_Glimmer");
    const auto slow = Buff<Data::BuffZorrikMovement>("BuffZorrikMovement_Mire");
    const auto vanthorn = Buff<Data::BuffVanthorn>("BuffVanthorn_Rank");
    const auto multiTask = Buff<Data::BuffMultiTask>("BuffMultiTask_Flurry");
    const auto banner = Buff<Data::BuffUnitBuffPlayer>("BuffUnitBuffPlayer_Banner");
    const auto veil = Buff<Data::BuffMorvaneInfiltratorStealth>("BuffMorvaneInfiltratorStealth_Veil");
    ASSERT_TRUE(knowledge && stealth && aggro && mark && slow && vanthorn && multiTask && banner && veil);
    ASSERT_GE(banner->buffPlayers.size(), 2u);
    E::NodePlayer* enemySide = DungeonManager::GetVexil();
    ASSERT_NE(enemySide, nullptr);
    const auto criticalUnder = [](E::INodeBuffable& unit, const Brasswick::Engine::Guid& guid) {
        int count = 0;
        for (const auto& modifier : unit.GetAttributes().GetModifierList()) {
            if (std::dynamic_pointer_cast<Data::AttributeCritical>(modifier) && modifier->GetStoredGuid() == guid) ++count;
        }
        return count;
    };
    const auto sideBuffNames = [&] {
        std::vector<std::string> names;
        for (const auto& held : enemySide->GetBuffs().GetList()) {
            if (held) names.push_back(held->name);
        }
        return names;
    };
    auto* look = warriorA->GetNodeRenderer()->GetGameObject()->AddComponent<Cindral::Scene::NodeHalvanniVanguardVanthornSwitch>();
    const auto knowledgeCopy = knowledge->Clone();
    const auto multiTaskCopy = multiTask->CloneAs<Data::BuffMultiTask>();
    const int energetic = life->GetMax(LIFE::ARMOR_ENERGETIC);
    const int physical = life->GetMax(LIFE::ARMOR_PHYSICAL);

    const struct {
        const char* name;
        std::function<void()> setUp;
        std::function<std::shared_ptr<Tasks::TaskBuffEffect>()> task;
        E::INodeBuffable* holder;
        std::shared_ptr<Data::Buff> buff;
        Check check;
    } rows[] = {
        {"knowledge, 10 missing", [&] { life->Set(LIFE::HEALTH, maximum - 10); },
         [] { return std::make_shared<Tasks::TaskBuffKnowledge>(); }, warriorA, knowledgeCopy,
         [&] {
             const auto* typed = static_cast<const Data::BuffKnowledge*>(knowledgeCopy.get());
             EXPECT_EQ(typed->criticalBonus, 100);
             EXPECT_EQ(warriorA->GetAttributes().GetModifier(typed->criticalGuid)->GetValue(), 100.0f);
             EXPECT_EQ(criticalUnder(*warriorA, typed->criticalGuid), 1);
         }},
        {"knowledge, full health", [&] { life->Set(LIFE::HEALTH, maximum); },
         [] { return std::make_shared<Tasks::TaskBuffKnowledge>(); }, warriorA, knowledgeCopy,
         [&] {
             const auto* typed = static_cast<const Data::BuffKnowledge*>(knowledgeCopy.get());
             EXPECT_EQ(typed->criticalBonus, 0);
             EXPECT_EQ(warriorA->GetAttributes().GetModifier(typed->criticalGuid)->GetValue(), 0.0f);
             EXPECT_EQ(criticalUnder(*warriorA, typed->criticalGuid), 1) << "made once";
         }},
        {"cog stealth, first battle", [] {}, [] { return std::make_shared<Tasks::TaskBuffCogVesperinStealthAdd>(); }, drudge, stealth,
         [&] {
             EXPECT_EQ(criticalUnder(*drudge, stealth->criticalGuid), 1);
             const auto lent = drudge->GetBuffs().Get<Data::BuffMorvaneInfiltratorStealth>();
             ASSERT_NE(lent, nullptr);
             EXPECT_EQ(lent->guid, stealth->buffGuid);
             EXPECT_EQ(lent->nbTurn, 1);
             EXPECT_EQ(lent->decreaseBehaviour, Data::Buff::DECREASE_BEHAVIOUR::BASE_ATTACK);
         }},
        {"cog stealth, next battle", [&] { drudge->GetBuffs().Remove(stealth->GetStealthBuff()); },
         [] { return std::make_shared<Tasks::TaskBuffCogVesperinStealthAdd>(); }, drudge, stealth,
         [&] {
             EXPECT_EQ(criticalUnder(*drudge, stealth->criticalGuid), 1) << "given once";
             EXPECT_NE(drudge->GetBuffs().Get<Data::BuffMorvaneInfiltratorStealth>(), nullptr) << "lent again";
         }},
        {"stealth", [] {}, [] { return std::make_shared<Tasks::TaskBuffStealthAdd>(); }, drudge, veil,
         [&] {
             EXPECT_EQ(StandInNotes::Notes({"TaskRaggantBleedingTargetRemove"}), (std::vector<std::string>{"TaskRaggantBleedingTargetRemove"}));
             for (const auto& entry : lanes.Of<Cindral::Dungeon::Timelines::StepINodeLookAt>()) {
                 EXPECT_EQ(entry.As<Cindral::Dungeon::Timelines::StepINodeLookAt>()->GetDegreesPerSecond(), 180.0f);
             }
         }},
        {"taunt on", [] {}, [] { return std::make_shared<Tasks::TaskBuffAggroAdd>(); }, warriorA, aggro,
         [&] {
             EXPECT_EQ(life->GetMax(LIFE::ARMOR_ENERGETIC), energetic + aggro->armorEnergic);
             EXPECT_EQ(life->GetMax(LIFE::ARMOR_PHYSICAL), physical + aggro->armorPhysical);
         }},
        {"taunt off", [] {}, [] { return std::make_shared<Tasks::TaskBuffAggroRemove>(); }, warriorA, aggro,
         [&] {
             EXPECT_EQ(life->GetMax(LIFE::ARMOR_ENERGETIC), energetic);
             EXPECT_EQ(life->GetMax(LIFE::ARMOR_PHYSICAL), physical);
         }},
        {"mark", [] {}, [] { return std::make_shared<Tasks::TaskBuffGlimmartMarkAdd>(); }, warriorA, mark,
         [&] { EXPECT_TRUE(E::INodeDestroyableExtensions::IsScanned(warriorA)); }},
        {"slow", [] {}, [] { return std::make_shared<Tasks::TaskBuffZorrikMovementAdd>(); }, warriorA, slow,
         [&] {
             EXPECT_EQ(lanes.Texts(), (std::vector<std::string>{
                                          "StepHUDINodeTextInfoShow Warrior A 1.3 | 2: Slowed " + LaneReader::ColorText(E::ColorConstant::attackColor),
                                          "StepFmodEventPlayOneShot event:/SFX/M_Mouvement_Reduced"}));
         }},
        {"rank look", [] {}, [] { return std::make_shared<Tasks::TaskBuffVanthornAdd>(); }, warriorA, vanthorn,
         [&] {
             EXPECT_TRUE(look->IsVanthorn());
             EXPECT_TRUE(lanes.Texts().empty()) << "at once, not as a step";
         }},
        {"rank look without a switch", [] {}, [] { return std::make_shared<Tasks::TaskBuffVanthornAdd>(); }, drudge, vanthorn,
         [&] { EXPECT_TRUE(lanes.Texts().empty()); }},
        {"multi-task", [&] { multiTaskCopy->Use(); }, [] { return std::make_shared<Tasks::TaskBuffMultiTaskReset>(); }, drudge,
         multiTaskCopy, [&] { EXPECT_TRUE(multiTaskCopy->IsActive()); }},
        {"lent side buffs at spawn", [] {}, [] { return std::make_shared<Tasks::TaskBuffUnitBuffPlayerSpawn>(); }, warriorA, banner,
         [&] {
             EXPECT_EQ(sideBuffNames(), (std::vector<std::string>{banner->buffPlayers[0]->name, banner->buffPlayers[1]->name}));
         }},
        {"lent side buffs at death", [] {}, [] { return std::make_shared<Tasks::TaskBuffUnitBuffPlayerDie>(); }, warriorA, banner,
         [&] { EXPECT_TRUE(sideBuffNames().empty()); }},
    };
    StandInCalls::Install(&notes);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        row.setUp();
        ClearLanes();
        notes.clear();
        ASSERT_TRUE(RunEffect(row.task(), row.holder, row.buff));
        row.check();
    }
}
// What is tested: the buff that takes the weapon spirit off a commander's items for a mission.
// Actions: a commander carrying its own spirited item and the very item its kept campaign record
// holds, both at spirit level 2; the buff's add task on it; then on a warrior.
// Expected: every item the commander carries has neither the spirit nor its level, the kept
// item is no longer among them and keeps both, its level still 2; the warrior is left alone.
TEST_F(UnitBuffEffectTest, NoVessantStripsTheMissionsItemsAndSparesTheKeptRecord)
{
    using Data::EquipmentBehaviourVessant;
    using Data::EquipmentBehaviourVessantData;
    const auto definition = content.Named<E::ForgewrightDataBase>("Forgewright_SpiritBearer");
    ASSERT_NE(definition, nullptr);
    auto* bearer = Enlist(dynamic_cast<E::NodeForgewright*>(
        units.Spawn<E::Forgewright>(*app, definition, "Bearer", At({8, 6}), cindral)));
    ASSERT_NE(bearer, nullptr);
    auto* entity = dynamic_cast<E::Forgewright*>(bearer->GetEntity());
    ASSERT_TRUE(entity && entity->data);
    const auto kept = entity->data->GetEquipedEquipments();
    ASSERT_EQ(kept.size(), 1u);
    const auto keptItem = kept.front();
    ASSERT_NE(keptItem->Get<EquipmentBehaviourVessant>(), nullptr);
    bearer->GetEquipments().Add(keptItem);
    const auto carried = bearer->GetEquipments().Gets();
    ASSERT_EQ(carried.size(), 2u);
    constexpr int kLevel = 2;
    for (const auto& item : carried) {
        const auto level = item->GetData<EquipmentBehaviourVessantData>();
        ASSERT_NE(level, nullptr);
        level->spiritLevel = kLevel;
    }

    const auto buff = Buff<Data::BuffNoVessant>("BuffNoVessant_Dampen");
    ASSERT_NE(buff, nullptr);
    const auto task = [&] {
        return std::dynamic_pointer_cast<Tasks::TaskBuffEffect>(dynamic_cast<Data::IBuffTriggerAdd&>(*buff).GetTask());
    };
    ASSERT_TRUE(RunEffect(task(), bearer, buff));
    const auto after = bearer->GetEquipments().Gets();
    EXPECT_EQ(after.size(), carried.size());
    for (const auto& item : after) {
        EXPECT_NE(item, keptItem);
        EXPECT_EQ(item->Get<EquipmentBehaviourVessant>(), nullptr);
        EXPECT_EQ(item->GetData<EquipmentBehaviourVessantData>(), nullptr);
    }
    EXPECT_NE(keptItem->Get<EquipmentBehaviourVessant>(), nullptr);
    const auto keptLevel = keptItem->GetData<EquipmentBehaviourVessantData>();
    ASSERT_NE(keptLevel, nullptr);
    EXPECT_EQ(keptLevel->spiritLevel, kLevel);

    const auto warriorItems = warriorA->GetEquipments().Gets();
    std::vector<bool> spirited;
    for (const auto& item : warriorItems) spirited.push_back(item->Get<EquipmentBehaviourVessant>() != nullptr);
    ASSERT_TRUE(RunEffect(task(), warriorA, buff));
    EXPECT_EQ(warriorA->GetEquipments().Gets(), warriorItems);
    for (std::size_t i = 0; i < warriorItems.size(); ++i) {
        EXPECT_EQ(warriorItems[i]->Get<EquipmentBehaviourVessant>() != nullptr, spirited[i]);
    }
}

// What is tested: the unit buffs' tasks without the things around them they show or act with.
// Actions: acid without a battle camera, then with no template for its effect; the per-turn
// cognition with no player side.
// Expected: the missing step is left out with one warning each while the rest still happens (the
// acid still hurts); without a player side no cognition goes anywhere, with one warning.
TEST_F(UnitBuffEffectTest, MissingCameraEffectOrPlayerSideLeaveTheirPartOutWithOneWarning)
{
    using Brasswick::Engine::LogType;
    const auto acid = Buff<Data::BuffAcid>("BuffAcid_Corrosion");
    ASSERT_NE(acid, nullptr);
    E::EntityLife* life = warriorA->GetLife();

    const auto saved = BattleManager::engine3D;
    BattleManager::engine3D = nullptr;
    int health = life->Get(LIFE::HEALTH);
    ClearLanes();
    log.entries.clear();
    ASSERT_TRUE(RunEffect(std::make_shared<Tasks::TaskBuffAcidEndTurn>(), warriorA, acid->Clone()));
    BattleManager::engine3D = saved;
    EXPECT_TRUE(lanes.TextsOf(std::vector<std::string>{"StepCameraCenter"}).empty());
    EXPECT_EQ(log.Count(LogType::Warning, {"TaskBuffAcidEndTurn", "no battle camera"}), 1) << log.Text();
    EXPECT_EQ(life->Get(LIFE::HEALTH), health - acid->damagePerTurn);

    auto* library = Brasswick::Libraries::VFXLibrary::Instance();
    ASSERT_NE(library, nullptr);
    const std::string template_ = library->acidDamage;
    library->acidDamage.clear();
    health = life->Get(LIFE::HEALTH);
    ClearLanes();
    log.entries.clear();
    ASSERT_TRUE(RunEffect(std::make_shared<Tasks::TaskBuffAcidEndTurn>(), warriorA, acid->Clone()));
    library->acidDamage = template_;
    for (const auto& effect : lanes.TextsOf(std::vector<std::string>{"StepVFXPlay"})) {
        EXPECT_EQ(effect.find("acidDamage"), std::string::npos) << effect;
    }
    EXPECT_EQ(log.Count(LogType::Warning, {"no template"}), 1) << log.Text();
    EXPECT_EQ(life->Get(LIFE::HEALTH), health - acid->damagePerTurn);

    const auto perTurn = Buff<Data::BuffCognitionPerTurn>("BuffCognitionPerTurn_Analytics");
    ASSERT_NE(perTurn, nullptr);
    const auto sides = DungeonManager::players;
    DungeonManager::players.clear();
    ClearLanes();
    log.entries.clear();
    ASSERT_TRUE(RunEffect(std::dynamic_pointer_cast<Tasks::TaskBuffEffect>(
                              dynamic_cast<Data::IBuffTriggerBeginTurnNotDead&>(*perTurn).GetTask()),
                          warriorA, perTurn->Clone()));
    DungeonManager::players = sides;
    EXPECT_TRUE(lanes.Texts().empty()) << ::testing::PrintToString(lanes.Texts());
    EXPECT_EQ(log.Count(LogType::Warning, {"TaskBuffIncreaseCognition", "no player side"}), 1) << log.Text();
}

} // namespace
} // namespace UnitBuffEffectTests
