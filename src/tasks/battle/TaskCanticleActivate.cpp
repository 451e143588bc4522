#include "tasks/battle/TaskCanticleActivate.h"

#include "data/BuffPlayer.h"
#include "entities/Faction.h"
#include "grid/TargetSearchConstraint.h"
#include "hub/Canticle.h"
#include "platform/core/Log.h"
#include "tasks/buffs/TaskCanticleExecute.h"
#include "tasks/buffs/TaskNodePlayerBuffAdd.h"
#include "tasks/exploration/DungeonManager.h"
#include "timelines/StepUIBtnCanticleRefresh.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace Cindral::Dungeon::Battle::Tasks {

TaskCanticleActivate::TaskCanticleActivate(std::shared_ptr<Hub::Canticle> canticle, bool use) : TaskItem(std::move(canticle)), use(use) {}

TaskCanticleActivate::~TaskCanticleActivate() = default;

Brasswick::Engine::Routine TaskCanticleActivate::Execute()
{
    if (!item) {
        Brasswick::Engine::Log::Warning("[TaskCanticleActivate] no canticle; nothing is played");
        co_return;
    }
    OnExecute.Invoke(item);
    using TYPE = Entities::Faction::TYPE;
    using Exploration::DungeonManager;
    if (use) {
        auto& used = DungeonManager::canticlesUsed;
        if (!used) used.emplace();
        used->push_back(item);
        // The battle's canticle button shows how many are left.
        const int left = std::max(0, static_cast<int>(DungeonManager::canticles.size()) - static_cast<int>(used->size()));
        AppendStep(std::make_shared<Timelines::StepUIBtnCanticleRefresh>(left));
    }
    // The side-buff task warns about a missing side or buff.
    const Buffs::Tasks::TaskNodePlayerBuffAdd::Constraints constraints = item->targetConstraints.value_or(Hub::Canticle::Constraints{});
    for (const auto& buff : item->GetBuffs(TYPE::CINDRAL)) {
        co_yield Task::Execute(std::make_shared<Buffs::Tasks::TaskNodePlayerBuffAdd>(DungeonManager::GetCindral(), buff, constraints));
    }
    for (const auto& buff : item->GetBuffs(TYPE::VEXIL)) {
        co_yield Task::Execute(std::make_shared<Buffs::Tasks::TaskNodePlayerBuffAdd>(DungeonManager::GetVexil(), buff));
    }
    if (const auto& effect = item->OnExecute) {
        effect->Reset();
        effect->SetCanticle(item.get());
        co_yield Task::Execute(effect);
    }
}

} // namespace Cindral::Dungeon::Battle::Tasks
