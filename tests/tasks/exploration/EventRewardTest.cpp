// Event rewards: the amounts drawn for the reward quality, the targets chosen in the squad, what
// each reward changes and the line it adds to the event panel; whether each can be given, and
// the rewards refused at load.

#include "tasks/exploration/EventRewardFixture.h"

#include "support/DefinitionFolder.h"
#include "support/LoadErrors.h"

#include "entities/CindralLibrary.h"
#include "helpers/SearchNodePlayerConstraints.h"
#include "hub/Blueprint.h"
#include "hub/Canticle.h"
#include "platform/util/Guid.h"
#include "saves/GameplayConfig.h"
#include "saves/SaveDataStarholdCanticles.h"
#include "tasks/events/DungeonEventDialogActionExtensions.h"
#include "tasks/events/DungeonEventDialogActionRewardBlueprint.h"
#include "tasks/events/DungeonEventDialogActionRewardCanticle.h"
#include "tasks/events/DungeonEventDialogActionRewardCartography.h"
#include "tasks/events/DungeonEventDialogActionRewardCognitionPoint.h"
#include "tasks/events/DungeonEventDialogActionRewardDamage.h"
#include "tasks/events/DungeonEventDialogActionRewardDamageGroup.h"
#include "tasks/events/DungeonEventDialogActionRewardData.h"
#include "tasks/events/DungeonEventDialogActionRewardDlcSchismarChangePosition.h"
#include "tasks/events/DungeonEventDialogActionRewardDlcSchismarChangeTemplate.h"
#include "tasks/events/DungeonEventDialogActionRewardFactory.h"
#include "tasks/events/DungeonEventDialogActionRewardHeal.h"
#include "tasks/events/DungeonEventDialogActionRewardHealGroup.h"
#include "tasks/events/DungeonEventDialogActionRewardIncreaseAwakening.h"
#include "tasks/events/DungeonEventDialogActionRewardKillTarget.h"
#include "tasks/events/DungeonEventDialogActionRewardReduceAwakening.h"
#include "tasks/events/DungeonEventDialogActionRewardResetAwakening.h"
#include "tasks/events/DungeonEventDialogActionRewardVexilInitiative.h"
#include "tasks/events/TaskEventActionConsumeCognitionPoint.h"
#include "tasks/events/TaskEventActionReward.h"
#include "entities/Node.h"
#include "tasks/events/DungeonEvent.h"
#include "tasks/exploration/NodeDungeonEventDefault.h"
#include "tasks/exploration/TaskINodeDungeonEventActionTrigger.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace EventRewardTests {
namespace {

using namespace Cindral::Dungeon::Exploration;
using REWARD = Cindral::Dungeon::Exploration::Tasks::TaskEventActionReward::TYPE;

class EventRewardTest : public EventRewardFixture {
protected:
    void SetUp() override
    {
        EventRewardFixture::SetUp();
        if (HasFatalFailure()) return;
        if (story->tutoBattleCognitionGauge) story->tutoBattleCognitionGauge->isEnded = true;
        config = Cindral::Boot::GameplayConfig::Get();
        ASSERT_NE(config, nullptr);
    }
    const Cindral::Boot::GameplayConfig* config = nullptr;
};

// What is tested: the amount rule over the shipped bounds, the multiplier and an override.
// Expected: lerp then multiplier, rounded half to even; an override wins and draws nothing.
TEST_F(EventRewardTest, AmountsLerpTheBoundsThenRoundHalvesToEven)
{
    DungeonEventDialogActionRewardDamage damage;
    DungeonEventDialogActionRewardHeal heal;
    const struct {
        const char* name;
        const DungeonEventDialogActionReward* reward;
        int min;
        int max;
        float quality;
        float multiplier;
        int expected;
    } rows[] = {
        {"damage at 0.25: 2.5", &damage, config->rewardEventDamageMin, config->rewardEventDamageMax, 0.25f, 1.0f, 2},
        {"damage at 0.75: 3.5", &damage, config->rewardEventDamageMin, config->rewardEventDamageMax, 0.75f, 1.0f, 4},
        {"heal at 0.125: 2.5", &heal, config->rewardEventHealMin, config->rewardEventHealMax, 0.125f, 1.0f, 2},
        {"heal at 0.375: 3.5", &heal, config->rewardEventHealMin, config->rewardEventHealMax, 0.375f, 1.0f, 4},
        {"damage at 0.25 doubled: 5, not 4", &damage, config->rewardEventDamageMin, config->rewardEventDamageMax, 0.25f, 2.0f, 5},
    };
    ASSERT_EQ(config->rewardEventDamageMin, 2);
    ASSERT_EQ(config->rewardEventDamageMax, 4);
    ASSERT_EQ(config->rewardEventHealMin, 2);
    ASSERT_EQ(config->rewardEventHealMax, 6);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const_cast<DungeonEventDialogActionReward*>(row.reward)->multiplier = row.multiplier;
        EXPECT_EQ(row.reward->AmountFor(row.min, row.max, row.quality), row.expected);
    }

