// Shields absorbing hits, and revivable units knocked out: their cells, their countdown and the
// steps of their downed look.

#include "support/BattleActionFixture.h"

#include "actions/ActionBuffShieldDamage.h"
#include "actions/ActionINodeDestroyableKnockout.h"
#include "actions/ActionINodeDestroyableKnockoutRefresh.h"
#include "data/BuffContainer.h"
#include "data/BuffPlayerVexilReviveAccelerated.h"
#include "data/BuffShield.h"
#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"
#include "grid/GridNode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace BattleActionTests {
namespace {

using ShieldAndKnockoutTest = BattleActionFixture;

TEST_F(ShieldAndKnockoutTest, AShieldKeepsWhatItHasNotAbsorbedAndNeverLessThanNothing)
{
    // The commander's prism shield of 4 absorbs 3, 4 or 7 points; nothing is shown.
    const auto prism = content.Named<Data::BuffShield>("BuffShield_PrismShield");
    ASSERT_NE(prism, nullptr);
    ASSERT_EQ(prism->shieldAmount, 4);
    for (const auto& [absorbed, left] : {std::pair{3, 1}, std::pair{4, 0}, std::pair{7, 0}}) {
        SCOPED_TRACE(absorbed);
        lanes.Clear();
        auto held = std::dynamic_pointer_cast<Data::BuffShield>(commander->GetBuffs().Add(prism));
        ASSERT_NE(held, nullptr);
        Add(std::make_shared<Actions::ActionBuffShieldDamage>(commander, held, absorbed));
        EXPECT_EQ(held->shieldAmount, left);
        EXPECT_TRUE(lanes.All().empty());
        commander->GetBuffs().Remove(held);
    }
}

TEST_F(ShieldAndKnockoutTest, AKnockedOutUnitKeepsItsCellsAndCountsDownByTheEnemysReanimationBuff)
{
    // The risen warrior is knocked out while the enemy side holds no reanimation buff, or one of
    // each kind; its cells (walkable before) are blocked and its steps queued in order.
    struct Row {
        const char* name;
        const char* buff;
        int turns;
    };
    const std::vector<Row> rows{
        {"no reanimation buff", nullptr, 3},
        {"one turn quicker", "BuffPlayerVexilReviveAccelerated_Quickening", 2},
        {"instant", "BuffPlayerVexilReviveAccelerated_Surge", 1},
        {"two turns quicker", "BuffPlayerVexilReviveAccelerated_Rush", 1},
    };
    Entities::NodePlayer* enemy = Side(vexil);
    ASSERT_NE(enemy, nullptr);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        lanes.Clear();
        enemy->GetNodePlayerData()->buffs = Data::BuffContainer();
        if (row.buff) {
            const auto buff = Asset<Data::Buff>("BuffPlayerVexilReviveAccelerated", row.buff);
            ASSERT_NE(buff, nullptr);
            enemy->GetNodePlayerData()->buffs.Add(buff);
        }
        auto* risen = SpawnRisen(true, std::string("Risen ") + row.name);
        ASSERT_NE(risen, nullptr);
        const auto cells = risen->GetGridNodes();
        ASSERT_FALSE(cells.empty());
        for (auto* cell : cells) cell->SetWalkable(true, false);
        Frames(1);
        for (auto* cell : cells) ASSERT_TRUE(cell->Walkable());

        Add(std::make_shared<Actions::ActionINodeDestroyableKnockout>(risen));
        Frames(1);  // the path graph takes its updates on the frame

        EXPECT_EQ(risen->GetReviveCountdown(), row.turns);
        for (auto* cell : cells) EXPECT_FALSE(cell->Walkable());
        std::vector<std::string> kinds;
        for (const auto& entry : lanes.All()) kinds.push_back(entry.kind);
        EXPECT_EQ(kinds, (std::vector<std::string>{"StepNodeRendererVexilRevivableDead", "StepNodeRendererKyrathiBossRevivableDead",
                                                   "StepINodeObstacleDisable", "StepHUDINodeDestroyableHealthSetStateRegenerate",
                                                   "StepHUDINodeDestroyableHealthSetRegeneratePercent",
                                                   "StepUITurnEntitiesRefresh"}));
        const auto percent = lanes.Of<Timelines::StepHUDINodeDestroyableHealthSetRegeneratePercent>();
        ASSERT_EQ(percent.size(), 1u);
        EXPECT_EQ(percent[0].arguments,
                  risen->GetGameObject()->Name() + " " + std::to_string(row.turns) + "/" + std::to_string(row.turns));
    }
}

TEST_F(ShieldAndKnockoutTest, TheRefreshSetsTheCountdownOnly)
{
    // A knocked-out unit's countdown set to 1: its cells and the timeline untouched.
    auto* risen = SpawnRisen(true);
    ASSERT_NE(risen, nullptr);
    risen->SetReviveCountdown(3);
    const auto cells = risen->GetGridNodes();
    for (auto* cell : cells) cell->SetWalkable(true, false);
    Frames(1);
    Add(std::make_shared<Actions::ActionINodeDestroyableKnockoutRefresh>(risen, 1));
    Frames(1);
    EXPECT_EQ(risen->GetReviveCountdown(), 1);
    for (auto* cell : cells) EXPECT_TRUE(cell->Walkable());
    EXPECT_TRUE(lanes.All().empty());
}

} // namespace
} // namespace BattleActionTests
