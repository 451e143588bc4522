/*
 * Drives the exploration event panel from its entrance through text, choices and rewards to a
 * timed exit. Show plays the sounds and the entrance, ShowDialog then ShowDialogActions fill the
 * panel, and Hide starts a routine that empties it and switches it off. Child parts are looked up
 * by path at each use, and a part that is not found is skipped. The isDisplayed flag keeps a
 * displayed panel from being shown again, and `actions` holds the choice buttons until
 * ClearActions destroys them.
 */
#include "ui/mission/UIExploEvent.h"

#include "framework/Utils/ListExtensions.h"
#include "framework/sound/FmodExtensions.h"
#include "localization/I2LocalizationManager.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/routines/WaitForSeconds.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/tweens/Tween.h"
#include "platform/tweens/Tweens.h"
#include "platform/tweens/WaitForTween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/util/Color.h"
#include "entities/INodeDungeonEvent.h"
#include "tasks/events/DungeonEvent.h"
#include "tasks/events/DungeonEventDialogActionInfo.h"
#include "tasks/events/DungeonEventDialogChoice.h"
#include "tasks/events/DungeonEventDialogInfo.h"
#include "tasks/mission/SoundLibrary.h"
#include "ui/input/ControllerManager.h"
#include "ui/mission/UIExploEventAction.h"
#include "ui/mission/UIExploEventCancel.h"
#include "ui/mission/UIReward.h"

#include <algorithm>

