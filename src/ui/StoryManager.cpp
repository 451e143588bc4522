/*
 * Plays a story as a run of messages in one view, behind a cover that catches clicks and after an
 * optional ribbon has slid in. StartStory hands the list to BeginMessages, which resets
 * `progression`; each call of Next then launches one message, or ends the story when the list has
 * run out. A click on the continue button goes through Validate to the view, whose OnValidate
 * event leads back to Next. Skipping and running out of messages both end in EndStory, which
 * undoes the setup and passes on the end callback. The dialog context's layer can outlast the
 * story, and Update then removes it.
 */
#include "ui/StoryManager.h"

#include "framework/GameSystems/Contexts/GameContextSystem.h"
#include "localization/I2LocalizationManager.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/input/InputSystem.h"
#include "platform/routines/Routine.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/serialization/Archive.h"
#include "platform/tweens/Tween.h"
#include "platform/tweens/Tweens.h"
#include "platform/tweens/ValueTween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/Character.h"
#include "ui/StoryMessageConfig.h"
#include "ui/UIStoryMessage.h"
#include "ui/contexts/GameContextDialog.h"
#include "ui/input/ControllerManager.h"

#include <utility>

namespace Cindral::Dungeon::UI {

namespace {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::ObjectRef;
using Brasswick::GameSystems::Contexts::GameContextIndex;
using Brasswick::GameSystems::Contexts::GameContextSystem;

constexpr float kRibbonIn = 0.5f;
constexpr float kRibbonOut = 0.25f;

Brasswick::Engine::RectTransform* RectOf(Brasswick::Engine::Image* image)
{
    return image ? image->GetGameObject()->GetComponent<Brasswick::Engine::RectTransform>() : nullptr;
}

// Slides the ribbon's anchored height to `y`; `then` runs at the end while the ribbon lives.
void SlideRibbon(Brasswick::Engine::Image& ribbon, float y, float duration, std::function<void()> then)
{
    Brasswick::Engine::RectTransform* rect = RectOf(&ribbon);
    if (!rect) {
        // With no rect to move, the follow-up still runs, so a story waiting for its ribbon goes
        // on.
        if (then) then();
        return;
    }
    // Stops a slide still running on this ribbon, such as the previous story's way out; otherwise
    // both would write the height. SetTarget below is what lets this call find the tween.
    Brasswick::Engine::Tweens::KillByTarget(rect);
    const ObjectRef<Brasswick::Engine::RectTransform> target(rect);
    auto tween = Brasswick::Engine::Tweens::To<float>(
        [target] { return target.Get() ? target.Get()->AnchoredPosition().y : 0.0f; },
        [target](const float& value) {
            if (auto* live = target.Get()) live->SetAnchoredPosition({live->AnchoredPosition().x, value});
        },
        y, duration);
    tween->SetTarget(rect);
    if (then) tween->OnComplete(std::move(then));
}

} // namespace

std::string StoryManager::StoryMessage::GetText() const
{
    // A term with no translation shows as itself rather than as an empty box.
    std::string translated = Boot::I2LocalizationManager::TranslateAndFormat(text);
    return translated.empty() ? text : translated;
}

void StoryManager::StoryMessage::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("character", character);
    archive.Field("name", name);
    archive.Field("portrait", portrait);
    archive.Field("oneSoundEventOnly", oneSoundEventOnly);
    archive.Field("oneSentence", oneSentence);
    archive.Field("dialogEvent", dialogEvent);
    archive.Field("text", text);
    // Checked only when reading a content file. An empty name is fine with a character, since
    // LaunchMessage takes the name from there.
    if (archive.IsReading() && archive.ReadsContentFile() && !character && name.empty()) {
        archive.Fail("character: a message needs a character, or a name without one");
    }
}