    // The getters take their own bounds: at countdown 55 and the top of the spread, 0.75.
    story->OverallVexilCountdown(55);
    damage.multiplier = 1.0f;
    heal.multiplier = 1.0f;
    DungeonEventDialogActionRewardDamageGroup group;
    DungeonEventDialogActionRewardHealGroup healAll;
    DungeonEventDialogActionRewardIncreaseAwakening raise;
    DungeonEventDialogActionRewardReduceAwakening lower;
    DungeonEventDialogActionRewardCognitionPoint gain;
    DungeonEventDialogActionRewardCognitionPoint loss;
    loss.type = REWARD::SUBSTRACT;
    const struct {
        const char* name;
        std::function<int()> get;
        int expected;
    } getters[] = {
        {"damage 2..4", [&] { return damage.GetDamage(); }, 4},
        {"heal 2..6", [&] { return heal.GetHeal(); }, 5},
        {"damage to all 1..2", [&] { return group.GetDamage(); }, 2},
        {"heal all 1..3", [&] { return healAll.GetHeal(); }, 2},
        {"awakening rise 3..5", [&] { return raise.GetAwakening(); }, 4},
        {"awakening drop 2..4", [&] { return lower.GetAwakening(); }, 4},
        {"cognition gain 1..3", [&] { return gain.GetCognition(); }, 2},
        {"cognition loss 1..2", [&] { return loss.GetCognition(); }, 2},
    };
    for (const auto& row : getters) {
        SCOPED_TRACE(row.name);
        auto source = Script({High()});
        EXPECT_EQ(row.get(), row.expected);
        EXPECT_TRUE(source->Done()) << source->Report();
    }

    // An override wins without a draw.
    damage.overrideDamage = true;
    damage.overridedDamage = 7;
    auto none = Script({});
    EXPECT_EQ(damage.GetDamage(), 7);
    EXPECT_TRUE(none->Done()) << none->Report();
}

// The rule's own case on a configuration of bounds 1..11: at countdown 0 with the spread's top
// (quality 0.2) and multiplier 1 the damage is 3.
TEST_F(EventRewardTest, AQualityOfATenthFromEleven)
{
    auto span = content.Named<Cindral::Boot::GameplayConfig>("GameplayConfig_EventRewardSpan");
    ASSERT_NE(span, nullptr);
    auto* library = const_cast<Entities::CindralLibrary*>(Entities::CindralLibrary::Instance());
    ASSERT_NE(library, nullptr);
    library->gameplayConfig = span;
    DungeonEventDialogActionRewardDamage damage;
    auto source = Script({High()});
    EXPECT_EQ(damage.GetDamage(), 3);
    EXPECT_TRUE(source->Done()) << source->Report();
    // Two triggers draw anew.
    source = Script({Low(), High()});
    EXPECT_EQ(damage.GetDamage(), 1);
    EXPECT_EQ(damage.GetDamage(), 3);
    EXPECT_TRUE(source->Done()) << source->Report();
}

// What is tested: the currency amount. Expected: an override takes the modifier truncated; a
// drawn amount takes two quality draws for its bounds, in order and as drawn (reversed too),
// then rounds after the modifier; the reward adds its line.
TEST_F(EventRewardTest, CurrencyTruncatesAnOverrideAndDrawsBetweenTwoQualities)
{
    Cindral::Saves::SaveManager::Get()->dataStarhold->settings->NoctrineModifier(25);
    DungeonEventDialogActionRewardData fixed;
    fixed.overrideData = true;
    fixed.overridedData = 10;
    EXPECT_EQ(fixed.GetData(true), 12) << "10 + truncate(2.5)";
    EXPECT_EQ(fixed.GetData(false), 10);
    ASSERT_TRUE(Give(fixed));
    EXPECT_EQ(Lines(), (Texts{"StepUIDungeonEventDialogAddRewardNoctrine 12"}));

    Cindral::Saves::SaveManager::Get()->dataStarhold->settings->NoctrineModifier(0);
    ASSERT_FLOAT_EQ(config->rewardRandomIntervalNoctrine, 0.08f);
    DungeonEventDialogActionRewardData drawn;
    // Qualities 0 then 0.2: t in [-0.08, 0.28], drawn at its top: 15 + 30 × 0.28 = 23.4.
    auto source = Script({Low(), High(), High()});
    EXPECT_EQ(drawn.GetData(true), 23);
    EXPECT_TRUE(source->Done()) << source->Report();
    // Qualities 0.2 then 0: the bounds come reversed, [0.12, 0.08]; the draw's start is 0.12.
    source = Script({High(), Low(), Low()});
    EXPECT_EQ(drawn.GetData(true), 19) << "15 + 30 × 0.12 = 18.6";
    EXPECT_TRUE(source->Done()) << source->Report();
}

