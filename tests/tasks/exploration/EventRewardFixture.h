/*
 * Puts a squad, a save and an awakening gauge into a known state, so that a test can give one
 * event reward and compare exact numbers and text. SetUp also registers a formatter for each step
 * kind whose values the tests read. A test then sets health or points, scripts the random draws if
 * the reward makes any, and calls Give, which runs the reward's task. The steps read during that
 * run stay in stepsRead, and Lines filters them into the strings to compare.
 */
#pragma once

// The squad of the action tests (the commander Aldren and a drudge, both the player's units in
// the mission's list), the player's side with a 10-point cognition gauge, an awakening gauge at
// 0 and a campaign at countdown 0; reward tasks are run as the runner runs them and the lines
// they queue read back ("StepUIDungeonEventDialogAddRewardCognition 3 malus").

#include "support/BattleActionFixture.h"
#include "support/FixedRandom.h"

#include "entities/EntityLife.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodePlayable.h"
#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"
#include "platform/core/Random.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdSettings.h"
#include "saves/SaveDataStarholdStory.h"
#include "saves/SaveDataStarholdTech.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"
#include "tasks/events/DungeonEventDialogActionReward.h"
#include "tasks/events/ITaskDialogActionTrigger.h"
#include "tasks/exploration/DungeonAwakeGauge.h"
#include "tasks/exploration/DungeonManager.h"
#include "timelines/StepUICameraShake.h"
#include "timelines/StepUIDungeonEventDialogAddRewardAwakening.h"
#include "timelines/StepUIDungeonEventDialogAddRewardCognition.h"
#include "timelines/StepUIDungeonEventDialogAddRewardDamage.h"
#include "timelines/StepUIDungeonEventDialogAddRewardDamageAll.h"
#include "timelines/StepUIDungeonEventDialogAddRewardHeal.h"
#include "timelines/StepUIDungeonEventDialogAddRewardHealAll.h"
#include "timelines/StepUIDungeonEventDialogAddRewardNoctrine.h"
#include "timelines/StepUIDungeonEventDialogAddRewardTargetKill.h"
#include "timelines/StepUIDungeonEventDialogSetRewardInitiative.h"
#include "timelines/StepUIExploControlShowDuration.h"

#include <memory>
#include <string>
#include <vector>

namespace EventRewardTests {

using namespace BattleActionTests;
using Texts = std::vector<std::string>;
using Exploration::DungeonManager;

// The unit list and the gauge are statics of DungeonManager and a script sits in the shared
// generator, so all three would outlast a test if TearDown did not clear them.
class EventRewardFixture : public BattleActionFixture {
protected:
    void SetUp() override
    {
        BattleActionFixture::SetUp();
        // A failed ASSERT only leaves the function it is in, so the base's failure has to be
        // checked here before its units are used. A derived SetUp needs the same check after
        // calling this one.
        if (HasFatalFailure()) return;
        story = &UseSaveWithVexilLife(0);
        // Reward quality grows with the countdown, so at 0 it comes from the spread alone; at 55
        // with High() it is 0.55 + 0.2 = 0.75.
        story->OverallVexilCountdown(0);
        auto tech = Cindral::Saves::SaveDataStarholdTech::GetDefault();
        Cindral::Saves::SaveManager::Get()->dataStarhold->tech = tech;
        // With the bonus at 0 the getter gives the size without it, and the next line adds the
        // difference to 10: a size of 6 would get a bonus of 4. The ASSERT catches a size that
        // does not follow the bonus this way.
        tech->cognitionBonusPoint = 0;
        tech->cognitionBonusPoint = 10 - tech->GetCognitionGaugeSize();
        ASSERT_EQ(tech->GetCognitionGaugeSize(), 10);
        side = DungeonManager::GetCindral();
        ASSERT_NE(side, nullptr);
        DungeonManager::cindralPlayables.clear();
        for (Entities::INodeDestroyable* unit : Squad()) {
            DungeonManager::AddCindralPlayable(dynamic_cast<Entities::INodePlayable*>(unit));
            Full(unit, 10);
        }
        DungeonManager::dungeonAwakeGauge = std::make_shared<Exploration::DungeonAwakeGauge>();
        // A null unit, one that is not a component and one without a game object all read as
        // "none" instead of crashing the formatter.
        const auto unitName = [](const Entities::INodeDestroyable* unit) {
            const auto* component = dynamic_cast<const Brasswick::Engine::Component*>(unit);
            return component && component->GetGameObject() ? component->GetGameObject()->Name() : std::string("none");
        };
        using namespace Timelines;
        stepsRead.Describe<StepUIDungeonEventDialogAddRewardCognition>([](const StepUIDungeonEventDialogAddRewardCognition& step) {
            return std::to_string(step.GetValue()) + (step.GetMalus() ? " malus" : "");
        });
        stepsRead.Describe<StepUIDungeonEventDialogAddRewardAwakening>([](const StepUIDungeonEventDialogAddRewardAwakening& step) {
            return std::to_string(step.GetValue()) + (step.GetMalus() ? " malus" : "");
        });
        stepsRead.Describe<StepUIDungeonEventDialogSetRewardInitiative>([](const StepUIDungeonEventDialogSetRewardInitiative& step) {
            return std::to_string(step.GetValue()) + (step.GetMalus() ? " malus" : "");
        });
        stepsRead.Describe<StepUIDungeonEventDialogAddRewardNoctrine>(
            [](const StepUIDungeonEventDialogAddRewardNoctrine& step) { return std::to_string(step.GetValue()); });
        stepsRead.Describe<StepUIDungeonEventDialogAddRewardDamageAll>(
            [](const StepUIDungeonEventDialogAddRewardDamageAll& step) { return std::to_string(step.GetValue()); });
        stepsRead.Describe<StepUIDungeonEventDialogAddRewardHealAll>(
            [](const StepUIDungeonEventDialogAddRewardHealAll& step) { return std::to_string(step.GetValue()); });
        // unitName is captured by copy because the formatter is called after SetUp has returned.
        // The text reads like "Drudge 5".
        stepsRead.Describe<StepUIDungeonEventDialogAddRewardDamage>([unitName](const StepUIDungeonEventDialogAddRewardDamage& step) {
            return unitName(step.GetNodeDestroyable()) + " " + std::to_string(step.GetValue());
        });
        stepsRead.Describe<StepUIDungeonEventDialogAddRewardHeal>([unitName](const StepUIDungeonEventDialogAddRewardHeal& step) {
            return unitName(step.GetNodeDestroyable()) + " " + std::to_string(step.GetValue());
        });
        stepsRead.Describe<StepUIDungeonEventDialogAddRewardTargetKill>(
            [](const StepUIDungeonEventDialogAddRewardTargetKill& step) { return std::to_string(step.GetNumber()); });
        // The tests expect "StepUICameraShake 1"; std::to_string would write a float 1 as
        // "1.000000".
        stepsRead.Describe<StepUICameraShake>([](const StepUICameraShake& step) { return LaneReader::Number(step.GetTrauma()); });
        stepsRead.Describe<StepUIExploControlShowDuration>(
            [](const StepUIExploControlShowDuration& step) { return LaneReader::Number(step.GetDuration()); });
    }
    // GoogleTest calls this even when SetUp failed fatally, so each step here must cope with a
    // half-built fixture.
    void TearDown() override
    {
        Brasswick::Engine::Random::ResetSource();
        DungeonManager::cindralPlayables.clear();
        DungeonManager::dungeonAwakeGauge.reset();
        BattleActionFixture::TearDown();
    }