void StoryManager::FindParts()
{
    if (partsFound) return;
    // Set before the lookups, so a part that isn't found is not searched for again. LoadFields
    // must therefore have stored the paths before the first call. Parts already assigned are kept.
    partsFound = true;
    const Brasswick::Engine::GameObject& owner = *GetGameObject();
    if (!uiStoryMessage) uiStoryMessage = ChildPath::Find<UIStoryMessage>(owner, viewPath);
    if (!imageCover) imageCover = ChildPath::Find<Brasswick::Engine::Image>(owner, coverPath);
    if (!imgBlackRibbon) imgBlackRibbon = ChildPath::Find<Brasswick::Engine::Image>(owner, ribbonPath);
    if (!btnContinue) btnContinue = ChildPath::Find<Brasswick::Engine::Button>(owner, continuePath);
    if (!gamepadButtonToSelect) gamepadButtonToSelect = ChildPath::FindObject(owner, selectPath);
}

bool StoryManager::HasView()
{
    // Looks the parts up itself, so the answer doesn't depend on Awake having run.
    FindParts();
    if (uiStoryMessage) return true;
    if (!reportedNoView) {
        reportedNoView = true;
        Brasswick::Engine::Log::Error("[StoryManager] '" + GetGameObject()->Name() +
                                      "': no uiStoryMessage, its stories end at once");
    }
    return false;
}

void StoryManager::Awake()
{
    FindParts();
    // The listener captures `this` as a plain pointer, so its id is kept for OnDestroy to remove
    // it.
    if (btnContinue && continueListener < 0) continueListener = btnContinue->OnClick().AddListener([this] { Validate(); });
    if (uiStoryMessage) uiStoryMessage->OnValidate.Add(Brasswick::Delegates::Delegate<>{this, &StoryManager::Next});
}

void StoryManager::Start()
{
    staticConfig = config;
    // A story may have been started before Start runs; hiding the parts now would break it off.
    if (InProgress()) return;
    ShowCover(false);
    if (btnContinue) btnContinue->GetGameObject()->SetActive(false);
    if (imgBlackRibbon) imgBlackRibbon->GetGameObject()->SetActive(false);
}

void StoryManager::ShowCover(bool catching)
{
    if (!imageCover) return;
    imageCover->GetGameObject()->SetActive(true);
    // The cover is fully transparent in either state. It works only as a raycast target that keeps
    // clicks from what lies behind it.
    imageCover->SetColor({0.0f, 0.0f, 0.0f, 0.0f});
    imageCover->SetRaycastTarget(catching);
}

void StoryManager::StartStory(std::vector<StoryMessage> story, std::function<void()> onEnd)
{
    // Without a view the story counts as finished: the callback runs inside this call and no state
    // changes.
    if (!HasView()) {
        if (onEnd) onEnd();
        return;
    }
    isDisplayed = true;
    // One callback is held at a time, so a story started over a running one replaces the earlier
    // callback.
    OnEndCallback = std::move(onEnd);
    if (!disableGameContext) {
        if (auto* dialog = Contexts::GameContextDialog::Instance()) GameContextSystem::AddLayer(dialog, GameContextIndex::MAIN);
        // Drops a removal still owed from an earlier story, because the layer now belongs to this
        // one.
        dialogLayerLeft = false;
        ControllerManager::SetSelectedObject(gamepadButtonToSelect);
    }
    BeginMessages(std::move(story));
}

void StoryManager::BeginMessages(std::vector<StoryMessage> story)
{
    messages = std::move(story);
    if (uiStoryMessage) uiStoryMessage->Clean();
    // `progression` is the index of the next message to launch, not of the one on screen.
    progression = 0;
    ShowCover(true);
    if (btnContinue) btnContinue->GetGameObject()->SetActive(true);
    if (!imgBlackRibbon) {
        Next();
        return;
    }
    imgBlackRibbon->GetGameObject()->SetActive(true);
    Brasswick::Engine::RectTransform* rect = RectOf(imgBlackRibbon);
    // Puts the ribbon one full height down, so a ribbon 200 high starts at -200 and slides up to
    // 0.
    if (rect) rect->SetAnchoredPosition({rect->AnchoredPosition().x, -rect->Rect().height});
    // The manager can be destroyed during the slide, so the tween holds a reference it can test
    // instead of `this`.
    const ObjectRef<StoryManager> self(this);
    SlideRibbon(*imgBlackRibbon, 0.0f, kRibbonIn, [self] {
        // A story skipped while its ribbon came in has already ended.
        if (StoryManager* manager = self.Get(); manager && manager->InProgress()) manager->Next();
    });
}

