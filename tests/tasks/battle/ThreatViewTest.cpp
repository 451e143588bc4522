#include "../MoveAimFixture.h"

#include "blackbox/BlackboxManager.h"
#include "data/Attribute.h"
#include "data/AttributeSkillLimitUseInTurn.h"
#include "data/SkillBehaviourTarget.h"
#include "data/SkillBehaviourTargetInfo.h"
#include "data/SkillContainer.h"
#include "data/SkillData.h"
#include "grid/GridBorderOutsideOutline.h"
#include "grid/GridNode.h"
#include "grid/TargetDestroyableSearch.h"
#include "helpers/NodeName.h"
#include "helpers/Search.h"
#include "helpers/SearchINodeControllableFactory.h"
#include "tasks/battle/TaskInteractViewAiEnemies.h"
#include "timelines/StepHUDLineDraw.h"
#include "timelines/StepHUDLineHide.h"
#include "timelines/StepHUDShapeHide.h"
#include "ui/input/InputInterpreterINodeControllable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

namespace MoveAimTests {
namespace {

using Cindral::Dungeon::Battle::Tasks::TaskInteractViewAiEnemies;
using Cindral::Dungeon::Battle::Tasks::TaskInteractViewAiEnemiesData;
using Cindral::Dungeon::Blackbox::BlackboxManager;
using Draw = Cindral::Dungeon::Timelines::StepHUDLineDraw;
using LineHide = Cindral::Dungeon::Timelines::StepHUDLineHide;
using ShapeHide = Cindral::Dungeon::Timelines::StepHUDShapeHide;
using Ids = std::set<std::string>;

// The skill bar's battle: Aldren on (10, 5), the warrior on (14, 5) with its move skill; a
// second warrior on (24, 5), far enough for the two areas not to touch.
class ThreatViewTest : public MoveAimFixture {
protected:
    void SetUp() override
    {
        MoveAimFixture::SetUp();
        if (HasFatalFailure()) return;
        second = Warrior("Second", 24, 5);
        ASSERT_NE(second, nullptr);
        MoveLimit(warrior, 3);
        MoveLimit(second, 3);
        if (HasFatalFailure()) return;
        for (auto* unit : Cindral::Config::SearchINodeControllableFactory::GetAllActiveAlive()) {
            Cindral::Config::Search::INodeControllables.Remove(unit);
            Cindral::Config::Search::INodeControllables.Add(unit);
        }
    }
    std::shared_ptr<TaskInteractViewAiEnemies> Run()
    {
        seen.clear();
        auto view = std::make_shared<TaskInteractViewAiEnemies>();
        BlackboxManager::StartBlackboxRoutine(BlackboxManager::Execute(view));
        Frames(1);
        return view;
    }
    // The lines drawn and not hidden since, after the steps kept so far, in order.
    Ids Drawn() const
    {
        Ids drawn;
        for (const auto& step : seen) {
            if (auto draw = std::dynamic_pointer_cast<Draw>(step)) drawn.insert(draw->GetId());
            if (auto hide = std::dynamic_pointer_cast<LineHide>(step)) drawn.erase(hide->GetId());
        }
        return drawn;
    }
    Ids ShapesHidden() const
    {
        Ids hidden;
        for (const auto& shape : Queued<ShapeHide>()) hidden.insert(shape->GetId());
        return hidden;
    }
    // The ids of every line of one outline, as the view names them.
    static Ids Lines(const std::string& owner, const Cindral::Dungeon::Grids::GridBorderOutsideOutline* outline)
    {
        Ids ids;
        for (std::size_t index = 0; index < outline->GetLines().size(); ++index) {
            ids.insert(TaskInteractViewAiEnemies::LineId(owner, "beforeAtk", index));
        }
        return ids;
    }
    static Ids Combined(const TaskInteractViewAiEnemies& view)
    {
        return Lines(view.GetAllData()->HashCode(), view.GetAllData()->outlineWalkableNodesBeforeAtk.get());
    }
    static Ids Own(const TaskInteractViewAiEnemies& view, Entities::INodeControllable* enemy)
    {
        const auto& data = *view.GetEnemiesData().at(enemy);
        return Lines(data.HashCode(), data.outlineWalkableNodesBeforeAtk.get());
    }
    static void Hover(Entities::INodeControllable* unit)
    {
        Interpreted<Cindral::Dungeon::UI::InputInterpreterINodeControllable>()->OnHovered.Invoke(unit);
    }
    // The unit's move may be used `limit` times a turn.
    void MoveLimit(Entities::INodeControllable* unit, int limit)
    {
        auto attribute = Data::Attribute::CreateDefault<Data::AttributeSkillLimitUseInTurn>(Brasswick::Engine::Guid::New(),
                                                                                             static_cast<float>(limit));
        Move(unit)->GetAttributes().Add(*attribute);
        ASSERT_EQ(Move(unit)->GetLimitUseInTurn(), limit);
    }
    void UsesSpent(Entities::INodeControllable* unit, int spent) { Move(unit)->GetData()->nbUseInTurn = spent; }

