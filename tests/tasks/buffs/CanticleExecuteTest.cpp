#include "tasks/battle/BattleRoadFixture.h"

#include "blackbox/StepWait.h"
#include "data/ActionErrorConfig.h"
#include "data/BuffPlayerUpdateArmorEnergeticMax.h"
#include "data/BuffPlayerUpdateArmorPhysicalMax.h"
#include "data/BuffPlayerUpdateDamage.h"
#include "data/BuffPlayerUpdateMovement.h"
#include "data/Equipment.h"
#include "data/EquipmentBehaviourVessantData.h"
#include "data/EquipmentInstance.h"
#include "data/ISkill.h"
#include "data/SkillBehaviourVessant.h"
#include "entities/CognitionGauge.h"
#include "entities/ColorConstant.h"
#include "entities/EntityLife.h"
#include "hub/Canticle.h"
#include "localization/I2LocalizationManager.h"
#include "tasks/buffs/TaskCanticleExecute.h"
#include "timelines/StepHUDINodeTextInfoShow.h"
#include "timelines/StepUITurnEntitiesRefresh.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

namespace Dungeon = Cindral::Dungeon;
using Dungeon::Buffs::Tasks::TaskCanticleExecute;
using ERROR = Dungeon::Data::ActionErrorConfig::ERROR;
using TYPE = Dungeon::Entities::EntityLife::TYPE;
using Dungeon::Timelines::StepHUDINodeTextInfoShow;

// The battle stage with the canticles kept for these tests loaded (one per effect kind, without
// target constraints unless named so, and the side buffs they carry) and the weapon-spirit items.
class CanticleExecuteTest : public BattleRoadFixture {
protected:
    void SetUp() override
    {
        BattleRoadFixture::SetUp();
        if (HasFatalFailure()) return;
        for (const char* folder : {"canticle-effects", "equipment"}) {
            const auto loaded = content.registry.Load(SceneTests::ContentDir() / "testing" / folder);
            ASSERT_TRUE(loaded.errors.empty()) << folder << ": " << ::testing::PrintToString(loaded.errors);
        }
        side = DungeonManager::GetCindral();
        ASSERT_NE(side, nullptr);
        ASSERT_GE(Dungeon::Entities::CognitionGauge::GetSize(), 4) << "the gauge must hold every gain tested";
        // What the stage queued plays out before the plays are read.
        lanes.Frames(*app, 10);
    }

    std::shared_ptr<Cindral::Hub::Canticle> Canticle(const std::string& name)
    {
        auto canticle = content.Named<Cindral::Hub::Canticle>(name);
        EXPECT_NE(canticle, nullptr) << name;
        return canticle;
    }
    // The canticle's effect task made ready as every use check and play makes it.
    std::shared_ptr<TaskCanticleExecute> Effect(const std::string& name)
    {
        const auto canticle = Canticle(name);
        if (!canticle || !canticle->OnExecute) {
            ADD_FAILURE() << name << " has no effect task";
            return nullptr;
        }
        canticle->OnExecute->Reset();
        canticle->OnExecute->SetCanticle(canticle.get());
        return canticle->OnExecute;
    }
    // Plays the effect to its end (every wait included) and reads the lanes it filled.
    void Play(const std::string& name)
    {
        lanes.Clear();
        const auto effect = Effect(name);
        ASSERT_NE(effect, nullptr);
        ASSERT_TRUE(lanes.Run(*app, effect, 600)) << name << " did not end";
    }

    int& Points() { return side->GetNodePlayerData()->tacticalPoint; }
    void SetRoom(int room) { Points() = Dungeon::Entities::CognitionGauge::GetSize() - room; }

    // The player's two units in play, or out of it (no valid unit).
    void SetPlayerUnitsActive(bool active)
    {
        for (Dungeon::Entities::NodeControllable* unit : {static_cast<Dungeon::Entities::NodeControllable*>(aldren),
                                                          static_cast<Dungeon::Entities::NodeControllable*>(drudge)}) {
            unit->Record().isActive = active;
            unit->RefreshSearch();
        }
    }

