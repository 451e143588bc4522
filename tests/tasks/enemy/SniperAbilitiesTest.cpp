#include "tasks/MoveFixture.h"

#include "entities/NodeTraversalProvider.h"
#include "grid/GridPath.h"

#include "support/FixedRandom.h"
#include "support/LaneReader.h"
#include "support/LogCapture.h"

#include "data/BuffContainer.h"
#include "data/BuffMorvaneInfiltratorStealth.h"
#include "data/IEquipment.h"
#include "data/ISkill.h"
#include "data/Skill.h"
#include "data/SkillBehaviourTag.h"
#include "data/SkillBehaviourTarget.h"
#include "data/SkillBehaviourTargetInfo.h"
#include "data/SkillContainer.h"
#include "data/SkillData.h"
#include "entities/Forgewright.h"
#include "entities/INodeExtension.h"
#include "entities/NodeForgewright.h"
#include "entities/NodeVexilSorveth.h"
#include "entities/NodeVexilSorvethData.h"
#include "entities/NodeVexilSorvethShootTrigger.h"
#include "entities/VexilSorveth.h"
#include "entities/VexilSorvethDataBase.h"
#include "grid/AreaRangeLine.h"
#include "helpers/SearchIAreaTriggerFactory.h"
#include "platform/core/Random.h"
#include "tasks/buffs/TaskNodeInit.h"
#include "tasks/enemy/TaskSkillSorvethBlinkShiftingExecute.h"
#include "tasks/enemy/TaskSkillSorvethOverwatchExecute.h"
#include "tasks/interactive/TaskSorvethTriggerShoot.h"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

namespace MoveTests {
namespace {

using Enemy::Tasks::TaskSkillSorvethBlinkShiftingExecute;
using Enemy::Tasks::TaskSkillSorvethOverwatchExecute;
using Entities::IAreaTrigger;
using Entities::NodeVexilSorveth;
using Entities::NodeVexilSorvethData;
using Entities::NodeVexilSorvethShootTrigger;
using TAG = Data::SkillBehaviourTag::TAG;

// The move battle with a sniper of the test units on (12, 5): its neural unmaker (a line of
// range 8) comes from an item of two uses a turn, beside its overwatch and blink-shifting skills.
// The drudge is the player's unit it watches; draws answer near the top of their range.
class SniperAbilitiesTest : public MoveFixture {
protected:
    void SetUp() override
    {
        MoveFixture::SetUp();
        if (HasFatalFailure()) return;
        const auto loaded = content.registry.Load(SceneTests::ContentDir() / "testing" / "units");
        ASSERT_TRUE(loaded.errors.empty()) << loaded.errors.front();
        Brasswick::Engine::Random::SetSource(std::make_shared<FixedRandom>(0xFD000000u));
        sniper = Sniper("Sniper", {12, 5});
        ASSERT_NE(sniper, nullptr);
        ASSERT_NE(Skill(TAG::NEURAL_UNMAKER), nullptr);
        ASSERT_NE(Skill(TAG::NEURAL_UNMAKER)->GetEquipment(), nullptr) << "the rifle comes from its item";
        ASSERT_NE(Skill(TAG::OVERWATCH), nullptr);
        ASSERT_NE(Skill(TAG::BLINK_SHIFT), nullptr);
    }

    NodeVexilSorveth* Sniper(const std::string& name, Cell cell)
    {
        auto* unit = dynamic_cast<NodeVexilSorveth*>(units.Spawn<Entities::VexilSorveth>(
            *app, content.Named<Entities::VexilSorvethDataBase>("TestUnit_VexilSorveth"), name, At(cell), vexil));
        if (!unit) return nullptr;
        unit->Record().isActive = true;
        unit->RefreshSearch();
        EXPECT_TRUE(Run(std::make_shared<Buffs::Tasks::TaskNodeInit>(unit)));
        StandInCalls::Clear();
        return unit;
    }
    Data::ISkill* Skill(TAG tag) const { return sniper->GetSkills().Get(tag).get(); }
    NodeVexilSorvethData& Record() const { return *std::dynamic_pointer_cast<NodeVexilSorvethData>(sniper->Data()); }
    std::vector<IAreaTrigger*> Zones() const
    {
        std::vector<IAreaTrigger*> found;
        for (IAreaTrigger* zone : Cindral::Config::SearchIAreaTriggerFactory::GetAll()) {
            auto* shot = dynamic_cast<NodeVexilSorvethShootTrigger*>(zone);
            if (shot && shot->GetSorveth() == sniper) found.push_back(zone);
        }
        return found;
    }
    // The cell the record watches: the one under the sniper's position plus its direction.
    Cell Watched() const
    {
        Grids::GridNode* cell = grid->GetNode(sniper->GetPosition() + Record().lookAtDir);
        return cell ? Cell{cell->x, cell->z} : Cell{-1, -1};
    }
    void Close(const std::vector<Cell>& cells) const
    {
        for (const Cell& cell : cells) At(cell)->SetWalkable(false, true);
        Brasswick::Engine::Pathfinder::Active()->FlushGraphUpdates();
    }
    std::shared_ptr<Blackbox::Tasks::ITask> OverwatchTask() const
    {
        return std::make_shared<TaskSkillSorvethOverwatchExecute>(sniper, Skill(TAG::OVERWATCH));
    }