// What is tested: cognition held to the gauge and to the points held.
// Expected: the points after, and the line with the clamped amount (malus for a loss).
TEST_F(EventRewardTest, CognitionIsHeldToTheGaugeAndToThePointsHeld)
{
    const struct {
        const char* name;
        REWARD type;
        int held;
        int amount;
        int after;
        const char* line;
    } rows[] = {
        {"a gain above the gauge's size", REWARD::ADD, 0, 15, 10, "StepUIDungeonEventDialogAddRewardCognition 10"},
        {"a loss above the points held", REWARD::SUBSTRACT, 3, 5, 0, "StepUIDungeonEventDialogAddRewardCognition 3 malus"},
        {"a loss within them", REWARD::SUBSTRACT, 6, 2, 4, "StepUIDungeonEventDialogAddRewardCognition 2 malus"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Points() = row.held;
        const DungeonEventDialogActionRewardCognitionPoint reward(row.amount, row.type);
        ASSERT_TRUE(Give(reward));
        EXPECT_EQ(Points(), row.after);
        EXPECT_EQ(Lines(), (Texts{row.line}));
    }
}

// Spending points for an event: 3 with 1 held leaves 0, with 5 leaves 2.
TEST_F(EventRewardTest, ConsumingCognitionPointsNeverGoesBelowNothing)
{
    for (const auto& [held, after] : {std::pair{1, 0}, std::pair{5, 2}}) {
        Points() = held;
        EXPECT_TRUE(RunRead(std::make_shared<Tasks::TaskEventActionConsumeCognitionPoint>(3)));
        EXPECT_EQ(Points(), after) << held << " held";
    }
}

// What is tested: who a damage can hit. Expected: never a unit below full health or with health
// at or below the amount, never a commander when troops are asked; nobody: no task, no line.
TEST_F(EventRewardTest, ADamageOnlyHitsAUnitAtFullHealthAboveTheAmount)
{
    const struct {
        const char* name;
        int aldren;
        int aldrenMax;
        int drudge;
        bool troops;
        const char* hit;  // null: no task
    } rows[] = {
        {"the commander below full health", 9, 10, 8, false, "Drudge"},
        {"the commander at the amount", 5, 5, 8, false, "Drudge"},
        {"troops asked", 10, 10, 8, true, "Drudge"},
        {"the drudge at the amount, troops asked", 10, 10, 5, true, nullptr},
        {"nobody at full health above it", 5, 5, 4, false, nullptr},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Full(commander, row.aldren, row.aldrenMax);
        Full(drudge, row.drudge);
        DungeonEventDialogActionRewardDamage damage;
        damage.overrideDamage = true;
        damage.overridedDamage = 5;
        damage.constrainType = row.troops;
        damage.constrainEntityType = DungeonEventDialogActionRewardDamage::UNIT_TYPE::TROOPS;
        stepsRead.Clear();
        if (!row.hit) {
            EXPECT_FALSE(Give(damage));
            continue;
        }
        ASSERT_TRUE(Give(damage));
        EXPECT_EQ(Health(drudge), row.drudge - 5);
        EXPECT_EQ(Lines(), (Texts{"StepUICameraShake 1", "StepUIExploDeployRefresh",
                                  std::string("StepUIDungeonEventDialogAddRewardDamage ") + row.hit + " 5"}));
    }
}

// A damage to all of 5 spares the units at 5 health or less and shows the bar, the shake, the
// refresh and its line; with nobody above 5 there is no task.
TEST_F(EventRewardTest, ADamageToAllSparesTheUnitsItWouldBringDown)
{
    Full(commander, 9, 12);
    Full(drudge, 5);
    DungeonEventDialogActionRewardDamageGroup group;
    group.overrideDamage = true;
    group.overridedDamage = 5;
    ASSERT_TRUE(Give(group));
    EXPECT_EQ(Health(commander), 4);
    EXPECT_EQ(Health(drudge), 5);
    EXPECT_EQ(Lines(), (Texts{"StepUIExploControlShowDuration 3", "StepUICameraShake 1", "StepUIExploDeployRefresh",
                              "StepUIDungeonEventDialogAddRewardDamageAll 5"}));
    Full(commander, 5);
    EXPECT_FALSE(Give(group));
}

// What is tested: the heal's target. Expected: the lowest health; on equal health the lower
// maximum; on both equal the coin (1 keeps the first, 0 takes the later one).
TEST_F(EventRewardTest, AHealGoesToTheMostHurtUnit)
{
    const struct {
        const char* name;
        int aldren;
        int aldrenMax;
        int drudge;
        int drudgeMax;
        std::vector<ScriptedRandom::Draw> coin;
        const char* healed;
    } rows[] = {
        {"lowest health", 2, 10, 3, 8, {}, "Aldren"},
        {"equal health, lower maximum", 3, 10, 3, 8, {}, "Drudge"},
        {"both equal, coin 1 keeps", 3, 8, 3, 8, {ScriptedRandom::Coin(1)}, "Aldren"},
        {"both equal, coin 0 replaces", 3, 8, 3, 8, {ScriptedRandom::Coin(0)}, "Drudge"},
        {"only one hurt", 10, 10, 3, 8, {}, "Drudge"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Full(commander, row.aldren, row.aldrenMax);
        Full(drudge, row.drudge, row.drudgeMax);
        DungeonEventDialogActionRewardHeal heal;
        heal.overrideHeal = true;
        heal.overridedHeal = 2;
        EXPECT_TRUE(heal.CanReward());
        auto source = Script(row.coin);
        auto task = heal.GetTaskTrigger();
        EXPECT_TRUE(source->Done()) << source->Report();
        Brasswick::Engine::Random::ResetSource();
        ASSERT_NE(task, nullptr);
        ASSERT_TRUE(RunRead(std::shared_ptr<Blackbox::Tasks::ITask>(std::move(task)), 300));
        EXPECT_EQ(Lines(), (Texts{"StepUIExploDeployRefresh", std::string("StepUIDungeonEventDialogAddRewardHeal ") + row.healed + " 2"}));
    }
    // Nobody hurt: it cannot be given, and its task (as a glyph runs it) does nothing.
    Full(commander, 10);
    Full(drudge, 8);
    DungeonEventDialogActionRewardHeal heal;
    EXPECT_FALSE(heal.CanReward());
    ASSERT_TRUE(Give(heal));
    EXPECT_TRUE(Lines().empty());
    // A heal of all adds its line even then.
    DungeonEventDialogActionRewardHealGroup all;
    all.overrideHeal = true;
    all.overridedHeal = 3;
    ASSERT_TRUE(Give(all));
    EXPECT_EQ(Lines(), (Texts{"StepUIExploControlShowDuration 3", "StepUIExploDeployRefresh", "StepUIDungeonEventDialogAddRewardHealAll 3"}));
    Full(drudge, 4, 8);
    ASSERT_TRUE(Give(all));
    EXPECT_EQ(Health(drudge), 7);
    EXPECT_EQ(Health(commander), 10);
}

// A drop lowers the gauge by its amount; a reset by the gauge's value when it runs (17, then 0).
TEST_F(EventRewardTest, TheGaugeDropsByTheAmountAndAResetByItsValue)
{
    auto& gauge = *DungeonManager::dungeonAwakeGauge;
    gauge.SetAwakeValue(12);
    DungeonEventDialogActionRewardReduceAwakening lower;
    lower.overrideAwakening = true;
    lower.overridedAwakening = 5;
    EXPECT_TRUE(lower.CanReward());
    ASSERT_TRUE(Give(lower));
    EXPECT_EQ(gauge.GetAwakeValue(), 7);
    EXPECT_EQ(Lines(), (Texts{"StepUIDungeonEventDialogAddRewardAwakening 5"}));

    DungeonEventDialogActionRewardResetAwakening reset;
    auto task = reset.GetTaskTrigger();
    gauge.SetAwakeValue(17);  // read as it runs, not as it is made
    ASSERT_TRUE(RunRead(std::shared_ptr<Blackbox::Tasks::ITask>(std::move(task)), 300));
    EXPECT_EQ(gauge.GetAwakeValue(), 0);
    EXPECT_EQ(Lines(), (Texts{"StepUIDungeonEventDialogAddRewardAwakeningReset"}));
    EXPECT_FALSE(lower.CanReward()) << "nothing left to lower";
    ASSERT_TRUE(Give(reset));
    EXPECT_EQ(gauge.GetAwakeValue(), 0);
}

// A rise that stays on its alarm level raises the gauge and adds its line, and runs nothing more.
TEST_F(EventRewardTest, ARiseWithinItsLevelRaisesTheGauge)
{
    DungeonEventDialogActionRewardIncreaseAwakening raise;
    raise.overrideAwakening = true;
    raise.overridedAwakening = 3;
    ASSERT_TRUE(Give(raise));
    EXPECT_EQ(DungeonManager::dungeonAwakeGauge->GetAwakeValue(), 3);
    EXPECT_EQ(Lines(), (Texts{"StepUIDungeonEventDialogAddRewardAwakening 3 malus"}));
    for (const auto& entry : stepsRead.All()) EXPECT_NE(entry.kind, "StepUIDungeonEventShow") << "no event screen reopened";
}

// Targets: every GUID is listed once, the line counts all given; an empty list shows no line.
// The first strike: the player's side first stores -1, the enemy first 1 (malus).
TEST_F(EventRewardTest, TargetsAndTheFirstStrikeAreStoredWithTheirLines)
{
    auto& record = *side->GetNodePlayerData();
    const auto known = Brasswick::Engine::Guid::New();
    record.AddTargetToKill(known);
    DungeonEventDialogActionRewardKillTarget targets;
    targets.targetGuids = {known, Brasswick::Engine::Guid::New(), Brasswick::Engine::Guid::New()};
    EXPECT_TRUE(targets.CanReward());
    ASSERT_TRUE(Give(targets));
    EXPECT_EQ(record.targetsToKill.size(), 3u);
    EXPECT_EQ(Lines(), (Texts{"StepUIDungeonEventDialogAddRewardTargetKill 3"}));
    DungeonEventDialogActionRewardKillTarget empty;
    EXPECT_FALSE(empty.CanReward());
    ASSERT_TRUE(Give(empty));
    EXPECT_TRUE(Lines().empty());

    const struct {
        DungeonEventDialogActionRewardVexilInitiative::INITIATIVE initiative;
        int stored;
        const char* line;
    } rows[] = {
        {DungeonEventDialogActionRewardVexilInitiative::INITIATIVE::CINDRAL_FIRST, -1, "StepUIDungeonEventDialogSetRewardInitiative -1"},
        {DungeonEventDialogActionRewardVexilInitiative::INITIATIVE::VEXIL_FIRST, 1, "StepUIDungeonEventDialogSetRewardInitiative 1 malus"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.stored);
        record.vexilInitiativeInNextBattle = 0;
        DungeonEventDialogActionRewardVexilInitiative initiative;
        initiative.initiative = row.initiative;
        EXPECT_TRUE(initiative.CanReward());
        ASSERT_TRUE(Give(initiative));
        EXPECT_EQ(record.vexilInitiativeInNextBattle, row.stored);
        EXPECT_EQ(Lines(), (Texts{row.line}));
        EXPECT_FALSE(initiative.CanReward()) << "the next battle's first strike is set";
    }
    record.vexilInitiativeInNextBattle = 0;
}

// The chain's start position and layout go into the player's data, each with its line; a
// canticle only shows its line, and cannot be given once owned;
// a blueprint that names none does nothing.
TEST_F(EventRewardTest, ThePacksSettingsTheCanticleTheRevealAndTheBlueprint)
{
    auto& record = *side->GetNodePlayerData();
    DungeonEventDialogActionRewardDlcSchismarChangePosition position;
    position.position = Interactive::AreaSpawnDataMb::START_POSITION::START_POSITION_2;
    ASSERT_TRUE(Give(position));
    EXPECT_EQ(record.dlcSchismarStartPosition, Interactive::AreaSpawnDataMb::START_POSITION::START_POSITION_2);
    EXPECT_EQ(Lines(), (Texts{"StepUIDungeonEventDialogAddRewardPositionUpdate"}));
    DungeonEventDialogActionRewardDlcSchismarChangeTemplate layout;
    layout.template_ = RoomTemplateData::TEMPLATE::TEMPLATE_2;
    ASSERT_TRUE(Give(layout));
    EXPECT_EQ(record.dlcSchismarTemplate, RoomTemplateData::TEMPLATE::TEMPLATE_2);
    EXPECT_EQ(Lines(), (Texts{"StepUIDungeonEventDialogAddRewardObjectiveUpdate"}));

    auto hymn = content.Named<Cindral::Hub::Canticle>("Canticle_BenedictionOfTheVelkenmar");
    ASSERT_NE(hymn, nullptr);
    auto& canticles = Cindral::Saves::SaveManager::Get()->dataStarhold->canticles;
    canticles = Cindral::Saves::SaveDataStarholdCanticles::GetDefault();
    canticles->owneds.clear();
    const DungeonEventDialogActionRewardCanticle canticle(hymn, 1);
    EXPECT_TRUE(canticle.CanReward());
    ASSERT_TRUE(Give(canticle));
    EXPECT_EQ(Lines(), (Texts{"StepUIDungeonEventDialogAddRewardCanticle"}));
    EXPECT_TRUE(canticles->owneds.empty()) << "only shown";
    canticles->owneds.push_back(hymn);
    EXPECT_FALSE(canticle.CanReward());

    DungeonEventDialogActionRewardBlueprint blueprint;
    blueprint.overrideBlueprint = true;
    ASSERT_TRUE(Give(blueprint));
    EXPECT_TRUE(Lines().empty()) << "no blueprint, no line";
}

// What is tested: the blueprint a reward gives. Actions: an authored one given; then drawn among
// backpacks of quality 0.25, 0.5 and 0.75 (the shipped window of 0.12 around the asked quality
// holds one of them at a time) at three countdowns. Expected: the authored one unlocked with its
// line; a draw asks for 0.15 + countdown × 0.01: 0.15 at 0, 0.5 at 35, 0.75 at 60.
TEST_F(EventRewardTest, ABlueprintIsTheAuthoredOneOrDrawnForTheCountdown)
{
    auto* library = const_cast<Entities::CindralLibrary*>(Entities::CindralLibrary::Instance());
    ASSERT_NE(library, nullptr);
    const auto named = [this](const char* name) {
        auto blueprint = content.Named<Cindral::Hub::Blueprint>(name);
        EXPECT_NE(blueprint, nullptr) << name;
        return blueprint;
    };
    const auto helm = named("Blueprint_PlateHelm");
    const auto crest = named("Blueprint_QuillmondCrest");
    const auto pack = named("Blueprint_WardenPack");
    ASSERT_TRUE(helm && crest && pack);
    ASSERT_FLOAT_EQ(config->rewardRandomInterval, 0.12f);
    library->weaponBlueprints.clear();
    library->backpackBlueprints = {helm, crest, pack};

    DungeonEventDialogActionRewardBlueprint authored;
    authored.overrideBlueprint = true;
    authored.overridedBlueprint = named("Blueprint_QuillmondHelm");
    ASSERT_TRUE(Give(authored));
    EXPECT_TRUE(authored.overridedBlueprint->IsUnlocked());
    EXPECT_EQ(Lines(), (Texts{"StepUIDungeonEventDialogAddRewardBlueprint"}));

    DungeonEventDialogActionRewardBlueprint drawn;
    drawn.isBackpack = true;
    const struct {
        int countdown;
        std::shared_ptr<Cindral::Hub::Blueprint> blueprint;
    } rows[] = {{0, helm}, {35, crest}, {60, pack}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.countdown);
        story->OverallVexilCountdown(row.countdown);
        const auto given = drawn.GetBlueprint({});
        ASSERT_NE(given, nullptr);
        EXPECT_EQ(given->name, row.blueprint->name);
    }
    story->OverallVexilCountdown(0);
}

// What is tested: whether each kind can be given, with the gauge full, nobody hurt and the
// awakening gauge empty. Expected: a cognition gain only below a full gauge, a loss only with
// points held; the blueprint, damage, currency, heal-all, rise, reset and pack kinds always.
TEST_F(EventRewardTest, EachKindCanBeGivenAsItsStateAllows)
{
    const DungeonEventDialogActionRewardCognitionPoint gain(2, REWARD::ADD);
    const DungeonEventDialogActionRewardCognitionPoint loss(2, REWARD::SUBSTRACT);
    DungeonEventDialogActionRewardBlueprint blueprint;
    DungeonEventDialogActionRewardDamage damage;
    DungeonEventDialogActionRewardDamageGroup damageAll;
    DungeonEventDialogActionRewardData data;
    DungeonEventDialogActionRewardHealGroup healAll;
    DungeonEventDialogActionRewardIncreaseAwakening raise;
    DungeonEventDialogActionRewardResetAwakening reset;
    DungeonEventDialogActionRewardDlcSchismarChangePosition position;
    DungeonEventDialogActionRewardDlcSchismarChangeTemplate layout;
    const struct {
        const char* name;
        const DungeonEventDialogActionReward* reward;
        int held;
        bool given;
    } rows[] = {
        {"gain, gauge full", &gain, 10, false}, {"gain, a point free", &gain, 9, true},
        {"loss, none held", &loss, 0, false},   {"loss, one held", &loss, 1, true},
        {"blueprint", &blueprint, 10, true},    {"damage", &damage, 10, true},
        {"damage to all", &damageAll, 0, true}, {"currency", &data, 10, true},
        {"heal all", &healAll, 10, true},       {"rise", &raise, 10, true},
        {"reset", &reset, 0, true},             {"pack position", &position, 10, true},
        {"pack layout", &layout, 10, true},
    };
    ASSERT_EQ(DungeonManager::dungeonAwakeGauge->GetAwakeValue(), 0);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Points() = row.held;
        EXPECT_EQ(row.reward->CanReward(), row.given);
    }
}

