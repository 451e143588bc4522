/*
 * Puts a risen platform and the nodes it carries back in play. The work on the platform itself
 * comes first: colliders, grid scan, graph flush. Then each carried node is handled by the
 * components found on its object. Most changes go through game effects, while the colliders, the
 * scan and the archive refill act directly. The few steps are queued from here too, since they
 * depend on what the loop finds.
 */
#include "actions/ActionEmergePlatformEmergeEnded.h"

#include "actions/ActionGridManagerScan.h"
#include "blackbox/StepCallMethod.h"
#include "entities/EmergePlatform.h"
#include "entities/INodeControllable.h"
#include "entities/INodeInteractive.h"
#include "entities/INodeTacticalPointCollectable.h"
#include "entities/Node.h"
#include "entities/NodeTacticalPointVexilArchive.h"
#include "entities/NodeTacticalPointVexilArchiveModel.h"
#include "entities/NodeVexilProps.h"
#include "gameeffects/GameEffectGridNodeWalkable.h"
#include "gameeffects/GameEffectINodeControllableActiveSet.h"
#include "gameeffects/GameEffectINodeInteractiveEnable.h"
#include "gameeffects/GameEffectINodeTacticalPointCollectableActive.h"
#include "gameeffects/GameEffectNodeVexilPropsDisable.h"
#include "grid/GridManager.h"
#include "grid/GridNode.h"
#include "platform/pathfinding/Pathfinder.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "tasks/battle/BattleManager.h"
#include "timelines/StepHUDTacticalPointBarShow.h"

#include <memory>

namespace Cindral::Dungeon::Actions {

using namespace Blackbox::GameEffects;

void ActionEmergePlatformEmergeEnded::ManageGameEffects()
{
    if (!item) return;
    for (Brasswick::Engine::Collider* collider : item->GetGameObject()->GetComponentsInChildren<Brasswick::Engine::Collider>(true)) {
        // Colliders go on before the scan below, so that it runs over the platform as it now
        // stands.
        collider->SetEnabled(true);
    }
    if (Grids::GridManager* grids = Battle::BattleManager::gridManager) ActionGridManagerScan::Scan(grids, item->GetGridNodes());
    // Flushed before the loop, so the cells blocked under units are marked on top of the fresh
    // scan.
    if (auto* pathfinder = Brasswick::Engine::Pathfinder::Active()) pathfinder->FlushGraphUpdates();

    for (Entities::Node* node : item->GetNodes()) {
        Brasswick::Engine::GameObject* object = node ? node->GetGameObject() : nullptr;
        if (!object) continue;
        // These checks are independent, not alternatives: an object with several of the components
        // gets the treatment for each.
        if (auto* unit = object->GetComponent<Entities::INodeControllable>()) {
            Apply(std::make_shared<GameEffectINodeControllableActiveSet>(unit, true));
            for (Grids::GridNode* cell : node->GetGridNodes()) {
                if (cell) Apply(std::make_shared<GameEffectGridNodeWalkable>(cell, false, true));
            }
        }
        if (auto* interactive = object->GetComponent<Entities::INodeInteractive>()) {
            Apply(std::make_shared<GameEffectINodeInteractiveEnable>(interactive));
        }
        if (auto* collectable = object->GetComponent<Entities::INodeTacticalPointCollectable>()) {
            Apply(std::make_shared<GameEffectINodeTacticalPointCollectableActive>(collectable, true));
            // Looked for only inside the collectable branch, because the point bar step needs the
            // collectable.
            if (auto* archive = object->GetComponent<Entities::NodeTacticalPointVexilArchive>()) {
                archive->Refill(ARCHIVE_REFILL);
                // The bar shows what the archive holds now, so it is queued after the refill.
                AppendStep(std::make_shared<Timelines::StepHUDTacticalPointBarShow>(collectable));
                // The step runs later, when the model may be gone, so it holds an object reference
                // and looks the model up again instead of keeping a raw pointer.
                const Brasswick::Engine::ObjectRef<Entities::NodeTacticalPointVexilArchiveModel> model(archive->Model());
                AppendStep(std::make_shared<Blackbox::Steps::StepCallMethod>(
                    [model] {
                        if (auto* live = model.Get()) live->Enable();
                    },
                    0.0f));
            }
        }
        // The effect is named for disabling; false asks for the reverse and brings the prop back.
        if (auto* prop = object->GetComponent<Entities::NodeVexilProps>()) Apply(std::make_shared<GameEffectNodeVexilPropsDisable>(prop, false));
    }
}

} // namespace Cindral::Dungeon::Actions
