/*
 * Brings the lord's pillar links in line with the restored life records, in two passes: one
 * gathers the linked dead pillars, the next unlinks and darkens them.
 */
#include "tasks/buffs/TaskLoadDataNodeVexilLordAshbarad.h"

#include "entities/EntityLife.h"
#include "entities/Node.h"
#include "entities/NodeAshbaradPillar.h"
#include "entities/NodeAshbaradPillarModel.h"
#include "entities/NodeVexilLordAshbarad.h"
#include "helpers/Search.h"
#include "platform/scene/GameObject.h"

#include <vector>

namespace Cindral::Dungeon::Buffs::Tasks {

Brasswick::Engine::Routine TaskLoadDataNodeVexilLordAshbarad::Setup()
{
    std::vector<Entities::NodeAshbaradPillar*> dead;
    for (Entities::Node* node : Config::Search::Nodes.GetAll()) {
        Brasswick::Engine::GameObject* object = node ? node->GetGameObject() : nullptr;
        auto* pillar = object ? object->GetComponent<Entities::NodeAshbaradPillar>() : nullptr;
        // Pillars this lord has no link to are left alone, even dead ones.
        if (!pillar || !item->FindVfxPillar(pillar)) continue;
        const Entities::EntityLife* life = pillar->GetLife();
        // A pillar without a life record counts as dead; hp 0 loses its link, hp 1 keeps it.
        if (!life || life->hp < 1) dead.push_back(pillar);
    }
    for (Entities::NodeAshbaradPillar* pillar : dead) {
        item->RemoveVfxPillar(pillar);
        if (Entities::NodeAshbaradPillarModel* model = pillar->GetModel()) model->Darken();
    }
    co_return;
}

} // namespace Cindral::Dungeon::Buffs::Tasks
