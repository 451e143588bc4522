#include "ai/CanExecuteSkillQuickMetalRandom.h"

#include "entities/QuickMetal.h"
#include "helpers/Search.h"

namespace Cindral::Dungeon::AI {

namespace {
// The height above which a block counts as raised.
constexpr float kRaisedHeight = 1.0f;
} // namespace

Brasswick::Engine::TaskStatus CanExecuteSkillQuickMetalRandom::OnUpdate()
{
    using Brasswick::Engine::TaskStatus;
    for (const Entities::QuickMetal* block : Config::Search::QuickMetals.GetAll()) {
        if (block && block->GetHeight() > kRaisedHeight) return TaskStatus::Failure;
    }
    return TaskStatus::Success;
}

} // namespace Cindral::Dungeon::AI
