#include "framework/rendering/NodeRenderer3D.h"

#include "framework/rendering/NodeRenderer3DModel.h"
#include "platform/scene/GameObject.h"

namespace Brasswick::Rendering {

std::vector<NodeRenderer3DModel*> NodeRenderer3D::GetModels() const
{
    const Engine::GameObject* object = GetGameObject();
    return object ? object->GetComponentsInChildren<NodeRenderer3DModel>(true) : std::vector<NodeRenderer3DModel*>{};
}

} // namespace Brasswick::Rendering