// What is tested: rewards that cannot be given, through the action runner, in a narrative event
// and in a glyph event. Actions: with the next battle's first strike already set, run a first
// strike reward in the niche; with nobody hurt and no points held, run a heal and a cognition loss
// in the glyph shrine. Expected: in the niche the first strike becomes an awakening rise (its line,
// the gauge raised, the stored first strike kept); in the glyph event the heal does nothing and
// the loss spends 0 and still shows its line.
TEST_F(EventRewardTest, TheRunnerReplacesRewardsThatCannotBeGivenExceptInAGlyphEvent)
{
    const auto node = [this](const char* name) {
        auto* object = scene->CreateGameObject(name);
        object->AddComponent<Entities::Node>();
        auto* placed = object->AddComponent<NodeDungeonEventDefault>();
        placed->Prepare();
        placed->Setup(content.Named<DungeonEvent>(name), {}, {0.0f, 0.0f}, nullptr);
        return placed;
    };
    const auto run = [this](Entities::INodeDungeonEvent* event, DungeonEventDialogAction::List actions) {
        stepsRead.Clear();
        auto runner = std::make_shared<Tasks::TaskINodeDungeonEventActionTrigger>(event, std::move(actions), false, false);
        EXPECT_TRUE(RunRead(runner, 300));
    };
    auto& record = *side->GetNodePlayerData();

    record.vexilInitiativeInNextBattle = 1;
    auto initiative = std::make_shared<DungeonEventDialogActionRewardVexilInitiative>();
    initiative->initiative = DungeonEventDialogActionRewardVexilInitiative::INITIATIVE::CINDRAL_FIRST;
    ASSERT_FALSE(initiative->CanReward());
    // The rise drawn at the top of the spread at countdown 0: 3 + 2 × 0.2 gives 3.
    auto source = Script({High()});
    run(node("DungeonEvent_NicheOffering"), {initiative});
    EXPECT_TRUE(source->Done()) << source->Report();
    EXPECT_EQ(Lines(), (Texts{"StepUIDungeonEventDialogAddRewardAwakening 3 malus"}));
    EXPECT_EQ(DungeonManager::dungeonAwakeGauge->GetAwakeValue(), 3);
    EXPECT_EQ(record.vexilInitiativeInNextBattle, 1) << "the stored first strike is kept";

    Full(commander, 10);
    Full(drudge, 8);
    Points() = 0;
    auto heal = std::make_shared<DungeonEventDialogActionRewardHeal>();
    auto loss = std::make_shared<DungeonEventDialogActionRewardCognitionPoint>(2, REWARD::SUBSTRACT);
    ASSERT_FALSE(heal->CanReward());
    ASSERT_FALSE(loss->CanReward());
    run(node("DungeonEvent_GlyphShrine"), {heal, loss});
    EXPECT_EQ(Lines(), (Texts{"StepUIDungeonEventDialogAddRewardCognition 0 malus"}));
    EXPECT_EQ(Points(), 0);
    EXPECT_EQ(Health(commander), 10);
    EXPECT_EQ(Health(drudge), 8);
    record.vexilInitiativeInNextBattle = 0;
}

