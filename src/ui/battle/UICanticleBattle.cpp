/*
 * Draws one canticle as an icon that slides in, and passes hover on to whoever set the callbacks.
 * Show stores the canticle, restarts the slide and fills or hides the icon, and may be called
 * again on the same entry. Each part is optional and looked up by path when needed, so a missing
 * one just skips its step.
 */
#include "ui/battle/UICanticleBattle.h"

#include "framework/sound/FmodExtensions.h"
#include "hub/Canticle.h"
#include "platform/render/Camera.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tweens/Ease.h"
#include "platform/tweens/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <utility>

namespace Cindral::Dungeon::UI {

using namespace Brasswick::Engine;

UICanticleBattle::UICanticleBattle() = default;
UICanticleBattle::~UICanticleBattle() = default;

void UICanticleBattle::LoadFields(const FieldReader& fields)
{
    container = fields.GetString("container", container);
    imgHover = fields.GetString("imgHover", imgHover);
    icon = fields.GetString("icon", icon);
}

void UICanticleBattle::CheckFieldPaths(const FieldReader& fields) const
{
    ChildPath::Check<RectTransform>(fields, *GetGameObject(), "container", container, "rect");
    ChildPath::CheckObject(fields, *GetGameObject(), "imgHover", imgHover);
    ChildPath::Check<Image>(fields, *GetGameObject(), "icon", icon, "image");
}

GameObject* UICanticleBattle::Container() const
{
    return container.empty() ? nullptr : ChildPath::FindObject(*GetGameObject(), container);
}
GameObject* UICanticleBattle::HoverLight() const
{
    return imgHover.empty() ? nullptr : ChildPath::FindObject(*GetGameObject(), imgHover);
}
Image* UICanticleBattle::Icon() const { return icon.empty() ? nullptr : ChildPath::Find<Image>(*GetGameObject(), icon); }

void UICanticleBattle::Hide() { GetGameObject()->SetActive(false); }

void UICanticleBattle::Show(std::shared_ptr<Hub::Canticle> value)
{
    canticle = std::move(value);
    Cindral::Scene::FmodExtensions::SafePlayOneShotAttached(GetGameObject(), kSoundInsert);
    GetGameObject()->SetActive(true);
    if (GameObject* light = HoverLight()) light->SetActive(false);
    // The inner container slides rather than the entry itself, whose own position is set by the
    // column when it stacks its entries.
    if (auto* rect = Container() ? Container()->GetComponent<RectTransform>() : nullptr) {
        // Stops a slide still running from an earlier Show; otherwise two tweens would write x at
        // once.
        Tweens::KillByTarget(rect);
        rect->SetAnchoredPosition({kSlideFromX, rect->AnchoredPosition().y});
        // The tween can outlive the rect, so its callbacks go through a reference that turns null
        // instead of a raw pointer.
        ObjectRef<RectTransform> ref(rect);
        Tweens::To<float>([ref] { return ref ? ref->AnchoredPosition().x : 0.0f; },
                          [ref](const float& x) {
                              // The tween drives x alone, and y is read afresh each step. With
                              // OutSine the move is fast at first: halfway, after 0.25 s, x is
                              // about -140 + 70 * 0.71 = -90.
                              if (auto* alive = ref.Get()) alive->SetAnchoredPosition({x, alive->AnchoredPosition().y});
                          },
                          kSlideToX, kSlideSeconds)
            ->SetEase(Ease::OutSine)
            .SetTarget(rect);
    }
    // A canticle without icon leaves its slot's back showing rather than a blank square.
    if (Image* image = Icon()) {
        const bool drawn = canticle && !canticle->icon.empty();
        if (drawn) image->SetSpriteByName(canticle->icon);
        image->GetGameObject()->SetActive(drawn);
    }
}

void UICanticleBattle::OnPointerEnter(PointerEventData& /*eventData*/)
{
    Camera* camera = Camera::Main();
    Cindral::Scene::FmodExtensions::SafePlayOneShotAttached(camera ? camera->GetGameObject() : nullptr, kSoundRollover);
    if (GameObject* light = HoverLight()) light->SetActive(true);
    if (onPointerEnter) onPointerEnter(this);
}

void UICanticleBattle::OnPointerExit(PointerEventData& /*eventData*/)
{
    if (GameObject* light = HoverLight()) light->SetActive(false);
    // The callback may be empty, since the column clears it before destroying an entry.
    if (onPointerExit) onPointerExit();
}

} // namespace Cindral::Dungeon::UI
