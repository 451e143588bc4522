#include "tasks/interactive/TaskNodeMitesKill.h"

#include "entities/EntityLife.h"
#include "entities/NodeMites.h"
#include "entities/NodeMitesData.h"
#include "entities/VexilMite.h"
#include "entities/VexilMiteDataBase.h"
#include "grid/IHitInfo.h"

#include <utility>

namespace Cindral::Dungeon::Interactive::Tasks {

TaskNodeMitesKill::TaskNodeMitesKill(Entities::NodeMites* mites, std::shared_ptr<const Grids::IHitInfo> hitInfo)
    : TaskItem(mites), hitInfo(std::move(hitInfo))
{
}

int TaskNodeMitesKill::MiteHealth(const Entities::NodeMites& mites)
{
    auto data = std::dynamic_pointer_cast<Entities::NodeMitesData>(mites.Data());
    auto* entity = data ? dynamic_cast<Entities::VexilMite*>(data->entity) : nullptr;
    return entity && entity->baseData ? entity->baseData->miteHealth : 0;
}

Brasswick::Engine::Routine TaskNodeMitesKill::Execute()
{
    if (!item) co_return;
    Entities::EntityLife* life = item->GetLife();
    const long long health = life ? life->Get(Entities::EntityLife::TYPE::HEALTH) : 0;
    const long long miteHealth = MiteHealth(*item);
    for (int index = item->GetMitesCount() - 1; index >= 0 && index * miteHealth >= health; --index) {
        item->RemoveMite(item->GetMiteModel(index));
    }
}

} // namespace Cindral::Dungeon::Interactive::Tasks
