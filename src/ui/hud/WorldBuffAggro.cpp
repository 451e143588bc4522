/*
 * Sizes the taunt's circle from the area range of the buff it was given.
 */
#include "ui/hud/WorldBuffAggro.h"

#include "data/BuffAggro.h"
#include "grid/AreaRangeCircle.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Cindral::Dungeon::UI {

void WorldBuffAggro::Refresh()
{
    // The cast also yields null when no buff is held, so that case takes the warning path too.
    const auto* aggro = dynamic_cast<const Data::BuffAggro*>(buff.get());
    if (!aggro) {
        Brasswick::Engine::Log::Warning("[WorldBuffAggro] '" + GetGameObject()->Name() + "' holds no taunt buff: size unchanged");
        return;
    }
    const float reach = aggro->GetArea()->GetRange().Max();
    // Reach is a radius and scale a width, hence the doubling: an upper bound of 3 gives scale 6.
    GetGameObject()->GetTransform().SetLocalScale(glm::vec3(1.0f) * 2.0f * reach);
}

} // namespace Cindral::Dungeon::UI
