/*
 * Runs the UI's part of each frame. Update settles layout and graphic order before events are
 * routed, so events see current positions. Draw settles both again, then turns each ordered
 * graphic into a draw record with its batches. The immediate-mode passes run last, from a list
 * that callers edit through ids. Several locals are static so that their buffers last from frame
 * to frame.
 */
#include "platform/ui/UISystem.h"

#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UIImmediateGui.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/IMeshModifier.h"
#include "platform/ui/UIMesh.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UIGraphicOrder.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UISpriteAtlas.h"
#include "platform/window/Screen.h"

#include <exception>
#include <vector>

namespace Brasswick::Engine {

void UISystem::SetContentRoot(const std::string& root)
{
    UIFont::SetContentRoot(root);
    UISpriteAtlas::SetContentRoot(root);
    // Fonts are what labels measure themselves with.
    LayoutRebuilder::MarkAllForRebuild();
}

void UISystem::Layout(int screenWidth, int screenHeight)
{
    // A canvas's layout may enable or disable others; walk a copy, kept from call to call
    // (a layout that lays out again walks one of its own).
    static std::vector<Canvas*> kept;
    static bool walking = false;
    // Filled only by a nested call, which must not overwrite the list the outer call is still
    // iterating. Left empty, it allocates nothing.
    std::vector<Canvas*> own;
    std::vector<Canvas*>& canvases = walking ? own : kept;
    const bool outer = !walking;
    canvases = Canvas::All();
    walking = true;
    for (Canvas* canvas : canvases) {
        if (!canvas->IsRootCanvas()) continue;
        GameObject* object = canvas->GetGameObject();
        // The scale factor goes in before the canvas is placed. Without an enabled scaler the
        // canvas keeps the factor it already has.
        if (auto* scaler = object->GetComponent<CanvasScaler>(); scaler && scaler->Enabled()) {
            canvas->SetScaleFactor(scaler->ScaleFor(screenWidth, screenHeight));
        }
        canvas->PlaceOnScreen(screenWidth, screenHeight);
    }
    if (outer) walking = false;
    LayoutRebuilder::RebuildMarked();
}

void UISystem::Update()
{
    Layout(Screen::Width(), Screen::Height());
    UIGraphicOrder::Refresh();
    if (EventSystem* events = EventSystem::Current()) events->Process();
}

namespace {

Color32 Tinted(Color32 c, const Color& tint)
{
    const auto mul = [](std::uint8_t v, float f) { return Color32::ToByte(v / 255.0f * f); };
    return {mul(c.r, tint.r), mul(c.g, tint.g), mul(c.b, tint.b), mul(c.a, tint.a)};
}

// The enabled mesh modifiers beside the graphic, in component order.
void ApplyMeshModifiers(const GameObject& object, UIMesh& mesh)
{
    // All modifiers edit the same mesh in turn, so each one works on the result of those before
    // it.
    object.ForEachComponent<IMeshModifier>([&](IMeshModifier* modifier, Component* component) {
        if (component->Enabled()) modifier->ModifyMesh(mesh);
    });
}

} // namespace

void UISystem::Draw(DrawList& frame)
{
    // What the frame's updates changed; usually nothing.
    Layout(Screen::Width(), Screen::Height());
    UIGraphicOrder::Refresh();
    // Kept from frame to frame with its buffers.
    static UIMesh mesh;
    frame.ui.reserve(frame.ui.size() + UIGraphicOrder::Entries().size());
    for (const UIGraphicOrder::Entry& entry : UIGraphicOrder::Entries()) {
        const Graphic& graphic = *entry.graphic;
        GameObject* object = graphic.GetGameObject();
        DrawList::UiItem& item = frame.AddUi();
        item.objectPath.SetObject(object);
        item.kind = graphic.Kind();
        item.screenRect = {entry.screenRect.x, entry.screenRect.y, entry.screenRect.width, entry.screenRect.height};
        const Color& tint = graphic.Tint();
        const Color& base = graphic.GetColor();
        // Only the alpha channel takes the entry's alpha: base 0.8, tint 0.5 and entry 0.5 give
        // 0.2.
        item.color = {base.r * tint.r, base.g * tint.g, base.b * tint.b, base.a * tint.a * entry.alpha};
        item.picture = graphic.RecordedPicture();
        item.text = graphic.RecordedText();
        item.clipped = entry.clipped;
        item.clip = {entry.clip.x, entry.clip.y, entry.clip.width, entry.clip.height};
        mesh.Clear();
        // The graphic receives the entry's alpha but not the tint. The tint is multiplied in per
        // vertex below, after the modifiers, so vertices they add are tinted too.
        graphic.PopulateMesh(mesh, entry.alpha);
        ApplyMeshModifiers(*object, mesh);
        const glm::mat4& toWorld = object->GetTransform().LocalToWorldMatrix();
        const Camera* camera = entry.camera;
        // An exact comparison is enough: a nearly white tint just takes the longer path, while
        // plain white skips the byte conversion.
        const bool white = tint.r == 1.0f && tint.g == 1.0f && tint.b == 1.0f && tint.a == 1.0f;
        for (const UIMesh::Part& part : mesh.Parts()) {
            DrawList::UiBatch& batch = frame.AddBatch(item);
            batch.texture = part.texture;
            batch.vertices.reserve(part.vertices.size());
            for (const UIMesh::Vertex& v : part.vertices) {
                const glm::vec3 world = glm::vec3(toWorld * glm::vec4(v.position, 0.0f, 1.0f));
                // Without a camera the world x and y serve as screen coordinates directly.
                const glm::vec2 screen = camera ? glm::vec2(camera->WorldToScreenPoint(world)) : glm::vec2(world);
                batch.vertices.push_back({screen, v.uv, white ? v.color : Tinted(v.color, tint), v.uv3});
            }
        }
    }
    // Its textures are the frame's to hold, not the kept mesh's.
    mesh.Clear();
    if (guiPasses.empty()) return;
    static UIImmediateGui gui;
    EventSystem* events = EventSystem::Current();
    IImmediateGui* previous = &IImmediateGui::Current();
    IImmediateGui::SetCurrent(&gui);
    gui.Begin(frame, events ? &events->Input() : nullptr);
    // A copy, kept from frame to frame: a pass may add or remove passes.
    static std::vector<GuiPass> passes;
    passes = guiPasses;
    // A pass added during this loop first runs in the next frame, and one removed during it still
    // runs in this one.
    for (const GuiPass& pass : passes) {
        // A std::exception ends only its own pass; the remaining passes, End and the return to the
        // previous GUI still happen.
        try {
            pass.run();
        } catch (const std::exception& error) {
            Log::Exception(std::string("GUI pass: ") + error.what());
        }
    }
    // Drops the copied functions now, so what a removed pass captured is not held until the next
    // frame.
    passes.clear();
    gui.End();
    IImmediateGui::SetCurrent(previous);
}

// Passes run in the order they were added. Ids count up from 1, and a removed one is not handed
// out again.
int UISystem::AddGuiPass(std::function<void()> pass)
{
    guiPasses.push_back({nextGuiPass, std::move(pass)});
    return nextGuiPass++;
}

void UISystem::RemoveGuiPass(int id)
{
    std::erase_if(guiPasses, [id](const GuiPass& p) { return p.id == id; });
}

} // namespace Brasswick::Engine
