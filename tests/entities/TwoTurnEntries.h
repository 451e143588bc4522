#pragma once

#include "entities/NodeControllable.h"
#include "tasks/battle/TurnEntityControllable.h"
#include "tasks/battle/TurnEntityEndTurn.h"
#include "tasks/battle/TurnManager.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <set>
#include <vector>

namespace EntityTests {

// A kind that plays twice in every full turn: each walk of its entries gives two new ones, at
// -1000 then +1000, for the unit.
inline void ExpectTwoNewEntriesPerWalk(Cindral::Dungeon::Entities::NodeControllable* unit)
{
    // Held, so a freed entry's address cannot come back as a "new" one.
    std::vector<std::shared_ptr<Cindral::Dungeon::Battle::TurnEntityControllable>> held;
    std::set<const Cindral::Dungeon::Battle::TurnEntityControllable*> distinct;
    for (int walk = 0; walk < 2; ++walk) {
        const auto entries = unit->GetTurnEntityControllables();
        ASSERT_EQ(entries.size(), 2u);
        EXPECT_EQ(entries[0]->GetInitiative(INT_MAX), -1000);
        EXPECT_EQ(entries[1]->GetInitiative(INT_MAX), 1000);
        for (const auto& entry : entries) {
            EXPECT_EQ(entry->NodeControllable(), unit);
            distinct.insert(entry.get());
            held.push_back(entry);
        }
    }
    EXPECT_EQ(distinct.size(), 4u) << "new entries on every walk";
}

// The initiatives at which the unit plays in one full turn of an order built with it and the
// other unit, taking the entries one by one as the turn loop does.
inline std::vector<int> PlayedInOneFullTurn(Cindral::Dungeon::Battle::TurnManager& turns,
                                            Cindral::Dungeon::Entities::NodeControllable* unit,
                                            Cindral::Dungeon::Entities::NodeControllable* other)
{
    turns.SetupTurnEntities({unit, other});
    std::vector<int> played;
    for (int guard = 0; guard < 16; ++guard) {
        const auto next = turns.GetNextTurnEntity();
        if (!next) {
            ADD_FAILURE() << "the turn order ran out before its end";
            break;
        }
        if (next == turns.GetTurnEntityEndTurn()) break;
        next->IsExecuted(true);
        const auto* entry = dynamic_cast<const Cindral::Dungeon::Battle::TurnEntityControllable*>(next.get());
        if (entry && entry->NodeControllable() == unit) played.push_back(entry->GetInitiative(INT_MAX));
    }
    return played;
}

} // namespace EntityTests
