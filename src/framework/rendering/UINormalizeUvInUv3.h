#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/IMeshModifier.h"

namespace Brasswick::Rendering {

// Writes 0..1 corner coordinates into the third texture-coordinate set of the UI graphic
// beside it: corner i gets (i is 2 or 3, i is 1 or 2), so a quad running bottom-left, top-left,
// top-right, bottom-right gets (0,0), (0,1), (1,1), (1,0); from the fifth corner on, (0,0).
// Corners are the mesh's distinct vertex positions in order of first appearance.
class UINormalizeUvInUv3 : public Engine::Component, public Engine::IMeshModifier {
public:
    void ModifyMesh(Engine::UIMesh& mesh) override;
};

} // namespace Brasswick::Rendering