namespace Cindral::Dungeon::UI {

using namespace Brasswick::Engine;

namespace {

constexpr const char* kFightSound = "event:/UI/UI_EXPLORATION/M_EXPLO_Panneau_FIGHT";
constexpr const char* kAppearSound = "event:/UI/UI_EXPLORATION/M_EXPLO_Aparitions_PANNEAUX";
constexpr const char* kGlyphSound = "event:/UI/UI_EXPLORATION/M_EXPLO_aparitions_PANNEAUX_DEVICE";
constexpr const char* kVictorySound = "event:/UI/UI_EXPLORATION/M_Jingle_apresFIGHT_Panneau_EXPLO";

constexpr float kBlockAlpha = 0.99f;
constexpr float kBlockFadeIn = 0.5f;
constexpr float kBlockFadeOut = 1.0f;
constexpr float kScaleDuration = 0.2f;
// The background waits 0.2 s and fades for 0.2 s, so it is full at 0.4 s; the canvas groups follow
// and are full at 0.6 s. The block behind them reaches its alpha at 0.5 s.
constexpr float kBackgroundDelay = 0.2f;
constexpr float kBackgroundFade = 0.2f;
constexpr float kGroupsFade = 0.2f;
constexpr float kDescriptionFade = 0.5f;

GameObject* MainCameraObject()
{
    Camera* camera = Camera::Main();
    return camera ? camera->GetGameObject() : nullptr;
}

// The running scale tween is killed before the start value is written, as it would overwrite that
// value on its next step. The new tween is given only its end, so the scale must already stand at
// `from`.
void ScaleFrom(GameObject& object, glm::vec3 from, glm::vec3 to, float duration)
{
    Transform& transform = object.GetTransform();
    Tweens::KillByTarget(&transform);
    transform.SetLocalScale(from);
    Tweens::Scale(transform, to, duration);
}

// The fade starts from the alpha the group has now and replaces any fade running on it, so a
// repeated call does not leave two tweens writing the same value.
std::shared_ptr<Tween> FadeGroup(CanvasGroup& group, float alpha, float duration)
{
    Tweens::KillByTarget(&group);
    CanvasGroup* target = &group;
    auto tween = Tweens::To<float>([target] { return target->Alpha(); },
                                   [target](const float& value) { target->SetAlpha(value); }, alpha, duration);
    tween->SetTarget(target);
    return tween;
}

// The images below the action description line fade with its text.
std::vector<Image*> ChildImages(const Label& text)
{
    std::vector<Image*> images = text.GetGameObject()->GetComponentsInChildren<Image>(true);
    // The search covers the label's own object too, so an image sitting beside the label is taken
    // out and only those of its descendants remain.
    images.erase(std::remove_if(images.begin(), images.end(),
                                [&text](const Image* image) { return image->GetGameObject() == text.GetGameObject(); }),
                 images.end());
    return images;
}

} // namespace

// Reports only a path left unset. A path that is set but names nothing is the concern of
// CheckFieldPaths.
void UIExploEvent::WarnIfMissing(std::string_view screen, const Component& owner, std::string_view field,
                                 const std::string& path)
{
    if (!path.empty()) return;
    Log::Warning("[" + std::string(screen) + "] '" + owner.GetGameObject()->Name() + "' has no '" +
                 std::string(field) + "': that part is skipped");
}

// Works as FadeGroup does, for a single graphic. The tween is returned so that a caller can delay
// it, chain a completion or wait for its end, as PlayShowAnimation and HideSequence do.
std::shared_ptr<Tween> UIExploEvent::FadeGraphic(Graphic& graphic, float alpha, float duration)
{
    Tweens::KillByTarget(&graphic);
    Graphic* target = &graphic;
    auto tween = Tweens::To<float>([target] { return target->Alpha(); },
                                   [target](const float& value) { target->SetAlpha(value); }, alpha, duration);
    tween->SetTarget(target);
    return tween;
}

// Takes only the groups that are active now and switches off their whole objects, not just their
// alpha. PlayShowAnimation switches them on again.
void UIExploEvent::HideCanvasGroups(GameObject& dialog)
{
    for (CanvasGroup* group : dialog.GetComponentsInChildren<CanvasGroup>(false)) group->GetGameObject()->SetActive(false);
}

// Brings a dialog in: the block fades in while the border and the panel scale up, then the
// background appears, and its end lets the canvas groups in. Block, border and background may each
// be null.
void UIExploEvent::PlayShowAnimation(GameObject& dialog, Image* block, GameObject* border, Image* background)
{
    dialog.SetActive(true);
    if (block) {
        block->SetAlpha(0.0f);
        FadeGraphic(*block, kBlockAlpha, kBlockFadeIn);
    }
    // Inactive groups are included because HideCanvasGroups may have switched them off. They start
    // at alpha 0 and stay unseen until showGroups runs.
    for (CanvasGroup* group : dialog.GetComponentsInChildren<CanvasGroup>(true)) {
        group->GetGameObject()->SetActive(true);
        Tweens::KillByTarget(group);
        group->SetAlpha(0.0f);
    }
    // Only the height starts at 0, so the border opens vertically at full width.
    if (border) ScaleFrom(*border, {1.0f, 0.0f, 1.0f}, glm::vec3(1.0f), kScaleDuration);
    // This kills whatever targets the dialog's transform, so it has to come before the stand-by
    // tween below, which uses that same target and would be killed with the rest.
    ScaleFrom(dialog, glm::vec3(0.75f), glm::vec3(1.0f), kScaleDuration);

    // The completion runs about 0.4 s later, when the dialog may be gone, so it is held by a
    // reference that can be tested.
    const ObjectRef<GameObject> owner(&dialog);
    const auto showGroups = [owner] {
        GameObject* alive = owner.Get();
        if (!alive) return;
        // Only active groups are faded in here, so a group switched off during the entrance stays
        // out.
        for (CanvasGroup* group : alive->GetComponentsInChildren<CanvasGroup>(false)) FadeGroup(*group, 1.0f, kGroupsFade);
    };
    if (!background) {
        // Without a background the groups still come in, when it would have ended.
        Tweens::To<float>([] { return 0.0f; }, [](const float&) {}, 1.0f, kBackgroundDelay + kBackgroundFade)
            ->SetTarget(&dialog.GetTransform())
            .OnComplete(showGroups);
        return;
    }
    // White at alpha 0 resets the tint as well as the opacity, so the fade ends on the image's own
    // colours.
    background->SetColor(Color{1.0f, 1.0f, 1.0f, 0.0f});
    FadeGraphic(*background, 1.0f, kBackgroundFade)->SetDelay(kBackgroundDelay).OnComplete(showGroups);
}

void UIExploEvent::LoadFields(const FieldReader& fields)
{
    imgBG = fields.GetString("imgBG", imgBG);
    imgBGBorder = fields.GetString("imgBGBorder", imgBGBorder);
    imgBlockRaycast = fields.GetString("imgBlockRaycast", imgBlockRaycast);
    imgIllustration = fields.GetString("imgIllustration", imgIllustration);
    txtDescription = fields.GetString("txtDescription", txtDescription);
    txtActionDescription = fields.GetString("txtActionDescription", txtActionDescription);
    containerAction = fields.GetString("containerAction", containerAction);
    rewardContainer = fields.GetString("rewardContainer", rewardContainer);
    rewards = fields.GetString("rewards", rewards);
    btnEvent = fields.GetString("btnEvent", btnEvent);
    prefabEventActionText = fields.GetString("prefabEventActionText", prefabEventActionText);
    // A template is required only when one is named. An unset prefab passes the load and is
    // reported later by Initialize.
    if (!prefabEventActionText.empty()) fields.RequireTemplate("prefabEventActionText", prefabEventActionText);
    prefabEventActionGlyph = fields.GetString("prefabEventActionGlyph", prefabEventActionGlyph);
    if (!prefabEventActionGlyph.empty()) fields.RequireTemplate("prefabEventActionGlyph", prefabEventActionGlyph);
    prefabReward = fields.GetString("prefabReward", prefabReward);
    if (!prefabReward.empty()) fields.RequireTemplate("prefabReward", prefabReward);
}

// Covers the fields that are child paths. The three prefab fields name templates instead, and
// LoadFields has already put those through RequireTemplate.
void UIExploEvent::CheckFieldPaths(const FieldReader& fields) const
{
    const GameObject& owner = *GetGameObject();
    ChildPath::Check<Image>(fields, owner, "imgBG", imgBG, "image");
    ChildPath::CheckObject(fields, owner, "imgBGBorder", imgBGBorder);
    ChildPath::Check<Image>(fields, owner, "imgBlockRaycast", imgBlockRaycast, "image");
    ChildPath::Check<Image>(fields, owner, "imgIllustration", imgIllustration, "image");
    ChildPath::Check<Label>(fields, owner, "txtDescription", txtDescription, "label");
    ChildPath::Check<Label>(fields, owner, "txtActionDescription", txtActionDescription, "label");
    ChildPath::CheckObject(fields, owner, "containerAction", containerAction);
    ChildPath::CheckObject(fields, owner, "rewardContainer", rewardContainer);
    ChildPath::CheckObject(fields, owner, "rewards", rewards);
    ChildPath::Check<UIExploEventCancel>(fields, owner, "btnEvent", btnEvent, "UIExploEventCancel");
}

void UIExploEvent::Initialize()
{
    // Pairs each field name with its loaded path for the warnings. A new content field needs a row
    // here to be reported when unset.
    const std::pair<std::string_view, const std::string*> parts[] = {
        {"imgBG", &imgBG},
        {"imgBGBorder", &imgBGBorder},
        {"imgBlockRaycast", &imgBlockRaycast},
        {"imgIllustration", &imgIllustration},
        {"txtDescription", &txtDescription},
        {"txtActionDescription", &txtActionDescription},
        {"containerAction", &containerAction},
        {"prefabEventActionText", &prefabEventActionText},
        {"prefabEventActionGlyph", &prefabEventActionGlyph},
        {"rewardContainer", &rewardContainer},
        {"rewards", &rewards},
        {"prefabReward", &prefabReward},
        {"btnEvent", &btnEvent},
    };
    for (const auto& [field, path] : parts) WarnIfMissing("UIExploEvent", *this, field, *path);

    // Later fades start from the current alpha, so the line and its images must begin at 0 for the
    // first description to fade in rather than be there at once.
    if (Label* text = ChildPath::Find<Label>(*GetGameObject(), txtActionDescription)) {
        text->SetAlpha(0.0f);
        for (Image* image : ChildImages(*text)) image->SetAlpha(0.0f);
    }
    GetGameObject()->SetActive(false);
}

void UIExploEvent::Show(Entities::INodeDungeonEvent* node, bool firstTime)
{
    // A hide in progress is abandoned.
    StopAllRoutines();
    // HideSequence clears this flag at its start, so a Show during the exit passes and plays the
    // entrance again. A Show on a panel already displayed ends here, with no sound and no
    // animation.
    if (isDisplayed) return;
    isDisplayed = true;

    // Only the sounds and the music depend on firstTime; the entrance plays either way.
    if (firstTime) {
        const std::shared_ptr<Exploration::DungeonEvent> event = node ? node->GetDungeonEvent() : nullptr;
        // A null node, or a node without an event, counts as NONE and gets the ordinary appearance
        // sound.
        const auto type = event ? event->type : Exploration::DungeonEvent::TYPE::NONE;
        if (type == Exploration::DungeonEvent::TYPE::FIGHT) {
            Scene::FmodExtensions::SafePlayOneShot(MainCameraObject(), kFightSound);
            if (auto* sounds = Brasswick::Sound::SoundLibrary::Instance()) {
                sounds->StopExploMusic();
                sounds->StartMusicPreparationFight();
            }
        } else {
            Scene::FmodExtensions::SafePlayOneShot(MainCameraObject(), kAppearSound);
            // A glyph event plays its own sound on top of the appearance sound, not in its place.
            if (type == Exploration::DungeonEvent::TYPE::GLYPH) {
                Scene::FmodExtensions::SafePlayOneShot(MainCameraObject(), kGlyphSound);
            }
        }
    }

    const GameObject& owner = *GetGameObject();
    PlayShowAnimation(*GetGameObject(), ChildPath::Find<Image>(owner, imgBlockRaycast), ChildPath::FindObject(owner, imgBGBorder),
                      ChildPath::Find<Image>(owner, imgBG));
}

void UIExploEvent::Hide()
{
    if (!GetGameObject()->ActiveInHierarchy()) return;
    // A second Hide during the exit drops the running sequence and starts it over, so two of them
    // never run side by side.
    StopAllRoutines();
    StartRoutine(HideSequence());
}

// Takes the panel away in steps: the cancel button goes first, then the groups and the choices,
// then the block fades for 1 s and the description for 0.5 s. The object is switched off last,
// about 1.5 s after the start, so that both fades can be seen.
Routine UIExploEvent::HideSequence()
{
    const GameObject& owner = *GetGameObject();
    if (GameObject* leave = ChildPath::FindObject(owner, btnEvent)) leave->SetActive(false);
    // Cleared at the start of the exit, not at its end, so that Show is accepted while the panel
    // is still leaving.
    isDisplayed = false;
    co_yield nullptr;

    HideCanvasGroups(*GetGameObject());
    ClearActions();

    if (Image* block = ChildPath::Find<Image>(owner, imgBlockRaycast)) {
        co_yield WaitForTween(FadeGraphic(*block, 0.0f, kBlockFadeOut));
    } else {
        // Without a block to fade, the same second is waited out, so the exit lasts as long either
        // way.
        co_yield WaitForSeconds(kBlockFadeOut);
    }
    co_yield nullptr;

    HideActionDescription();
    // HideActionDescription only starts its tweens and returns, so their duration is waited here;
    // otherwise the panel would be switched off before the text had faded.
    co_yield WaitForSeconds(kDescriptionFade);
    co_yield nullptr;

    // The sprite is dropped so that the next event does not open on this one's picture.
    if (Image* illustration = ChildPath::Find<Image>(owner, imgIllustration)) illustration->SetSprite(nullptr);
    GetGameObject()->SetActive(false);
}

// The list holds plain pointers, so it is emptied together with the objects; a pointer left behind
// would name a destroyed button.
void UIExploEvent::ClearActions()
{
    for (UIExploEventAction* action : actions) {
        if (action) GameObject::Destroy(action->GetGameObject());
    }
    actions.clear();
}

// Fills in the picture and the description and leaves the panel without choices. As it ends by
// clearing the buttons, ShowDialogActions has to be called after it, not before.
void UIExploEvent::ShowDialog(const Exploration::DungeonEventDialogInfo& info, bool victory)
{
    if (victory) Scene::FmodExtensions::SafePlayOneShot(GetGameObject(), kVictorySound);
    const GameObject& owner = *GetGameObject();
    if (Image* illustration = ChildPath::Find<Image>(owner, imgIllustration)) {
        std::shared_ptr<Sprite> sprite = info.GetIllustration();
        if (!sprite) {
            // With no sprite the picture's object is switched off, which also hides whatever
            // sprite it still holds.
            illustration->GetGameObject()->SetActive(false);
        } else {
            // The name is read in a statement of its own because the next one moves the sprite
            // away. Within a single call the order of the two arguments would not be fixed.
            const std::string name = sprite->texture ? sprite->texture->name : std::string();
            illustration->SetSprite(std::move(sprite), name);
            illustration->GetGameObject()->SetActive(true);
        }
    }
    if (Label* text = ChildPath::Find<Label>(owner, txtDescription)) {
        const std::string term = info.GetDescription();
        // An empty term is not sent to translation; it gives an empty text, and the label's object
        // is then switched off.
        const std::string description = term.empty() ? std::string() : Boot::I2LocalizationManager::TranslateAndFormat(term);
        text->SetText(description);
        text->GetGameObject()->SetActive(!description.empty());
    }
    ClearActions();
}

// Replaces the choice buttons with one per action of the dialog, in shuffled order, using a single
// template and row spacing for the whole list.
void UIExploEvent::ShowDialogActions(const Exploration::DungeonEventDialogInfo& info)
{
    ClearActions();
    // One glyph choice is enough to put the entire dialog in glyph mode. Null actions and actions
    // without a choice do not count towards it.
    const bool glyphMode = std::any_of(info.actions.begin(), info.actions.end(), [](const auto& action) {
        return action && action->eventDialogChoice && action->eventDialogChoice->isGlyph;
    });
    const GameObject& owner = *GetGameObject();
    // The cancel button is offered in glyph mode only; a text dialog has to be left through one of
    // its choices.
    if (auto* leave = ChildPath::Find<UIExploEventCancel>(owner, btnEvent)) {
        if (glyphMode) {
            leave->Show(info.nodeEvent);
        } else {
            leave->GetGameObject()->SetActive(false);
        }
    }

    // Both modes shuffle a copy the same way (a random comparator would break the sort).
    std::vector<std::shared_ptr<Exploration::DungeonEventDialogActionInfo>> choices = info.actions;
    Brasswick::Utils::ListExtensions::Shuffle(choices);

    const std::string& prefab = glyphMode ? prefabEventActionGlyph : prefabEventActionText;
    GameObject* container = ChildPath::FindObject(owner, containerAction);
    Application* app = Application::Current();
    if (!prefab.empty() && container && app) {
        // Counts from 1 and follows the shuffled order, so it tells a button's place in the list
        // and not the action's place in info.actions.
        int index = 1;
        for (const auto& choice : choices) {
            GameObject* made = app->Scenes().Instantiate(prefab, container);
            UIExploEventAction* button = made ? made->GetComponent<UIExploEventAction>() : nullptr;
            if (!button) {
                Log::Warning("[UIExploEvent] '" + prefab + "' gives no choice button");
                if (made) GameObject::Destroy(made);
                // The remaining choices would use the same template and fail alike, so the loop
                // stops after one warning.
                break;
            }
            button->Initialize(choice, index);
            actions.push_back(button);
            // The first button made takes the selection, so a gamepad has a starting point as soon
            // as the choices appear.
            if (index == 1) ControllerManager::SetSelectedObject(button->ButtonToSelect(), 1);
            ++index;
        }
    }
    if (container) {
        // The grid serves both modes, so its spacing is set again each time rather than only when
        // the mode changes.
        if (auto* grid = container->GetComponent<GridLayoutGroup>()) {
            grid->SetSpacing({0.0f, glyphMode ? kGlyphSpacingY : kTextSpacingY});
        }
    }
}

// Adds one reward to the container and returns it for the caller to fill. The result is null when
// the prefab is unset, when container or application is missing, or when the template holds no
// UIReward. The rewards area is switched on before those checks, so it shows even when null comes
// back.
UIReward* UIExploEvent::CreateReward()
{
    const GameObject& owner = *GetGameObject();
    if (GameObject* area = ChildPath::FindObject(owner, rewards)) area->SetActive(true);
    GameObject* container = ChildPath::FindObject(owner, rewardContainer);
    Application* app = Application::Current();
    if (prefabReward.empty() || !container || !app) return nullptr;
    GameObject* made = app->Scenes().Instantiate(prefabReward, container);
    UIReward* reward = made ? made->GetComponent<UIReward>() : nullptr;
    if (!reward) {
        Log::Warning("[UIExploEvent] '" + prefabReward + "' gives no UIReward");
        if (made) GameObject::Destroy(made);
    }
    return reward;
}

// Empties the container completely, whoever added the children, and switches off the area that
// CreateReward switched on.
void UIExploEvent::CleanReward()
{
    const GameObject& owner = *GetGameObject();
    if (GameObject* container = ChildPath::FindObject(owner, rewardContainer)) {
        // Going from last to first keeps the remaining indices valid even if a destroyed child
        // leaves the list at once: three children are taken as 2, 1, 0. The counter is unsigned,
        // so it is tested before 1 is subtracted.
        for (std::size_t i = container->ChildCount(); i > 0; --i) GameObject::Destroy(container->GetChild(i - 1));
    }
    if (GameObject* area = ChildPath::FindObject(owner, rewards)) area->SetActive(false);
}

// The label and each image below it get a tween of their own with the same length, so they move
// together. Each fade replaces the one running on its graphic, so a hide can take over halfway
// through a display.
void UIExploEvent::FadeActionDescription(float alpha)
{
    Label* text = ChildPath::Find<Label>(*GetGameObject(), txtActionDescription);
    if (!text) return;
    FadeGraphic(*text, alpha, kDescriptionFade);
    for (Image* image : ChildImages(*text)) FadeGraphic(*image, alpha, kDescriptionFade);
}

void UIExploEvent::DisplayActionDescription(const std::string& text)
{
    // An empty text is ignored, not treated as a request to hide: the current description stays
    // until HideActionDescription is called.
    if (text.empty()) return;
    Label* label = ChildPath::Find<Label>(*GetGameObject(), txtActionDescription);
    if (!label) return;
    label->SetText(text);
    FadeActionDescription(1.0f);
}

void UIExploEvent::HideActionDescription()
{
    FadeActionDescription(0.0f);
}

// Does nothing while there are no choices. The front entry is the button given index 1 by
// ShowDialogActions, so this returns to the selection made there.
void UIExploEvent::GamepadSelectFirstAction()
{
    if (actions.empty() || !actions.front()) return;
    ControllerManager::SetSelectedObject(actions.front()->ButtonToSelect(), 0);
}

} // namespace Cindral::Dungeon::UI
