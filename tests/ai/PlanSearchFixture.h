#pragma once

// The AI room with what the plan-search tests share: a searching warrior holding the test
// blaster (tag 120, circle 0 to 5, line of sight) and the test move skill, readers for the
// searches' candidates and plans by cell, and a search that adds a pure move plan and a
// collectable plan to its skill plans (for the taunt filter).

#include "AiRoomFixture.h"

#include "ai/GetTargetsInRangeWithMoveSkill.h"
#include "ai/GetTargetsWithMove.h"
#include "ai/SharedListTargetAction.h"
#include "data/BuffContainer.h"
#include "entities/INodeBuffable.h"
#include "entities/INodeDestroyable.h"
#include "grid/BFSData.h"
#include "grid/GridNode.h"
#include "grid/GridPath.h"
#include "grid/TargetAction.h"
#include "grid/TargetDestroyableInfo.h"
#include "grid/TargetTacticalPointCollectableInfo.h"
#include "platform/behaviour/BehaviourNodeRegistry.h"

#include <memory>
#include <string>
#include <vector>

namespace PlanSearchTests {

using Plan = std::shared_ptr<Cindral::Dungeon::Grids::TargetAction>;
using Cell = std::pair<int, int>;

// The move-range search, then a plan whose one destroyable entry is empty (a move) and a
// collectable plan without a collectable, each with the root cell as its move.
class TestSearchWithExtraPlans : public Cindral::Dungeon::AI::GetTargetsInRangeWithMoveSkill {
protected:
    void GetTargetActions() override
    {
        GetTargetsInRangeWithMoveSkill::GetTargetActions();
        if (searchInfos.empty()) return;
        using Cindral::Dungeon::Grids::TargetAction;
        auto move = std::make_shared<TargetAction>(skill, TargetAction::DestroyableInfos{nullptr});
        move->AddMove(searchInfos.front().path, searchInfos.front().destination);
        targetActions.push_back(move);
        targetActions.push_back(std::make_shared<TargetAction>(skill, TargetAction::CollectableInfos{}));
    }
};

class PlanSearchFixture : public AiRoomFixture {
protected:
    using SearchInfo = Cindral::Dungeon::AI::GetTargetsWithMove::SearchInfo;

    void RegisterTestNodes(Brasswick::Engine::BehaviourNodeRegistry& nodes) override
    {
        ASSERT_TRUE(nodes.Register<TestSearchWithExtraPlans>("TestSearchWithExtraPlans"));
    }

    // An enemy warrior on the cell holding the blaster and the move skill, movement range `range`.
    NodeControllable* Searcher(Cell cell, float range)
    {
        NodeControllable* unit = Place(Kind::Warrior, cell);
        if (!unit) return nullptr;
        EXPECT_NE(Give(*unit, "Test Ai Blaster"), nullptr);
        if (!unit->GetSkills().GetSkillMove()) {
            EXPECT_NE(Give(*unit, "Test Ai Move"), nullptr);
        }
        SetRange(*unit, range);
        return unit;
    }

    static Cell CellOf(const Cindral::Dungeon::Grids::GridNode* cell)
    {
        return cell ? Cell{cell->x, cell->z} : Cell{-1, -1};
    }
    static std::vector<Cell> CellsOf(const Cindral::Dungeon::Grids::GridPath& path)
    {
        std::vector<Cell> cells;
        for (const auto* cell : path.GetPath()) cells.push_back(CellOf(cell));
        return cells;
    }
    static Cell DestinationOf(const Plan& plan)
    {
        return plan && plan->Destination() ? CellOf(plan->Destination()->node) : Cell{-1, -1};
    }
    static Cell PathEndOf(const Plan& plan)
    {
        return plan && plan->Path() ? CellOf(plan->Path()->GetLast()) : Cell{-1, -1};
    }
    static const Cindral::Dungeon::Entities::INode* TargetOf(const Plan& plan)
    {
        const auto info = plan ? plan->TargetDestroyableInfo() : nullptr;
        return info ? dynamic_cast<const Cindral::Dungeon::Entities::INode*>(info->GetTarget()) : nullptr;
    }
    // The plans the tree's "Plans" variable holds.
    static std::vector<Plan> PlansOf(BehaviourTree* tree)
    {
        auto plans = Variable<Cindral::Dungeon::AI::SharedListTargetAction>(tree, "Plans");
        return plans ? plans->Value() : std::vector<Plan>{};
    }
};

} // namespace PlanSearchTests
