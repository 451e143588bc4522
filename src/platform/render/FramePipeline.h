#pragma once

#include "platform/render/DrawList.h"
#include "platform/render/RenderPiece.h"
#include "platform/util/Color.h"

#include <glm/mat4x4.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Brasswick::Engine {

class Camera;
class GameObject;
class Renderer;
class ShaderTable;

// Builds a frame's draw list from the enabled cameras and renderers, the same for both
// backends: per camera in depth order, renderers on layers outside its culling mask or
// outside its frustum are skipped; triangles are projected (vertical field of view, bottom-
// left origin), clipped at the near plane, back faces dropped unless two-sided, flat-shaded
// (Lambert from the main light plus ambient, times material and vertex colour) and sorted
// by render queue, then back to front by each triangle's mean depth, equal depths keeping their
// submission order. Painter's order with no depth buffer: a floor crossing under what stands
// on it is drawn first through its material's queue (1000, "background"), not by depth.
class FramePipeline {
public:
    // Per view; more are dropped with one warning per frame.
    static constexpr std::size_t kMaxTrianglesPerView = 1u << 20;

    Color ambient{0.35f, 0.35f, 0.38f, 1.0f};

    explicit FramePipeline(const ShaderTable& shaders) : shaders(&shaders) {}

    // A draw not tied to a renderer (instanced meshes), seen by cameras whose mask has its layer.
    struct ExtraDraw {
        RenderPiece piece;
        int layer = 0;
        std::string name;
    };

    // Clears `out` and fills its views (not passes or records); marks renderers visible.
    void Build(DrawList& out, const std::vector<ExtraDraw>& extras = {});
    // The cameras of the last Build, in view order.
    const std::vector<Camera*>& Cameras() const { return cameras; }
    // One camera's view of the given renderers; exposed for extra draws and the benchmark.
    void BuildView(const Camera& camera, const std::vector<Renderer*>& renderers, DrawList::View& view,
                   std::vector<char>* seen, const std::vector<ExtraDraw>& extras = {});
    // Adds one piece's triangles to `view` (unsorted); `renderer` may be null for extra draws.
    void AddPiece(const Camera& camera, const RenderPiece& piece, const Renderer* renderer, const std::string& objectPath,
                  DrawList::View& view);
    // Sorts the view's triangles (queue, then back to front, stable).
    void SortView(DrawList::View& view);

    // "Scene/Root/Child".
    static std::string ObjectPath(const Renderer& renderer);
    static std::string ObjectPath(const GameObject* object);
    // Whether `path` is what ObjectPath(object) gives now; allocates nothing.
    static bool SpellsObjectPath(const GameObject* object, std::string_view path);

private:
    struct CameraState {
        glm::mat4 worldToCamera{1.0f};
        float p00 = 1.0f, p11 = 1.0f;
        float nearPlane = 0.3f, farPlane = 1000.0f;
        glm::vec4 viewport{0.0f};
        glm::vec3 lightDirection{0.0f};  // towards the light, in camera space
        Color lightColor{0, 0, 0, 0};
        bool hasLight = false;
    };
    void Prepare(const Camera& camera);
    // Draws and records the camera's command buffers into its view.
    void AddCommandBuffers(const Camera& camera, DrawList::View& view);
    void Emit(const glm::vec3 (&p)[3], const Color32 (&c)[3], const glm::vec2 (&uv)[3], DrawList::View& view,
              std::uint32_t item, DrawList::Blend blend, std::uint16_t queue);
    void Push(const DrawList::Vertex (&v)[3], float depth, DrawList::View& view, std::uint32_t item,
              DrawList::Blend blend, std::uint16_t queue);

    const ShaderTable* shaders;
    std::vector<Camera*> cameras;
    const Camera* preparedFor = nullptr;
    CameraState state;
    std::vector<glm::vec3> scratchView;
    std::vector<RenderPiece> scratchPieces;
    std::vector<std::uint16_t> queues;
    std::vector<std::uint64_t> keys;
    std::vector<DrawList::Triangle> sorted;
    // The view BuildView fills and the items it has filled so far: a view's items, with their
    // strings, are refilled in place from frame to frame rather than made again.
    DrawList::View* filling = nullptr;
    std::size_t filled = 0;
    // Each renderer's object path as last built; kept while its object's names still spell it.
    std::unordered_map<const Renderer*, std::string> paths;
    bool overflowWarned = false;
};

} // namespace Brasswick::Engine
