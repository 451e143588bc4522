#include "framework/rendering/UINormalizeUvInUv3.h"

#include "platform/ui/UIMesh.h"

namespace Brasswick::Rendering {

void UINormalizeUvInUv3::ModifyMesh(Engine::UIMesh& mesh)
{
    std::size_t i = 0;
    for (Engine::UIMesh::Part& part : mesh.Parts()) {
        for (Engine::UIMesh::Vertex& vertex : part.vertices) {
            vertex.uv3 = {(i == 2 || i == 3) ? 1.0f : 0.0f, (i == 1 || i == 2) ? 1.0f : 0.0f};
            ++i;
        }
    }
}

} // namespace Brasswick::Rendering
