// The damage action: the floating text and its lines, the sounds, the spoken reactions of the
// commanders, the armour breakers, the life bar and panels, and the damaged event.

#include "support/BattleActionFixture.h"

#include "actions/ActionINodeDestroyableDamage.h"
#include "data/BuffArmorBreaker.h"
#include "data/BuffContainer.h"
#include "entities/EntityLife.h"
#include "entities/INodeBuffable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace BattleActionTests {
namespace {

using Actions::ActionINodeDestroyableDamage;

const std::vector<std::string> kTextAndSounds{"StepHUDINodeTextInfoShow", "StepFmodEventPlayOneShot"};
const std::string kAbsorbed = "StepFmodEventPlayOneShot event:/SFX/M_Sfx_DamageAbsorbed";
const std::string kCritical = "StepFmodEventPlayOneShot event:/SFX/M_Sfx_Critical_2d";
const std::string kBreak = "StepFmodEventPlayOneShot event:/UI/UI_FIGHT/M_UI_fight_Vessant_MinimumDamage";
const std::string kAcid = "StepFmodEventPlayOneShot event:/SFX/M_Sfx_Acid_Damage_2d";
const std::string kBurn = "StepFmodEventPlayOneShot event:/SFX/M_Sfx_Burn_Damage_2d";
const std::string kGrey = " (0.5, 0.5, 0.5, 1)";

class DamageTest : public BattleActionFixture {
protected:
    // The damage action of the hit on its target, with the skill, added on lane CHARACTER_1.
    void Damage(const std::shared_ptr<BattleHit>& hit, Data::ISkill* skill = nullptr, bool disableDialog = false,
                bool disableDialogDamage = false)
    {
        auto action = std::make_shared<ActionINodeDestroyableDamage>(hit->info->GetTarget(), hit, skill);
        action->SetDisableDialog(disableDialog).SetDisableDialogDamage(disableDialogDamage);
        Add(action);
    }
    // The content's breaker of 1 and 1, given `count` times to the unit.
    void GiveBreakers(Entities::INodeBuffable& unit, int count)
    {
        const auto chip = Asset<Data::Buff>("BuffArmorBreaker", "BuffArmorBreaker_Chip");
        ASSERT_NE(chip, nullptr);
        for (int i = 0; i < count; ++i) unit.GetBuffs().Add(chip);
    }
    static void SetArmor(Entities::INodeDestroyable& unit, int physical, int energetic)
    {
        Entities::EntityLife& life = *unit.GetLife();
        life.SetMax(TYPE::ARMOR_PHYSICAL, std::max(physical, 1));
        life.SetMax(TYPE::ARMOR_ENERGETIC, std::max(energetic, 1));
        life.Set(TYPE::ARMOR_PHYSICAL, physical);
        life.Set(TYPE::ARMOR_ENERGETIC, energetic);
    }
};

struct TextRow {
    const char* name;
    DAMAGE_TYPE damageType;
    HIT_TYPE hitType;
    // Raw health and physical points (the clamped ones are 1 each).
    int health;
    int physical;
    bool scanned;
    std::vector<std::string> expected;
};

TEST_F(DamageTest, TheDamageTextShowsTheRawTotalOnTheLineOfItsTypeWithItsSounds)
{
    // A drudge's hits on the warrior, scanned or not: the total counts the raw points; the line
    // and the sounds follow the damage and hit types.
    const std::vector<TextRow> rows{
        {"health", DAMAGE_TYPE::HEALTH, HIT_TYPE::HIT, 4, 0, true, {"StepHUDINodeTextInfoShow Warrior 2.5 | health: 4 damage"}},
        {"energetic", DAMAGE_TYPE::HEALTH_ENERGETIC, HIT_TYPE::HIT, 3, 0, true,
         {"StepHUDINodeTextInfoShow Warrior 2.5 | energetic: 3 damage"}},
        {"physical", DAMAGE_TYPE::HEALTH_PHYSICAL, HIT_TYPE::HIT, 2, 0, true,
         {"StepHUDINodeTextInfoShow Warrior 2.5 | physical: 2 damage"}},
        {"another type on line 1 in white", DAMAGE_TYPE::ALL, HIT_TYPE::HIT, 5, 0, true,
         {"StepHUDINodeTextInfoShow Warrior 2.5 | 1: 5 damage (1, 1, 1, 1)"}},
        {"raw overkill points of two pools", DAMAGE_TYPE::HEALTH, HIT_TYPE::HIT, 30, 2, true,
         {"StepHUDINodeTextInfoShow Warrior 2.5 | health: 32 damage"}},
        {"nothing through: the absorbed sound", DAMAGE_TYPE::HEALTH, HIT_TYPE::HIT, 0, 0, true,
         {kAbsorbed, "StepHUDINodeTextInfoShow Warrior 2.5 | health: 0 damage"}},
        {"no damage type: no line, no sound", DAMAGE_TYPE::NONE, HIT_TYPE::HIT, 0, 0, true, {"StepHUDINodeTextInfoShow Warrior 2.5"}},
        {"unscanned", DAMAGE_TYPE::HEALTH, HIT_TYPE::HIT, 4, 0, false, {"StepHUDINodeTextInfoShow Warrior 2.5 | health: ?"}},
        {"a critical hit on an unscanned enemy", DAMAGE_TYPE::HEALTH, HIT_TYPE::HIT_CRITICAL, 4, 0, false,
         {kCritical, "StepHUDINodeTextInfoShow Warrior 2.5 | health: ? | 2: Critical! (1, 0, 0, 1)"}},
        {"a critical hit without a type takes line 1", DAMAGE_TYPE::NONE, HIT_TYPE::HIT_CRITICAL, 0, 0, true,
         {kCritical, "StepHUDINodeTextInfoShow Warrior 2.5 | 1: Critical! (1, 0, 0, 1)"}},
    };
    for (const TextRow& row : rows) {
        SCOPED_TRACE(row.name);
        lanes.Clear();
        warrior->SetHasBeenInMainLumivell(row.scanned);
        auto hit = std::make_shared<BattleHit>(drudge, warrior, row.hitType);
        hit->damageType = row.damageType;
        hit->values.Set(TYPE::HEALTH, row.health);
        if (row.physical) hit->values.Set(TYPE::ARMOR_PHYSICAL, row.physical);
        hit->clamped.Set(TYPE::HEALTH, 1);
        {
            QueuedRandom draws;
            Damage(hit);
        }
        EXPECT_EQ(lanes.TextsOf(kTextAndSounds), row.expected);
        const auto shown = lanes.Of<Timelines::StepHUDINodeTextInfoShow>();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_TRUE(shown[0].instant);
        EXPECT_EQ(shown[0].lane, LAYER::CHARACTER_1);
    }
}

TEST_F(DamageTest, TheDamagedEventCarriesTheRawTotalOnce)
{
    // A subscriber hears each damage action once with the raw total, the unit and the hit; after
    // it leaves, the action raises to nobody.
    struct Heard {
        int total;
        Entities::INodeDestroyable* unit;
        const Grids::IHitInfo* hit;
    };
    static std::vector<Heard> heard;
    heard.clear();
    auto record = +[](int total, Entities::INodeDestroyable* unit, const Grids::IHitInfo* hit) { heard.push_back({total, unit, hit}); };
    ActionINodeDestroyableDamage::OnUnitDamaged.Add(record);
    auto hit = std::make_shared<BattleHit>(drudge, warrior);
    hit->values.Set(TYPE::HEALTH, 7);
    hit->values.Set(TYPE::ARMOR_ENERGETIC, 2);
    Damage(hit);
    ActionINodeDestroyableDamage::OnUnitDamaged.Remove(record);
    Damage(hit);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].total, 9);
    EXPECT_EQ(heard[0].unit, warrior);
    EXPECT_EQ(heard[0].hit, hit.get());
}

