#include "blackbox/GameEffectFixture.h"

#include "blackbox/BlackboxConfig.h"
#include "blackbox/BlackboxText.h"
#include "blackbox/IStep.h"
#include "blackbox/TimelineLayer.h"
#include "blackbox/TimelineSubLayer.h"
#include "data/AttributeInitiative.h"
#include "data/AttributeModifierContainer.h"
#include "entities/Drudge.h"
#include "entities/DrudgeDataBase.h"
#include "tasks/battle/ActionTurnEntityAdd.h"
#include "tasks/battle/ActionTurnEntityAddBefore.h"
#include "tasks/battle/ActionTurnEntityDelay.h"
#include "tasks/battle/ActionTurnEntityExecute.h"
#include "tasks/battle/ActionTurnEntityRemove.h"
#include "tasks/battle/ActionTurnEntityRemoveTurnEntity.h"
#include "tasks/battle/ActionTurnEntityReset.h"
#include "tasks/battle/ActionTurnEntitySet.h"
#include "tasks/battle/ActionTurnEntitySetup.h"
#include "tasks/battle/TurnEntityControllable.h"
#include "tasks/battle/TurnEntityEndTurn.h"
#include "tasks/battle/TurnEntityReinforcement.h"
#include "tasks/battle/TurnEntityVexilActivity.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace Battle = Cindral::Dungeon::Battle;
namespace Actions = Cindral::Dungeon::Battle::Actions;
namespace Blackbox = Cindral::Dungeon::Blackbox;
namespace Entities = Cindral::Dungeon::Entities;
using Brasswick::Engine::LogType;
using Entry = std::shared_ptr<Battle::ITurnEntity>;
using LAYER = Blackbox::Timelines::TimelineConfig::LAYER;
using Strings = std::vector<std::string>;

// A battle whose order is activity, reinforcement, 700, 500, end of turn, with the 700 current.
class ActionTurnEntityTest : public GameEffectFixture {
protected:
    void SetUp() override
    {
        GameEffectFixture::SetUp();
        if (HasFatalFailure()) return;
        drudge = Spawn<Entities::Drudge>(content.Named<Entities::DrudgeDataBase>("Troop_Drudge"), "Drudge", 10, 5, cindral);
        ASSERT_NE(drudge, nullptr);
        Reset();
    }
    // The order and the timeline as the test starts.
    void Reset()
    {
        e700 = std::make_shared<Battle::TurnEntity>(700);
        e500 = std::make_shared<Battle::TurnEntity>(500);
        turnManager->SetTurnEntities({turnManager->vexilActivity, turnManager->reinforcement, e700, e500, turnManager->endTurn});
        turnManager->SetTurnEntity(e700);
        Timeline()->Destroy();
        Timeline()->Initialize();
    }

    // Adds the action as a task on the lane CHARACTER_3 would, and names the steps it queued there.
    Strings Add(const std::shared_ptr<Blackbox::Actions::Action>& action)
    {
        action->AddParam(Blackbox::BlackboxConfig::PARAMS::STEP_LAYER, LAYER::CHARACTER_3);
        action->ManageGameEffects();
        action->ManageSteps();
        Strings names;
        for (const auto& subLayer : Timeline()->GetLayer(LAYER::CHARACTER_3).GetSubLayers()) {
            for (const auto& step : subLayer->GetSteps()) names.push_back(Blackbox::BlackboxText::TypeName(typeid(*step)));
        }
        EXPECT_EQ(Timeline()->GetLayer(LAYER::DEFAULT).GetSubLayers().empty() ||
                      Timeline()->GetLayer(LAYER::DEFAULT).GetSubLayers().front()->GetNbSteps() == 0,
                  true)
            << "nothing on the default lane";
        return names;
    }
    int IndexOf(const Entry& entry) const
    {
        const auto& list = turnManager->turnEntities;
        for (std::size_t at = 0; at < list.size(); ++at) {
            if (list[at] == entry) return static_cast<int>(at);
        }
        return -1;
    }

    Entities::INodeControllable* drudge = nullptr;
    Entry e700;
    Entry e500;
};

