#include "ui/mission/UIExploMissionStart.h"

#include "framework/sound/FmodExtensions.h"
#include "localization/I2LocalizationManager.h"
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

// Kills what runs on the graphic, puts its alpha at `from` (its colour kept) and fades it to `to`.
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
    Tweens::ScaleAxis(transform, 0, 1.0f, UIExploMissionStart::kLineSeconds)->SetDelay(UIExploMissionStart::kInDelay);
}

template <class T>
T* Part(const GameObject& owner, const std::string& path)
{
    return path.empty() ? nullptr : ChildPath::Find<T>(owner, path);
}

} // namespace

void UIExploMissionStart::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    containerGameObject = fields.GetString("containerGameObject", containerGameObject);
    canvasGroup = fields.GetString("canvasGroup", canvasGroup);
    imgBG = fields.GetString("imgBG", imgBG);
    imgLineTop = fields.GetString("imgLineTop", imgLineTop);
    imgLineBottom = fields.GetString("imgLineBottom", imgLineBottom);
    textMissionName = fields.GetString("textMissionName", textMissionName);
    textDeploymentIndex = fields.GetString("textDeploymentIndex", textDeploymentIndex);
}

void UIExploMissionStart::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    const GameObject& owner = *GetGameObject();
    ChildPath::CheckObject(fields, owner, "containerGameObject", containerGameObject);
    ChildPath::Check<Brasswick::Engine::CanvasGroup>(fields, owner, "canvasGroup", canvasGroup, "canvas group");
    ChildPath::Check<Brasswick::Engine::Image>(fields, owner, "imgBG", imgBG, "image");
    ChildPath::Check<Brasswick::Engine::Image>(fields, owner, "imgLineTop", imgLineTop, "image");
    ChildPath::Check<Brasswick::Engine::Image>(fields, owner, "imgLineBottom", imgLineBottom, "image");
    ChildPath::Check<Brasswick::Engine::Label>(fields, owner, "textMissionName", textMissionName, "label");
    ChildPath::Check<Brasswick::Engine::Label>(fields, owner, "textDeploymentIndex", textDeploymentIndex, "label");
}

GameObject* UIExploMissionStart::Container() const
{
    GameObject* found = containerGameObject.empty() ? nullptr : ChildPath::FindObject(*GetGameObject(), containerGameObject);
    return found ? found : GetGameObject();
}

Brasswick::Engine::CanvasGroup* UIExploMissionStart::Group() const
{
    return Part<Brasswick::Engine::CanvasGroup>(*GetGameObject(), canvasGroup);
}

Brasswick::Engine::Image* UIExploMissionStart::Background() const
{
    return Part<Brasswick::Engine::Image>(*GetGameObject(), imgBG);
}

Brasswick::Engine::Image* UIExploMissionStart::LineTop() const
{
    return Part<Brasswick::Engine::Image>(*GetGameObject(), imgLineTop);
}

Brasswick::Engine::Image* UIExploMissionStart::LineBottom() const
{
    return Part<Brasswick::Engine::Image>(*GetGameObject(), imgLineBottom);
}

Brasswick::Engine::Label* UIExploMissionStart::NameLabel() const
{
    return Part<Brasswick::Engine::Label>(*GetGameObject(), textMissionName);
}

Brasswick::Engine::Label* UIExploMissionStart::DeploymentLabel() const
{
    return Part<Brasswick::Engine::Label>(*GetGameObject(), textDeploymentIndex);
}

void UIExploMissionStart::Hide()
{
    Container()->SetActive(false);
}

void UIExploMissionStart::Display(const std::string& name, int nbDeployment)
{
    missionName = name;
    deploymentText = Boot::I2LocalizationManager::TranslateAndFormat(kTermDeployment, {nbDeployment});
    GetGameObject()->SetActive(true);
    GameObject* banner = Container();
    banner->SetActive(true);
    Cindral::Scene::FmodExtensions::SafePlayOneShotAttached(GetGameObject(), kSoundTitle);
    Brasswick::Engine::Label* nameLabel = NameLabel();
    Brasswick::Engine::Label* deploymentLabel = DeploymentLabel();
    if (nameLabel) nameLabel->SetText(missionName);
    if (deploymentLabel) deploymentLabel->SetText(deploymentText);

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
    Fade(nameLabel, 0.0f, 1.0f, kTextSeconds, kInDelay);
    Fade(deploymentLabel, 0.0f, 1.0f, kTextSeconds, kInDelay);
    if (Brasswick::Engine::CanvasGroup* group = Group()) {
        Tweens::KillByTarget(group);
        group->SetAlpha(1.0f);
        ObjectRef<Brasswick::Engine::CanvasGroup> ref(group);
        Tweens::To<float>([ref] { return ref ? ref->Alpha() : 0.0f; },
                          [ref](const float& alpha) {
                              if (auto* alive = ref.Get()) alive->SetAlpha(alpha);
                          },
                          0.0f, kFadeSeconds)
            ->SetDelay(kShownSeconds)
            .SetTarget(group);
    }
}

bool UIExploMissionStart::IsShown() const
{
    if (!Container()->ActiveInHierarchy()) return false;
    const Brasswick::Engine::CanvasGroup* group = Group();
    return !group || group->Alpha() > 0.0f;
}

} // namespace Cindral::Dungeon::UI