struct ReactionRow {
    const char* name;
    // The warrior's cell; the commander stands on (4, 4).
    int x;
    int z;
    bool lethal;
    bool disableDialog;
    std::vector<QueuedRandom::Want> draws;
    // Line 2 of the commander's text, empty for none.
    std::string line;
};

TEST_F(DamageTest, AHurtCommanderSpeaksOnlyWhenHitFromFurtherThanThreeCells)
{
    // The warrior hits Aldren from a cell exactly 3.0 or 3.1 away (floored to 0.1), alive or
    // dead, with the dialogs on or off.
    const std::vector<ReactionRow> rows{
        {"exactly 3.0 away keeps quiet and draws nothing", 7, 4, false, false, {}, ""},
        {"3.1 away on 0", 7, 5, false, false, {{2, 0}, {1, 0}}, "I can take more than that!"},
        {"3.1 away on 1", 7, 5, false, false, {{2, 1}}, ""},
        {"3.1 away, dead", 7, 5, true, false, {{2, 0}, {1, 0}}, "Tell the Starhold... I held."},
        {"dialogs off", 7, 5, false, true, {}, ""},
    };
    for (const ReactionRow& row : rows) {
        SCOPED_TRACE(row.name);
        lanes.Clear();
        ContentUnits::Place(*warrior, grid->GetNode(row.x, row.z));
        commander->GetLife()->Set(TYPE::HEALTH, row.lethal ? 0 : 5);
        auto hit = std::make_shared<BattleHit>(warrior, commander);
        hit->Points(TYPE::HEALTH, 2);
        {
            QueuedRandom draws;
            for (const auto& want : row.draws) draws.Push(want.bound, want.answer);
            Damage(hit, nullptr, row.disableDialog);
        }
        const auto shown = lanes.Of<Timelines::StepHUDINodeTextInfoShow>();
        ASSERT_EQ(shown.size(), 1u);
        const auto* text = shown[0].As<Timelines::StepHUDINodeTextInfoShow>();
        EXPECT_EQ(text->GetLineHealth(), "2 damage");
        EXPECT_EQ(text->GetLine2(), row.line);
        if (!row.line.empty()) {
            EXPECT_EQ(LaneReader::ColorText(text->GetColor2()), "(0.5, 0.5, 0.5, 1)");
        }
    }
}