    // Takes `missing` health off the unit.
    static void Wound(Dungeon::Entities::INodeDestroyable* unit, int missing)
    {
        auto* life = unit->GetLife();
        life->Set(TYPE::HEALTH, life->GetMax(TYPE::HEALTH) - missing);
    }
    static int Health(Dungeon::Entities::INodeDestroyable* unit) { return unit->GetLife()->Get(TYPE::HEALTH); }

    // An item from the test equipment put on Aldren with its skills enabled.
    std::shared_ptr<Dungeon::Data::EquipmentInstance> Carry(const std::string& name)
    {
        auto asset = content.Named<Dungeon::Data::Equipment>(name);
        EXPECT_NE(asset, nullptr) << name;
        if (!asset) return nullptr;
        auto item = std::make_shared<Dungeon::Data::EquipmentInstance>(asset, false);
        item->Initialize(aldren);
        aldren->Record().equipments.Add(item);
        for (const auto& skill : item->GetAdditionalSkills()) {
            aldren->Record().skills.Add(skill);
            aldren->Record().skills.Enable(skill);
        }
        return item;
    }
    static int& Level(const std::shared_ptr<Dungeon::Data::EquipmentInstance>& item)
    {
        return item->GetData<Dungeon::Data::EquipmentBehaviourVessantData>()->spiritLevel;
    }

    // The texts, waits and skill-bar refreshes the play queued, in order.
    std::vector<std::string> Shown() const
    {
        return lanes.TextsOf({"StepHUDINodeTextInfoShow", "StepWait", "StepUISkillsRefreshSkills"});
    }
    static std::string Text(const std::string& unit, float seconds,
                            std::vector<std::pair<std::string, Brasswick::Engine::Color>> lines)
    {
        std::string text = "StepHUDINodeTextInfoShow " + unit + " " + LaneReader::Number(seconds);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            text += " | " + std::to_string(i + 1) + ": " + lines[i].first + " " + LaneReader::ColorText(lines[i].second);
        }
        return text;
    }
    static std::string Term(const char* term) { return Cindral::Boot::I2LocalizationManager::TranslateAndFormat(term, {}); }
    static std::string Term(const char* term, int figure)
    {
        return Cindral::Boot::I2LocalizationManager::TranslateAndFormat(term, {figure});
    }
    template <class B>
    int Field(const char* buff, int B::*field)
    {
        const auto found = content.Named<B>(buff);
        EXPECT_NE(found, nullptr) << buff;
        return found ? (*found).*field : 0;
    }

    Dungeon::Entities::NodePlayer* side = nullptr;
};

