#include "framework/rendering/UINormalizeUvInUv3.h"

#include "platform/ui/UIMesh.h"

#include <algorithm>
#include <vector>

namespace Brasswick::Rendering {

void UINormalizeUvInUv3::ModifyMesh(Engine::UIMesh& mesh)
{
    // Our UI meshes are triangle lists, so a quad's shared corners repeat; a vertex's number is
    // that of its corner, counted in order of first appearance over the whole graphic.
    std::vector<glm::vec2> corners;
    for (Engine::UIMesh::Part& part : mesh.Parts()) {
        for (Engine::UIMesh::Vertex& vertex : part.vertices) {
            auto found = std::find(corners.begin(), corners.end(), vertex.position);
            const auto i = static_cast<std::size_t>(found - corners.begin());
            if (found == corners.end()) corners.push_back(vertex.position);
            vertex.uv3 = {(i == 2 || i == 3) ? 1.0f : 0.0f, (i == 1 || i == 2) ? 1.0f : 0.0f};
        }
    }
}

} // namespace Brasswick::Rendering