struct SourceRow {
    const char* name;
    bool lethal;
    bool disableDialog;
    std::vector<QueuedRandom::Want> draws;
    // The text over Aldren, empty for none.
    std::string spoken;
};

TEST_F(DamageTest, ACommanderWhoStruckSpeaksOverItself)
{
    // Aldren's hit on the warrior, which lives or dies.
    const auto over = [](const std::string& line) { return "StepHUDINodeTextInfoShow Aldren 2.5 | 1: " + line + kGrey; };
    const std::vector<SourceRow> rows{
        {"alive, first line", false, false, {{2, 0}, {2, 0}}, over("Stay down!")},
        {"alive, second line", false, false, {{2, 0}, {2, 1}}, over("Target struck.")},
        {"dead", true, false, {{2, 0}, {1, 0}}, over("One less in our way.")},
        {"on 1 nothing", false, false, {{2, 1}}, ""},
        {"dialogs off", false, true, {}, ""},
    };
    for (const SourceRow& row : rows) {
        SCOPED_TRACE(row.name);
        lanes.Clear();
        warrior->GetLife()->Set(TYPE::HEALTH, row.lethal ? 0 : 5);
        auto hit = std::make_shared<BattleHit>(commander, warrior);
        hit->Points(TYPE::HEALTH, 2);
        {
            QueuedRandom draws;
            for (const auto& want : row.draws) draws.Push(want.bound, want.answer);
            Damage(hit, nullptr, row.disableDialog);
        }
        std::vector<std::string> overAldren;
        for (const auto& entry : lanes.Of<Timelines::StepHUDINodeTextInfoShow>()) {
            if (entry.As<Timelines::StepHUDINodeTextInfoShow>()->GetNode() == commander) overAldren.push_back(entry.Text());
        }
        EXPECT_EQ(overAldren, row.spoken.empty() ? std::vector<std::string>{} : std::vector<std::string>{row.spoken});
    }
}

