/*
 * Rebuilds a row of point objects under a container to match a count, and separately tracks a
 * collection state that plays no part in the drawing. LoadFields must supply the template and the
 * container path before Show can build the row. Hide resets the state but leaves the count and the
 * points as they were.
 */
#include "ui/hud/HUDTacticalPointBar.h"

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/ui/RectTransform.h"
#include "ui/hud/HUDRequiredPart.h"

#include <vector>

namespace Cindral::Dungeon::UI {

using namespace Brasswick::Engine;

void HUDTacticalPointBar::LoadFields(const FieldReader& fields)
{
    prefabTacticalPointItem = fields.GetString("prefabTacticalPointItem", prefabTacticalPointItem);
    containerPath = fields.GetString("container", containerPath);
    if (prefabTacticalPointItem.empty()) fields.Fail("prefabTacticalPointItem", "names no template for a point");
    fields.RequireTemplate("prefabTacticalPointItem", prefabTacticalPointItem);
}

void HUDTacticalPointBar::CheckFieldPaths(const FieldReader& fields) const
{
    RequireObject(fields, *GetGameObject(), "container", containerPath);
}

void HUDTacticalPointBar::Awake() { Find(); }

void HUDTacticalPointBar::Find()
{
    if (!container) container = ChildPath::FindObject(*GetGameObject(), containerPath);
}

void HUDTacticalPointBar::Show(int value)
{
    // A negative value is taken as 0, which leaves the row empty.
    count = value < 0 ? 0 : value;
    Find();
    GetGameObject()->SetActive(true);
    GameObject* parent = container.Get();
    if (!parent) return;
    std::vector<GameObject*> old;
    // The children are listed first because destroying them changes the child list, and walking it
    // by index meanwhile would skip some.
    for (std::size_t i = 0; i < parent->ChildCount(); ++i) old.push_back(parent->GetChild(i));
    for (GameObject* point : old) {
        // Immediate removal means no old point is left in the container when the new ones go in.
        if (point) GameObject::DestroyImmediate(point);
    }
    Application* app = Application::Current();
    if (!app) return;
    for (int i = 0; i < count; ++i) {
        std::string error;
        GameObject* point = app->Scenes().Instantiate(prefabTacticalPointItem, parent, &error);
        if (!point) {
            if (!warned) {
                warned = true;
                Log::Warning("HUDTacticalPointBar \"" + GetGameObject()->Name() + "\": cannot make a point from '" +
                             prefabTacticalPointItem + "': " + error);
            }
            // The first failure ends the row, and points already made stay. The count still holds
            // the requested number, so it can exceed the points present.
            return;
        }
        Transform& transform = point->GetTransform();
        transform.SetLocalPosition(glm::vec3(0.0f));
        transform.SetLocalScale(glm::vec3(1.0f));
        if (auto* rect = point->GetComponent<RectTransform>()) {
            // Only the width is forced; the height stays the template's.
            rect->SetSizeDelta({POINT_WIDTH, rect->SizeDelta().y});
            // Points 0, 1 and 2 land at x = 0, 20 and 40; at 16 wide that leaves a gap of 4
            // between neighbours.
            rect->SetAnchoredPosition({POINT_SPACING * static_cast<float>(i), 0.0f});
        }
    }
}

void HUDTacticalPointBar::Hide()
{
    state = STATE::NONE;
    GetGameObject()->SetActive(false);
}

void HUDTacticalPointBar::ShowPreviewCollectable()
{
    if (state != STATE::COLLECT) state = STATE::PREVIEW;
}

void HUDTacticalPointBar::HidePreviewCollectable()
{
    // Neither preview call can leave COLLECT; that takes SetState or Hide.
    if (state != STATE::COLLECT) state = STATE::NONE;
}

} // namespace Cindral::Dungeon::UI