void StoryManager::Next()
{
    // With two messages, the first two calls launch 0 and 1 and leave `progression` at 2; the
    // third fails the range test and ends the story. An empty story ends on the first call.
    if (progression >= 0 && progression < static_cast<int>(messages.size())) {
        // Copied so that the message stays valid even if `messages` is replaced while it is being
        // launched.
        const StoryMessage message = messages[progression];
        ++progression;
        LaunchMessage(message);
        return;
    }
    EndStory();
}

void StoryManager::LaunchMessage(const StoryMessage& message)
{
    if (!uiStoryMessage) {
        EndStory();
        return;
    }
    // A character's name and portrait take precedence over those written in the message.
    const std::string name = message.character ? message.character->characterName : message.name;
    const std::string portrait = message.character ? message.character->portrait : message.portrait;
    if (message.oneSoundEventOnly) {
        const ObjectRef<UIStoryMessage> view(uiStoryMessage);
        // The hook may run after this call has returned, when `message` no longer exists, so it
        // keeps its own copy of the sound name. It is set before the routine starts, to be in
        // place when reading begins.
        const std::string sound = message.dialogEvent;
        uiStoryMessage->onStartReading = [view, sound] {
            if (UIStoryMessage* live = view.Get()) live->PushSound(sound);
        };
    }
    StartRoutine(uiStoryMessage->Setup(name, message.GetText(), portrait, message.character, !message.oneSoundEventOnly,
                                       ShowArrowContinue(), message.oneSentence));
}

void StoryManager::Validate()
{
    if (!uiStoryMessage) return;
    // A click has two meanings. While the message is still being written out it shows the whole
    // text at once and stops the routine; once the text is complete it goes to the view as a
    // request to move on.
    if (uiStoryMessage->InProgress()) {
        uiStoryMessage->DirectDisplay();
        StopAllRoutines();
        // `progression` has already moved past the shown message, so the index reported is one
        // less: 0 for the first message.
        OnMessageEnd.Invoke(progression - 1);
        return;
    }
    uiStoryMessage->Validate();
}

void StoryManager::Skip()
{
    // Moved past the last message, so nothing more can be launched, then ended the same way as a
    // story that ran out. The end callback therefore runs for a skipped story too.
    progression = static_cast<int>(messages.size());
    EndStory();
}

void StoryManager::EndStory()
{
    isDisplayed = false;
    if (uiStoryMessage) uiStoryMessage->Clean();
    progression = -1;
    if (!disableGameContext) {
        auto* dialog = Contexts::GameContextDialog::Instance();
        if (dialog && GameContextSystem::HasContext(dialog)) {
            GameContextSystem::RemoveLayer(dialog, true);
        } else if (dialog) {
            // A window opened over the story: its layer goes once it is on top again.
            dialogLayerLeft = true;
        }
    }
    if (uiStoryMessage) uiStoryMessage->End();
    OnStoryEnd();
    if (imageCover) imageCover->SetRaycastTarget(false);
    if (btnContinue) btnContinue->GetGameObject()->SetActive(false);
    // Taken out of the member before it runs, so a callback that starts another story can store
    // its own. The explicit reset is needed because a moved-from std::function has an unspecified
    // value.
    std::function<void()> callback = std::move(OnEndCallback);
    OnEndCallback = nullptr;
    // The delayed end needs a routine, which is started only while the object is active. Otherwise
    // the callback runs at once and the ribbon doesn't slide out.
    if (GetGameObject()->ActiveInHierarchy()) {
        StartRoutine(EndLater(std::move(callback)));
    } else if (callback) {
        callback();
    }
}