TEST_F(DamageTest, AHitWithoutASourceHasNoReactionAndBreaksNoArmour)
{
    // A trap's hit on Aldren from far away: no draw, no spoken line, the text and bars as usual.
    ContentUnits::Place(*commander, grid->GetNode(12, 8));
    auto hit = std::make_shared<BattleHit>(nullptr, commander);
    hit->Points(TYPE::HEALTH, 3);
    {
        QueuedRandom draws;
        Damage(hit);
    }
    EXPECT_EQ(lanes.TextsOf(kTextAndSounds), (std::vector<std::string>{"StepHUDINodeTextInfoShow Aldren 2.5 | health: 3 damage"}));
}

struct BreakRow {
    const char* name;
    int breakers;
    int physical;
    int energetic;
    HIT_TYPE hitType;
    bool ignoreOtherBuff;
    bool withSource;
    std::vector<std::string> expected;
    int physicalAfter;
    int energeticAfter;
};

TEST_F(DamageTest, TheAttackersArmourBreakersTakeArmourWhileTheStepsAreBuilt)
{
    // The drudge carries breakers of 1 and 1 and hits the scanned warrior.
    const std::string broken = "StepHUDINodeTextInfoShow Warrior 2.5 | health: 2 damage | 2: Armour broken: 1 physical, 0 energetic (1, 1, 1, 1)";
    const std::string plain = "StepHUDINodeTextInfoShow Warrior 2.5 | health: 2 damage";
    const std::vector<BreakRow> rows{
        {"two breakers on 1 physical and no energetic armour", 2, 1, 0, HIT_TYPE::HIT, false, true,
         {kBreak, "StepHUDINodeDestroyableHealthRefresh Warrior", broken}, 0, 0},
        {"breakers with no armour left to take", 2, 0, 0, HIT_TYPE::HIT, false, true, {plain}, 0, 0},
        {"no breaker", 0, 1, 1, HIT_TYPE::HIT, false, true, {plain}, 1, 1},
        {"the hit ignores other buffs", 2, 1, 1, HIT_TYPE::HIT, true, true, {plain}, 1, 1},
        {"a dodged hit", 2, 1, 1, HIT_TYPE::DODGE, false, true, {plain}, 1, 1},
        {"a trap's hit", 2, 1, 1, HIT_TYPE::HIT, false, false, {plain}, 1, 1},
    };
    for (const BreakRow& row : rows) {
        SCOPED_TRACE(row.name);
        lanes.Clear();
        warrior->SetHasBeenInMainLumivell(true);
        drudge->GetBuffs() = Data::BuffContainer();
        GiveBreakers(*drudge, row.breakers);
        SetArmor(*warrior, row.physical, row.energetic);
        auto hit = std::make_shared<BattleHit>(row.withSource ? drudge : nullptr, warrior, row.hitType);
        hit->Points(TYPE::HEALTH, 2);
        hit->ignoreOtherBuff = row.ignoreOtherBuff;
        {
            QueuedRandom draws;
            Damage(hit);
        }
        EXPECT_EQ(lanes.TextsOf({"StepHUDINodeTextInfoShow", "StepFmodEventPlayOneShot", "StepHUDINodeDestroyableHealthRefresh"}),
                  row.expected);
        EXPECT_EQ(warrior->GetLife()->Get(TYPE::ARMOR_PHYSICAL), row.physicalAfter);
        EXPECT_EQ(warrior->GetLife()->Get(TYPE::ARMOR_ENERGETIC), row.energeticAfter);
        // The bar is set to the armour the breakers left.
        const auto bars = lanes.Of<Timelines::StepHUDINodeDestroyableHealthSet>();
        ASSERT_EQ(bars.size(), 1u);
        EXPECT_EQ(bars[0].As<Timelines::StepHUDINodeDestroyableHealthSet>()->GetValues()[2], row.physicalAfter);
    }
}

