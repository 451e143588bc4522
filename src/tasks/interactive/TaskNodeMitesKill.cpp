/*
 * Works out how many members the swarm's present health can still support and removes the rest,
 * starting from the highest index. Each loser gets its own lane with a wait, a death effect and
 * another wait, followed by the two actions that drop its model and its share of life. As the
 * lanes are separate, several deaths can play together.
 */
#include "tasks/interactive/TaskNodeMitesKill.h"

#include "actions/ActionNodeMiteRemoveModel.h"
#include "actions/ActionNodeMiteRemoveModelUpdateLife.h"
#include "blackbox/BlackboxConfig.h"
#include "blackbox/StepWait.h"
#include "blackbox/StepWaitLastStepLayer.h"
#include "blackbox/TimelineConfig.h"
#include "entities/EntityLife.h"
#include "entities/NodeMites.h"
#include "entities/NodeMitesData.h"
#include "entities/VexilMite.h"
#include "entities/VexilMiteDataBase.h"
#include "grid/IHitInfo.h"
#include "platform/scene/GameObject.h"
#include "timelines/StepNodeVexilsBlinkShiftingDeath.h"

#include <utility>

namespace Cindral::Dungeon::Interactive::Tasks {

TaskNodeMitesKill::TaskNodeMitesKill(Entities::NodeMites* mites, std::shared_ptr<const Grids::IHitInfo> hitInfo)
    : TaskItem(mites), swarm(mites), hitInfo(std::move(hitInfo))
{
}

int TaskNodeMitesKill::MiteHealth(const Entities::NodeMites& mites)
{
    // Any gap on the way from the record to the base data gives 0.
    auto data = std::dynamic_pointer_cast<Entities::NodeMitesData>(mites.Data());
    auto* entity = data ? dynamic_cast<Entities::VexilMite*>(data->entity) : nullptr;
    return entity && entity->baseData ? entity->baseData->miteHealth : 0;
}

Brasswick::Engine::Routine TaskNodeMitesKill::Execute()
{
    Entities::NodeMites* mites = swarm.Get();
    if (!mites || !mites->GetGameObject()) co_return;
    Entities::EntityLife* life = mites->GetLife();
    // A swarm without a life object counts as having 0 health, so the loop below removes all its
    // members.
    const long long health = life ? life->Get(Entities::EntityLife::TYPE::HEALTH) : 0;
    const long long miteHealth = MiteHealth(*mites);
    const LAYER ownLayer = GetParam<LAYER>(Blackbox::BlackboxConfig::PARAMS::STEP_LAYER);
    const SUB_LAYER ownSubLayer = GetParam<SUB_LAYER>(Blackbox::BlackboxConfig::PARAMS::STEP_SUB_LAYER);
    // A member survives while the health exceeds the worth of those below it. With 10 per member,
    // 4 members and 25 health, index 3 goes (30 >= 25) and index 2 stays (20 < 25), leaving 3. At
    // 20 health index 2 goes as well, and at 0 all do. If miteHealth is 0, nobody dies while
    // health is above 0. Going downwards, the first survivor ends the loop, and the lower indices
    // are not shifted by a removal.
    for (int index = mites->GetMitesCount() - 1; index >= 0 && index * miteHealth >= health; --index) {
        const LAYER lane = Blackbox::Timelines::TimelineConfig::GetFlyingPlatformLayer(index);
        Brasswick::Engine::GameObject* member = mites->GetMiteModel(index);
        // Ties this lane to the task's own, so that the death does not start ahead of what is
        // queued there.
        AppendStep(std::make_shared<Blackbox::Steps::StepWaitLastStepLayer>(ownLayer, ownSubLayer), lane, SUB_LAYER::DEFAULT);
        AppendStep(std::make_shared<Blackbox::Steps::StepWait>(WAIT_BEFORE_DEATH), lane, SUB_LAYER::DEFAULT);
        AppendStep(std::make_shared<Timelines::StepNodeVexilsBlinkShiftingDeath>(member, DEATH_DURATION), lane, SUB_LAYER::DEFAULT);
        AppendStep(std::make_shared<Blackbox::Steps::StepWait>(WAIT_AFTER_DEATH), lane, SUB_LAYER::DEFAULT);

        auto remove = std::make_shared<Actions::ActionNodeMiteRemoveModel>(mites, member);
        // Both actions carry the member's lane, which keeps their steps behind the death effect
        // queued above.
        remove->AddParam(Blackbox::BlackboxConfig::PARAMS::STEP_LAYER, lane);
        remove->AddParam(Blackbox::BlackboxConfig::PARAMS::STEP_SUB_LAYER, SUB_LAYER::DEFAULT);
        AddAction(std::move(remove));
        auto lowered = std::make_shared<Actions::ActionNodeMiteRemoveModelUpdateLife>(mites);
        lowered->AddParam(Blackbox::BlackboxConfig::PARAMS::STEP_LAYER, lane);
        lowered->AddParam(Blackbox::BlackboxConfig::PARAMS::STEP_SUB_LAYER, SUB_LAYER::DEFAULT);
        AddAction(std::move(lowered));
    }
}

} // namespace Cindral::Dungeon::Interactive::Tasks
