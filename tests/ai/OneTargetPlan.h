#pragma once

// Checks a plan written by the find and pop nodes: no move, no collectable or trap target,
// exactly one destroyable target result from the unit on the target.

#include "entities/INodeDestroyable.h"
#include "entities/INodeSkillable.h"
#include "grid/TargetAction.h"
#include "grid/TargetDestroyableInfo.h"

#include <gtest/gtest.h>

#include <memory>

inline ::testing::AssertionResult IsOneTargetPlan(const std::shared_ptr<Cindral::Dungeon::Grids::TargetAction>& plan,
                                                  Cindral::Dungeon::Entities::INodeSkillable* source,
                                                  Cindral::Dungeon::Entities::INodeDestroyable* target)
{
    if (!plan) return ::testing::AssertionFailure() << "no plan";
    if (plan->Path() || plan->Destination()) return ::testing::AssertionFailure() << "the plan has a move";
    if (plan->TargetCollectableInfos() || plan->TargetMiteTrapInfos())
        return ::testing::AssertionFailure() << "the plan has collectable or trap targets";
    if (!plan->TargetInfos() || plan->TargetInfos()->size() != 1)
        return ::testing::AssertionFailure() << "the plan does not hold exactly one target result";
    const auto& info = plan->TargetInfos()->front();
    if (info->Source() != source) return ::testing::AssertionFailure() << "another source";
    if (info->GetTarget() != target) return ::testing::AssertionFailure() << "another target";
    return ::testing::AssertionSuccess();
}
