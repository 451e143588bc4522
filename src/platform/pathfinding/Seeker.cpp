/*
 * Collects the object's modifiers afresh on each call and hands them the same path in turn, so a
 * later modifier starts from what the earlier ones left.
 */
#include "platform/pathfinding/Seeker.h"

#include "platform/pathfinding/Path.h"
#include "platform/pathfinding/PathModifier.h"
#include "platform/scene/GameObject.h"

#include <algorithm>

namespace Brasswick::Engine {

void Seeker::PostProcess(Path& path) const
{
    GameObject* owner = GetGameObject();
    if (!owner || path.HasError()) {
        return;
    }
    std::vector<PathModifier*> modifiers = owner->GetComponents<PathModifier>();
    std::stable_sort(modifiers.begin(), modifiers.end(),
                     [](const PathModifier* a, const PathModifier* b) { return a->Order() < b->Order(); });
    for (PathModifier* modifier : modifiers) {
        // Tested just before each Apply, so a modifier that an earlier one disabled is skipped.
        if (modifier->Enabled() && !modifier->IsDestroyPending()) {
            modifier->Apply(path);
        }
    }
}

} // namespace Brasswick::Engine