TEST_F(DamageTest, TheFlagsHideTheTextOrTheReactionsOnly)
{
    // Aldren critically hits the warrior with the acid and burn skill from afar: without the
    // text its sounds, its remark and the bars stay; without dialogs only the remark goes.
    Data::ISkill* acid = Give(*commander, "Sample Searing Acid");
    ASSERT_NE(acid, nullptr);
    const auto run = [&](bool disableDialog, bool disableDialogDamage) {
        lanes.Clear();
        auto hit = std::make_shared<BattleHit>(commander, warrior, HIT_TYPE::HIT_CRITICAL);
        hit->Points(TYPE::HEALTH, 2);
        warrior->GetLife()->Set(TYPE::HEALTH, 5);
        QueuedRandom draws;
        if (!disableDialog) draws.Push(2, 0).Push(2, 1);
        Damage(hit, acid, disableDialog, disableDialogDamage);
        return lanes.Texts();
    };
    const std::string remark = "StepHUDINodeTextInfoShow Aldren 2.5 | 1: Target struck." + kGrey;
    const std::string text =
        "StepHUDINodeTextInfoShow Warrior 2.5 | health: ? | 2: Critical! (1, 0, 0, 1) | 3: Acid (0.12, 0.8, 0.12, 1)";
    warrior->SetHasBeenInMainLumivell(false);
    SetArmor(*warrior, 0, 0);
    const std::string bar = "StepHUDINodeDestroyableHealthSet Warrior 5/" + std::to_string(warrior->GetLife()->GetMax(TYPE::HEALTH)) +
                            " 0/" + std::to_string(warrior->GetLife()->GetMax(TYPE::ARMOR_PHYSICAL)) + " 0/" +
                            std::to_string(warrior->GetLife()->GetMax(TYPE::ARMOR_ENERGETIC));
    // The fourth extra line (burn) is dropped; its sound plays.
    EXPECT_EQ(run(false, false), (std::vector<std::string>{kCritical, kAcid, kBurn, text, remark, bar, "StepUITurnEntitiesRefresh"}));
    EXPECT_EQ(run(false, true), (std::vector<std::string>{kCritical, kAcid, kBurn, remark, bar, "StepUITurnEntitiesRefresh"}));
    EXPECT_EQ(run(true, false), (std::vector<std::string>{kCritical, kAcid, kBurn, text, bar, "StepUITurnEntitiesRefresh"}));
}

TEST_F(DamageTest, OneRecordedSequencePinsTheOrderOfEverythingShown)
{
    // What is tested: the whole feedback of a commander's hit on a player unit, in order.
    // Actions: the warrior, with two breakers, critically hits Aldren (1 physical armour) from
    // 3.1 away with the acid and burn skill; the draws let Aldren speak.
    // Expected: sounds first as each line is added, the bar refresh, the text, the life bar,
    // Aldren's portrait, the turn list; the warrior is no commander and says nothing.
    ContentUnits::Place(*warrior, grid->GetNode(7, 5));
    warrior->GetBuffs() = Data::BuffContainer();
    GiveBreakers(*warrior, 2);
    SetArmor(*commander, 1, 0);
    commander->GetLife()->Set(TYPE::HEALTH, 6);
    Data::ISkill* acid = Give(*warrior, "Sample Searing Acid");
    auto hit = std::make_shared<BattleHit>(warrior, commander, HIT_TYPE::HIT_CRITICAL);
    hit->Points(TYPE::HEALTH, 3);
    {
        QueuedRandom draws({{2, 0}, {1, 0}});
        Damage(hit, acid);
    }
    const Entities::EntityLife& life = *commander->GetLife();
    const std::string max = std::to_string(life.GetMax(TYPE::HEALTH));
    EXPECT_EQ(lanes.Texts(LAYER::CHARACTER_1),
              (std::vector<std::string>{kCritical, kBreak, "StepHUDINodeDestroyableHealthRefresh Aldren", kAcid, kBurn,
                                        "StepHUDINodeTextInfoShow Aldren 2.5 | health: 3 damage | 2: Critical! (1, 0, 0, 1) | 3: "
                                        "I can take more than that!" + kGrey,
                                        "StepHUDINodeDestroyableHealthSet Aldren 6/" + max + " 0/" +
                                            std::to_string(life.GetMax(TYPE::ARMOR_PHYSICAL)) + " 0/" +
                                            std::to_string(life.GetMax(TYPE::ARMOR_ENERGETIC)),
                                        "StepUICharactersRefresh Aldren", "StepUITurnEntitiesRefresh"}));
}

} // namespace
} // namespace BattleActionTests
