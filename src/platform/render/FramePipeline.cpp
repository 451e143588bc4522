/*
 * Turns cameras and active renderers into lists of coloured, sorted screen triangles. Build orders
 * the cameras and has BuildView fill one view for each: it culls renderers, collects their pieces
 * and hands them to DrawPiece. An unchanged piece is taken over from the camera's cache; otherwise
 * AddPiece shades it and stores its triangles through Push, with Emit projecting and clipping
 * those in world space. SortView then sets the drawing order. Prepare must load the camera's state
 * before anything is projected. The progress of a view lives in shared members, so views are built
 * one at a time.
 */
#include "platform/render/FramePipeline.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/CommandBuffer.h"
#include "platform/render/ImageEffect.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Renderer.h"
#include "platform/render/ShaderGlobals.h"
#include "platform/render/ShaderTable.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/window/Screen.h"

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

#include <algorithm>
#include <bit>
#include <cmath>

namespace Brasswick::Engine {

namespace {

// Larger depths give smaller keys, so an ascending sort draws far triangles first.
std::uint32_t BackToFrontKey(float depth)
{
    const std::uint32_t bits = std::bit_cast<std::uint32_t>(depth);
    // Setting the sign bit of non-negative floats and inverting negative ones makes unsigned order
    // match float order. Depth 1.0 is 0x3F800000, becomes 0xBF800000 and is returned as
    // 0x407FFFFF; depth 2.0 is returned as 0x3FFFFFFF, which is smaller and so comes first.
    const std::uint32_t ordered = (bits & 0x80000000u) ? ~bits : (bits | 0x80000000u);
    return ~ordered;
}

// Tests the box against one plane at a time, with normals pointing into the frustum. It may keep a
// box that lies just outside a corner, but it does not drop one that reaches inside.
bool InFrustum(const Bounds& bounds, const std::array<Plane, 6>& planes)
{
    for (const Plane& plane : planes) {
        const glm::vec3 n = plane.normal;
        // The box's half-size along the plane normal. With normal (1, 0, 0) and extents (1, 2, 3)
        // it is 1: a centre at distance -1.5 is outside, one at -0.5 still reaches across the
        // plane.
        const float reach = std::abs(n.x) * bounds.extents.x + std::abs(n.y) * bounds.extents.y
                            + std::abs(n.z) * bounds.extents.z;
        if (plane.SignedDistance(bounds.center) < -reach) return false;
    }
    return true;
}

Color Multiply(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

bool SameColor(const Color& a, const Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// How much a global colour at full intensity adds to itself: a glow, not a flood to white.
constexpr float kGlowPerIntensity = 0.5f;

// Tags a view build, unique across pipelines.
std::uint64_t NextBuild()
{
    // Counting starts at 1 because a build of 0 means that there is nothing to reuse.
    static std::uint64_t last = 0;
    return ++last;
}

} // namespace

std::string FramePipeline::ObjectPath(const Renderer& renderer) { return ObjectPath(renderer.GetGameObject()); }

// Walks from the object up to its root, putting each name in front, and adds the scene's name
// last. A null object gives an empty path.
std::string FramePipeline::ObjectPath(const GameObject* object)
{
    std::string path;
    for (const GameObject* at = object; at; at = at->Parent()) {
        // No slash is written while the names so far are all empty; SpellsObjectPath follows the
        // same rule through its flag, so the two must change together.
        path = path.empty() ? at->Name() : at->Name() + "/" + path;
    }
    if (object && object->GetScene()) path = object->GetScene()->Name() + "/" + path;
    return path;
}

// Checks a known path against the object's present names without building a string. For
// "Main/Root/Child" the end moves from 15 to 10 past "Child", to 9 past the slash and to 5 past
// "Root", which leaves "Main/" for the scene.
bool FramePipeline::SpellsObjectPath(const GameObject* object, std::string_view path)
{
    // ObjectPath read backwards: each name, with a '/' after it once a name below was not empty.
    std::size_t end = path.size();
    bool below = false;
    for (const GameObject* at = object; at; at = at->Parent()) {
        if (below) {
            if (end == 0 || path[end - 1] != '/') return false;
            --end;
        }
        const std::string& name = at->Name();
        if (end < name.size() || path.compare(end - name.size(), name.size(), name) != 0) return false;
        end -= name.size();
        below = below || !name.empty();
    }
    // Without a scene the names must have used up the whole path; for a null object just the empty
    // path fits.
    if (!object || !object->GetScene()) return end == 0;
    const std::string& scene = object->GetScene()->Name();
    // What is left must be the scene's name and one slash, so a longer prefix fails on its length.
    return end == scene.size() + 1 && path[end - 1] == '/' && path.compare(0, scene.size(), scene) == 0;
}

// Copies what projection and lighting need from the camera into state. BuildView also compares
// this state with the cached one, so a new camera value that affects triangles must be added to
// that comparison too.
void FramePipeline::Prepare(const Camera& camera)
{
    preparedFor = &camera;
    state.worldToCamera = camera.WorldToCameraMatrix();
    const glm::mat4 projection = camera.ProjectionMatrix();
    state.p00 = projection[0][0];
    state.p11 = projection[1][1];
    // Emit divides by depths no smaller than this, so it must stay above zero even when the
    // camera's own value is not.
    state.nearPlane = std::max(camera.nearClipPlane, 1e-4f);
    state.farPlane = camera.farClipPlane;
    const float targetW = static_cast<float>(camera.targetTexture ? camera.targetTexture->Width() : Screen::Width());
    const float targetH = static_cast<float>(camera.targetTexture ? camera.targetTexture->Height() : Screen::Height());
    // The camera's rect is in fractions of the target: x 0.5 and width 0.5 on a target 800 wide
    // give a viewport that starts at 400 and is 400 wide.
    state.viewport = {camera.rect.x * targetW, camera.rect.y * targetH, camera.rect.z * targetW, camera.rect.w * targetH};
    const Light* light = Light::Main();
    state.hasLight = light != nullptr;
    if (light) {
        // The w of 0 leaves the camera's position out, as this is a direction. The minus sign
        // makes it point towards the light, which is what the dot product in AddPiece expects.
        state.lightDirection = -glm::normalize(glm::vec3(state.worldToCamera * glm::vec4(light->Direction(), 0.0f)));
        const float i = light->intensity;
        state.lightColor = {light->color.r * i, light->color.g * i, light->color.b * i, 1.0f};
    }
}

// Fills the frame's list with one view for each camera, lowest depth first, then tells the
// renderers whether any of these views saw them.
void FramePipeline::Build(DrawList& out, const std::vector<ExtraDraw>& extras)
{
    out.frame = Time::FrameCount();
    out.width = Screen::Width();
    out.height = Screen::Height();
    // Reset here, so the triangle limit is reported at most once per Build, however many views
    // pass it.
    overflowWarned = false;
    cameras = Camera::AllCameras();
    // By depth, equal depths in enabling order: an insertion sort, stable and allocating nothing.
    for (std::size_t i = 1; i < cameras.size(); ++i) {
        for (std::size_t j = i; j > 0 && cameras[j]->depth < cameras[j - 1]->depth; --j) std::swap(cameras[j], cameras[j - 1]);
    }
    // A copy: visibility listeners may enable or disable renderers.
    renderersNow = Renderer::ActiveRenderers();
    // One flag per entry of renderersNow, shared by all views: BuildView sets flags and does not
    // clear them, so being seen by one camera is enough.
    seenNow.assign(renderersNow.size(), 0);
    // BuildView marks the caches it uses; those still unmarked after the loop are erased.
    for (ViewCache& cache : viewCaches) cache.used = false;
    // Last frame's views are filled again, keeping their buffers.
    std::size_t views = 0;
    for (Camera* camera : cameras) {
        camera->NotifyPreRender();
        // Slots are filled by position, so after a change in camera order a slot may hold another
        // camera's view. The build number checked in BuildView notices that.
        if (views == out.views.size()) out.views.emplace_back();
        BuildView(*camera, renderersNow, out.views[views++], &seenNow, extras);
        camera->NotifyPostRender();
    }
    out.views.resize(views);
    // The caches of cameras that drew nothing this frame go.
    std::erase_if(viewCaches, [](const ViewCache& cache) { return !cache.used; });
    // Paths of renderers gone since are dropped now and then.
    if (paths.size() > 2 * renderersNow.size() + 64) paths.clear();
    // Visibility is reported after all views are done, so a renderer hears one result per frame
    // and not one per camera.
    for (std::size_t i = 0; i < renderersNow.size(); ++i) renderersNow[i]->SetVisible(seenNow[i] != 0);
}

// Finds the camera's cache by address, or adds a new one for it.
FramePipeline::ViewCache& FramePipeline::CacheFor(const Camera& camera)
{
    for (ViewCache& cache : viewCaches) {
        if (cache.camera == &camera) return cache;
    }
    ViewCache& cache = viewCaches.emplace_back();
    cache.camera = &camera;
    return cache;
}

// Builds one view in one of three ways. If each piece matches the last build, the view is left as
// it is. If some differ, the matching pieces' triangles are copied from the cache and the rest
// made anew. Without a cache, everything is made anew.
void FramePipeline::BuildView(const Camera& camera, const std::vector<Renderer*>& renderers, DrawList::View& view,
                              std::vector<char>* seen, const std::vector<ExtraDraw>& extras)
{
    Prepare(camera);
    view.cameraPath.assign(camera.GetGameObject()->Name());
    view.imageEffects.clear();
    view.commands.clear();
    filling = &view;
    // The number of items written so far. Old items stay in the view beyond it, to be overwritten
    // or, while replaying, kept.
    filled = 0;
    queues.clear();
    // Extra draws and command buffers are drawn anew every frame, and so is the view with them.
    caching = extras.empty() && camera.CommandBuffers().empty() ? &CacheFor(camera) : nullptr;
    if (caching) {
        ViewCache& cache = *caching;
        cache.used = true;
        const CameraState& was = cache.state;
        // Everything outside the pieces that shapes their triangles is compared here. One
        // difference, such as a moved camera, a changed ambient colour or a new shader revision,
        // makes all cached triangles of this camera useless.
        const bool same = was.worldToCamera == state.worldToCamera && was.p00 == state.p00 && was.p11 == state.p11
                          && was.nearPlane == state.nearPlane && was.farPlane == state.farPlane
                          && was.viewport == state.viewport && was.hasLight == state.hasLight
                          && was.lightDirection == state.lightDirection && SameColor(was.lightColor, state.lightColor)
                          && SameColor(cache.ambient, ambient) && cache.shaders == shaders->Revision();
        if (!same) {
            cache.pieces.clear();
            cache.triangles.clear();
            // A build of 0 rules out replaying below, while the cache still collects this frame's
            // pieces for the next one.
            cache.build = 0;
            cache.state = state;
            cache.ambient = ambient;
            cache.shaders = shaders->Revision();
        }
        // The last build swapped in a new piece list, so positions in the old index no longer
        // hold.
        cache.indexed = false;
        cache.next.clear();
        cursor = 0;
    }
    // Replaying needs the view itself to be the one this cache last produced. The items and sorted
    // triangles are then left in place while DrawPiece just compares pieces.
    replaying = caching && caching->build != 0 && view.build == caching->build;
    if (!replaying) view.triangles.clear();
    // These settings are written before the early return for an unchanged view, so a replayed view
    // still gets the camera's present ones.
    view.depth = camera.depth;
    view.clear = camera.clearColor;
    view.clearColor = camera.backgroundColor;
    view.viewport = glm::ivec4(glm::round(state.viewport));
    view.toTexture = camera.targetTexture != nullptr;
    view.depthNormals = camera.depthNormals;
    view.replacementShader = camera.replacementShader;
    view.keepStencil = camera.keepStencil;
    view.antialiasingMode = camera.antialiasingMode;
    // Assigned afresh here because AddCommandBuffers appends the names of attached buffers to it.
    view.commandLists = camera.commandLists;
    view.postRenderCopy.assign(camera.postRenderCopy ? camera.postRenderCopy->name : std::string());
    view.targetSamples = camera.targetTexture ? camera.targetTexture->antiAliasing : 1;
    view.allowMsaa = camera.allowMsaa;
    view.forwardRendering = camera.forwardRendering;
    for (const ImageEffect* effect : ImageEffect::EnabledEffects()) {
        if (effect->GetGameObject() == camera.GetGameObject()) view.imageEffects.emplace_back(effect->EffectName());
    }
    const auto planes = camera.FrustumPlanes();
    for (std::size_t i = 0; i < renderers.size(); ++i) {
        Renderer* renderer = renderers[i];
        const int layer = renderer->GetGameObject()->Layer();
        // The range is tested before the shift: shifting a 32-bit value by 32 or more, or by a
        // negative count, is undefined.
        if (layer < 0 || layer > 31 || !(static_cast<std::uint32_t>(camera.cullingMask) & (1u << layer))) continue;
        if (!InFrustum(renderer->WorldBounds(), planes)) continue;
        // Set for a renderer inside the frustum even if it then yields no pieces or no visible
        // triangles.
        if (seen) (*seen)[i] = 1;
        scratchPieces.clear();
        renderer->CollectPieces(camera, scratchPieces);
        // While the view is kept, the path its piece here was drawn with is the one to check.
        const std::string* path = nullptr;
        if (replaying && filled < caching->pieces.size() && caching->pieces[filled].renderer == renderer
            && SpellsObjectPath(renderer->GetGameObject(), caching->pieces[filled].item.objectPath)) {
            path = &caching->pieces[filled].item.objectPath;
        } else {
            // The remembered path is checked on each use, so renaming or moving an object is
            // noticed, as is a new renderer at an old address. In the usual case no string is
            // built.
            std::string& known = paths[renderer];
            if (!SpellsObjectPath(renderer->GetGameObject(), known)) known = ObjectPath(*renderer);
            path = &known;
        }
        for (std::size_t part = 0; part < scratchPieces.size(); ++part) {
            DrawPiece(camera, scratchPieces[part], renderer, static_cast<std::uint32_t>(part), *path, view);
        }
    }
    if (replaying) {
        // Reaching the end of the cached list means no piece was changed, added or removed. Had
        // there been 10 pieces and just 9 came, filled would be 9 and the view would have to be
        // rebuilt.
        if (filled == caching->pieces.size()) {
            // Every piece as it was: the view keeps its items and sorted triangles.
            replaying = false;
            caching = nullptr;
            filling = nullptr;
            return;
        }
        // The last pieces are gone, but those before them matched; their triangles are restored
        // unsorted and the build ends in the normal way.
        StopReplaying(view, filled);
    }
    for (const ExtraDraw& extra : extras) {
        if (extra.layer < 0 || extra.layer > 31 || !(static_cast<std::uint32_t>(camera.cullingMask) & (1u << extra.layer))) {
            continue;
        }
        // Extra draws have no renderer, so no property block applies and their name stands in for
        // the object path.
        AddPiece(camera, extra.piece, nullptr, extra.name, view);
    }
    AddCommandBuffers(camera, view);
    // Cuts off items left from an earlier, longer build.
    view.items.resize(filled);
    filling = nullptr;
    // Cleared first, so that a view whose result is not cached can't be taken for a finished
    // build.
    view.build = 0;
    // A view that ran over the triangle limit is built anew, warning again, every frame.
    if (caching && view.triangles.size() < kMaxTrianglesPerView) {
        ViewCache& cache = *caching;
        // This copy must be taken before SortView: the first and count of each piece refer to
        // triangles in submission order.
        cache.triangles = view.triangles;
        // The pieces recorded during this build become the ones the next build compares with.
        cache.pieces.swap(cache.next);
        // The same new number goes to cache and view, which is how the next build knows that they
        // belong together.
        cache.build = view.build = NextBuild();
    } else if (caching) {
        caching->pieces.clear();
        caching->build = 0;
    }
    caching = nullptr;
    SortView(view);
}

// Finds the global colour, if any, that replaces the material's colour, and the glow that goes
// with it. DrawPiece stores the result and Unchanged compares it, so a changed global redraws the
// pieces that use it.
FramePipeline::GlobalTint FramePipeline::TintOf(const Material* material, const Renderer* renderer) const
{
    if (!material || !material->TakesGlobals()) return {};
    const ShaderDraw& draw = shaders->Find(material->Shader());
    // A renderer's own colour is set on purpose; it wins over the global as over the material.
    if (renderer && renderer->PropertyBlock().Has(draw.colorProperty)) return {};
    const std::string_view global = material->GlobalColorOf(draw.colorProperty);
    if (global.empty()) return {};
    const auto& values = ShaderGlobals::All();
    const auto it = values.find(global);
    if (it == values.end()) return {};
    GlobalTint tint;
    // A global colour may be stored as a Color or as a four-part vector; a value of another type
    // gives no tint.
    if (const Color* color = std::get_if<Color>(&it->second)) tint.color = *color;
    else if (const glm::vec4* v = std::get_if<glm::vec4>(&it->second)) tint.color = {v->x, v->y, v->z, v->w};
    else return {};
    tint.set = true;
    const std::string_view intensity = shaders->IntensityOf(global);
    if (!intensity.empty()) {
        const float value = ShaderGlobals::GetGlobalFloat(intensity);
        // An intensity of 0.6 gives a glow of 0.3, and 3.0 is clamped to 1 and gives 0.5. NaN
        // would pass through the clamp, so values that are not finite give no glow.
        tint.glow = std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) * kGlowPerIntensity : 0.0f;
    }
    return tint;
}

// Tells whether a cached piece would give the same triangles and item again. It compares
// addresses, sizes and stamps, not vertex contents, so geometry changed in place must come with a
// new stamp. Any new input of AddPiece has to be recorded in DrawPiece and compared here.
bool FramePipeline::Unchanged(const CachedPiece& cached, const RenderPiece& piece, const Renderer* renderer,
                              std::uint32_t part, const std::string& objectPath) const
{
    // A geometry stamp of 0 stands for geometry that can't be tracked, so such a piece is made
    // anew each time.
    if (cached.geometry == 0 || cached.geometry != piece.geometryStamp || cached.renderer != renderer
        || cached.part != part || cached.kind != piece.kind || cached.vertices != piece.vertices.data()
        || cached.vertexCount != piece.vertices.size() || cached.colors != piece.colors.data()
        || cached.colorCount != piece.colors.size() || cached.indices != piece.indices.data()
        || cached.indexCount != piece.indices.size() || cached.uvs != piece.uvs.data()
        || cached.uvCount != piece.uvs.size() || cached.texture != piece.texture.get()
        || cached.twoSided != piece.twoSided || cached.screenSpace != piece.screenSpace
        || cached.material != piece.material) {
        return false;
    }
    if (cached.blockValues != (renderer ? renderer->PropertyBlock().Stamp() : 0)) return false;
    if (!(cached.tint == TintOf(piece.material, renderer))) return false;
    // The material's address is already known to match; its values, queue, name and shader may
    // still have changed behind it.
    if (const Material* material = piece.material) {
        if (cached.materialValues != material->Properties().Stamp() || cached.renderQueue != material->renderQueue
            || cached.item.material != material->name || cached.item.shader != material->Shader()) {
            return false;
        }
    }
    // The path is often the cached string itself, passed in by BuildView, and comparing addresses
    // first then saves the text comparison.
    return cached.localToWorld == piece.localToWorld && cached.item.mesh == piece.meshName
           && cached.item.text == piece.text
           && (&cached.item.objectPath == &objectPath || cached.item.objectPath == objectPath);
}

// Looks up the piece this renderer and part had in the last build, or gives null. The cursor makes
// an unchanged order cheap; the sorted index is built at most once per view, when the order first
// breaks.
const FramePipeline::CachedPiece* FramePipeline::FindCached(const Renderer* renderer, std::uint32_t part)
{
    std::vector<CachedPiece>& pieces = caching->pieces;
    // Most often the one after the last found.
    if (cursor < pieces.size() && pieces[cursor].renderer == renderer && pieces[cursor].part == part) {
        return &pieces[cursor++];
    }
    auto& index = caching->byRenderer;
    if (!caching->indexed) {
        index.clear();
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            // One entry per renderer is enough, since its parts follow one another: with part 0 at
            // 12, part 2 is looked for at 14.
            if (pieces[i].part == 0) index.emplace_back(pieces[i].renderer, static_cast<std::uint32_t>(i));
        }
        std::sort(index.begin(), index.end(), [](const auto& a, const auto& b) {
            // std::less gives a total order on unrelated pointers, which the built-in operator
            // does not promise.
            return std::less<const Renderer*>()(a.first, b.first);
        });
        caching->indexed = true;
    }
    const auto at = std::lower_bound(index.begin(), index.end(), renderer, [](const auto& entry, const Renderer* r) {
        return std::less<const Renderer*>()(entry.first, r);
    });
    if (at == index.end() || at->first != renderer) return nullptr;
    const std::size_t i = static_cast<std::size_t>(at->second) + part;
    // The renderer may have had fewer parts last time, so the entry found must be checked to be
    // the one wanted.
    if (i >= pieces.size() || pieces[i].renderer != renderer || pieces[i].part != part) return nullptr;
    cursor = i + 1;
    return &pieces[i];
}

// Leaves replay mode after the first kept pieces matched. It brings triangles, queues and the next
// piece list to the state that building just those pieces would have left, so DrawPiece can carry
// on from there.
void FramePipeline::StopReplaying(DrawList::View& view, std::size_t kept)
{
    ViewCache& cache = *caching;
    replaying = false;
    // The next lookup starts at the piece that broke the match.
    cursor = kept;
    // The view's triangles were sorted: the kept pieces' ones come back in submission order.
    const std::size_t end = kept == 0 ? 0 : cache.pieces[kept - 1].first + cache.pieces[kept - 1].count;
    view.triangles.assign(cache.triangles.begin(), cache.triangles.begin() + static_cast<std::ptrdiff_t>(end));
    queues.resize(end);
    for (std::size_t p = 0; p < kept; ++p) {
        const CachedPiece& piece = cache.pieces[p];
        std::fill_n(queues.begin() + piece.first, piece.count, piece.queue);
    }
    cache.next.assign(cache.pieces.begin(), cache.pieces.begin() + static_cast<std::ptrdiff_t>(kept));
}

// Adds one piece in the cheapest way that fits: passing over it while replaying, copying its
// cached triangles, or making it through AddPiece. When caching, it also records the piece for the
// next build.
void FramePipeline::DrawPiece(const Camera& camera, const RenderPiece& piece, const Renderer* renderer,
                              std::uint32_t part, const std::string& objectPath, DrawList::View& view)
{
    if (!caching) {
        AddPiece(camera, piece, renderer, objectPath, view);
        return;
    }
    ViewCache& cache = *caching;
    if (replaying) {
        if (filled < cache.pieces.size() && Unchanged(cache.pieces[filled], piece, renderer, part, objectPath)) {
            ++filled;
            return;
        }
        StopReplaying(view, filled);
    }
    const std::size_t position = filled;
    const CachedPiece* old = FindCached(renderer, part);
    // Copied triangles don't pass through Push, so the view's limit has to be tested here; a piece
    // that would reach it goes through AddPiece.
    if (old && Unchanged(*old, piece, renderer, part, objectPath)
        && view.triangles.size() + old->count < kMaxTrianglesPerView) {
        const std::size_t at = view.triangles.size();
        const auto from = cache.triangles.begin() + old->first;
        view.triangles.insert(view.triangles.end(), from, from + old->count);
        // A triangle refers to its item by position, which moves when earlier pieces come or go:
        // if item 7 is now drawn sixth, at index 5, its triangles must say 5.
        for (std::size_t t = at; t < view.triangles.size(); ++t) view.triangles[t].item = static_cast<std::uint32_t>(position);
        queues.resize(view.triangles.size());
        // All triangles of a piece share one queue, so a single stored value restores it for each
        // of them.
        std::fill(queues.begin() + static_cast<std::ptrdiff_t>(at), queues.end(), old->queue);
        if (position == view.items.size()) view.items.emplace_back();
        view.items[position] = old->item;
        filled = position + 1;
        CachedPiece& kept = cache.next.emplace_back(*old);
        // The entry was copied from the old list, so its start must be moved to where the
        // triangles lie now.
        kept.first = static_cast<std::uint32_t>(at);
        return;
    }
    const std::size_t at = view.triangles.size();
    AddPiece(camera, piece, renderer, objectPath, view);
    // Records the inputs that Unchanged will compare, together with the triangle range and item
    // they led to.
    CachedPiece& made = cache.next.emplace_back();
    made.renderer = renderer;
    made.part = part;
    made.kind = piece.kind;
    made.vertices = piece.vertices.data();
    made.colors = piece.colors.data();
    made.indices = piece.indices.data();
    made.uvs = piece.uvs.data();
    made.vertexCount = piece.vertices.size();
    made.colorCount = piece.colors.size();
    made.indexCount = piece.indices.size();
    made.uvCount = piece.uvs.size();
    made.geometry = piece.geometryStamp;
    made.texture = piece.texture.get();
    made.localToWorld = piece.localToWorld;
    made.material = piece.material;
    made.materialValues = piece.material ? piece.material->Properties().Stamp() : 0;
    made.renderQueue = piece.material ? piece.material->renderQueue : -1;
    made.blockValues = renderer ? renderer->PropertyBlock().Stamp() : 0;
    made.tint = TintOf(piece.material, renderer);
    made.twoSided = piece.twoSided;
    made.screenSpace = piece.screenSpace;
    made.first = static_cast<std::uint32_t>(at);
    made.count = static_cast<std::uint32_t>(view.triangles.size() - at);
    // A piece that was culled away has no triangle to read the queue from, and none that would
    // need it.
    made.queue = made.count > 0 ? queues[at] : 0;
    made.item = view.items[position];
}

// Lists the camera's buffered commands in the view and draws the renderers they name. These draws
// skip the layer and frustum tests of BuildView.
void FramePipeline::AddCommandBuffers(const Camera& camera, DrawList::View& view)
{
    using Type = CommandBuffer::Command::Type;
    for (const Camera::AttachedCommandBuffer& attached : camera.CommandBuffers()) {
        const CommandBuffer& buffer = *attached.buffer;
        view.commandLists.push_back(buffer.name);
        for (const CommandBuffer::Command& command : buffer.Commands()) {
            DrawList::View::Command& record = view.commands.emplace_back();
            record.list = buffer.name;
            record.type = command.type == Type::SetRenderTarget     ? "SetRenderTarget"
                          : command.type == Type::ClearRenderTarget ? "ClearRenderTarget"
                                                                    : "DrawRenderer";
            record.material = command.material ? command.material->name : std::string();
            record.subMesh = command.subMesh;
            Renderer* renderer = command.renderer.Get();
            // Other commands, and draws whose renderer is gone, are listed but add no triangles.
            if (command.type != Type::DrawRenderer || !renderer) continue;
            record.objectPath = ObjectPath(*renderer);
            // The renderer's piece of that sub-mesh, in the command's material.
            scratchPieces.clear();
            renderer->CollectPieces(camera, scratchPieces);
            if (command.subMesh < 0 || static_cast<std::size_t>(command.subMesh) >= scratchPieces.size()) continue;
            // A copy, so that the command's material replaces the renderer's for this draw alone.
            RenderPiece piece = scratchPieces[static_cast<std::size_t>(command.subMesh)];
            piece.material = command.material.get();
            AddPiece(camera, piece, renderer, record.objectPath, view);
        }
    }
}

// Makes a new item for the piece, settles its colour, blend and queue, and turns its indexed
// triangles into screen triangles. BuildView reaches it through DrawPiece or directly; it can also
// append to a view outside a build.
void FramePipeline::AddPiece(const Camera& camera, const RenderPiece& piece, const Renderer* renderer,
                             const std::string& objectPath, DrawList::View& view)
{
    if (preparedFor != &camera) Prepare(camera);
    const Material* material = piece.material;
    // Without a material: meshes draw opaque white, lines and effects in their vertex colours.
    static const ShaderDraw kPlain{};
    static const ShaderDraw kVertexColours{ShaderDraw::Mode::Transparent, "_Color", ""};
    const ShaderDraw& draw = material ? shaders->Find(material->Shader())
                                      : piece.kind == DrawList::Kind::Mesh ? kPlain : kVertexColours;
    const MaterialProperties* block = renderer ? &renderer->PropertyBlock() : nullptr;
    Color color{1, 1, 1, 1};
    // The renderer's property block goes before the material; with neither, the colour stays
    // white.
    if (block && block->Has(draw.colorProperty)) color = block->GetColor(draw.colorProperty);
    else if (material && material->HasProperty(draw.colorProperty)) color = material->GetColor(draw.colorProperty);
    const GlobalTint tint = TintOf(material, renderer);
    // The global colour replaces red, green and blue, but alpha stays the piece's own, so a tint
    // does not change its transparency.
    if (tint.set) color = {tint.color.r, tint.color.g, tint.color.b, color.a};
    float fade = 1.0f;
    if (!draw.fadeProperty.empty()) {
        if (block && block->Has(draw.fadeProperty)) fade = block->GetFloat(draw.fadeProperty);
        else if (material && material->HasProperty(draw.fadeProperty)) fade = material->GetFloat(draw.fadeProperty);
    }
    // Fading comes before the blend is chosen: alpha 0.8 with fade 0.5 gives 0.4, which turns an
    // opaque shader's piece into a blended one.
    color.a *= std::clamp(fade, 0.0f, 1.0f);
    DrawList::Blend blend = DrawList::Blend::None;
    if (draw.mode == ShaderDraw::Mode::Additive) blend = DrawList::Blend::Add;
    else if (draw.mode == ShaderDraw::Mode::Transparent || color.a < 1.0f) blend = DrawList::Blend::Alpha;
    // A texture on world triangles cuts shapes out of them (glyphs): its alpha must count.
    if (piece.texture && blend == DrawList::Blend::None) blend = DrawList::Blend::Alpha;
    // A negative renderQueue means the material sets none; opaque pieces then go to 2000 and
    // blended ones to 3000, so opaque ones come first.
    int queue = material && material->renderQueue >= 0 ? material->renderQueue
                                                        : (blend == DrawList::Blend::None ? 2000 : 3000);
    // SortView gives the queue 12 bits of its key, so 4095 is the largest value that fits.
    const auto queue16 = static_cast<std::uint16_t>(std::clamp(queue, 0, 4095));
    const bool lit = draw.Lit() && piece.kind == DrawList::Kind::Mesh;

    // Outside BuildView a view only grows, and is no longer what a build left.
    if (filling != &view) {
        filling = &view;
        filled = view.items.size();
        view.build = 0;
    }
    const auto itemIndex = static_cast<std::uint32_t>(filled);
    if (filled == view.items.size()) view.items.emplace_back();
    // Push updates the bounds of this item through its index, and item is used again at the end,
    // so view.items must not grow before then.
    DrawList::Item& item = view.items[filled++];
    item.kind = piece.kind;
    item.objectPath.assign(objectPath);
    item.mesh.assign(piece.meshName);
    item.text.assign(piece.text);
    if (material) {
        item.material.assign(material->name);
        item.shader.assign(material->Shader());
    } else {
        item.material.clear();
        item.shader.clear();
    }
    item.color = color;
    item.triangles = 0;
    // Starts inside out, so the first triangle that Push stores sets all four sides.
    item.screenBounds = {1e30f, 1e30f, -1e30f, -1e30f};
    item.texture = piece.texture;
    const std::size_t before = view.triangles.size();

    const std::size_t n = piece.vertices.size();
    // Vertex colours and uvs count when there is exactly one per vertex; otherwise the flat colour
    // and zero uvs are used.
    const bool colored = piece.colors.size() == n;
    const bool mapped = piece.uvs.size() == n;
    const Color32 flat = Color32::From(color);

    if (piece.screenSpace) {
        for (std::size_t t = 0; t + 2 < piece.indices.size(); t += 3) {
            DrawList::Vertex v[3];
            for (int k = 0; k < 3; ++k) {
                const std::uint32_t idx = piece.indices[t + static_cast<std::size_t>(k)];
                if (idx >= n) return;
                v[k].position = {piece.vertices[idx].x, piece.vertices[idx].y};
                v[k].color = colored ? Color32::From(Multiply(color, piece.colors[idx].ToColor())) : flat;
                if (mapped) v[k].uv = piece.uvs[idx];
            }
            // Screen pieces skip projection and take depth 0, which sorts them after triangles of
            // positive depth in the same queue.
            Push(v, 0.0f, view, itemIndex, blend, queue16);
        }
    } else {
        const glm::mat4 toView = state.worldToCamera * piece.localToWorld;
        // A mirroring transform, such as a scale of (-1, 1, 1), reverses the winding. Its
        // determinant is negative, and the flip keeps front faces in front.
        const float flip = glm::determinant(glm::mat3(piece.localToWorld)) < 0.0f ? -1.0f : 1.0f;
        scratchView.resize(n);
        // Each vertex is transformed once, however many triangles share it.
        for (std::size_t i = 0; i < n; ++i) scratchView[i] = glm::vec3(toView * glm::vec4(piece.vertices[i], 1.0f));
        // One or two indices left over at the end are ignored: with 7 indices, t takes 0 and 3.
        for (std::size_t t = 0; t + 2 < piece.indices.size(); t += 3) {
            const std::uint32_t ia = piece.indices[t], ib = piece.indices[t + 1], ic = piece.indices[t + 2];
            // An index out of range ends the piece; the triangles already made stay.
            if (ia >= n || ib >= n || ic >= n) break;
            const glm::vec3 p[3] = {scratchView[ia], scratchView[ib], scratchView[ic]};
            // Triangles wholly before the near plane or wholly past the far one are dropped. Emit
            // cuts those that cross the near plane; those that cross the far plane are drawn
            // whole.
            if (p[0].z < state.nearPlane && p[1].z < state.nearPlane && p[2].z < state.nearPlane) continue;
            if (p[0].z > state.farPlane && p[1].z > state.farPlane && p[2].z > state.farPlane) continue;
            glm::vec3 normal = glm::cross(p[1] - p[0], p[2] - p[0]) * flip;
            // The camera is at the origin of view space, so -p[0] points to it. Normal (0, 0, -1)
            // at (0, 0, 5) gives 5, facing the camera; a triangle seen edge-on gives 0 and is
            // dropped unless the piece is two-sided.
            const float facing = -glm::dot(normal, p[0]);
            if (!piece.twoSided && facing <= 0.0f) continue;
            Color shade = color;
            if (lit) {
                float lambert = 0.0f;
                const float length = glm::length(normal);
                // A triangle without area has no direction; skipping the division avoids NaN and
                // leaves it with ambient light.
                if (length > 0.0f) {
                    if (facing < 0.0f) normal = -normal;  // two-sided: light the side we see
                    lambert = std::max(0.0f, glm::dot(normal / length, state.lightDirection));
                }
                // Without a main light the piece keeps its full colour; ambient counts just when
                // there is a light.
                const Color light = state.hasLight ? Color{ambient.r + lambert * state.lightColor.r,
                                                           ambient.g + lambert * state.lightColor.g,
                                                           ambient.b + lambert * state.lightColor.b, 1.0f}
                                                   : Color{1, 1, 1, 1};
                shade = {color.r * light.r, color.g * light.g, color.b * light.b, color.a};
            }
            // Glow adds a share of the unlit colour on top of the lighting, so it shows on dark
            // sides too: colour 0.8 with glow 0.5 gains 0.4.
            if (tint.glow > 0.0f) {
                shade = {shade.r + color.r * tint.glow, shade.g + color.g * tint.glow, shade.b + color.b * tint.glow, shade.a};
            }
            Color32 c[3];
            const std::uint32_t ids[3] = {ia, ib, ic};
            for (int k = 0; k < 3; ++k) {
                c[k] = colored ? Color32::From(Multiply(shade, piece.colors[ids[k]].ToColor())) : Color32::From(shade);
            }
            // Zero without a texture, so that a triangle is the same from frame to frame.
            glm::vec2 uv[3] = {glm::vec2(0.0f), glm::vec2(0.0f), glm::vec2(0.0f)};
            if (mapped) {
                for (int k = 0; k < 3; ++k) uv[k] = piece.uvs[ids[k]];
            }
            Emit(p, c, uv, view, itemIndex, blend, queue16);
        }
    }
    item.triangles = static_cast<int>(view.triangles.size() - before);
    // Replaces the inside-out start value when no triangle was stored.
    if (item.triangles == 0) item.screenBounds = glm::vec4(0.0f);
}

// Projects a view-space triangle to the viewport, cutting it at the near plane first, as a corner
// with zero or negative depth can't be projected.
void FramePipeline::Emit(const glm::vec3 (&p)[3], const Color32 (&c)[3], const glm::vec2 (&uv)[3],
                         DrawList::View& view, std::uint32_t item, DrawList::Blend blend, std::uint16_t queue)
{
    // The mean depth of the uncut corners, shared by both parts of a cut triangle, so they sort as
    // one.
    const float depth = (p[0].z + p[1].z + p[2].z) * (1.0f / 3.0f);
    auto project = [&](const glm::vec3& q, const Color32& color, const glm::vec2& at) {
        const float invZ = 1.0f / q.z;
        DrawList::Vertex v;
        // The half and the offset turn the range -1 to 1 into a fraction of the viewport. With x
        // 1, depth 2 and p00 1 the fraction is 0.75, or 600 in a viewport 800 wide that starts at
        // 0.
        v.position = {state.viewport.x + (q.x * state.p00 * invZ * 0.5f + 0.5f) * state.viewport.z,
                      state.viewport.y + (q.y * state.p11 * invZ * 0.5f + 0.5f) * state.viewport.w};
        v.color = color;
        v.uv = at;
        return v;
    };
    const float near = state.nearPlane;
    if (p[0].z >= near && p[1].z >= near && p[2].z >= near) {
        const DrawList::Vertex v[3] = {project(p[0], c[0], uv[0]), project(p[1], c[1], uv[1]),
                                       project(p[2], c[2], uv[2])};
        Push(v, depth, view, item, blend, queue);
        return;
    }
    // Clip against the near plane: the polygon keeps 3 or 4 corners. The uv follows the
    // position exactly, so a cut glyph keeps its picture where it was.
    glm::vec3 poly[4];
    Color32 polyColor[4];
    glm::vec2 polyUv[4];
    int count = 0;
    for (int i = 0; i < 3; ++i) {
        const int j = (i + 1) % 3;
        const bool inI = p[i].z >= near, inJ = p[j].z >= near;
        if (inI) {
            poly[count] = p[i];
            polyUv[count] = uv[i];
            polyColor[count++] = c[i];
        }
        if (inI != inJ) {
            // The corners lie on opposite sides, so the divisor is not zero. For depths 0.5 and
            // 0.1 with near at 0.3, s is 0.5, halfway along the edge.
            const float s = (near - p[i].z) / (p[j].z - p[i].z);
            poly[count] = p[i] + (p[j] - p[i]) * s;
            polyUv[count] = uv[i] + (uv[j] - uv[i]) * s;
            // Colours are not blended: the cut corner takes that of the nearer end, and of the
            // second end at exactly halfway.
            polyColor[count++] = s < 0.5f ? c[i] : c[j];
        }
    }
    // A fan around the first corner: three corners give one triangle, four give (0, 1, 2) and (0,
    // 2, 3).
    for (int k = 1; k + 1 < count; ++k) {
        const DrawList::Vertex v[3] = {project(poly[0], polyColor[0], polyUv[0]),
                                       project(poly[k], polyColor[k], polyUv[k]),
                                       project(poly[k + 1], polyColor[k + 1], polyUv[k + 1])};
        Push(v, depth, view, item, blend, queue);
    }
}

// The last step for triangles of both kinds: drops those that can't show, widens the item's bounds
// and stores the triangle together with its queue.
void FramePipeline::Push(const DrawList::Vertex (&v)[3], float depth, DrawList::View& view, std::uint32_t item,
                         DrawList::Blend blend, std::uint16_t queue)
{
    const float minX = std::min({v[0].position.x, v[1].position.x, v[2].position.x});
    const float maxX = std::max({v[0].position.x, v[1].position.x, v[2].position.x});
    const float minY = std::min({v[0].position.y, v[1].position.y, v[2].position.y});
    const float maxY = std::max({v[0].position.y, v[1].position.y, v[2].position.y});
    const glm::vec4& vp = state.viewport;
    // Also drops broken geometry (a non-finite transform): NaN fails every comparison.
    if (!(std::isfinite(minX) && std::isfinite(maxX) && std::isfinite(minY) && std::isfinite(maxY))) return;
    // Compares the bounding box with the viewport. A triangle that crosses the edge is kept whole,
    // so an item's bounds may reach outside.
    if (maxX < vp.x || minX > vp.x + vp.z || maxY < vp.y || minY > vp.y + vp.w) return;
    if (view.triangles.size() >= kMaxTrianglesPerView) {
        if (!overflowWarned) Log::Warning("Renderer: a view has more than a million triangles; the rest are dropped");
        overflowWarned = true;
        return;
    }
    DrawList::Item& owner = view.items[item];
    owner.screenBounds = {std::min(owner.screenBounds.x, minX), std::min(owner.screenBounds.y, minY),
                          std::max(owner.screenBounds.z, maxX), std::max(owner.screenBounds.w, maxY)};
    DrawList::Triangle& triangle = view.triangles.emplace_back();
    triangle.v[0] = v[0];
    triangle.v[1] = v[1];
    triangle.v[2] = v[2];
    triangle.depth = depth;
    triangle.item = item;
    triangle.blend = blend;
    // queues runs alongside the triangles by index and must stay so until SortView has used it.
    if (queues.size() < view.triangles.size()) queues.resize(view.triangles.size());
    queues[view.triangles.size() - 1] = queue;
}

// Puts the triangles in drawing order by sorting 64-bit keys and not the larger triangles
// themselves: 12 bits of queue, 32 of depth, 20 of index. Any triangle in queue 2000 comes before
// one in 3000, whatever their depths.
void FramePipeline::SortView(DrawList::View& view)
{
    const std::size_t count = view.triangles.size();
    keys.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        // Queue, then depth, then submission index: unique keys make the plain sort stable.
        keys[i] = (static_cast<std::uint64_t>(queues[i]) << 52)
                  | (static_cast<std::uint64_t>(BackToFrontKey(view.triangles[i].depth)) << 20)
                  | static_cast<std::uint64_t>(i);
    }
    std::sort(keys.begin(), keys.end());
    sorted.resize(count);
    // The low 20 bits give back the submission index. They hold 1,048,576 values, so
    // kMaxTrianglesPerView must not exceed that, or indices would run into the depth bits.
    for (std::size_t i = 0; i < count; ++i) sorted[i] = view.triangles[keys[i] & 0xFFFFFu];
    // Swapping keeps both buffers allocated for the next view.
    view.triangles.swap(sorted);
    // The queues were in submission order and no longer match the sorted triangles.
    queues.clear();
}

} // namespace Brasswick::Engine