// What each kind answers for the quality and the multiplier, drawn or authored.
TEST_F(EventRewardTest, QualityAndMultiplierShowWhereTheAmountIsDrawn)
{
    DungeonEventDialogActionRewardDamage damage;
    DungeonEventDialogActionRewardDamage damageSet;
    damageSet.overrideDamage = true;
    DungeonEventDialogActionRewardData data;
    DungeonEventDialogActionRewardData dataSet;
    dataSet.overrideData = true;
    DungeonEventDialogActionRewardBlueprint blueprint;
    DungeonEventDialogActionRewardBlueprint blueprintSet;
    blueprintSet.overrideBlueprint = true;
    DungeonEventDialogActionRewardCanticle canticle;
    DungeonEventDialogActionRewardCartography reveal;
    DungeonEventDialogActionRewardKillTarget targets;
    DungeonEventDialogActionRewardVexilInitiative initiative;
    DungeonEventDialogActionRewardResetAwakening reset;
    DungeonEventDialogActionRewardDlcSchismarChangePosition position;
    const DungeonEventDialogActionRewardCognitionPoint cognitionSet(2, REWARD::ADD);
    const struct {
        const char* name;
        const DungeonEventDialogActionReward* reward;
        bool quality;
        bool multiplier;
    } rows[] = {
        {"drawn damage", &damage, true, true},       {"authored damage", &damageSet, false, false},
        {"drawn currency", &data, true, true},       {"authored currency", &dataSet, false, false},
        {"drawn blueprint", &blueprint, true, false}, {"authored blueprint", &blueprintSet, false, false},
        {"canticle", &canticle, true, true},          {"map reveal", &reveal, false, false},
        {"targets", &targets, false, false},          {"first strike", &initiative, false, false},
        {"reset", &reset, false, false},              {"pack position", &position, false, false},
        {"authored cognition", &cognitionSet, false, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.reward->ShowQuality(), row.quality);
        EXPECT_EQ(row.reward->ShowMultiplier(), row.multiplier);
    }
}

