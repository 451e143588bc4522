/*
 * Maintains the sniper's overwatch zone on top of the collectable unit's node. A refresh takes the
 * old zone out of the area-trigger registry, computes the covered cells from the skill's targeting
 * rule and the record's watched direction, then registers a new zone. The registry is handed raw
 * pointers while overwatchArea holds the ownership, so a zone has to leave the registry before the
 * field lets go of it.
 */
#include "entities/NodeVexilSorveth.h"

#include "entities/VexilSorveth.h"
#include "entities/NodeVexilSorvethData.h"
#include "data/ISkill.h"
#include "data/SkillBehaviourTag.h"
#include "data/SkillBehaviourTarget.h"
#include "data/SkillBehaviourTargetInfo.h"
#include "data/SkillContainer.h"
#include "entities/NodePlayer.h"
#include "entities/NodeVexilSorvethShootTrigger.h"
#include "grid/GridNode.h"
#include "grid/TargetDestroyableSearch.h"
#include "helpers/Search.h"
#include "platform/core/Log.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/buffs/TaskLoadDataNodeVexilSorveth.h"

#include <cmath>
#include <string>
#include <unordered_set>

namespace Cindral::Dungeon::Entities {

NodeVexilSorveth::NodeVexilSorveth()
{
    data = std::make_shared<NodeVexilSorvethData>();
}

void NodeVexilSorveth::Setup(VexilSorveth* entity)
{
    SetupFrom(entity, "NodeVexilSorveth");
}

void NodeVexilSorveth::DeactiveOverwatchArea()
{
    if (overwatchArea) Config::Search::IAreaTriggers.Remove(overwatchArea.get());
}

void NodeVexilSorveth::RefreshAreaTrigger()
{
    // Comes before any check, so a refresh that fails below still leaves no stale zone registered,
    // and the old zone is still alive when its pointer is removed.
    DeactiveOverwatchArea();
    const auto record = std::dynamic_pointer_cast<NodeVexilSorvethData>(Data());
    const std::shared_ptr<Data::ISkill> skill = GetSkills().Get(Data::SkillBehaviourTag::TAG::NEURAL_UNMAKER);
    const auto targeting = skill ? skill->Get<Data::SkillBehaviourTarget>() : nullptr;
    const auto rule = targeting ? targeting->GetDefaultInfo() : nullptr;
    // The first failing test names the cause, and the order matters: the record is known to be
    // non-null by the time lookAtDir is read. One NaN or infinite component is enough to refuse
    // the direction.
    const char* missing = !record                                   ? "no record"
                          : !skill                                  ? "no skill tagged NEURAL_UNMAKER"
                          : !rule                                   ? "its NEURAL_UNMAKER skill has no targeting rule"
                          : !(std::isfinite(record->lookAtDir.x) && std::isfinite(record->lookAtDir.y) &&
                              std::isfinite(record->lookAtDir.z)) ? "a lookAtDir that is not finite"
                                                                    : nullptr;
    if (missing) {
        overwatchArea.reset();
        Brasswick::Engine::Log::Error("Sniper " + Describe() + ": " + missing + "; it has no overwatch zone");
        return;
    }

    const NodePlayer* cindral = Exploration::DungeonManager::GetCindral();
    // Without a Cindral the zone is still built, with a null player as its triggering side.
    auto zone = std::make_shared<NodeVexilSorvethShootTrigger>(this, cindral ? cindral->GetPlayer() : nullptr);
    Grids::TargetDestroyableSearch search(this, rule);
    search.SetOrigin(static_cast<const INode*>(this));
    search.SetOrigin(GetPosition());
    // The search takes a point, not a direction, hence the sum: at position (4, 0, 2) with
    // lookAtDir (0, 0, 1) it looks at (4, 0, 3).
    search.SetLookAt(GetPosition() + record->lookAtDir);
    search.SearchTarget(true);
    std::unordered_set<Grids::GridNode*> cells = search.GetNodes();
    if (Grids::GridNode* root = GetGridNode()) {
        // Erasing a cell that the search did not return does nothing, so the linked cells need no
        // test first.
        for (Grids::GridNode* next : root->GetBFSConnectedNodes()) cells.erase(next);
    }
    zone->SetGridNodes(cells);
    // Keeps the zone alive past this function; the registry entry added next is a bare pointer to
    // it.
    overwatchArea = zone;
    Config::Search::IAreaTriggers.Add(zone.get());
}

void NodeVexilSorveth::DespawnKind()
{
    NodeControllableCollectable::DespawnKind();
    DeactiveOverwatchArea();
}

bool NodeVexilSorveth::AcceptsData(const Saves::ISavedInjectable& record) const
{
    // The pointer form of dynamic_cast gives null on a mismatch instead of throwing, so a foreign
    // record is simply refused.
    return dynamic_cast<const NodeVexilSorvethData*>(&record) != nullptr;
}

std::shared_ptr<Blackbox::Tasks::ITaskLoadData> NodeVexilSorveth::GetLoadTask()
{
    return std::make_shared<Buffs::Tasks::TaskLoadDataNodeVexilSorveth>(this);
}

} // namespace Cindral::Dungeon::Entities