// What is tested: each turn-order action's effects and steps.
// Actions: per row, one action added from a task on lane CHARACTER_3.
// Expected: the order, entry or current entry changed as the row says; the row's steps, the
// turn-order bar's refresh last, on the adding task's lane.
TEST_F(ActionTurnEntityTest, EachActionChangesTheOrderAndRedrawsTheBarOnItsLane)
{
    const Strings refresh{"StepUITurnEntitiesRefresh"};
    struct Row {
        const char* what;
        std::function<std::shared_ptr<Blackbox::Actions::Action>()> make;
        std::function<void()> check;
        Strings steps;
    };
    const auto added = std::make_shared<Battle::TurnEntity>(1);
    const Row rows[] = {
        {"execute", [&] { return std::make_shared<Actions::ActionTurnEntityExecute>(turnManager, e500); },
         [&] {
             EXPECT_TRUE(e500->IsExecuted());
             EXPECT_EQ(e500->GetNbExecution(), 1);
         },
         refresh},
        {"reset",
         [&] {
             e500->IsExecuted(true);
             e500->IsDelayed(true);
             e500->DelayIndex(2);
             return std::make_shared<Actions::ActionTurnEntityReset>(turnManager, e500);
         },
         [&] {
             EXPECT_FALSE(e500->IsExecuted());
             EXPECT_FALSE(e500->IsDelayed());
             EXPECT_EQ(e500->DelayIndex(), 0);
         },
         refresh},
        {"set", [&] { return std::make_shared<Actions::ActionTurnEntitySet>(turnManager, e500); },
         [&] { EXPECT_EQ(turnManager->GetCurrentTurnEntity(), e500); }, refresh},
        {"remove an entry", [&] { return std::make_shared<Actions::ActionTurnEntityRemoveTurnEntity>(turnManager, e500); },
         [&] { EXPECT_EQ(IndexOf(e500), -1); }, refresh},
        {"delay after another delayed",
         [&] {
             e700->IsDelayed(true);
             return std::make_shared<Actions::ActionTurnEntityDelay>(turnManager, e500);
         },
         [&] {
             EXPECT_TRUE(e500->IsDelayed());
             EXPECT_EQ(e500->DelayIndex(), 1);
         },
         Strings{"StepUIControlHide", "StepUISkillsHide", "StepUITurnEntitiesRefresh"}},
        {"set up", [&] { return std::make_shared<Actions::ActionTurnEntitySetup>(turnManager, std::vector{drudge}); },
         [&] { EXPECT_EQ(turnManager->turnEntities.size(), 4u); }, refresh},
        {"remove a unit without entries", [&] { return std::make_shared<Actions::ActionTurnEntityRemove>(turnManager, drudge); },
         [&] { EXPECT_EQ(turnManager->turnEntities.size(), 5u); }, refresh},
        {"add before", [&] { return std::make_shared<Actions::ActionTurnEntityAddBefore>(turnManager, added, e500); },
         [&] { EXPECT_EQ(IndexOf(added), 3); }, refresh},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Reset();
        EXPECT_EQ(Add(row.make()), row.steps);
        row.check();
    }
}

// What is tested: bringing a unit into a running order.
// Actions: per row, the drudge (attribute 5) added with or without an override initiative while
// the 700 runs.
// Expected: the entry goes after the last leading entry at least as high; above the current
// entry it waits (executed) until the next full turn, below it plays this full turn.
TEST_F(ActionTurnEntityTest, AnAddedUnitFallsByInitiativeAndWaitsWhenAboveTheCurrentTurn)
{
    struct Row {
        const char* what;
        std::optional<int> override;
        int index;
        int initiative;
        bool executed;
    };
    const Row rows[] = {
        {"its own 500", std::nullopt, 4, 500, false},
        {"an override of 600", 600, 3, 600, false},
        {"an override of 800", 800, 2, 800, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Reset();
        drudge->GetAttributes().Get<Cindral::Dungeon::Data::AttributeInitiative>()->SetValue(5);
        Add(std::make_shared<Actions::ActionTurnEntityAdd>(turnManager, drudge, row.override));
        const auto entries = turnManager->GetTurnEntities(drudge);
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(IndexOf(entries[0]), row.index);
        EXPECT_EQ(entries[0]->initiative, row.initiative);
        EXPECT_EQ(entries[0]->IsExecuted(), row.executed);
    }
}

// What is tested: removing a unit with several entries, and an action without a turn manager.
// Expected: every entry of the unit goes; without a manager an error names the action, and
// nothing is queued.
TEST_F(ActionTurnEntityTest, RemovingAUnitTakesAllItsEntriesAndNoManagerChangesNothing)
{
    auto first = std::make_shared<Battle::TurnEntityControllable>(drudge);
    auto second = std::make_shared<Battle::TurnEntityControllable>(drudge);
    turnManager->SetTurnEntities({turnManager->vexilActivity, first, e700, second, turnManager->endTurn});
    Add(std::make_shared<Actions::ActionTurnEntityRemove>(turnManager, drudge));
    EXPECT_EQ(turnManager->turnEntities.size(), 3u);
    EXPECT_TRUE(turnManager->GetTurnEntities(drudge).empty());

    Reset();
    log.entries.clear();
    EXPECT_TRUE(Add(std::make_shared<Actions::ActionTurnEntityExecute>(nullptr, e500)).empty());
    EXPECT_FALSE(e500->IsExecuted());
    EXPECT_EQ(log.Count(LogType::Error, {"ActionTurnEntityExecute"}), 1);
}

} // namespace
