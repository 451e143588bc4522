/*
 * Runs a timed banner from one call to Display, which switches the objects on, writes the name,
 * plays the title sound and starts all tweens together, each with its own delay. The parts are
 * looked up by child path whenever they are needed. Hide and IsShown work on the same container
 * object that Display switches on.
 */
#include "ui/battle/UIObjectiveStart.h"

#include "framework/sound/FmodExtensions.h"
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

// Falls back to the component's own object when the path is unset or finds nothing, so callers use
// the result without a null check.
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

// When the container is the component's own object, this switches off the whole component, which
// is why Display switches that object on first.
void UIObjectiveStart::Hide()
{
    Container()->SetActive(false);
}

void UIObjectiveStart::Display(const std::string& value, float seconds)
{
    name = value;
    // Kept as given, so Duration can return a negative number even though the fade below starts
    // from 0 at the earliest.
    duration = seconds;
    // Both objects are needed: the container may be a child, and it would stay unseen under an
    // inactive owner.
    GetGameObject()->SetActive(true);
    GameObject* banner = Container();
    banner->SetActive(true);
    Brasswick::Engine::Label* label = NameLabel();
    if (label) label->SetText(name);
    Cindral::Scene::FmodExtensions::SafePlayOneShotAttached(GetGameObject(), kSoundTitle);

    // With a duration of 3 seconds, the rise and the background take the first second, the name
    // fades in from 0.5 to 1.0, the lines grow from 0.5 to 1.5, and the group fades out from 3.0
    // to 3.25. A duration below 1.5 starts the fade-out while the lines are still growing.
    BannerTweens::Rise(banner->GetComponent<Brasswick::Engine::RectTransform>(), kRiseY, kRiseSeconds);
    BannerTweens::Fade(Background(), 0.0f, kBackgroundAlpha, kRiseSeconds, 0.0f);
    BannerTweens::GrowLine(LineTop(), kLineSeconds, kInDelay);
    BannerTweens::GrowLine(LineBottom(), kLineSeconds, kInDelay);
    BannerTweens::Fade(label, 0.0f, 1.0f, kNameSeconds, kInDelay);
    BannerTweens::FadeOutGroup(Group(), kFadeSeconds, seconds < 0.0f ? 0.0f : seconds);
}

bool UIObjectiveStart::IsShown() const
{
    // Tests the whole hierarchy, so an inactive parent counts as not shown. The fade-out changes
    // only the opacity, so this stays true after it until Hide is called.
    return Container()->ActiveInHierarchy();
}

} // namespace Cindral::Dungeon::UI