// What is tested: each of the fourteen kinds says whether its canticle may be played now.
// Actions: set the gauge's room, the player's units in or out of play (at full health) and the
// weapon spirit's level, then ask each kind. Expected: the code of the table, asked anew each time.
TEST_F(CanticleExecuteTest, EachKindAnswersItsUseCheck)
{
    const auto blade = Carry("Test Spirit Blade");
    ASSERT_NE(blade, nullptr);
    const int maximum = blade->GetData<Dungeon::Data::EquipmentBehaviourVessantData>()->GetMaxCapacity();
    ASSERT_GT(maximum, 1);
    constexpr int kAny = -1;
    const struct {
        const char* kind;
        int room;
        bool units;
        int level;  // the blade's spirit level, kAny where it does not matter
        ERROR expected;
    } cases[] = {
        {"CognitionGain", 0, true, kAny, ERROR::COGNITION_FULL},
        {"CognitionGain", 1, true, kAny, ERROR::NONE},
        {"CognitionGain", 1, false, kAny, ERROR::NONE},
        {"Heal", 0, true, kAny, ERROR::NONE},
        {"Heal", 3, false, kAny, ERROR::HP_ALREADY_FULL},
        {"HealFull", 0, true, kAny, ERROR::NONE},
        {"HealFull", 3, false, kAny, ERROR::HP_ALREADY_FULL},
        {"HealFullCognitionFull", 0, true, kAny, ERROR::NONE},
        {"HealFullCognitionFull", 0, false, kAny, ERROR::NO_TARGET_AVAILABLE},
        {"HealFullCognitionFull", 2, false, kAny, ERROR::NONE},
        {"MaxVessant", 3, true, 0, ERROR::NONE},
        {"MaxVessant", 3, true, maximum - 1, ERROR::NONE},
        {"MaxVessant", 3, true, maximum, ERROR::NO_TARGET_AVAILABLE},
        {"MaxVessant", 3, false, 0, ERROR::NO_TARGET_AVAILABLE},
        {"ReduiceVessant", 3, true, 1, ERROR::NONE},
        {"ReduiceVessant", 3, true, 0, ERROR::NO_TARGET_AVAILABLE},
        {"ReduiceVessant", 3, false, 1, ERROR::NO_TARGET_AVAILABLE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.kind << " room " << c.room << " units " << c.units << " level " << c.level);
        SetRoom(c.room);
        SetPlayerUnitsActive(c.units);
        Level(blade) = c.level == kAny ? 0 : c.level;
        const auto effect = Effect(std::string("Canticle_Effect") + c.kind);
        ASSERT_NE(effect, nullptr);
        EXPECT_EQ(effect->CanExecute(), c.expected);
    }
    for (const char* kind : {"Move", "OrvandelBlessArmorEner", "OrvandelBlessArmorEnerPhys", "OrvandelBlessArmorPhys",
                             "OrvandelBlessDamage", "BastimerCommandArmorEner", "BastimerCommandArmorPhys",
                             "BastimerCommandDamage"}) {
        SCOPED_TRACE(kind);
        const auto effect = Effect(std::string("Canticle_Effect") + kind);
        ASSERT_NE(effect, nullptr);
        SetPlayerUnitsActive(true);
        EXPECT_EQ(effect->CanExecute(), ERROR::NONE);
        SetPlayerUnitsActive(false);
        EXPECT_EQ(effect->CanExecute(), ERROR::NO_TARGET_AVAILABLE);
    }
}

// What is tested: a unit the canticle does not accept is no target, and a dead one neither.
// Actions: the troops-only heal with the drudge in play, killed, then Aldren alone wounded.
// Expected: allowed while the drudge lives; refused once it is dead although Aldren is wounded.
TEST_F(CanticleExecuteTest, OnlyLivingUnitsTheCanticleAcceptsAreTargets)
{
    const auto effect = Effect("Canticle_EffectHealTroops");
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->CanExecute(), ERROR::NONE);
    Wound(aldren, 3);
    drudge->GetLife()->Set(TYPE::HEALTH, 0);
    drudge->RefreshSearch();
    EXPECT_EQ(effect->CanExecute(), ERROR::HP_ALREADY_FULL);
}

// What is tested: the cognition gain fills no more than the gauge's room, then waits for the timeline.
// Actions: play the gain of 5 with room 2. Expected: the gauge full, the timeline empty at the end.
TEST_F(CanticleExecuteTest, TheCognitionGainIsHeldToTheGaugesRoom)
{
    SetRoom(2);
    const int before = Points();
    Play("Canticle_EffectCognitionGain");
    EXPECT_EQ(Points(), before + 2);
    EXPECT_EQ(lanes.TextsOf({"StepUICognitionPointsGain"}).size(), 1u) << "the gain is shown on the gauge";
}