Brasswick::Engine::Routine StoryManager::EndLater(std::function<void()> callback)
{
    // Yields once, so the callback doesn't run inside the click or key press that ended the story.
    co_yield nullptr;
    if (imgBlackRibbon) {
        Brasswick::Engine::RectTransform* rect = RectOf(imgBlackRibbon);
        const float below = rect ? -rect->Rect().height : 0.0f;
        // Started before the callback on purpose: if the callback opens a new story, that story's
        // slide in replaces this one. In the other order this slide would stop the new one, and
        // its first message would never launch. The callback doesn't wait for the ribbon to be
        // gone.
        SlideRibbon(*imgBlackRibbon, below, kRibbonOut, nullptr);
    }
    if (callback) callback();
}

void StoryManager::Update()
{
    // Runs only while a removal is owed. A story on display needs the layer, so nothing is removed
    // until it ends.
    if (!dialogLayerLeft || isDisplayed) return;
    auto* dialog = Contexts::GameContextDialog::Instance();
    if (!dialog || !GameContextSystem::HasContext(dialog)) return;
    dialogLayerLeft = false;
    GameContextSystem::RemoveLayer(dialog, true);
}

void StoryManager::SkipByKey()
{
    if (!InProgress()) return;
    if (ControllerManager::GetControllerType() == ControllerManager::CONTROLLER_TYPE::GAMEPAD) {
        const Brasswick::Engine::InputMapping* player = ControllerManager::Player();
        if (player && player->GetButtonDown(ControllerManager::GetActionId(ControllerManager::ACTION::CANCEL))) {
            Skip();
            // Returns so that an Escape release in the same call can't end the story a second
            // time. The keyboard check below applies whatever the controller type.
            return;
        }
    }
    auto* app = Brasswick::Engine::Application::Current();
    if (app && app->Input().GetKeyboard().GetKeyUp(Brasswick::Engine::KeyCode::Escape)) Skip();
}

void StoryManager::OnDestroy()
{
    // A story cut off with its manager must not leave the map refusing clicks for good.
    if (InProgress()) isDisplayed = false;
    if (btnContinue && continueListener >= 0) btnContinue->OnClick().RemoveListener(continueListener);
    // Built from the same object and method as in Awake, which is how the event finds the entry to
    // remove.
    if (uiStoryMessage) uiStoryMessage->OnValidate.Remove(Brasswick::Delegates::Delegate<>{this, &StoryManager::Next});
}

void StoryManager::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    // Only paths are stored here; FindParts resolves them later. A field that is absent leaves the
    // current value in place.
    viewPath = fields.GetString("uiStoryMessage", viewPath);
    coverPath = fields.GetString("imageCover", coverPath);
    ribbonPath = fields.GetString("imgBlackRibbon", ribbonPath);
    continuePath = fields.GetString("btnContinue", continuePath);
    selectPath = fields.GetString("gamepadButtonToSelect", selectPath);
    disableGameContext = fields.GetBool("disableGameContext", disableGameContext);
    if (fields.Has("config")) config = fields.GetAsset<Cindral::UI::StoryMessageConfig>("config");
}

void StoryManager::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    const Brasswick::Engine::GameObject& owner = *GetGameObject();
    // Checks the five paths that FindParts resolves, with the same component types, so a change to
    // one needs the same change in the other.
    ChildPath::Check<UIStoryMessage>(fields, owner, "uiStoryMessage", viewPath, "UIStoryMessage");
    ChildPath::Check<Brasswick::Engine::Image>(fields, owner, "imageCover", coverPath, "Image");
    ChildPath::Check<Brasswick::Engine::Image>(fields, owner, "imgBlackRibbon", ribbonPath, "Image");
    ChildPath::Check<Brasswick::Engine::Button>(fields, owner, "btnContinue", continuePath, "Button");
    ChildPath::CheckObject(fields, owner, "gamepadButtonToSelect", selectPath);
}

} // namespace Cindral::Dungeon::UI
