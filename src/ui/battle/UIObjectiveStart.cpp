#include "ui/battle/UIObjectiveStart.h"

#include "framework/sound/FmodExtensions.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Transform.h"
#include "platform/tweens/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace Cindral::Dungeon::UI {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::GameObject;
using Brasswick::Engine::Graphic;
using Brasswick::Engine::ObjectRef;
using Brasswick::Engine::Tweens;

namespace {

// Kills what runs on the graphic, puts its alpha at `from` and fades it to `to`.
void Fade(Graphic* graphic, float from, float to, float seconds, float delay)
{
    if (!graphic) return;
    Tweens::KillByTarget(graphic);
    graphic->SetAlpha(from);
    ObjectRef<Graphic> ref(graphic);
    Tweens::To<float>([ref] { return ref ? ref->Alpha() : 0.0f; },
                      [ref](const float& alpha) {
                          if (Graphic* alive = ref.Get()) alive->SetAlpha(alpha);
                      },
                      to, seconds)
        ->SetDelay(delay)
        .SetTarget(graphic);
}

void GrowLine(Brasswick::Engine::Image* line)
{
    if (!line) return;
    Brasswick::Engine::Transform& transform = line->GetGameObject()->GetTransform();
    Tweens::KillByTarget(&transform);
    transform.SetLocalScale({0.0f, 1.0f, 1.0f});
    Tweens::ScaleAxis(transform, 0, 1.0f, UIObjectiveStart::kLineSeconds)->SetDelay(UIObjectiveStart::kInDelay);
}

} // namespace

void UIObjectiveStart::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    containerGameObject = fields.GetString("containerGameObject", containerGameObject);
    canvasGroup = fields.GetString("canvasGroup", canvasGroup);
    imgBG = fields.GetString("imgBG", imgBG);
    imgLineTop = fields.GetString("imgLineTop", imgLineTop);
    imgLineBottom = fields.GetString("imgLineBottom", imgLineBottom);
    textObjectiveName = fields.GetString("textObjectiveName", textObjectiveName);
}

void UIObjectiveStart::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    const GameObject& owner = *GetGameObject();
    ChildPath::CheckObject(fields, owner, "containerGameObject", containerGameObject);
    ChildPath::Check<Brasswick::Engine::CanvasGroup>(fields, owner, "canvasGroup", canvasGroup, "canvas group");
    ChildPath::Check<Brasswick::Engine::Image>(fields, owner, "imgBG", imgBG, "image");
    ChildPath::Check<Brasswick::Engine::Image>(fields, owner, "imgLineTop", imgLineTop, "image");
    ChildPath::Check<Brasswick::Engine::Image>(fields, owner, "imgLineBottom", imgLineBottom, "image");
    ChildPath::Check<Brasswick::Engine::Label>(fields, owner, "textObjectiveName", textObjectiveName, "label");
}

GameObject* UIObjectiveStart::Container() const
{
    GameObject* found = containerGameObject.empty() ? nullptr : ChildPath::FindObject(*GetGameObject(), containerGameObject);
    return found ? found : GetGameObject();
}

Brasswick::Engine::CanvasGroup* UIObjectiveStart::Group() const
{
    return canvasGroup.empty() ? nullptr : ChildPath::Find<Brasswick::Engine::CanvasGroup>(*GetGameObject(), canvasGroup);
}

Brasswick::Engine::Image* UIObjectiveStart::Background() const
{
    return imgBG.empty() ? nullptr : ChildPath::Find<Brasswick::Engine::Image>(*GetGameObject(), imgBG);
}

Brasswick::Engine::Image* UIObjectiveStart::LineTop() const
{
    return imgLineTop.empty() ? nullptr : ChildPath::Find<Brasswick::Engine::Image>(*GetGameObject(), imgLineTop);
}

Brasswick::Engine::Image* UIObjectiveStart::LineBottom() const
{
    return imgLineBottom.empty() ? nullptr : ChildPath::Find<Brasswick::Engine::Image>(*GetGameObject(), imgLineBottom);
}

Brasswick::Engine::Label* UIObjectiveStart::NameLabel() const
{
    return textObjectiveName.empty() ? nullptr : ChildPath::Find<Brasswick::Engine::Label>(*GetGameObject(), textObjectiveName);
}

void UIObjectiveStart::Hide()
{
    Container()->SetActive(false);
}

void UIObjectiveStart::Display(const std::string& value, float seconds)
{
    name = value;
    duration = seconds;
    GetGameObject()->SetActive(true);
    GameObject* banner = Container();
    banner->SetActive(true);
    Brasswick::Engine::Label* label = NameLabel();
    if (label) label->SetText(name);
    Cindral::Scene::FmodExtensions::SafePlayOneShotAttached(GetGameObject(), kSoundTitle);

    if (auto* rect = banner->GetComponent<Brasswick::Engine::RectTransform>()) {
        Tweens::KillByTarget(rect);
        rect->SetAnchoredPosition({0.0f, 0.0f});
        ObjectRef<Brasswick::Engine::RectTransform> ref(rect);
        Tweens::To<float>([ref] { return ref ? ref->AnchoredPosition().y : 0.0f; },
                          [ref](const float& y) {
                              if (auto* alive = ref.Get()) alive->SetAnchoredPosition({alive->AnchoredPosition().x, y});
                          },
                          kRiseY, kRiseSeconds)
            ->SetTarget(rect);
    }
    Fade(Background(), 0.0f, kBackgroundAlpha, kRiseSeconds, 0.0f);
    GrowLine(LineTop());
    GrowLine(LineBottom());
    Fade(label, 0.0f, 1.0f, kNameSeconds, kInDelay);
    if (Brasswick::Engine::CanvasGroup* group = Group()) {
        Tweens::KillByTarget(group);
        group->SetAlpha(1.0f);
        ObjectRef<Brasswick::Engine::CanvasGroup> ref(group);
        Tweens::To<float>([ref] { return ref ? ref->Alpha() : 0.0f; },
                          [ref](const float& alpha) {
                              if (auto* alive = ref.Get()) alive->SetAlpha(alpha);
                          },
                          0.0f, kFadeSeconds)
            ->SetDelay(seconds < 0.0f ? 0.0f : seconds)
            .SetTarget(group);
    }
}

bool UIObjectiveStart::IsShown() const
{
    return Container()->ActiveInHierarchy();
}

} // namespace Cindral::Dungeon::UI
