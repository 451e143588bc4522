// The campaign statistics under a battle's stream of events: six commanders of the shipped
// content and a warrior on a 12 x 12 grid; the player's side container and the six commanders'
// sheets (each commander's unit binds its own) listen.
// - 1 000 events per iteration: 500 damage events (a commander hits the warrior, the warrior
//   hits a commander, in turn) and 500 moves (each commander in turn).
//   Goal: under 5 % of a 33 ms frame.
// Counters: frame_pct, the share of a frame one iteration's 1 000 events take; sheets, the
// commanders' sheets found listening (6); counted, the side's damage counted per iteration.

#include "BenchBattle.h"
#include "BenchUnits.h"

#include "actions/ActionINodeDestroyableDamage.h"
#include "entities/Forgewright.h"
#include "entities/ForgewrightDataBase.h"
#include "entities/NodeForgewright.h"
#include "entities/NodeForgewrightData.h"
#include "entities/NodeVexilWarrior.h"
#include "entities/VexilWarrior.h"
#include "entities/VexilWarriorDataBase.h"
#include "grid/GridManager.h"
#include "grid/GridRoom.h"
#include "grid/HitInfoShield.h"
#include "grid/HitInfoValues.h"
#include "grid/IHitInfo.h"
#include "grid/TargetDestroyableInfo.h"
#include "hub/ForgewrightStatsContainer.h"
#include "hub/StatsContainer.h"
#include "tasks/unitturn/TaskINodeSkillableMove.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

namespace {

using namespace Cindral::Dungeon;
using namespace Cindral::Dungeon::Entities;

// A plain hit of 3 health points.
class BenchHit : public Grids::IHitInfo {
public:
    BenchHit(INodeSkillable* source, INodeDestroyable* target) : info(std::make_shared<Grids::TargetDestroyableInfo>(source, target))
    {
        values.Set(EntityLife::TYPE::HEALTH, 3);
    }
    const std::shared_ptr<Grids::TargetDestroyableInfo>& GetInfo() const override { return info; }
    const Grids::HitInfoValues& GetClampedValues() const override { return values; }
    const Grids::HitInfoValues& GetValues() const override { return values; }
    const std::vector<Grids::HitInfoShield>& GetShieldDamages() const override { return shields; }
    Grids::DamageConstant::DAMAGE_TYPE GetDamageType() const override { return Grids::DamageConstant::DAMAGE_TYPE::HEALTH; }
    Grids::DamageConstant::HIT_TYPE GetHitType() const override { return Grids::DamageConstant::HIT_TYPE::HIT; }
    TASK_ATTACK_TYPE GetAttackType() const override { return TASK_ATTACK_TYPE::NORMAL; }
    bool HasHit() const override { return true; }
    bool IgnoreOtherBuff() const override { return false; }

private:
    std::shared_ptr<Grids::TargetDestroyableInfo> info;
    Grids::HitInfoValues values;
    std::vector<Grids::HitInfoShield> shields;
};

struct Battle : BenchBattle {
    Grids::GridManager* manager = nullptr;
    Grids::GridRoom* grid = nullptr;
    std::vector<NodeForgewright*> commanders;
    NodeVexilWarrior* warrior = nullptr;
    Cindral::Hub::StatsContainer side;
    std::vector<std::unique_ptr<BenchHit>> hits;

    Battle()
    {
        grid = OpenFloor(12, manager);
        const auto aldren = content.FindByName<ForgewrightDataBase>("Forgewright_Aldren");
        for (int i = 0; i < 6; ++i) commanders.push_back(SpawnOnCell<Forgewright>(app, units, aldren, grid->GetNode(i, 0), cindral));
        warrior = SpawnOnCell<VexilWarrior>(app, units, content.FindByName<VexilWarriorDataBase>("Vexil Warrior"),
                                            grid->GetNode(6, 6), vexil);
        side.SetPlayer(cindral);
        side.StartListen();
        for (NodeForgewright* commander : commanders) {
            hits.push_back(std::make_unique<BenchHit>(commander, warrior));
            hits.push_back(std::make_unique<BenchHit>(warrior, commander));
        }
    }
    int Sheets() const
    {
        int listening = 0;
        for (NodeForgewright* commander : commanders) {
            const auto data = commander ? commander->GetNodeForgewrightData() : nullptr;
            if (data && data->statistics && data->statistics->IsListening() && data->statistics->GetUnit() == commander) ++listening;
        }
        return listening;
    }
};

void BM_StatisticsEvents(benchmark::State& state)
{
    Battle battle;
    using Clock = std::chrono::steady_clock;
    double seconds = 0.0;
    int iterations = 0;
    int counted = 0;
    for (auto _ : state) {
        const int before = battle.side.damages;
        const auto start = Clock::now();
        for (int event = 0; event < 500; ++event) {
            const BenchHit& hit = *battle.hits[static_cast<std::size_t>(event) % battle.hits.size()];
            Actions::ActionINodeDestroyableDamage::OnUnitDamaged.Invoke(3, hit.GetInfo()->GetTarget(), &hit);
            UnitTurn::Tasks::TaskINodeSkillableMove::OnMove.Invoke(battle.commanders[static_cast<std::size_t>(event) % 6], 1.0f);
        }
        seconds += std::chrono::duration<double>(Clock::now() - start).count();
        counted = battle.side.damages - before;
        ++iterations;
    }
    state.counters["frame_pct"] = iterations ? seconds / iterations / 0.033 * 100.0 : 0.0;
    state.counters["sheets"] = battle.Sheets();
    state.counters["counted"] = counted;
}
BENCHMARK(BM_StatisticsEvents)->Unit(benchmark::kMicrosecond);

} // namespace
