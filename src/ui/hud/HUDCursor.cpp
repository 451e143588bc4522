#include "ui/hud/HUDCursor.h"

#include "entities/NodeHUD.h"
#include "entities/renderers/NodeRendererAnimatorHologram.h"
#include "framework/rendering/NodeRenderer3D.h"
#include "framework/rendering/NodeRenderer3DModel.h"
#include "platform/animation/Animator.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderContent.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tweens/Tween.h"
#include "platform/tweens/Tweens.h"
#include "platform/tweens/ValueTween.h"
#include "ui/HUDLibrary.h"
#include "ui/hud/HUDLine.h"
#include "ui/hud/HUDManager.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace Cindral::Dungeon::UI {

namespace {

// The mark: a ring this wide around where the unit would stand, its pointer this long.
constexpr float kMarkRadius = 0.3f;
constexpr float kPointerLength = 0.45f;
constexpr int kRingPoints = 12;
// Widths in screen points, as the HUD lines take them.
constexpr float kTileWidth = 3.0f;
constexpr float kMarkWidth = 4.0f;

void Draw(Brasswick::Engine::LineRenderer& line, const std::vector<glm::vec3>& points, Brasswick::Engine::Color color, float width)
{
    line.startWidth = line.endWidth = HUDLine::WorldWidth(width);
    line.startColor = line.endColor = color;
    line.pointColors.assign(points.size(), color);
    line.SetPositions(points);
    line.GetGameObject()->SetActive(true);
}

} // namespace

namespace {

// Lossy scale divided through, never by zero.
glm::vec3 Ratio(const glm::vec3& value, const glm::vec3& by)
{
    const auto part = [](float a, float b) { return std::abs(b) > 1e-6f ? a / b : a; };
    return {part(value.x, by.x), part(value.y, by.y), part(value.z, by.z)};
}

// The mesh a renderer draws: its own for a model renderer, else its object's filter's.
std::shared_ptr<Brasswick::Engine::Mesh> DrawnMesh(const Brasswick::Engine::MeshRenderer& renderer)
{
    if (const auto* skinned = dynamic_cast<const Brasswick::Engine::SkinnedMeshRenderer*>(&renderer)) return skinned->sharedMesh;
    const auto* filter = renderer.GetGameObject()->GetComponent<Brasswick::Engine::MeshFilter>();
    return filter ? filter->SharedMesh() : nullptr;
}

} // namespace

Brasswick::Engine::GameObject* HUDCursor::PreviewOf(Brasswick::Rendering::NodeRenderer3D* renderer)
{
    using namespace Brasswick::Engine;
    if (renderer == previewSource.Get() && preview) return preview.Get();
    DropPreview();
    Application* app = Application::Current();
    const Brasswick::Libraries::HUDLibrary* library = Brasswick::Libraries::HUDLibrary::Instance();
    const std::string name = library ? library->matHUDCursorPreview : std::string();
    std::shared_ptr<Material> loaded = app && !name.empty() ? app->Render().Content().LoadMaterial(name) : nullptr;
    if (!loaded || loaded->IsFallback()) {
        if (!materialWarned) {
            materialWarned = true;
            Log::Warning("HUDCursor \"" + GetGameObject()->Name() + "\": HUDLibrary field 'matHUDCursorPreview' " +
                         (name.empty() ? std::string("is not set") : "names no material ('" + name + "')") +
                         "; the cursor shows no unit preview");
        }
        return nullptr;
    }
    previewSource = renderer;
    previewMaterial = loaded->Copy();
    GameObject* root = GetGameObject()->CreateChild(PREVIEW_NAME);
    preview = root;
    const Transform& unit = renderer->GetGameObject()->GetTransform();
    // Every model part once, even when one lies inside another.
    std::vector<const MeshRenderer*> copied;
    for (Brasswick::Rendering::NodeRenderer3DModel* model : renderer->GetModels()) {
        GameObject* modelObject = model->GetGameObject();
        if (!modelObject->ActiveInHierarchy()) continue;
        // The part copied unturned: the unit's own facing is the preview's to choose.
        GameObject* part = root->CreateChild(modelObject->Name());
        const Transform& from = modelObject->GetTransform();
        part->GetTransform().SetLocalScale(Ratio(from.LossyScale(), unit.LossyScale()));
        const glm::mat4 toModel = from.WorldToLocalMatrix();
        const glm::quat modelTurn = glm::inverse(from.Rotation());
        for (const MeshRenderer* source : modelObject->GetComponentsInChildren<MeshRenderer>()) {
            if (!source->Enabled() || std::find(copied.begin(), copied.end(), source) != copied.end()) continue;
            copied.push_back(source);
            std::shared_ptr<Mesh> mesh = DrawnMesh(*source);
            if (!mesh) continue;
            const Transform& shape = source->GetGameObject()->GetTransform();
            GameObject* copy = part->CreateChild(source->GetGameObject()->Name());
            copy->GetTransform().SetLocalPosition(glm::vec3(toModel * glm::vec4(shape.Position(), 1.0f)));
            copy->GetTransform().SetLocalRotation(modelTurn * shape.Rotation());
            copy->GetTransform().SetLocalScale(Ratio(shape.LossyScale(), from.LossyScale()));
            copy->AddComponent<MeshFilter>()->SetSharedMesh(std::move(mesh));
            auto* drawn = copy->AddComponent<MeshRenderer>();
            drawn->twoSided = source->twoSided;
            drawn->SetSharedMaterial(previewMaterial);
        }
        // The preview plays the model's hologram controller when it names one.
        const auto* hologram = modelObject->GetComponentInChildren<Entities::NodeRendererAnimatorHologram>(true);
        if (!hologram) hologram = renderer->GetGameObject()->GetComponentInChildren<Entities::NodeRendererAnimatorHologram>(true);
        if (hologram && hologram->GetRuntimeAnimator()) part->AddComponent<Animator>()->SetController(hologram->GetRuntimeAnimator());
    }
    return root;
}

