/*
 * Applies a canticle to the battle in a fixed order: listeners and the battle record first, then
 * the buffs, the prayer, the used count, and last the canticle's own effect task. Buffs and effect
 * run as child tasks, while sounds, camera moves and animations are appended to the timeline.
 * Execute waits for that timeline to empty at set points, so each stage starts after the previous
 * one has been shown. The lists of available and used canticles are shared through DungeonManager,
 * which the button count is derived from.
 */
#include "tasks/battle/TaskCanticleActivate.h"

#include "blackbox/StepCameraCenter.h"
#include "blackbox/StepFmodEventPlayOneShotDelayed.h"
#include "blackbox/StepWait.h"
#include "blackbox/TimelineConfig.h"
#include "blackbox/WaitUntilTimelineEmpty.h"
#include "data/BuffPlayer.h"
#include "entities/Faction.h"
#include "entities/INodeControllable.h"
#include "entities/NodeConfig.h"
#include "entities/NodeForgewright.h"
#include "entities/NodePlayer.h"
#include "entities/Player.h"
#include "framework/Libraries/VFXLibrary.h"
#include "grid/TargetSearchConstraint.h"
#include "helpers/SearchINodeControllableFactory.h"
#include "hub/Canticle.h"
#include "platform/core/Log.h"
#include "tasks/battle/ActionBattleCanticleAdd.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/buffs/TaskCanticleExecute.h"
#include "tasks/buffs/TaskNodePlayerBuffAdd.h"
#include "tasks/exploration/BattleData.h"
#include "tasks/exploration/DungeonManager.h"
#include "timelines/StepINodeAnimateStateFactory.h"
#include "timelines/StepUIBtnCanticleRefresh.h"
#include "timelines/StepUITurnEntitiesRefresh.h"
#include "timelines/StepVFXPlay.h"
#include "vfx/VFX.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace Cindral::Dungeon::Battle::Tasks {

namespace {

using Exploration::DungeonManager;

// The player's active living units that pray for the canticle, in search order.
std::vector<Entities::INodeControllable*> PrayingUnits(const Hub::Canticle& canticle, const Entities::NodeForgewright* commander)
{
    std::vector<Entities::INodeControllable*> units;
    Entities::NodePlayer* side = DungeonManager::GetCindral();
    const std::shared_ptr<Entities::Player> player = side ? side->GetPlayer() : nullptr;
    // Without the side the search would answer every side's units.
    if (!player) return units;
    for (Entities::INodeControllable* unit : Config::SearchINodeControllableFactory::GetAllActiveAlive(player)) {
        if (!unit) continue;
        const auto* asCommander = dynamic_cast<const Entities::NodeForgewright*>(unit);
        // The commander is compared before the canticle is asked, so it is listed even when the
        // canticle refuses it. One test per unit also keeps it from being listed twice when both
        // conditions hold. With a null commander the canticle alone decides.
        if ((commander && asCommander == commander) || canticle.IsValid(unit)) units.push_back(unit);
    }
    return units;
}

} // namespace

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
    AddAction(std::make_shared<Actions::ActionBattleCanticleAdd>(BattleManager::battleData, item));

    // The side-buff task warns about a missing side or buff.
    const Buffs::Tasks::TaskNodePlayerBuffAdd::Constraints constraints = item->targetConstraints.value_or(Hub::Canticle::Constraints{});
    // The target constraints narrow the player side's buffs; a canticle without any passes a
    // default-built set. The enemy loop below passes no constraints.
    for (const auto& buff : item->GetBuffs(TYPE::CINDRAL)) {
        co_yield Task::Execute(std::make_shared<Buffs::Tasks::TaskNodePlayerBuffAdd>(DungeonManager::GetCindral(), buff, constraints));
    }
    for (const auto& buff : item->GetBuffs(TYPE::VEXIL)) {
        co_yield Task::Execute(std::make_shared<Buffs::Tasks::TaskNodePlayerBuffAdd>(DungeonManager::GetVexil(), buff));
    }
    // The pause is put on the timeline and the yield holds until it has drained, so the camera
    // does not leave for the prayer while the buffs are still being shown.
    AppendStep(std::make_shared<Blackbox::Steps::StepWait>(kBuffsWait));
    co_yield Blackbox::WaitUntilTimelineEmpty::Default;

    // With no unit to pray the canticle still holds: only the prayer is not shown.
    const std::vector<Entities::INodeControllable*> praying = PrayingUnits(*item, prayingForgewright);
    // The units were gathered after the buffs ran, so the list reflects who is alive by then. The
    // check also protects front(), which is undefined on an empty vector.
    if (!praying.empty()) {
        AppendStep(std::make_shared<Blackbox::Steps::StepCameraCenter>(BattleManager::ContainerCamera(), praying.front()->GetCenterPosition(), 0.0f));
        // The camera has to arrive before the prayer's sound and effects are appended.
        co_yield Blackbox::WaitUntilTimelineEmpty::Default;

        AppendStep(std::make_shared<Blackbox::Steps::StepFmodEventPlayOneShotDelayed>(kSoundPrayer, kSoundDelay));
        const auto* library = Brasswick::Libraries::VFXLibrary::Instance();
        const std::string effect = library ? library->prayerUsed : std::string();
        for (std::size_t i = 0; i < praying.size(); ++i) {
            Entities::INodeControllable* unit = praying[i];
            // The lane follows the position in the praying list: the first unit takes lane 0, the
            // second lane 1. Steps on one lane play in order, while units on different lanes
            // overlap.
            const LAYER lane = Blackbox::Timelines::TimelineConfig::GetCharacterLayer(static_cast<int>(i));
            if (dynamic_cast<Entities::NodeForgewright*>(unit)) {
                AppendStep(std::make_shared<Timelines::StepINodeAnimateStateFactory>(unit, Entities::NodeConfig::TRIGGER::Praying, true), lane);
            }
            AppendStep(std::make_shared<Blackbox::Steps::StepWait>(kPrayerWait), lane);
            AppendStep(std::make_shared<Blackbox::Steps::StepVFXPlay<Effects::VFX>>(effect, unit->GetCenterPosition()), lane);
        }
    }

    if (use) {
        auto& used = DungeonManager::canticlesUsed;
        if (!used) used.emplace();
        // The canticle is added before counting, so it is already included: with 5 canticles and 2
        // used earlier, the button shows 5 - 3 = 2. The list exists from the first use on.
        used->push_back(item);
        // The battle's canticle button shows how many are left.
        const int left = std::max(0, static_cast<int>(DungeonManager::canticles.size()) - static_cast<int>(used->size()));
        AppendStep(std::make_shared<Timelines::StepUIBtnCanticleRefresh>(left));
    }
    co_yield Blackbox::WaitUntilTimelineEmpty::Default;

    // This is the canticle's own effect task, not the static event of the same name raised above.
    // The task object belongs to the canticle and is reused, so it is reset before it is given its
    // canticle and run.
    if (const auto& effect = item->OnExecute) {
        effect->Reset();
        effect->SetCanticle(item.get());
        co_yield Task::Execute(effect);
    }
    AppendStep(std::make_shared<Timelines::StepUITurnEntitiesRefresh>());
}

} // namespace Cindral::Dungeon::Battle::Tasks
