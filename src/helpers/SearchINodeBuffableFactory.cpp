#include "helpers/SearchINodeBuffableFactory.h"

#include "entities/INodeBuffable.h"
#include "entities/INodeLumivellable.h"
#include "helpers/SearchNodeComponents.h"

namespace Cindral::Config {

std::vector<Dungeon::Entities::INodeBuffable*> SearchINodeBuffableFactory::GetAllActive()
{
    std::vector<Dungeon::Entities::INodeBuffable*> active;
    for (Dungeon::Entities::INodeBuffable* buffable : SearchNodeComponents::GetAll<Dungeon::Entities::INodeBuffable>()) {
        if (auto* seen = dynamic_cast<Dungeon::Entities::INodeLumivellable*>(buffable)) {
            if (seen->IsActive()) active.push_back(buffable);
            continue;
        }
        const auto* component = dynamic_cast<const Brasswick::Engine::Component*>(buffable);
        const Brasswick::Engine::GameObject* object = component ? component->GetGameObject() : nullptr;
        if (object && object->ActiveInHierarchy()) active.push_back(buffable);
    }
    return active;
}

} // namespace Cindral::Config