// What is tested: the heal kinds repair whom they should, by how much, and fill the gauge where told.
// Actions: wound the units, set the room, play each heal kind.
// Expected: the health of each unit, the repairs (one turn-order refresh each), the points gained,
// the closing wait of 2 s.
TEST_F(CanticleExecuteTest, TheHealKindsRepairAndFill)
{
    const int healPoints = 5;  // Canticle_EffectHeal and Canticle_EffectHealTroops
    const struct {
        const char* canticle;
        int aldrenMissing;
        int drudgeMissing;
        int room;
        int aldrenGain;
        int drudgeGain;
        int repairs;
        int pointsGained;
    } cases[] = {
        {"Canticle_EffectHeal", 3, 0, 3, 3, 0, 1, 0},
        {"Canticle_EffectHeal", healPoints + 2, 0, 3, healPoints, 0, 1, 0},
        {"Canticle_EffectHealTroops", 3, 2, 3, 0, 2, 1, 0},
        {"Canticle_EffectHealFull", 3, 2, 3, 3, 2, 2, 0},
        {"Canticle_EffectHealFull", 0, 0, 3, 0, 0, 0, 0},
        {"Canticle_EffectHealFullCognitionFull", 0, 0, 4, 0, 0, 0, 4},
        {"Canticle_EffectHealFullCognitionFull", 3, 0, 0, 3, 0, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.canticle << " missing " << c.aldrenMissing << "/" << c.drudgeMissing
                                          << " room " << c.room);
        Wound(aldren, c.aldrenMissing);
        Wound(drudge, c.drudgeMissing);
        SetRoom(c.room);
        const int aldrenBefore = Health(aldren);
        const int drudgeBefore = Health(drudge);
        const int pointsBefore = Points();
        Play(c.canticle);
        EXPECT_EQ(Health(aldren) - aldrenBefore, c.aldrenGain);
        EXPECT_EQ(Health(drudge) - drudgeBefore, c.drudgeGain);
        EXPECT_EQ(lanes.Of<Dungeon::Timelines::StepUITurnEntitiesRefresh>().size(), static_cast<std::size_t>(c.repairs));
        EXPECT_EQ(Points() - pointsBefore, c.pointsGained);
        const auto waits = lanes.TextsOf({"StepWait"});
        ASSERT_FALSE(waits.empty());
        EXPECT_EQ(waits.back(), "StepWait 2");
    }
}

// What is tested: a unit that stands on no cell cannot be aimed at by a repair.
// Actions: both units wounded, Aldren taken off its cell; play the full heal.
// Expected: the drudge repaired, Aldren not, one warning naming Aldren.
TEST_F(CanticleExecuteTest, AUnitOnNoCellIsLeftOutOfTheRepairsWithAWarning)
{
    Wound(aldren, 3);
    Wound(drudge, 2);
    const int aldrenBefore = Health(aldren);
    aldren->SetGridNode(nullptr);
    log.entries.clear();
    Play("Canticle_EffectHealFull");
    EXPECT_EQ(Health(aldren), aldrenBefore);
    EXPECT_EQ(Health(drudge), drudge->GetLife()->GetMax(TYPE::HEALTH));
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Warning, {"Aldren", "no cell"}), 1);
}

// What is tested: the raise sets each weapon spirit with a skill to its maximum and swaps its
// skill to the spirit form; an item without skills keeps its level; every valid unit gets the text.
// Actions: Aldren carries the spirit blade and a spirit without skills, both at 1; play the raise.
// Expected: blade at its maximum with its spirit skill, the other at 1, a text over Aldren and
// the drudge, one skill-bar refresh after them, then the 1.5 s wait.
TEST_F(CanticleExecuteTest, TheRaiseAngersSpiritsWithSkillsAndSwapsTheirSkills)
{
    const auto blade = Carry("Test Spirit Blade");
    const auto bare = Carry("Test Bare Spirit");
    ASSERT_TRUE(blade && bare);
    Level(blade) = 1;
    Level(bare) = 1;
    const auto skill = *blade->GetAdditionalSkills().begin();
    const auto forms = skill->Get<Dungeon::Data::SkillBehaviourVessant>();
    ASSERT_NE(forms, nullptr);
    Play("Canticle_EffectMaxVessant");
    EXPECT_EQ(Level(blade), blade->GetData<Dungeon::Data::EquipmentBehaviourVessantData>()->GetMaxCapacity());
    EXPECT_EQ(Level(bare), 1) << "an item without skills is left as it is";
    EXPECT_EQ(skill->GetRefSkill(), forms->GetVessantSkill());
    const std::string line = Term("Update1/Effects_All_Max_Vessant");
    EXPECT_EQ(Shown(), (std::vector<std::string>{Text("Aldren", 1.5f, {{line, Dungeon::Entities::ColorConstant::upData}}),
                                                 Text("Drudge", 1.5f, {{line, Dungeon::Entities::ColorConstant::upData}}),
                                                 "StepUISkillsRefreshSkills", "StepWait 1.5"}));

    // Lowering the angry spirit changes its level only: the skill keeps its spirit form.
    Play("Canticle_EffectReduiceVessant");
    EXPECT_EQ(skill->GetRefSkill(), forms->GetVessantSkill());
    const std::string calmed = Term("Effects/HUD_Reduice_Vessant");
    EXPECT_EQ(Shown(), (std::vector<std::string>{Text("Aldren", 1.5f, {{calmed, Dungeon::Entities::ColorConstant::upData}}),
                                                 Text("Drudge", 1.5f, {{calmed, Dungeon::Entities::ColorConstant::upData}}),
                                                 "StepWait 1.5"}))
        << "no skill-bar refresh";
}

