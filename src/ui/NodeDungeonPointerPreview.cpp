#include "ui/NodeDungeonPointerPreview.h"

#include "framework/rendering/NodeRenderer3DModel.h"
#include "platform/scene/GameObject.h"

namespace Cindral::Dungeon::UI {

void NodeDungeonPointerPreview::Show(Brasswick::Rendering::NodeRenderer3DModel* model, std::string material)
{
    shownModel = model;
    shownMaterial = std::move(material);
    GetGameObject()->SetActive(true);
}

} // namespace Cindral::Dungeon::UI
