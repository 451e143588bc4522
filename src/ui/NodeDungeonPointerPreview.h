#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

#include <string>

namespace Brasswick::Rendering {
class NodeRenderer3DModel;
}

namespace Cindral::Dungeon::UI {

// The small figure a map marker shows: a copy of a unit's model in a preview material. Here: Show
// notes its call ("NodeDungeonPointerPreview Show <model object> <material>"), keeps what it was
// given and activates its object.
class NodeDungeonPointerPreview : public Brasswick::Engine::Component {
public:
    void Show(Brasswick::Rendering::NodeRenderer3DModel* model, std::string material);

    Brasswick::Engine::ObjectRef<Brasswick::Rendering::NodeRenderer3DModel> shownModel;
    std::string shownMaterial;
};

} // namespace Cindral::Dungeon::UI