void HUDCursor::DropPreview()
{
    Brasswick::Engine::Tweens::KillByTarget(this);
    if (Brasswick::Engine::GameObject* root = preview.Get()) Brasswick::Engine::GameObject::Destroy(root);
    preview = nullptr;
    previewSource = nullptr;
    previewMaterial.reset();
}

void HUDCursor::HidePreview()
{
    Brasswick::Engine::Tweens::KillByTarget(this);
    if (Brasswick::Engine::GameObject* root = preview.Get()) root->SetActive(false);
}

Brasswick::Engine::Color HUDCursor::GetPreviewColor() const
{
    Brasswick::Engine::Color shown = previewColor;
    shown.a = previewColor.a * PREVIEW_ALPHA * fade;
    return shown;
}

void HUDCursor::SetFade(float value)
{
    fade = value;
    if (previewMaterial) previewMaterial->SetColor("_Color", GetPreviewColor());
}

Brasswick::Engine::LineRenderer* HUDCursor::Line(LineRef& held)
{
    if (!held) {
        held = HUDLine::MakeLine(nullptr, std::string());
        // Drawn where the points say: the line object stays at the origin.
        if (held) held->GetGameObject()->GetTransform().SetPosition(glm::vec3(0.0f));
    }
    return held.Get();
}

void HUDCursor::Show(Brasswick::Rendering::NodeRenderer3D* renderer, bool showTile, bool, glm::vec3 position, glm::vec3 offset,
                     glm::vec3 lookAt, float scale, Brasswick::Engine::Color color)
{
    ShowPreview(renderer, position + offset, lookAt, color);
    if (showTile) {
        if (Brasswick::Engine::LineRenderer* line = Line(tile)) {
            const float half = 0.5f * scale;
            const glm::vec3 at = position + glm::vec3(0.0f, 0.05f, 0.0f);
            Draw(*line,
                 {at + glm::vec3(-half, 0.0f, -half), at + glm::vec3(half, 0.0f, -half), at + glm::vec3(half, 0.0f, half),
                  at + glm::vec3(-half, 0.0f, half), at + glm::vec3(-half, 0.0f, -half)},
                 color, kTileWidth);
        }
    } else if (Brasswick::Engine::LineRenderer* line = tile.Get()) {
        line->GetGameObject()->SetActive(false);
    }

    Brasswick::Engine::LineRenderer* line = Line(mark);
    if (!line) return;
    const glm::vec3 centre = position + offset;
    // Turned only about the vertical: the ring starts and ends at its rim point towards the
    // look-at point, and the pointer leaves it there.
    glm::vec3 towards(lookAt.x - centre.x, 0.0f, lookAt.z - centre.z);
    const bool pointing = glm::length(towards) > 1e-4f;
    towards = pointing ? glm::normalize(towards) : glm::vec3(1.0f, 0.0f, 0.0f);
    const float start = std::atan2(towards.z, towards.x);
    std::vector<glm::vec3> points;
    for (int i = 0; i <= kRingPoints; ++i) {
        const float angle = start + 6.2831853f * static_cast<float>(i) / static_cast<float>(kRingPoints);
        points.push_back(centre + kMarkRadius * glm::vec3(std::cos(angle), 0.0f, std::sin(angle)));
    }
    if (pointing) points.push_back(centre + (kMarkRadius + kPointerLength) * towards);
    Draw(*line, points, color, kMarkWidth);
}

HUDCursor* HUDCursor::OfWorld(int index)
{
    Entities::NodeHUD* world = HUDManager::HUDWorld();
    const std::vector<HUDCursor*> cursors = world ? world->GetHuds<HUDCursor>() : std::vector<HUDCursor*>{};
    return index >= 0 && static_cast<std::size_t>(index) < cursors.size() ? cursors[static_cast<std::size_t>(index)] : nullptr;
}

void HUDCursor::ShowPreview(Brasswick::Rendering::NodeRenderer3D* renderer, glm::vec3 at, glm::vec3 lookAt,
                            Brasswick::Engine::Color color)
{
    Brasswick::Engine::GameObject* root = renderer ? PreviewOf(renderer) : nullptr;
    if (!root) {
        HidePreview();
        return;
    }
    Brasswick::Engine::Transform& placed = root->GetTransform();
    placed.SetPosition(at);
    // Only the yaw follows the look-at point: the preview keeps its own height.
    const glm::vec3 towards(lookAt.x - at.x, 0.0f, lookAt.z - at.z);
    if (glm::length(towards) > 1e-4f) placed.LookAt(at + towards);
    previewColor = color;
    Brasswick::Engine::Tweens::KillByTarget(this);
    SetFade(0.0f);
    root->SetActive(true);
    const Brasswick::Engine::ObjectRef<HUDCursor> held(this);
    auto tween = Brasswick::Engine::Tweens::To<float>(
        [held] { return held.Get() ? held.Get()->fade : 1.0f; },
        [held](const float& value) {
            if (HUDCursor* live = held.Get()) live->SetFade(value);
        },
        1.0f, FADE_SECONDS);
    tween->SetTarget(this);
}

void HUDCursor::OnDestroy() { DropPreview(); }

void HUDCursor::Hide()
{
    HidePreview();
    for (LineRef* held : {&tile, &mark}) {
        if (Brasswick::Engine::LineRenderer* line = held->Get()) line->GetGameObject()->SetActive(false);
    }
}

} // namespace Cindral::Dungeon::UI