// The four questions on one action answer for a bundle's flags without opening it; false for none.
TEST_F(EventRewardTest, TheRewardQuestionsReadKindsAndBundleFlags)
{
    using X = DungeonEventDialogActionExtensions;
    DungeonEventDialogActionRewardFactory bundle;
    bundle.hasCognition = true;
    bundle.hasHealGroup = true;
    DungeonEventDialogActionRewardFactory plain;
    DungeonEventDialogActionRewardData data;
    DungeonEventDialogActionRewardHeal heal;
    DungeonEventDialogActionRewardReduceAwakening lower;
    const struct {
        const char* name;
        const DungeonEventDialogAction* action;
        bool cognition, currency, healing, lowering;
    } rows[] = {
        {"none", nullptr, false, false, false, false},
        {"bundle: cognition, heal all", &bundle, true, false, true, false},
        {"empty bundle", &plain, false, false, false, false},
        {"currency", &data, false, true, false, false},
        {"heal", &heal, false, false, true, false},
        {"drop", &lower, false, false, false, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(X::HasCognitionReward(row.action), row.cognition);
        EXPECT_EQ(X::HasDataReward(row.action), row.currency);
        EXPECT_EQ(X::HasHealReward(row.action), row.healing);
        EXPECT_EQ(X::HasReduiceAwakeningReward(row.action), row.lowering);
    }
}

// What is tested: the load checks of rewards. Expected: negative overrides, a negative, NaN or
// infinite multiplier and an empty target GUID fail naming the file and the field; edge values
// load.
TEST(EventRewardLoadTest, NegativeAmountsBadMultipliersAndEmptyTargetsAreRefused)
{
    DefinitionFolder folder;
    const auto event = [](const std::string& action) {
        return R"("eventType": 4, "noDialog": true, "noDialogActions": [)" + action + "]";
    };
    const struct {
        const char* name;
        std::string action;
        const char* field;  // null: loads
    } cases[] = {
        {"Ev_ZeroAmounts", R"({"$type": "DungeonEventDialogActionRewardDamage", "overrideDamage": true, "overridedDamage": 0, "multiplier": 0})", nullptr},
        {"Ev_NegativeDamage", R"({"$type": "DungeonEventDialogActionRewardDamage", "overridedDamage": -1})", "overridedDamage"},
        {"Ev_NegativeDamageAll", R"({"$type": "DungeonEventDialogActionRewardDamageGroup", "overridedDamage": -2})", "overridedDamage"},
        {"Ev_NegativeHeal", R"({"$type": "DungeonEventDialogActionRewardHeal", "overridedHeal": -1})", "overridedHeal"},
        {"Ev_NegativeHealAll", R"({"$type": "DungeonEventDialogActionRewardHealGroup", "overridedHeal": -1})", "overridedHeal"},
        {"Ev_NegativeCognition", R"({"$type": "DungeonEventDialogActionRewardCognitionPoint", "overridedCognition": -3})", "overridedCognition"},
        {"Ev_NegativeCurrency", R"({"$type": "DungeonEventDialogActionRewardData", "overridedData": -10})", "overridedData"},
        {"Ev_NegativeRise", R"({"$type": "DungeonEventDialogActionRewardIncreaseAwakening", "overridedAwakening": -1})", "overridedAwakening"},
        {"Ev_NegativeDrop", R"({"$type": "DungeonEventDialogActionRewardReduceAwakening", "overridedAwakening": -1})", "overridedAwakening"},
        {"Ev_NegativeMultiplier", R"({"$type": "DungeonEventDialogActionRewardData", "multiplier": -0.5})", "multiplier"},
        {"Ev_NaNMultiplier", R"({"$type": "DungeonEventDialogActionRewardHeal", "multiplier": "NaN"})", "multiplier"},
        {"Ev_InfiniteMultiplier", R"({"$type": "DungeonEventDialogActionRewardDamageGroup", "multiplier": "Infinity"})", "multiplier"},
        {"Ev_BundledNegative", R"({"$type": "DungeonEventDialogActionRewardFactory", "hasHeal": true, "heal": {"$type": "DungeonEventDialogActionRewardHeal", "overridedHeal": -4}})", "overridedHeal"},
        {"Ev_EmptyTarget", R"({"$type": "DungeonEventDialogActionRewardKillTarget", "targetGuids": ["00000000-0000-0000-0000-000000000000"]})", "targetGuids"},
        {"Ev_BadTarget", R"({"$type": "DungeonEventDialogActionRewardKillTarget", "targetGuids": ["not-a-guid"]})", "targetGuids"},
        {"Ev_NoTarget", R"({"$type": "DungeonEventDialogActionRewardKillTarget", "targetGuids": [""]})", "targetGuids"},
    };
    for (const auto& c : cases) folder.Write("DungeonEvent", c.name, event(c.action));
    const auto& result = folder.Load();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.field) {
            EXPECT_FALSE(folder.ErrorNames(c.name)) << ::testing::PrintToString(result.errors);
            continue;
        }
        EXPECT_TRUE(AnyErrorNames(result, {std::string(c.name) + ".json", c.field})) << ::testing::PrintToString(result.errors);
    }
}

} // namespace
} // namespace EventRewardTests
