/*
 * Searches around the unit's own position for traps and wraps each find in a plan. OnStart empties
 * the local and the shared list, then OnUpdate searches and publishes; as the search only appends,
 * plans of an earlier run would pile up without that reset.
 */
#include "ai/GetTargetsMitesTrap.h"

#include "entities/INodeSkillable.h"
#include "grid/TargetAction.h"
#include "grid/TargetNodeMitesTrapInfoSearch.h"
#include "grid/TargetResearcherMitesTrap.h"
#include "platform/behaviour/BehaviourFieldReader.h"

namespace Cindral::Dungeon::AI {

void GetTargetsMitesTrap::LoadFields(const Brasswick::Engine::BehaviourFieldReader& fields)
{
    ConditionalINodeSkillable::LoadFields(fields);
    fields.Bind("sharedTargetActions", sharedTargetActions);
}

void GetTargetsMitesTrap::OnStart()
{
    ConditionalINodeSkillable::OnStart();
    if (sharedTargetActions) sharedTargetActions->Value().clear();
    targetActions.clear();
}

Brasswick::Engine::TaskStatus GetTargetsMitesTrap::OnUpdate()
{
    // GetTargetActions uses the unit unchecked, so this test must stay ahead of it.
    if (nodeSkillable) GetTargetActions();
    // On failure nothing is published, and the shared list stays as OnStart cleared it.
    if (targetActions.empty()) return Brasswick::Engine::TaskStatus::Failure;
    if (sharedTargetActions) sharedTargetActions->SetValue(targetActions);
    return Brasswick::Engine::TaskStatus::Success;
}

void GetTargetsMitesTrap::GetTargetActions()
{
    Entities::INodeSkillable* unit = nodeSkillable.Get();
    auto researcher = std::make_shared<Grids::TargetResearcherMitesTrap>(SEARCH_RANGE);
    Grids::TargetNodeMitesTrapInfoSearch search(unit, researcher);
    search.SetDebug(true);
    search.SetOrigin(unit->GetPosition());
    search.SearchTarget(false);
    for (const auto& info : search.GetTargets()) targetActions.push_back(std::make_shared<Grids::TargetAction>(info));
}

} // namespace Cindral::Dungeon::AI
