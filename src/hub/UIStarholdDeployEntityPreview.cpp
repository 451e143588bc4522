/*
 * Shows an entity through a previewer object whose render texture is drawn on a RawImage, and
 * reports clicks with the entity on display. Awake makes the previewer and connects the texture;
 * SetEntityData then feeds both the previewer and the info components below this object.
 * LateUpdate watches the drawer's size and recomputes the visible part of the texture when it
 * changes. Hover effects run as tweens, and the previewer is checked before each use because
 * making it can fail.
 */
#include "hub/UIStarholdDeployEntityPreview.h"

#include "framework/sound/FmodExtensions.h"
#include "hub/EntityData.h"
#include "hub/IUIStarholdEntityData.h"
#include "hub/StarholdEntityPreviewer.h"
#include "hub/UIStarholdDeployWidgets.h"
#include "platform/render/RenderTexture.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Transform.h"
#include "platform/tweens/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"

#include <utility>

namespace Cindral::Hub {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::Color;
using Brasswick::Engine::GameObject;
using Brasswick::Engine::Image;
using Brasswick::Engine::RawImage;
using Brasswick::Engine::Tweens;

RawImage* UIStarholdDeployEntityPreview::Drawer() const { return ChildPath::Find<RawImage>(*GetGameObject(), drawerPath); }

void UIStarholdDeployEntityPreview::Awake()
{
    // The previewer sits far from the scene, not under the screen that shows it.
    GameObject* made = UIStarholdDeployWidgets::Make(previewerTemplate, nullptr, "UIStarholdDeployEntityPreview", "previewer");
    if (made) previewer = made->GetComponent<StarholdEntityPreviewer>();
    ShowTexture();
    UpdateTextureWindow();
}

void UIStarholdDeployEntityPreview::OnDestroy()
{
    // The previewer was made without a parent, so destroying this screen does not take it along.
    if (StarholdEntityPreviewer* owned = previewer.Get()) GameObject::Destroy(owned->GetGameObject());
    // The scale tween is given the transform itself and must end with it; the rollover tween holds
    // a checked reference instead.
    Tweens::KillByTarget(&GetGameObject()->GetTransform());
}

void UIStarholdDeployEntityPreview::ShowTexture()
{
    RawImage* drawer = Drawer();
    StarholdEntityPreviewer* shown = previewer.Get();
    if (drawer && shown) drawer->SetTexture(shown->GetRenderTexture());
}

void UIStarholdDeployEntityPreview::UpdateTextureWindow()
{
    RawImage* drawer = Drawer();
    auto* rect = drawer ? drawer->GetGameObject()->GetComponent<Brasswick::Engine::RectTransform>() : nullptr;
    if (!rect) return;
    const glm::vec2 size = rect->RectSize();
    // Stored before the height check, so a drawer without height is not tried again by LateUpdate
    // each frame, only once its size changes.
    drawnSize = size;
    // A drawer without height has no aspect: keep the last window.
    if (size.y <= 0.0f) return;
    // Takes a centred part of the texture with the drawer's own aspect. A drawer of 200 by 400 has
    // ratio 0.5 and gets u from 0.25 to 0.75 over the full height, so a square texture is cropped
    // and not squeezed. A drawer wider than high has a ratio above 1, and its window reaches past
    // both side edges.
    const float ratio = size.x / size.y;
    drawer->SetUvRect(glm::vec4((1.0f - ratio) * 0.5f, 0.0f, ratio, 1.0f));
}

void UIStarholdDeployEntityPreview::LateUpdate()
{
    RawImage* drawer = Drawer();
    auto* rect = drawer ? drawer->GetGameObject()->GetComponent<Brasswick::Engine::RectTransform>() : nullptr;
    if (rect && rect->RectSize() != drawnSize) UpdateTextureWindow();
}

// Also undoes Hide, because the previewer is switched on before the data is compared. Null data is
// passed on to the previewer and the info components and leaves selected null.
void UIStarholdDeployEntityPreview::SetEntityData(std::shared_ptr<EntityData> data)
{
    StarholdEntityPreviewer* shown = previewer.Get();
    if (shown) shown->GetGameObject()->SetActive(true);
    ShowTexture();
    UpdateTextureWindow();
    // The same GUID counts as the same entity: nothing is populated again and selected keeps the
    // earlier object, even if a different one was passed.
    if (data && selected && data->GetGuid() == selected->GetGuid()) return;
    if (shown) shown->SetEntity(data);
    for (IUIStarholdEntityData* info : GetGameObject()->GetComponentsInChildren<IUIStarholdEntityData>(false)) {
        info->Populate(data);
    }
    selected = std::move(data);
}

void UIStarholdDeployEntityPreview::Hide()
{
    if (StarholdEntityPreviewer* shown = previewer.Get()) shown->GetGameObject()->SetActive(false);
}

// Replaces any hover tween still running, so a quick enter and exit continues from the present
// scale without a jump. A missing rollover image skips the colour part, but the scale still
// changes.
void UIStarholdDeployEntityPreview::TweenHover(float scale)
{
    if (Image* image = ChildPath::Find<Image>(*GetGameObject(), rollOverPath)) {
        Brasswick::Engine::ObjectRef<Image> target(image);
        Tweens::KillByTarget(image);
        Tweens::To<Color>([target] { return target ? target->GetColor() : Color{1.0f, 1.0f, 1.0f, 0.0f}; },
                          [target](const Color& value) {
                              if (Image* alive = target.Get()) alive->SetColor(value);
                          },
                          Color{1.0f, 1.0f, 1.0f, 0.0f}, kHoverDuration)
            ->SetTarget(image);
    }
    Brasswick::Engine::Transform& transform = GetGameObject()->GetTransform();
    Tweens::KillByTarget(&transform);
    Tweens::Scale(transform, scale, kHoverDuration);
}

void UIStarholdDeployEntityPreview::OnPointerEnter(Brasswick::Engine::PointerEventData&)
{
    // The sound depends on selectable, the growth only on a rollover path being set, so a preview
    // that cannot be picked may still react to the pointer.
    if (selectable) Scene::FmodExtensions::SafePlayOneShot(GetGameObject(), enterEvent);
    if (!rollOverPath.empty()) TweenHover(kHoverScale);
}

void UIStarholdDeployEntityPreview::OnPointerExit(Brasswick::Engine::PointerEventData&) { TweenHover(1.0f); }

void UIStarholdDeployEntityPreview::OnPointerClick(Brasswick::Engine::PointerEventData&)
{
    if (!selectable) return;
    Scene::FmodExtensions::SafePlayOneShot(GetGameObject(), clickEvent);
    // Listeners receive the entity last stored by SetEntityData, which is null after a call with
    // null data.
    if (OnSelect.Count() > 0) OnSelect.Invoke(selected);
}

// The keys differ from the member names in places: "previewer" names the template that Awake
// instantiates, while "previewDrawer" and "rollOverImage" are child paths. An absent field keeps
// its member's value.
void UIStarholdDeployEntityPreview::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    previewerTemplate = fields.GetString("previewer", previewerTemplate);
    drawerPath = fields.GetString("previewDrawer", drawerPath);
    rollOverPath = fields.GetString("rollOverImage", rollOverPath);
    selectable = fields.GetBool("selectable", selectable);
    clickEvent = fields.GetString("clickEvent", clickEvent);
    enterEvent = fields.GetString("enterEvent", enterEvent);
}

void UIStarholdDeployEntityPreview::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    ChildPath::Check<RawImage>(fields, *GetGameObject(), "previewDrawer", drawerPath, "RawImage");
    ChildPath::Check<Image>(fields, *GetGameObject(), "rollOverImage", rollOverPath, "Image");
}

} // namespace Cindral::Hub
