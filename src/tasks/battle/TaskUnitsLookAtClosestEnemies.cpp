/*
 * Queues a look step for the units of both sides in two passes over the same two lists, which are
 * taken before the first pass. Each pass filters out stealthy opponents once, then picks a point
 * for each looking unit: the shared mark for a Raggant, if there is one, or else the nearest
 * visible opponent. Steps are only appended here, so no unit's turn affects the choice made for
 * another.
 */
#include "tasks/battle/TaskUnitsLookAtClosestEnemies.h"

#include "data/BuffStealth.h"
#include "entities/INodeBuffable.h"
#include "entities/INodeControllable.h"
#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"
#include "entities/NodeVexilRaggant.h"
#include "entities/NodeVexilSorveth.h"
#include "entities/NodeVexilSorvethData.h"
#include "helpers/SearchINodeControllableFactory.h"
#include "helpers/SearchPlayerSide.h"
#include "tasks/exploration/DungeonManager.h"
#include "timelines/StepINodeLookAt.h"

#include <glm/geometric.hpp>

#include <limits>
#include <memory>
#include <vector>

namespace Cindral::Dungeon::Battle::Tasks {

namespace {

// The flag lives in the unit's data record, so a Sorveth whose record is missing or of another
// type counts as not on overwatch.
bool OnOverwatch(Entities::INodeControllable* unit)
{
    if (!dynamic_cast<Entities::NodeVexilSorveth*>(unit)) return false;
    const auto record = std::dynamic_pointer_cast<Entities::NodeVexilSorvethData>(unit->Data());
    return record && record->overwatch;
}

// A unit that cannot carry buffs is never in stealth and stays visible.
bool InStealth(Entities::INodeControllable* unit)
{
    auto* buffable = dynamic_cast<Entities::INodeBuffable*>(unit);
    return buffable && buffable->GetBuffs().Has<Data::BuffStealth>();
}

// Null when there is no player side, no record or no mark; a Raggant then falls back to the
// closest opponent.
Entities::INodeBuffable* RaggantsTarget()
{
    const Entities::NodePlayer* side = Exploration::DungeonManager::GetCindral();
    const auto record = side ? side->GetNodePlayerData() : nullptr;
    return record ? record->RaggantsTarget() : nullptr;
}

} // namespace

void TaskUnitsLookAtClosestEnemies::LookAt(const Units& looking, const Units& opponents)
{
    // The opponents that can be seen, with their positions, read once for the pass.
    struct Visible {
        Entities::INodeControllable* unit;
        glm::vec3 position;
    };
    std::vector<Visible> visible;
    visible.reserve(opponents.size());
    for (Entities::INodeControllable* opponent : opponents) {
        if (opponent && !InStealth(opponent)) visible.push_back({opponent, opponent->GetPosition()});
    }
    Entities::INodeBuffable* raggantsTarget = nullptr;
    // Null is a valid answer for the mark, so this separate flag tells "not read yet" from "read,
    // and there is none". A pass without Raggants never looks it up.
    bool raggantsTargetRead = false;
    for (Entities::INodeControllable* unit : looking) {
        if (!unit || OnOverwatch(unit)) continue;
        glm::vec3 point{};
        Entities::INodeBuffable* marked = nullptr;
        if (dynamic_cast<Entities::NodeVexilRaggant*>(unit)) {
            if (!raggantsTargetRead) {
                raggantsTarget = RaggantsTarget();
                raggantsTargetRead = true;
            }
            marked = raggantsTarget;
        }
        // The mark is used without a stealth or distance test, and it needs no entry in visible.
        if (marked) {
            point = marked->GetCenterPosition();
        } else {
            const glm::vec3 from = unit->GetPosition();
            const Visible* closest = nullptr;
            float best = std::numeric_limits<float>::max();
            for (const Visible& opponent : visible) {
                const glm::vec3 delta = opponent.position - from;
                // Squared distance is enough for comparing and saves the root: offsets (3, 0, 4)
                // and (0, 0, 6) give 25 and 36, the same order as 5 and 6.
                const float distance = glm::dot(delta, delta);
                if (distance < best) {
                    best = distance;
                    closest = &opponent;
                }
            }
            // The pass stops at the first unit that sees nobody.
            if (!closest) return;
            // Distance is measured between positions, but the unit looks at the opponent's centre.
            point = closest->unit->GetCenterPosition();
        }
        auto step = std::make_shared<Timelines::StepINodeLookAt>(unit, point, degreesPerSecond,
                                                                 Brasswick::Engine::Ease::Linear);
        step->SetInstant();
        AppendStep(step);
    }
}

Brasswick::Engine::Routine TaskUnitsLookAtClosestEnemies::Execute()
{
    const auto side = Config::SearchPlayerSide::Get();
    const Units players = Config::SearchINodeControllableFactory::GetAllActiveAlive(side);
    const Units enemies = Config::SearchINodeControllableFactory::GetAllEnemyActiveAlive(side);
    LookAt(players, enemies);
    LookAt(enemies, players);
    co_return;
}

} // namespace Cindral::Dungeon::Battle::Tasks