    std::vector<Entities::INodeDestroyable*> Squad() const
    {
        // SetUp adds the units in this order, and the heal test relies on it: on a full tie, coin
        // 1 keeps the first unit, Aldren.
        return {static_cast<Entities::INodeDestroyable*>(commander), static_cast<Entities::INodeDestroyable*>(drudge)};
    }
    // The unit at `health` of a maximum of `max` (the maximum defaults to the health).
    static void Full(Entities::INodeDestroyable* unit, int health, int max = -1)
    {
        Entities::EntityLife& life = *unit->GetLife();
        // Any negative maximum means "same as the health": Full(unit, 5) gives 5 of 5, while
        // Full(unit, 9, 10) gives a hurt unit.
        life.SetMax(TYPE::HEALTH, max < 0 ? health : max);
        life.Set(TYPE::HEALTH, health);
    }
    static int Health(Entities::INodeDestroyable* unit) { return unit->GetLife()->Get(TYPE::HEALTH); }

    // The reward's task run as the runner runs it; false when it gives none.
    bool Give(const Exploration::DungeonEventDialogActionReward& reward)
    {
        auto task = reward.GetTaskTrigger();
        // Nothing is run in this case, so a test that goes on to read the lines should clear
        // stepsRead itself.
        if (!task) return false;
        // A run that fails marks the test as failed but Give still returns true, which only says
        // that a task existed.
        EXPECT_TRUE(RunRead(std::shared_ptr<Blackbox::Tasks::ITask>(std::move(task)), 300));
        return true;
    }
    // The event panel's lines and the presentation steps that go with them, in order.
    Texts Lines() const
    {
        Texts texts;
        for (const auto& entry : stepsRead.All()) {
            // rfind from position 0 is a prefix test, so it also takes dialog steps without a
            // formatter, such as the awakening reset. StepUIDungeonEventShow does not match; look
            // for it in stepsRead.All().
            if (entry.kind.rfind("StepUIDungeonEventDialog", 0) == 0 || entry.kind == "StepUICameraShake" ||
                entry.kind == "StepUIExploDeployRefresh" || entry.kind == "StepUIExploControlShowDuration") {
                texts.push_back(entry.Text());
            }
        }
        return texts;
    }
    // The shared generator answering that script; check Done() on it.
    std::shared_ptr<ScriptedRandom> Script(std::vector<ScriptedRandom::Draw> draws)
    {
        // The script replaces any earlier one and stays until the next Script or ResetSource. An
        // empty script is how a test shows that an authored amount draws nothing.
        auto source = std::make_shared<ScriptedRandom>(std::move(draws));
        Brasswick::Engine::Random::SetSource(source);
        return source;
    }
    // The quality spread at its ends (-0.2 and +0.2): the first and last raw values of a float draw.
    static ScriptedRandom::Draw Low() { return {"spread -0.2", 0u}; }
    // At countdown 0 this gives quality 0.2, so bounds 1..11 yield 1 + 10 × 0.2 = 3. The raw value
    // picks the top of whatever range is drawn: as the third currency draw it gives 0.28 from
    // [-0.08, 0.28].
    static ScriptedRandom::Draw High() { return {"spread +0.2", 0xFFFFFFFFu}; }

    // Returns the live field, so tests assign through it; nothing here holds the value to the
    // gauge's 10 points.
    int& Points() { return side->GetNodePlayerData()->tacticalPoint; }

    // Both pointers are borrowed and stay null until SetUp fills them.
    Cindral::Saves::SaveDataStarholdStory* story = nullptr;
    Entities::NodePlayer* side = nullptr;
};

} // namespace EventRewardTests
