/*
 * Draws a board cursor from three parts: a tile outline, a ring with a pointer, and a tinted copy
 * of the unit's model. Show makes the two lines, lets Init rebuild the copy and its materials when
 * the renderer has changed, and then places, turns and fades everything in. Colours reach the
 * parts through UpdateColor, and the preview's alpha comes from GetPreviewColor. Hide keeps the
 * objects for the next Show; OnDestroy lets them go.
 */
#include "ui/hud/HUDCursor.h"

#include "entities/NodeHUD.h"
#include "framework/rendering/NodeRenderer3D.h"
#include "framework/rendering/NodeRenderer3DModel.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/RenderContent.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/system/SystemInfo.h"
#include "ui/HUDLibrary.h"
#include "ui/hud/HUDLine.h"
#include "ui/hud/HUDManager.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <string>
#include <vector>

namespace Cindral::Dungeon::UI {

using namespace Brasswick::Engine;

// Starts true on a console, where Init makes no preview unless its caller forces one.
bool HUDCursor::previewOnlyWhenForced = SystemInfo::IsConsole();

namespace {

// The mark: a ring this wide around where the unit would stand, its pointer this long.
constexpr float kMarkRadius = 0.3f;
// Measured from the rim, so the tip lies 0.3 + 0.45 = 0.75 from the centre.
constexpr float kPointerLength = 0.45f;
// Steps of 30 degrees; DrawMark adds a thirteenth point to close the ring.
constexpr int kRingPoints = 12;
// Widths in screen points, as the HUD lines take them.
constexpr float kTileWidth = 3.0f;
constexpr float kMarkWidth = 4.0f;

// The line through the points in its own colour, switched on.
void Draw(LineRenderer& line, const std::vector<glm::vec3>& points, float width)
{
    line.startWidth = line.endWidth = HUDLine::WorldWidth(width);
    line.pointColors.assign(points.size(), line.startColor);
    line.SetPositions(points);
    line.GetGameObject()->SetActive(true);
}

// Every material of the live renderers.
template <class Visit>
void ForEachMaterial(const HUDPreviewModel::Renderers& renderers, Visit visit)
{
    for (const auto& held : renderers) {
        const Renderer* part = held.Get();
        if (!part) continue;
        for (const auto& material : part->SharedMaterials()) {
            if (material) visit(*material);
        }
    }
}

// Recolours the points already set. Draw fills its point colours from startColor, so a tint given
// before drawing carries over to the new points.
void Tint(LineRenderer& line, Color color)
{
    line.startColor = line.endColor = color;
    line.pointColors.assign(line.Positions().size(), color);
}

} // namespace

// Makes the line when the reference is empty, be it the first time or after the object has gone.
// The result may still be null, so callers test it.
LineRenderer* HUDCursor::Line(LineRef& held)
{
    if (!held) {
        held = HUDLine::MakeLine(nullptr, std::string());
        // Drawn where the points say: the line object stays at the origin.
        if (held) held->GetGameObject()->GetTransform().SetPosition(glm::vec3(0.0f));
    }
    return held.Get();
}

// Takes an existing child of that name before creating one, so the cursor does not gather several
// holders.
GameObject* HUDCursor::Holder()
{
    if (!previewHolder) {
        GameObject* holder = GetGameObject()->FindChild(PREVIEW_NAME);
        previewHolder = holder ? holder : GetGameObject()->CreateChild(PREVIEW_NAME);
    }
    return previewHolder.Get();
}

std::shared_ptr<Material> HUDCursor::PreviewMaterial()
{
    Application* app = Application::Current();
    const Brasswick::Libraries::HUDLibrary* library = Brasswick::Libraries::HUDLibrary::Instance();
    const std::string name = library ? library->matHUDCursorPreview : std::string();
    std::shared_ptr<Material> loaded = app && !name.empty() ? app->Render().Content().LoadMaterial(name) : nullptr;
    if (loaded && !loaded->IsFallback()) return loaded;
    if (!materialWarned) {
        materialWarned = true;
        Log::Warning("HUDCursor \"" + GetGameObject()->Name() + "\": HUDLibrary field 'matHUDCursorPreview' " +
                     (name.empty() ? std::string("is not set") : "names no material ('" + name + "')") +
                     "; the cursor shows no unit preview");
    }
    return nullptr;
}

void HUDCursor::FreePreview()
{
    // The copy dies at the frame's end; its renderers let go of the material copies now.
    for (const auto& held : previewRenderers) {
        if (Renderer* renderer = held.Get()) renderer->SetSharedMaterials({});
    }
    previewRenderers.clear();
    if (GameObject* holder = previewHolder.Get()) HUDPreviewModel::DestroyChildren(*holder);
    previewCopy.Reset();
}

void HUDCursor::FreeMaterials()
{
    currentMaterials.clear();
}

// Rebuilds the preview only for a different renderer; for the same one it just recolours, which
// keeps the copy across repeated Show calls.
void HUDCursor::Init(Brasswick::Rendering::NodeRenderer3D* renderer, Color color, bool forcePreviewOnConsole)
{
    if (nodeRenderer == renderer) {
        UpdateColor(color);
        return;
    }
    nodeRenderer = renderer;
    FreePreview();
    if (previewOnlyWhenForced && !forcePreviewOnConsole) return;
    FreeMaterials();

    // The tile's own material copies, so that tinting it never changes a shared material.
    if (LineRenderer* line = Line(tile)) {
        for (Renderer* part : line->GetGameObject()->GetComponentsInChildren<Renderer>()) {
            HUDPreviewModel::ToHudLayer(*part->GetGameObject());
            Renderer::MaterialList copies;
            for (const auto& shared : part->SharedMaterials()) {
                // Empty slots stay in the list as null, so each copy keeps the slot index of its
                // source.
                copies.push_back(shared ? shared->Copy() : nullptr);
                if (copies.back()) currentMaterials.push_back(copies.back());
            }
            part->SetSharedMaterials(std::move(copies));
        }
    }

    auto* model = renderer ? renderer->Get<Brasswick::Rendering::NodeRenderer3DModel>() : nullptr;
    const std::shared_ptr<Material> material = model ? PreviewMaterial() : nullptr;
    if (material) {
        previewCopy = HUDPreviewModel::Copy(model, *Holder(), previewRenderers);
        for (const auto& held : previewRenderers) {
            Renderer* part = held.Get();
            HUDPreviewModel::ToHudLayer(*part->GetGameObject());
            Renderer::MaterialList copies;
            // The model's own materials serve only to count the slots: a part with three gets
            // three separate copies of the preview material.
            for (std::size_t slot = 0; slot < part->SharedMaterials().size(); ++slot) {
                copies.push_back(material->Copy());
                currentMaterials.push_back(copies.back());
            }
            part->SetSharedMaterials(std::move(copies));
        }
    }
    // Comes last, because the fresh copies do not have the cursor's colour yet.
    UpdateColor(color);
}

void HUDCursor::UpdateColor(Color color)
{
    // With no live renderer nothing is tinted, and previewColor keeps its last value.
    if (!nodeRenderer) return;
    previewColor = color;
    const Color shown = GetPreviewColor();
    ForEachMaterial(previewRenderers, [&](Material& material) {
        // The first colour carries the faded alpha, the second the colour as given.
        material.SetColor("_Color", shown);
        material.SetColor("_Color2", color);
    });
    if (LineRenderer* line = tile.Get()) {
        HUDPreviewModel::ToHudLayer(*line->GetGameObject());
        for (const auto& material : line->SharedMaterials()) {
            if (material) material->SetColor("_Color", color);
        }
        Tint(*line, color);
    }
    // The mark stands where the particles of a richer cursor would: it takes the colour too.
    if (LineRenderer* line = mark.Get()) Tint(*line, color);
}

Color HUDCursor::GetPreviewColor() const
{
    Color shown = previewColor;
    // Computed from the stored colour each time, so repeated fades do not compound.
    shown.a = previewColor.a * PREVIEW_ALPHA * fade;
    return shown;
}

void HUDCursor::FadePreviewTo(float value)
{
    // Undoes the switch-off made by Hide; this happens for any value, 0 included.
    if (GameObject* holder = Holder()) holder->SetActive(true);
    fade = value;
    const Color shown = GetPreviewColor();
    ForEachMaterial(previewRenderers, [&](Material& material) {
        material.SetFloat("_Fade", value);
        material.SetColor("_Color", shown);
    });
}

void HUDCursor::Show(Brasswick::Rendering::NodeRenderer3D* renderer, bool showTile, bool forcePreviewOnConsole, glm::vec3 position,
                     glm::vec3 offset, glm::vec3 lookAt, float scale, Color color)
{
    // Both lines exist before the tint reaches them.
    Line(tile);
    Line(mark);
    Init(renderer, color, forcePreviewOnConsole);
    GetGameObject()->SetActive(true);

    if (showTile) {
        if (LineRenderer* line = Line(tile)) {
            // With scale 2 the outline reaches 1 unit from the position along x and z. The fifth
            // point repeats the first to close the square.
            const float half = 0.5f * scale;
            const glm::vec3 at = position + glm::vec3(0.0f, 0.05f, 0.0f);
            Draw(*line,
                 {at + glm::vec3(-half, 0.0f, -half), at + glm::vec3(half, 0.0f, -half), at + glm::vec3(half, 0.0f, half),
                  at + glm::vec3(-half, 0.0f, half), at + glm::vec3(-half, 0.0f, -half)},
                 kTileWidth);
        }
    } else if (LineRenderer* line = tile.Get()) {
        line->GetGameObject()->SetActive(false);
    }

    const glm::vec3 centre = position + offset;
    // The cursor moves before the holder's position is read below, because the holder is its child
    // and moves along.
    GetGameObject()->GetTransform().SetPosition(centre);
    DrawMark(centre, lookAt);

    // Turned only about the vertical: the look-at point is taken at the preview's own height.
    GameObject* holder = Holder();
    Transform& turned = holder->GetTransform();
    const glm::vec3 at = turned.Position();
    const glm::vec3 towards(lookAt.x - at.x, 0.0f, lookAt.z - at.z);
    // With the look-at point straight above, below or at the preview there is no direction to
    // face, so the last turn stays.
    if (glm::length(towards) > 1e-4f) turned.LookAt(at + towards);
    FadePreviewTo(1.0f);
}

void HUDCursor::DrawMark(glm::vec3 centre, glm::vec3 lookAt)
{
    LineRenderer* line = Line(mark);
    if (!line) return;
    // The ring starts and ends at its rim point towards the look-at point, and the pointer
    // leaves it there.
    glm::vec3 towards(lookAt.x - centre.x, 0.0f, lookAt.z - centre.z);
    const bool pointing = glm::length(towards) > 1e-4f;
    towards = pointing ? glm::normalize(towards) : glm::vec3(1.0f, 0.0f, 0.0f);
    // If the look-at point lies along +x, the start angle is 0: the ring begins at x + 0.3, passes
    // z + 0.3 at i = 3 and returns at i = 12. The pointer then adds a fourteenth point at x +
    // 0.75. Without a direction the ring still starts at +x but has no pointer.
    const float start = std::atan2(towards.z, towards.x);
    std::vector<glm::vec3> points;
    for (int i = 0; i <= kRingPoints; ++i) {
        const float angle = start + 6.2831853f * static_cast<float>(i) / static_cast<float>(kRingPoints);
        points.push_back(centre + kMarkRadius * glm::vec3(std::cos(angle), 0.0f, std::sin(angle)));
    }
    if (pointing) points.push_back(centre + (kMarkRadius + kPointerLength) * towards);
    Draw(*line, points, kMarkWidth);
}

// Numbers the cursors in the order the world HUD lists them. With two cursors, 0 and 1 find one;
// 2, a negative index or no world HUD gives null.
HUDCursor* HUDCursor::OfWorld(int index)
{
    Entities::NodeHUD* world = HUDManager::HUDWorld();
    const std::vector<HUDCursor*> cursors = world ? world->GetHuds<HUDCursor>() : std::vector<HUDCursor*>{};
    return index >= 0 && static_cast<std::size_t>(index) < cursors.size() ? cursors[static_cast<std::size_t>(index)] : nullptr;
}

void HUDCursor::Hide()
{
    Transform& placed = GetGameObject()->GetTransform();
    // The lift is relative, while Show sets an absolute position, so it does not add up over pairs
    // of Show and Hide.
    placed.SetPosition(placed.Position() + glm::vec3(0.0f, HIDE_LIFT, 0.0f));
    if (GameObject* holder = previewHolder.Get()) holder->SetActive(false);
    // The lines are objects of their own at the origin and do not follow the lift, so they are
    // switched off one by one.
    for (LineRef* held : {&tile, &mark}) {
        if (LineRenderer* line = held->Get()) line->GetGameObject()->SetActive(false);
    }
}

void HUDCursor::OnDestroy()
{
    // The renderers let go of the material copies before the cursor drops its own list of them.
    FreePreview();
    FreeMaterials();
    nodeRenderer.Reset();
    for (LineRef* held : {&tile, &mark}) {
        // Destroyed by hand, since the lines were not made under this object.
        if (LineRenderer* line = held->Get()) GameObject::Destroy(line->GetGameObject());
    }
}

} // namespace Cindral::Dungeon::UI