// What is tested: the lowering takes its value off each spirit, never below 0, and a value of 0
// or less changes nothing. Actions: the blade at a level, play a lowering. Expected: the new level.
TEST_F(CanticleExecuteTest, TheLoweringIsHeldBetweenZeroAndTheOldLevel)
{
    const auto blade = Carry("Test Spirit Blade");
    ASSERT_NE(blade, nullptr);
    const struct {
        const char* canticle;
        int level;
        int expected;
    } cases[] = {
        {"Canticle_EffectReduiceVessant", 3, 1},
        {"Canticle_EffectReduiceVessant", 1, 0},
        {"Canticle_EffectReduiceVessantNone", 3, 3},
        {"Canticle_EffectReduiceVessantNegative", 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.canticle << " from " << c.level);
        Level(blade) = c.level;
        Play(c.canticle);
        EXPECT_EQ(Level(blade), c.expected);
    }
}

// What is tested: each display kind shows over every valid unit the gain its canticle's side
// buffs give, the last buff of its class winning, 0 without one. Actions: play each display
// kind. Expected: the lines of the table over Aldren and the drudge, then the 1.5 s wait.
TEST_F(CanticleExecuteTest, TheDisplayKindsShowTheGainOverEachUnit)
{
    using Dungeon::Entities::ColorConstant;
    const int movement = Field("BuffPlayer_EffectMovementLater", &Dungeon::Data::BuffPlayerUpdateMovement::movement);
    const int energetic =
        Field("BuffPlayer_EffectArmorEnergetic", &Dungeon::Data::BuffPlayerUpdateArmorEnergeticMax::armorEnergical);
    const int physical =
        Field("BuffPlayer_EffectArmorPhysical", &Dungeon::Data::BuffPlayerUpdateArmorPhysicalMax::armorPhysical);
    const int damage = Field("BuffPlayer_EffectDamage", &Dungeon::Data::BuffPlayerUpdateDamage::damage);
    using Lines = std::vector<std::pair<std::string, Brasswick::Engine::Color>>;
    const Lines energeticLine{{Term("Effects/HUD_Gain_Armor_Energ", energetic), ColorConstant::armorEnergetic}};
    const Lines physicalLine{{Term("Effects/HUD_Gain_Armor_Physic", physical), ColorConstant::armorPhysical}};
    const Lines bothLines{energeticLine.front(), physicalLine.front()};
    const Lines damageLine{{Term("Effects/HUD_Gain_Damage", damage), ColorConstant::upData}};
    const struct {
        const char* canticle;
        Lines lines;
    } cases[] = {
        {"Canticle_EffectMove", {{Term("Effects/HUD_Gain_Movement", movement), ColorConstant::upData}}},
        {"Canticle_EffectMoveBare", {{Term("Effects/HUD_Gain_Movement", 0), ColorConstant::upData}}},
        {"Canticle_EffectOrvandelBlessArmorEner", energeticLine},
        {"Canticle_EffectOrvandelBlessArmorEnerPhys", bothLines},
        {"Canticle_EffectBastimerCommandArmorEner", bothLines},
        {"Canticle_EffectOrvandelBlessArmorPhys", physicalLine},
        {"Canticle_EffectBastimerCommandArmorPhys", physicalLine},
        {"Canticle_EffectOrvandelBlessDamage", damageLine},
        {"Canticle_EffectBastimerCommandDamage", damageLine},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.canticle);
        Play(c.canticle);
        EXPECT_EQ(Shown(), (std::vector<std::string>{Text("Aldren", 1.5f, c.lines), Text("Drudge", 1.5f, c.lines),
                                                     "StepWait 1.5"}));
    }
}

} // namespace
