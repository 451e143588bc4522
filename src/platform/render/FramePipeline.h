#pragma once

#include "platform/render/DrawList.h"
#include "platform/render/RenderPiece.h"
#include "platform/util/Color.h"

#include <glm/mat4x4.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Brasswick::Engine {

class Camera;
class GameObject;
class Material;
class Renderer;
class ShaderTable;
class Texture;

// Builds a frame's draw list from the enabled cameras and renderers, the same for both
// backends: per camera in depth order, renderers on layers outside its culling mask or
// outside its frustum are skipped; triangles are projected (vertical field of view, bottom-
// left origin), clipped at the near plane, back faces dropped unless two-sided, flat-shaded
// (Lambert from the main light plus ambient, times material and vertex colour) and sorted
// by render queue, then back to front by each triangle's mean depth, equal depths keeping their
// submission order. Painter's order with no depth buffer: a floor crossing under what stands
// on it is drawn first through its material's queue (1000, "background"), not by depth.
// A material colour bound to a global colour draws in that global while it is set (its own
// alpha kept), brightened by the global's intensity, if the shader table names one.
// What did not change is kept: a piece whose camera, geometry, transform, material, property
// block, names and object path are as they were last frame keeps its triangles, and a view
// all of whose pieces are kept stays as it is, sorted.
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
    // The global colour a piece's material takes now, and how much it glows.
    struct GlobalTint {
        bool set = false;
        Color color{0, 0, 0, 0};
        float glow = 0.0f;
        bool operator==(const GlobalTint&) const = default;
    };
    // What one piece's triangles and record were made from last time, and where they are.
    struct CachedPiece {
        const Renderer* renderer = nullptr;
        std::uint32_t part = 0;  // its place among the renderer's pieces
        DrawList::Kind kind = DrawList::Kind::Mesh;
        const void* vertices = nullptr;
        const void* colors = nullptr;
        const void* indices = nullptr;
        const void* uvs = nullptr;
        std::size_t vertexCount = 0, colorCount = 0, indexCount = 0, uvCount = 0;
        std::uint64_t geometry = 0;  // 0: never kept
        const Texture* texture = nullptr;
        glm::mat4 localToWorld{1.0f};
        const Material* material = nullptr;
        std::uint64_t materialValues = 0;
        int renderQueue = -1;
        std::uint64_t blockValues = 0;
        GlobalTint tint;
        bool twoSided = false;
        bool screenSpace = false;
        std::uint16_t queue = 0;
        std::uint32_t first = 0, count = 0;  // its triangles in the cache's `triangles`
        DrawList::Item item;
    };
    // A camera's view as last built: its pieces in submission order, their triangles unsorted,
    // and what the camera projected them with.
    struct ViewCache {
        const Camera* camera = nullptr;
        CameraState state;
        Color ambient;
        std::uint64_t shaders = 0;
        std::uint64_t build = 0;  // the view build holding these pieces; 0 for none
        std::vector<CachedPiece> pieces;
        std::vector<CachedPiece> next;
        std::vector<DrawList::Triangle> triangles;
        // Each renderer's first piece in `pieces`, by renderer; made when first looked in.
        std::vector<std::pair<const Renderer*, std::uint32_t>> byRenderer;
        bool indexed = false;
        bool used = false;
    };

    void Prepare(const Camera& camera);
    GlobalTint TintOf(const Material* material, const Renderer* renderer) const;
    ViewCache& CacheFor(const Camera& camera);
    // One renderer's piece into the view being built: kept from the cache when it may be.
    void DrawPiece(const Camera& camera, const RenderPiece& piece, const Renderer* renderer, std::uint32_t part,
                   const std::string& objectPath, DrawList::View& view);
    bool Unchanged(const CachedPiece& cached, const RenderPiece& piece, const Renderer* renderer, std::uint32_t part,
                   const std::string& objectPath) const;
    const CachedPiece* FindCached(const Renderer* renderer, std::uint32_t part);
    // The view stops being kept as it stands: its first `kept` pieces are last frame's.
    void StopReplaying(DrawList::View& view, std::size_t kept);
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
    // Kept across frames so that a frame allocates nothing.
    std::vector<Renderer*> renderersNow;
    std::vector<char> seenNow;
    std::vector<ViewCache> viewCaches;
    // The cache of the view BuildView fills, null when it keeps none (extra draws, command
    // buffers); while replaying, every piece so far is the cached one at its place and the
    // view still holds what it held.
    ViewCache* caching = nullptr;
    bool replaying = false;
    std::size_t cursor = 0;
};

} // namespace Brasswick::Engine