    Entities::INodeControllable* second = nullptr;
};

// Each enemy's area reaches as far as its move's uses left this turn, on walkable cells only;
// both floods are one set, and the outline takes in the enemy's own cell.
TEST_F(ThreatViewTest, AnEnemysAreaReachesAsFarAsItsMovesLeftOnWalkableCells)
{
    const int uses = 3;
    struct Case {
        int spent;
        int reach;
    };
    for (const Case c : {Case{0, uses}, Case{1, uses - 1}, Case{uses, 0}}) {
        SCOPED_TRACE(testing::Message() << c.spent << " uses spent");
        UsesSpent(warrior, c.spent);
        const auto view = Run();
        const auto& data = *view->GetEnemiesData().at(warrior);
        const auto& cells = data.bfsWalkableNodes->GetNodes();
        int reach = 0;
        for (const GridNode* cell : cells) {
            EXPECT_TRUE(cell->Walkable()) << cell->x << ", " << cell->z;
            reach = std::max({reach, std::abs(cell->x - 14), std::abs(cell->z - 5)});
        }
        EXPECT_EQ(reach, c.reach);
        EXPECT_EQ(data.bfsWalkableNodesBeforeAtk->GetNodes(), cells) << "the same set";
        EXPECT_TRUE(data.outlineWalkableNodesBeforeAtk->additionalNodes.contains(warrior->GetGridNode()));
        for (GridNode* cell : cells) EXPECT_TRUE(view->GetAllData()->walkableNodesBeforeAttack.contains(cell));
    }
}

// Opened, the combined outline is drawn blue, width 1, each line under its own id.
TEST_F(ThreatViewTest, TheCombinedOutlineIsDrawnBlueOneIdPerLine)
{
    const auto view = Run();
    ASSERT_EQ(view->GetEnemiesData().size(), 2u) << "the two warriors";
    EXPECT_EQ(view->GetEnemiesData().count(commander), 0u);
    const auto draws = Queued<Draw>();
    ASSERT_FALSE(draws.empty());
    EXPECT_EQ(draws.size(), view->GetAllData()->outlineWalkableNodesBeforeAtk->GetLines().size());
    for (const auto& draw : draws) {
        EXPECT_EQ(draw->GetColor(), (Brasswick::Engine::Color{0.0f, 0.0f, 1.0f, 1.0f}));
        EXPECT_FLOAT_EQ(draw->GetWidth(), 1.0f);
        EXPECT_EQ(draw->GetOffset(), glm::vec3(0.0f));
        EXPECT_EQ(draw->GetPoints().size(), 2u);
    }
    EXPECT_EQ(Drawn(), Combined(*view));
    EXPECT_EQ(Drawn().size(), draws.size()) << "no two lines share an id";
}

// Hovering: a player unit changes nothing; an enemy shows its own area alone; moving to another
// enemy shows the second's alone; leaving brings the combined one back; deactivating hides all.
TEST_F(ThreatViewTest, HoveringShowsOneEnemysAreaAndLeavingRestoresTheCombinedOne)
{
    const auto view = Run();
    view->Activate();
    const Ids combined = Combined(*view);
    const Ids first = Own(*view, warrior);
    const Ids other = Own(*view, second);
    ASSERT_FALSE(first.empty() || other.empty());

    const std::size_t before = seen.size();
    Hover(commander);
    Keep();
    EXPECT_EQ(seen.size(), before) << "a player unit changes nothing";
    EXPECT_EQ(Drawn(), combined);

    Hover(warrior);
    Keep();
    EXPECT_EQ(Drawn(), first);
    EXPECT_EQ(view->GetCurrentData(), view->GetEnemiesData().at(warrior).get());

    Hover(second);
    Keep();
    EXPECT_EQ(Drawn(), other);

    Hover(nullptr);
    Keep();
    EXPECT_EQ(Drawn(), combined);

    view->Deactivate();
    Keep();
    EXPECT_TRUE(Drawn().empty());
    const Ids shapes = ShapesHidden();
    EXPECT_TRUE(shapes.contains(view->GetAllData()->HashCode() + "attackable"));
    EXPECT_TRUE(shapes.contains(view->GetEnemiesData().at(second)->HashCode() + "attackable"));

    const std::size_t after = seen.size();
    Hover(warrior);
    Keep();
    EXPECT_EQ(seen.size(), after) << "no longer listening";
}

// The reach of the enemy's targeting skills from the cells it can walk to.
TEST_F(ThreatViewTest, AttackableCellsCoverTheSkillsReachFromTheWalkableArea)
{
    const auto view = Run();
    const auto& data = *view->GetEnemiesData().at(warrior);
    ASSERT_FALSE(data.attackableNodes.empty());
    EXPECT_EQ(data.attackablePositions.size(), data.attackableNodes.size());
    for (const auto& position : data.attackablePositions) {
        EXPECT_TRUE(view->GetAllData()->attackablePositions.contains(position));
    }
}

// The attackable cells are exactly those of one plain target search per targeting skill from
// every walkable cell, looking at that cell, whether the enemy can walk up to Aldren or not.
TEST_F(ThreatViewTest, AttackableCellsAreThoseOfAPlainSearchFromEachWalkableCell)
{
    using Cindral::Dungeon::Grids::TargetDestroyableSearch;
    for (const int spent : {0, 2}) {
        SCOPED_TRACE(testing::Message() << spent << " uses spent");
        UsesSpent(warrior, spent);
        const auto view = Run();
        std::size_t targetsFound = 0;
        for (const auto& [enemy, data] : view->GetEnemiesData()) {
            auto* skillable = data->nodeSkillable;
            std::unordered_set<GridNode*> expected;
            for (const auto& skill : skillable->GetSkills().GetEnabledSkills()) {
                const auto targeting = skill ? skill->Get<Data::SkillBehaviourTarget>() : nullptr;
                const auto rule = targeting ? targeting->GetDefaultInfo() : nullptr;
                if (!rule) continue;
                TargetDestroyableSearch search(skillable, rule);
                for (GridNode* cell : data->bfsWalkableNodesBeforeAtk->GetNodes()) {
                    search.SetOrigin(cell);
                    search.SetLookAt(cell->GetPosition());
                    search.SearchTarget(true);
                    targetsFound += search.GetTargets().size();
                    expected.insert(search.GetNodes().begin(), search.GetNodes().end());
                }
            }
            ASSERT_FALSE(expected.empty());
            EXPECT_EQ(data->attackableNodes, expected) << Cindral::Config::NodeName::Of(enemy);
        }
        // With its moves left the first warrior reaches Aldren: some searches find him.
        if (spent == 0) EXPECT_GT(targetsFound, 0u);
    }
}

} // namespace
} // namespace MoveAimTests
