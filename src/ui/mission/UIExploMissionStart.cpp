/*
 * Fills in the mission banner and starts its whole animation in a single Display call, with delays
 * standing in for any per-frame code. The parts are child paths read from the content and resolved
 * on each use, and a part that is not there comes back as null and is passed on as such. Display
 * keeps both texts in members, so they can be read even when the labels are absent. Hide
 * deactivates only the container, while the fade at the end of a Display lowers the group's alpha
 * and leaves the container active, so IsShown has to look at both.
 */
#include "ui/mission/UIExploMissionStart.h"

#include "framework/sound/FmodExtensions.h"
#include "localization/I2LocalizationManager.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "ui/mission/BannerTweens.h"

namespace Cindral::Dungeon::UI {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::GameObject;

namespace {

// An unset path gives null without a lookup; callers treat null as a part the banner does not
// have.
template <class T>
T* Part(const GameObject& owner, const std::string& path)
{
    return path.empty() ? nullptr : ChildPath::Find<T>(owner, path);
}

} // namespace

void UIExploMissionStart::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    // Each field passes its current value as the fallback, so a key absent from the content keeps
    // what was there.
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

// Falls back to the component's own object both when the path is unset and when it finds nothing.
// Hide, Display and IsShown rely on this and use the result without a null check.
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
    // Both objects are activated, because the container may be a child: it would stay unseen under
    // an inactive owner, and Hide may have turned off the container alone.
    GetGameObject()->SetActive(true);
    GameObject* banner = Container();
    banner->SetActive(true);
    Cindral::Scene::FmodExtensions::SafePlayOneShotAttached(GetGameObject(), kSoundTitle);
    Brasswick::Engine::Label* nameLabel = NameLabel();
    Brasswick::Engine::Label* deploymentLabel = DeploymentLabel();
    if (nameLabel) nameLabel->SetText(missionName);
    if (deploymentLabel) deploymentLabel->SetText(deploymentText);

    // All the tweens start together and are spaced by their delays: the rise and the background
    // run from 0 to 1 s, the lines from 0.5 to 1.5 s, the texts from 0.5 to 1 s, and the group
    // fades from 4 to 4.25 s. A change to one duration does not move the others, so kShownSeconds
    // has to stay beyond the end of the lines.
    BannerTweens::Rise(banner->GetComponent<Brasswick::Engine::RectTransform>(), kRiseY, kRiseSeconds);
    BannerTweens::Fade(Background(), 0.0f, kBackgroundAlpha, kRiseSeconds, 0.0f);
    BannerTweens::GrowLine(LineTop(), kLineSeconds, kInDelay);
    BannerTweens::GrowLine(LineBottom(), kLineSeconds, kInDelay);
    BannerTweens::Fade(nameLabel, 0.0f, 1.0f, kTextSeconds, kInDelay);
    BannerTweens::Fade(deploymentLabel, 0.0f, 1.0f, kTextSeconds, kInDelay);
    BannerTweens::FadeOutGroup(Group(), kFadeSeconds, kShownSeconds);
}

bool UIExploMissionStart::IsShown() const
{
    // Tests the whole hierarchy, so a banner under an inactive parent does not count as shown.
    // With no canvas group the active state alone decides; with one, a banner halfway through its
    // fade still counts.
    if (!Container()->ActiveInHierarchy()) return false;
    const Brasswick::Engine::CanvasGroup* group = Group();
    return !group || group->Alpha() > 0.0f;
}

} // namespace Cindral::Dungeon::UI