    NodeVexilSorveth* sniper = nullptr;
};

// What is tested: the point the overwatch chooses, one row per case.
// Actions: place the drudge (and, for the ties, a commander); hide it, wall it in or take the
// sniper's rifle away; choose the watched point.
// Expected: toward the nearest open enemy's approach: its own cell when the whole path is in
// reach, the farthest cell reached without a gap when it is far, the cell next to the sniper
// when the sniper covers nothing; the first of equally near enemies in registry order; the
// world origin without an open enemy; the enemy's centre without a path.
TEST_F(SniperAbilitiesTest, TheWatchedPointFollowsTheNearestEnemysApproachWithinTheRiflesReach)
{
    Data::ISkill* rifle = Skill(TAG::NEURAL_UNMAKER);
    const auto asset = rifle->GetRefSkill();
    Entities::NodeForgewright* aldren = Commander({3, 8});
    ASSERT_NE(aldren, nullptr);
    const glm::vec3 origin(0.0f);
    struct Row {
        const char* what;
        Cell drudgeAt;
        Cell aldrenAt;
        bool stealth;
        bool walledIn;
        bool noRifle;
        // The watched cell; none: the point is `point`.
        std::optional<Cell> expected;
        std::optional<glm::vec3> point;
    };
    const Row rows[] = {
        {"the whole path in reach: the enemy's cell", {12, 1}, {3, 8}, false, false, false, Cell{12, 1}, std::nullopt},
        {"a far enemy: the farthest cell reached", {26, 5}, {28, 9}, false, false, false, Cell{19, 8}, std::nullopt},
        {"equally near: the first in the registry", {12, 9}, {12, 1}, false, false, false, Cell{12, 9}, std::nullopt},
        {"the nearer one is hidden", {12, 3}, {12, 9}, true, false, false, Cell{12, 9}, std::nullopt},
        {"no open enemy: the world origin", {12, 1}, {3, 8}, true, false, false, std::nullopt, origin},
        {"no path: the enemy's centre", {2, 2}, {27, 8}, false, true, false, std::nullopt, std::nullopt},
        // Last: the sniper keeps no rifle from here on.
        {"no rifle: the cell next to the sniper", {12, 1}, {3, 8}, false, false, true, Cell{12, 4}, std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        ContentUnits::Place(*drudge, At(row.drudgeAt));
        ContentUnits::Place(*aldren, At(row.aldrenAt));
        drudge->GetBuffs() = Data::BuffContainer();
        if (row.stealth) drudge->GetBuffs().Add(std::make_shared<Data::BuffMorvaneInfiltratorStealth>());
        // Hidden as well in the row without any open enemy.
        aldren->GetBuffs() = Data::BuffContainer();
        if (row.stealth && !row.expected) aldren->GetBuffs().Add(std::make_shared<Data::BuffMorvaneInfiltratorStealth>());
        const std::vector<Cell> wall{{1, 1}, {2, 1}, {3, 1}, {1, 2}, {3, 2}, {1, 3}, {2, 3}, {3, 3}};
        if (row.walledIn) Close(wall);
        if (row.noRifle) sniper->GetSkills().Remove(sniper->GetSkills().Get(TAG::NEURAL_UNMAKER));
        LogCapture log;
        const glm::vec3 point = TaskSkillSorvethOverwatchExecute::ChooseWatchedPoint(sniper);
        if (row.expected) {
            Grids::GridNode* cell = grid->GetNode(point);
            ASSERT_NE(cell, nullptr);
            EXPECT_EQ((Cell{cell->x, cell->z}), *row.expected);
            EXPECT_EQ(point, cell->Position());
        } else {
            EXPECT_EQ(point, row.point ? *row.point : drudge->GetCenterPosition());
        }
        EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Error, {"Sniper", "NEURAL_UNMAKER"}), row.noRifle ? 1 : 0);
        if (row.walledIn) Open(wall);
    }
    drudge->GetBuffs() = Data::BuffContainer();
    aldren->GetBuffs() = Data::BuffContainer();
    const auto target = asset->Get<Data::SkillBehaviourTarget>();
    ASSERT_NE(target, nullptr);
    EXPECT_NE(dynamic_cast<Grids::AreaRangeLine*>(target->GetDefaultInfo()->areaRange.get()), nullptr)
        << "the shared asset keeps its line";
}

} // namespace
} // namespace MoveTests
