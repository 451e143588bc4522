#pragma once

#include "platform/render/Color32.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

#include <memory>
#include <optional>
#include <vector>

namespace Brasswick::Engine {
class Mesh;
class MeshFilter;
class MeshRenderer;
} // namespace Brasswick::Engine

namespace Cindral::Dungeon::Exploration {

// One wall mesh of a battle room that fades out when it stands between the battle camera and
// the floor: the wall shader shows a wall by the alpha of its vertex colours. The wall works
// on its own copy of its mesh, made when it wakes and freed with it. Added by RoomWalls to
// every wall mesh of the room; no scene fields.
class RoomWallObject : public Brasswick::Engine::Component {
public:
    // Closer than this to the camera (on the wall's own height) a wall always hides.
    static constexpr float kHideDistance = 6.0f;
    static constexpr Brasswick::Engine::Color32 hideColor{255, 255, 255, 0};
    static constexpr Brasswick::Engine::Color32 showColor{255, 255, 255, 255};

    RoomWallObject();
    ~RoomWallObject() override;

    Brasswick::Engine::ObjectRef<Brasswick::Engine::MeshRenderer> meshRenderer;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::MeshFilter> meshFilter;
    // One colour per vertex of the wall's mesh, all the colour last applied.
    std::vector<Brasswick::Engine::Color32> vertexColors;
    // The colour last applied; none before the first.
    std::optional<Brasswick::Engine::Color32> color;

    // Hands the colour to every vertex of the wall's own mesh, unless the colour last applied
    // already has the same alpha.
    void SetColor(Brasswick::Engine::Color32 value);
    // The per-frame check: hides a wall seen from behind or nearer than kHideDistance to the
    // battle camera, shows it otherwise. Skipped while the renderer is not visible or the
    // battle has no camera.
    void UpdateFade();
    // The wall's own copy of its mesh; none before it wakes or after it is destroyed.
    const std::shared_ptr<Brasswick::Engine::Mesh>& OwnMesh() const { return ownMesh; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    std::shared_ptr<Brasswick::Engine::Mesh> ownMesh;
    // What the mesh holder drew before the wall took its own copy; given back when it goes.
    std::shared_ptr<Brasswick::Engine::Mesh> sharedMesh;
};

} // namespace Cindral::Dungeon::Exploration
