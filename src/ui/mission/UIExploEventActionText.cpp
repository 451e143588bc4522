/*
 * Drives a text choice through entry, hover and click. Initialize stores the choice, fills the
 * caption, starts the entry tweens, subscribes the hover handlers and builds the reward icons, in
 * that order. Hovering recolours the caption and shows the choice's description in the dialog
 * found through UIManager. An accepted click locks all choices, then PlayChosen chains a pop and a
 * fade before RaiseChosen dispatches the choice. Tweens are registered under the part they move,
 * so that a later Initialize can kill them by target, and their callbacks hold references that
 * turn null once the object is destroyed.
 */
#include "ui/mission/UIExploEventActionText.h"

#include "framework/sound/FmodExtensions.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/tweens/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdSettings.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"
#include "tasks/events/DungeonEventDialogActionInfo.h"
#include "ui/input/InputEvents.h"
#include "ui/mission/UIExploEvent.h"
#include "ui/mission/UIExploEventActionRewardIcon.h"
#include "ui/mission/UIManager.h"

#include <algorithm>

namespace Cindral::Dungeon::UI {

namespace {

using Brasswick::Engine::CanvasGroup;
using Brasswick::Engine::ChildPath;
using Brasswick::Engine::GameObject;
using Brasswick::Engine::Image;
using Brasswick::Engine::Label;
using Brasswick::Engine::ObjectRef;
using Brasswick::Engine::RectTransform;
using Brasswick::Engine::Tweens;

// The order is a contract: LoadFields and CheckFieldPaths pair these entries by position with
// their own path arrays. A new field must take the same place in all of them, and in the
// assignments that follow the load.
constexpr ChildPath::Field kPaths[] = {
    ChildPath::Holding<Label>("choiceText", "Label"),
    ChildPath::Holding<Label>("txtKeybinding", "Label"),
    ChildPath::Holding<RectTransform>("container", "RectTransform"),
    ChildPath::Holding<Image>("imgButton", "Image"),
    ChildPath::Holding<Image>("imgSelected", "Image"),
    ChildPath::Holding<Image>("imgHighlighted", "Image"),
    ChildPath::Holding<CanvasGroup>("containerActionReward", "CanvasGroup"),
};
constexpr std::size_t kPathCount = std::size(kPaths);

std::shared_ptr<Brasswick::Engine::Tween> FadeGroup(CanvasGroup& group, float alpha, float duration)
{
    // The entry fade may still be running when the leaving fade begins; without the kill both
    // would write the alpha.
    Tweens::KillByTarget(&group);
    ObjectRef<CanvasGroup> target = &group;
    auto tween = Tweens::To<float>([target] { return target.Get() ? target.Get()->Alpha() : 0.0f; },
                                   [target](const float& value) {
                                       if (CanvasGroup* shown = target.Get()) shown->SetAlpha(value);
                                   },
                                   alpha, duration);
    // Registers the tween under the group; the KillByTarget above finds it through this.
    tween->SetTarget(&group);
    return tween;
}

// False when any link of the save is absent, in which case no reward icons are built.
bool EnhancedExploration()
{
    Saves::SaveState* save = Saves::SaveManager::Get();
    return save && save->dataStarhold && save->dataStarhold->settings && save->dataStarhold->settings->EnhancedExploration();
}

} // namespace

Label* UIExploEventActionText::ChoiceText() const { return ChildPath::Find<Label>(*GetGameObject(), choiceText); }
RectTransform* UIExploEventActionText::Container() const { return ChildPath::Find<RectTransform>(*GetGameObject(), container); }
Image* UIExploEventActionText::ImgButton() const { return ChildPath::Find<Image>(*GetGameObject(), imgButton); }
Image* UIExploEventActionText::ImgSelected() const { return ChildPath::Find<Image>(*GetGameObject(), imgSelected); }
Image* UIExploEventActionText::ImgHighlighted() const { return ChildPath::Find<Image>(*GetGameObject(), imgHighlighted); }
CanvasGroup* UIExploEventActionText::RewardGroup() const
{
    return ChildPath::Find<CanvasGroup>(*GetGameObject(), containerActionReward);
}

std::vector<UIExploEventActionRewardIcon*> UIExploEventActionText::RewardIcons() const
{
    std::vector<UIExploEventActionRewardIcon*> icons;
    CanvasGroup* group = RewardGroup();
    if (!group) return icons;
    const GameObject* holder = group->GetGameObject();
    for (std::size_t i = 0; i < holder->ChildCount(); ++i) {
        GameObject* child = holder->GetChild(i);
        // A destroyed child can still be listed under the holder; skipping it keeps icons that
        // FillRewards has just destroyed out of the result.
        if (child->IsDestroyPending()) continue;
        if (auto* icon = child->GetComponent<UIExploEventActionRewardIcon>()) icons.push_back(icon);
    }
    return icons;
}

bool UIExploEventActionText::IsActiveChoice() const
{
    // A button without a choice counts as active: it can be hovered and clicked, but RaiseChosen
    // then raises nothing.
    return !dungeonEventDialogActionInfo || dungeonEventDialogActionInfo->isActive;
}

// Reports only an empty path, and once per field on this button, since Initialize comes back for
// each page. A path that is set but finds nothing is not reported here.
void UIExploEventActionText::WarnMissing(std::string_view field, const std::string& path)
{
    if (!path.empty() || std::find(warned.begin(), warned.end(), field) != warned.end()) return;
    warned.emplace_back(field);
    UIExploEvent::WarnIfMissing("UIExploEventActionText", *this, field, path);
}

void UIExploEventActionText::Initialize(std::shared_ptr<Info> choice, int number)
{
    didClick = false;
    // Stored before the steps below, which read the choice's name, its active flag and its reward
    // icons.
    dungeonEventDialogActionInfo = std::move(choice);
    index = number;
    FillCaption(number);
    PlayEntry();
    Subscribe();
    FillRewards();
}

void UIExploEventActionText::FillCaption(int number)
{
    WarnMissing("choiceText", choiceText);
    if (Label* caption = ChoiceText()) {
        const Info* info = dungeonEventDialogActionInfo.get();
        caption->SetText(info ? Brasswick::Engine::LocalizationManager::Translate(info->name) : std::string());
    }
    SetCaptionColor(IsActiveChoice() ? kActive : kInactive);
    if (auto* key = ChildPath::Find<Label>(*GetGameObject(), txtKeybinding)) key->SetText(std::to_string(number));
}

void UIExploEventActionText::PlayEntry()
{
    Label* caption = ChoiceText();
    if (caption) {
        // Also stops a leaving fade from an earlier click, whose completion would otherwise raise
        // the choice that has just been stored.
        Tweens::KillByTarget(caption);
        caption->GetGameObject()->SetActive(false);
    }
    ShowHighlight(false);
    if (Image* selected = ImgSelected()) {
        Tweens::KillByTarget(selected);
        // The selection image has two tween targets: its fade is registered under the image, its
        // pop under the transform. Killing one leaves the other running.
        Tweens::KillByTarget(&selected->GetGameObject()->GetTransform());
        selected->GetGameObject()->SetActive(false);
    }
    WarnMissing("container", container);
    if (RectTransform* rect = Container()) {
        Tweens::KillByTarget(rect);
        // Starts kEntryOffset away on y and slides to 0. The tween writes y alone and keeps
        // whatever x the container has by then.
        rect->SetAnchoredPosition({0.0f, kEntryOffset});
        ObjectRef<RectTransform> target = rect;
        Tweens::To<float>([target] { return target.Get() ? target.Get()->AnchoredPosition().y : 0.0f; },
                          [target](const float& y) {
                              if (RectTransform* moved = target.Get()) moved->SetAnchoredPosition({moved->AnchoredPosition().x, y});
                          },
                          0.0f, kEntryDuration)
            ->SetTarget(rect);
    }
    // Reset before showCaption can run, because without a button image it runs at once, further
    // down; a later reset would undo it.
    captionShown = false;
    const ObjectRef<UIExploEventActionText> self = this;
    const auto showCaption = [self] {
        UIExploEventActionText* alive = self.Get();
        if (!alive) return;
        alive->captionShown = true;
        if (Label* text = alive->ChoiceText()) text->GetGameObject()->SetActive(true);
    };
    WarnMissing("imgButton", imgButton);
    if (Image* button = ImgButton()) {
        Brasswick::Engine::Color colour = button->GetColor();
        // Only the alpha is cleared; the image keeps its colour for the fade back to 1.
        colour.a = 0.0f;
        button->SetColor(colour);
        // The caption was switched off above and comes back only when this fade completes.
        UIExploEvent::FadeGraphic(*button, 1.0f, kEntryDuration)->OnComplete(showCaption);
    } else {
        // Nothing to fade in: the caption shows at once.
        showCaption();
    }
    if (CanvasGroup* group = RewardGroup()) {
        // The whole group is faded, not each icon, so the icons FillRewards adds afterwards appear
        // along with it.
        group->SetAlpha(0.0f);
        FadeGroup(*group, 1.0f, kRewardFadeIn);
    }
}

void UIExploEventActionText::FillRewards()
{
    CanvasGroup* group = RewardGroup();
    if (!group) return;
    // Old icons go before the checks below, so a page without rewards, or with the setting turned
    // off, does not keep those of the page before.
    for (UIExploEventActionRewardIcon* icon : RewardIcons()) GameObject::Destroy(icon->GetGameObject());
    if (!EnhancedExploration() || !dungeonEventDialogActionInfo) return;
    const std::vector<std::string> icons = dungeonEventDialogActionInfo->GetEventActionRewardIcons();
    if (icons.empty()) return;
    Brasswick::Engine::Application* app = Brasswick::Engine::Application::Current();
    if (prefabActionReward.empty() || !app) {
        // Says nothing when the template is set and only the application is absent, as WarnMissing
        // reacts to empty paths.
        WarnMissing("prefabActionReward", prefabActionReward);
        return;
    }
    for (const std::string& sprite : icons) {
        GameObject* made = app->Scenes().Instantiate(prefabActionReward, group->GetGameObject());
        auto* icon = made ? made->GetComponent<UIExploEventActionRewardIcon>() : nullptr;
        if (!icon) {
            Brasswick::Engine::Log::Warning("[UIExploEventActionText] '" + prefabActionReward + "' gives no reward icon");
            if (made) GameObject::Destroy(made);
            // Stops instead of trying the next sprite: every icon comes from the same template.
            // Icons already made stay.
            return;
        }
        if (Image* image = icon->Icon()) image->SetSpriteByName(sprite);
    }
}

void UIExploEventActionText::Subscribe()
{
    // Again for every page: never twice.
    OnEnter.Remove({this, &UIExploEventActionText::OnButtonEnter});
    OnExit.Remove({this, &UIExploEventActionText::OnButtonExit});
    OnEnter.Add({this, &UIExploEventActionText::OnButtonEnter});
    OnExit.Add({this, &UIExploEventActionText::OnButtonExit});
}

void UIExploEventActionText::OnButtonEnter(UIStateButton::STATE /*state*/) { PointerEnter(); }
void UIExploEventActionText::OnButtonExit() { PointerExit(); }

void UIExploEventActionText::SetCaptionColor(const Brasswick::Engine::Color& color)
{
    if (Label* caption = ChoiceText()) caption->SetColor(color);
}

void UIExploEventActionText::ShowHighlight(bool shown)
{
    if (Image* highlight = ImgHighlighted()) highlight->GetGameObject()->SetActive(shown);
}

// Applies the hover look without testing the lock or the active flag; PointerEnter makes those
// tests before calling it.
void UIExploEventActionText::Select()
{
    Scene::FmodExtensions::SafePlayOneShotAttached(GetGameObject(), kRolloverSound);
    SetCaptionColor(kHovered);
    ShowHighlight(true);
    if (UIExploEvent* dialog = UIManager::GetUI<UIExploEvent>(); dialog && dungeonEventDialogActionInfo) {
        dialog->DisplayActionDescription(dungeonEventDialogActionInfo->GetDescription());
    }
}

void UIExploEventActionText::PointerEnter()
{
    if (didClick || !IsActiveChoice()) return;
    Select();
}

void UIExploEventActionText::PointerExit()
{
    // Once a choice is clicked, leaving the button changes nothing, so the caption is not
    // recoloured while PlayChosen fades it.
    if (didClick || !IsActiveChoice()) return;
    SetCaptionColor(kLeft);
    ShowHighlight(false);
    if (UIExploEvent* dialog = UIManager::GetUI<UIExploEvent>()) dialog->HideActionDescription();
}

bool UIExploEventActionText::AcceptsClick() const
{
    return !didClick && IsActiveChoice() && IsCaptionShown();
}

void UIExploEventActionText::OnClick()
{
    if (!AcceptsClick()) return;
    // Has to happen here: with the lock set below, PointerExit returns early and would leave the
    // description on screen.
    if (UIExploEvent* dialog = UIManager::GetUI<UIExploEvent>()) dialog->HideActionDescription();
    // Set before the animation, so neither a second click here nor one on another choice is
    // accepted while it plays.
    didClick = true;
    PlayClickSound();
    ShowHighlight(false);
    PlayChosen();
}

void UIExploEventActionText::RaiseChosen()
{
    if (dungeonEventDialogActionInfo) InputEvents::OnDialogEventActionTriggered.Dispatch(dungeonEventDialogActionInfo.get());
}

// The selection image grows from 0 to full size over kSelectedPop, then all parts fade together
// over kLeaveFade, and the choice is raised when the caption's fade ends. Without the selection
// image the fade starts directly.
void UIExploEventActionText::PlayChosen()
{
    // Each step waits on a tween of this choice's parts: a choice destroyed or initialised again
    // meanwhile kills them, and nothing is raised. A missing part skips its step.
    const ObjectRef<UIExploEventActionText> self = this;
    const auto fadeOut = [self] {
        UIExploEventActionText* alive = self.Get();
        if (!alive) return;
        // The parts are looked up again here because this runs after the pop, when one of them may
        // no longer exist.
        if (Image* selected = alive->ImgSelected()) UIExploEvent::FadeGraphic(*selected, 0.0f, kLeaveFade);
        if (Image* button = alive->ImgButton()) UIExploEvent::FadeGraphic(*button, 0.0f, kLeaveFade);
        if (CanvasGroup* group = alive->RewardGroup()) FadeGroup(*group, 0.0f, kLeaveFade);
        Label* caption = alive->ChoiceText();
        // The caption's fade is the one that carries the event; without a caption the choice is
        // raised at once, while the other parts are still fading.
        if (!caption) {
            alive->RaiseChosen();
            return;
        }
        UIExploEvent::FadeGraphic(*caption, 0.0f, kLeaveFade)->OnComplete([self] {
            if (UIExploEventActionText* chosen = self.Get()) chosen->RaiseChosen();
        });
    };
    Image* selected = ImgSelected();
    if (!selected) {
        fadeOut();
        return;
    }
    // PlayEntry switched this object off, so it must be on again for the pop to be seen.
    selected->GetGameObject()->SetActive(true);
    Brasswick::Engine::Transform& transform = selected->GetGameObject()->GetTransform();
    Tweens::KillByTarget(&transform);
    transform.SetLocalScale(glm::vec3(0.0f));
    // The event depends on this completion: killing the pop ends the chain before fadeOut.
    Tweens::Scale(transform, 1.0f, kSelectedPop)->SetEase(Brasswick::Engine::Ease::OutSine).OnComplete(fadeOut);
}

void UIExploEventActionText::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    UIExploEventAction::LoadFields(fields);
    // Filled with the present values in the order of kPaths, then copied back by the same indices;
    // swapping two entries would give one part another's path.
    std::string paths[kPathCount] = {choiceText, txtKeybinding, container, imgButton, imgSelected, imgHighlighted, containerActionReward};
    ChildPath::Load(fields, kPaths, paths);
    choiceText = paths[0];
    txtKeybinding = paths[1];
    container = paths[2];
    imgButton = paths[3];
    imgSelected = paths[4];
    imgHighlighted = paths[5];
    containerActionReward = paths[6];
    prefabActionReward = fields.GetString("prefabActionReward", prefabActionReward);
    // An empty template name is allowed at load; FillRewards warns about it only when there are
    // icons to show.
    if (!prefabActionReward.empty()) fields.RequireTemplate("prefabActionReward", prefabActionReward);
}

void UIExploEventActionText::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    UIExploEventAction::CheckFieldPaths(fields);
    // Same order as kPaths, so that each path is checked against the component type its field
    // expects.
    const std::string paths[kPathCount] = {choiceText, txtKeybinding, container, imgButton, imgSelected, imgHighlighted, containerActionReward};
    ChildPath::CheckAll(fields, *GetGameObject(), kPaths, paths);
}

} // namespace Cindral::Dungeon::UI
