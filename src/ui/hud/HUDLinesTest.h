#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

#include <memory>

namespace Brasswick::Engine {
class Material;
class MeshFilter;
} // namespace Brasswick::Engine

namespace Cindral::Dungeon::UI {

// The merging part of an outline container: the frame after pieces were drawn into it, their
// meshes become one mesh on the container (drawn by its mesh renderer) and a frame later the
// pieces are destroyed. Nothing happens while the container holds a merged mesh.
class HUDLinesTest : public Brasswick::Engine::Component {
public:
    // The material the merged mesh is drawn with.
    void Initialize(std::shared_ptr<Brasswick::Engine::Material> material);
    // Stops a merge under way and destroys every piece, from the last to the first.
    void Stop();
    // Destroys the merged mesh, so that the next drawing is merged again.
    void DropMerged();

    Brasswick::Engine::MeshFilter* GetMerged() const { return merged.Get(); }

    // The frame's check: merge what was drawn, or drop the pieces of the last merge.
    void Update() override;

private:
    Brasswick::Engine::ObjectRef<Brasswick::Engine::MeshFilter> merged;
    // The frame after a merge the pieces go.
    bool clearPending = false;
};

} // namespace Cindral::Dungeon::UI
