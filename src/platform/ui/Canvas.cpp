/*
 * Settles how a canvas is scaled, placed and sorted among others. Nested canvases look up through
 * their parents: scale factor and event camera come from the root, while the sort slot comes from
 * the nearest canvas that overrides sorting, itself included, or else from the root. The setters
 * for sorting, render mode and camera mark the graphic order dirty; enabling, disabling and
 * SetRenderMode also ask for a new layout.
 */
#include "platform/ui/Canvas.h"

#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/SortingLayers.h"
#include "platform/ui/UIFields.h"
#include "platform/ui/UIGraphicOrder.h"

#include <algorithm>
#include <cmath>

namespace Brasswick::Engine {

void Canvas::SetRenderMode(RenderMode value)
{
    renderMode = value;
    // A screen canvas is placed over the screen, a world one keeps its rectangle.
    if (auto* rect = GetGameObject() ? GetGameObject()->GetComponent<RectTransform>() : nullptr) {
        LayoutRebuilder::MarkLayoutForRebuild(*rect);
    }
    UIGraphicOrder::MarkDirty();
}

void Canvas::SetOverrideSorting(bool value)
{
    overrideSorting = value;
    UIGraphicOrder::MarkDirty();
}

void Canvas::SetSortingOrder(int value)
{
    sortingOrder = value;
    UIGraphicOrder::MarkDirty();
}

void Canvas::SetSortingLayerName(const std::string& name)
{
    // Marked before the lookup, so the early return for an unknown name triggers a reorder too.
    UIGraphicOrder::MarkDirty();
    const int index = SortingLayers::IndexOf(name);
    if (index < 0) {
        Log::Error("Canvas: unknown sorting layer \"" + name + "\"; using \"Default\"");
        sortingLayerName = "Default";
        sortingLayer = 0;
        return;
    }
    sortingLayerName = name;
    sortingLayer = index;
}

void Canvas::SetWorldCamera(Camera* camera)
{
    worldCamera = camera;
    // The camera's lifetime token is kept beside the raw pointer, so EventCamera can tell that the
    // camera is gone without dereferencing it.
    worldCameraLife = camera ? camera->LifetimeToken() : nullptr;
    UIGraphicOrder::MarkDirty();
}

float Canvas::ScaleFactor() const
{
    const Canvas* root = const_cast<Canvas*>(this)->RootCanvas();
    // A nested canvas's own factor is ignored here. The recursion is one step deep, because the
    // root returns its own value.
    return root == this ? scaleFactor : root->ScaleFactor();
}

void Canvas::SetScaleFactor(float value)
{
    // Zero, negative and non-finite factors become 1, since PlaceOnScreen divides by this value.
    scaleFactor = std::isfinite(value) && value > 0.0f ? value : 1.0f;
}

bool Canvas::IsRootCanvas() const
{
    GameObject* object = GetGameObject();
    // A missing object or parent counts as root, so a canvas that is not root has both, and the
    // upward walks below rely on that to dereference them.
    return !object || !object->Parent() || !object->Parent()->GetComponentInParent<Canvas>(true);
}

Canvas* Canvas::RootCanvas()
{
    Canvas* at = this;
    while (!at->IsRootCanvas()) at = at->GetGameObject()->Parent()->GetComponentInParent<Canvas>(true);
    return at;
}

Canvas* Canvas::SortingCanvas()
{
    Canvas* at = this;
    while (!at->IsRootCanvas() && !at->overrideSorting) {
        at = at->GetGameObject()->Parent()->GetComponentInParent<Canvas>(true);
    }
    return at;
}

const Camera* Canvas::EventCamera() const
{
    const Canvas* root = const_cast<Canvas*>(this)->RootCanvas();
    if (root->renderMode != RenderMode::WorldSpace) return nullptr;
    if (root->worldCamera && root->worldCameraLife && root->worldCameraLife->IsAlive()) return root->worldCamera;
    return Camera::Main();
}

bool Canvas::DrawsBefore(const Canvas& other) const
{
    // Layer outranks order: layer 0 with order 9 draws before layer 1 with order 0. The serial
    // breaks full ties in the order the canvases awoke.
    if (sortingLayer != other.sortingLayer) return sortingLayer < other.sortingLayer;
    if (sortingOrder != other.sortingOrder) return sortingOrder < other.sortingOrder;
    return serial < other.serial;
}

void Canvas::PlaceOnScreen(int screenWidth, int screenHeight)
{
    auto* rect = GetGameObject()->GetComponent<RectTransform>();
    if (!rect || renderMode == RenderMode::WorldSpace) return;
    const float scale = scaleFactor;
    // A 1920 by 1080 screen at scale 1.5 gives 1280 by 720 units; the local scale of 1.5 set below
    // stretches that back to 1920 by 1080 pixels.
    const glm::vec2 size = glm::vec2(static_cast<float>(screenWidth), static_cast<float>(screenHeight)) / scale;
    rect->SetAnchorMin(glm::vec2(0.0f));
    rect->SetAnchorMax(glm::vec2(0.0f));
    rect->SetPivot(glm::vec2(0.5f));
    rect->SetSizeDelta(size);
    Transform& t = GetGameObject()->GetTransform();
    const glm::vec3 centre(screenWidth * 0.5f, screenHeight * 0.5f, 0.0f);
    // Position, scale and rotation are written just when they differ, so a repeated call for the
    // same screen does not touch them.
    if (t.Position() != centre) t.SetPosition(centre);
    if (t.LocalScale() != glm::vec3(scale)) t.SetLocalScale(glm::vec3(scale));
    if (t.Rotation() != glm::quat(1.0f, 0.0f, 0.0f, 0.0f)) t.SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

void Canvas::Awake()
{
    serial = nextSerial++;
    if (!GetGameObject()->GetComponent<RectTransform>()) GetGameObject()->AddComponent<RectTransform>();
}

void Canvas::OnEnable()
{
    enabled.push_back(this);
    // What it reaches is laid out and ordered anew.
    if (auto* rect = GetGameObject()->GetComponent<RectTransform>()) LayoutRebuilder::MarkLayoutForRebuild(*rect);
    UIGraphicOrder::MarkDirty();
}

void Canvas::OnDisable()
{
    std::erase(enabled, this);
    if (auto* rect = GetGameObject()->GetComponent<RectTransform>()) LayoutRebuilder::MarkLayoutForRebuild(*rect);
    UIGraphicOrder::MarkDirty();
}

void Canvas::LoadFields(const FieldReader& fields)
{
    renderMode = static_cast<RenderMode>(
        UIFields::Enum(fields, "renderMode", {"ScreenSpaceOverlay", "ScreenSpaceCamera", "WorldSpace"},
                       static_cast<int>(renderMode)));
    if (fields.Has("sortingLayer")) {
        const std::string name = fields.GetString("sortingLayer", "Default");
        if (SortingLayers::IndexOf(name) < 0) fields.Fail("sortingLayer", "unknown sorting layer \"" + name + "\"");
        SetSortingLayerName(name);
    }
    sortingOrder = fields.GetInt("sortingOrder", sortingOrder);
    overrideSorting = fields.GetBool("overrideSorting", overrideSorting);
    UIGraphicOrder::MarkDirty();
}

} // namespace Brasswick::Engine
