/*
 * Runs a story message from opening to validation. Setup fills the parts, waits through the open
 * or change animation and launches the typewriter. For a voiced speaker the typewriter's sentence
 * events come back here, and each sentence start schedules a sound and a delay before the typing
 * continues. Validate ends one message but leaves the box open, so the next Setup only changes it;
 * End closes the box. Stopped sounds move from the current list to the fading list, which keeps
 * their instances alive during the fade.
 */
#include "ui/UIStoryMessage.h"

#include "framework/GameSystems/Contexts/GameContextSystem.h"
#include "framework/sound/FmodEventInstance.h"
#include "localization/I2LocalizationManager.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/routines/Routine.h"
#include "platform/routines/WaitForSeconds.h"
#include "platform/routines/WaitUntil.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Transform.h"
#include "platform/tweens/LoopType.h"
#include "platform/tweens/Tween.h"
#include "platform/tweens/Tweens.h"
#include "platform/tweens/ValueTween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "ui/Character.h"
#include "ui/UIStarholdProgressiveTextMeshPro.h"
#include "ui/UITweenExtension.h"
#include "ui/input/ControllerManager.h"

#include <glm/vec3.hpp>

namespace Cindral::Dungeon::UI {

namespace {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::GameObject;
using Brasswick::Engine::Graphic;
using Brasswick::Engine::Image;
using Brasswick::Engine::Label;
using Brasswick::Engine::ObjectRef;
using Brasswick::Engine::Tween;
using Brasswick::Engine::Tweens;

constexpr const char* kPromptTerm = "Touch/Touch_Continue";

std::shared_ptr<Tween> FadeAlpha(Graphic& graphic, float alpha, float duration)
{
    return UITweenExtension::DOFade(graphic, alpha, duration);
}

// Tweens are killed by target, and the border's scale tween runs on the transform rather than on
// the graphic, so both targets are cleared.
void Kill(const Graphic* graphic)
{
    if (!graphic) return;
    Tweens::KillByTarget(graphic);
    Tweens::KillByTarget(&graphic->GetGameObject()->GetTransform());
}

void SetActive(const Graphic* graphic, bool active)
{
    if (graphic) graphic->GetGameObject()->SetActive(active);
}

} // namespace

// Awake, OnEnable and Setup all call this, and whichever comes first does the lookups. They run
// once: a part assigned beforehand is kept, and one not found is not looked for again.
void UIStoryMessage::FindParts()
{
    if (partsFound) return;
    partsFound = true;
    const GameObject& owner = *GetGameObject();
    if (!msgContainer) msgContainer = ChildPath::FindObject(owner, containerPath);
    if (!imgPortraitBorder) imgPortraitBorder = ChildPath::Find<Image>(owner, borderPath);
    if (!nameComponent) nameComponent = ChildPath::Find<Label>(owner, namePath);
    if (!txtContinue) txtContinue = ChildPath::Find<Brasswick::Engine::CanvasGroup>(owner, continuePath);
    if (!text) text = ChildPath::Find<UIStarholdProgressiveTextMeshPro>(owner, textPath);
    if (!arrowContinue) arrowContinue = ChildPath::Find<Image>(owner, arrowPath);
    if (!portraitImage) portraitImage = ChildPath::Find<Image>(owner, portraitPath);
}

void UIStoryMessage::Awake()
{
    FindParts();
}

void UIStoryMessage::Start()
{
    // Hidden until its first message; one shown in its first frame stays.
    if (active) return;
    isDisplayed = false;
    GetGameObject()->SetActive(false);
}

// Mirrors OnDisable, which removes the same two handlers; a handler added here needs its removal
// there, or it would be added again on the next enable.
void UIStoryMessage::OnEnable()
{
    FindParts();
    if (text) text->OnEnd.Add(Brasswick::Delegates::Delegate<>{this, &UIStoryMessage::OnTextEnd});
    ControllerManager::AddControllerTypeChangeEvent(ControllerManager::ChangeHandler{this, &UIStoryMessage::OnDeviceChanged});
    RefreshPrompt();
}

void UIStoryMessage::OnDisable()
{
    if (text) text->OnEnd.Remove(Brasswick::Delegates::Delegate<>{this, &UIStoryMessage::OnTextEnd});
    ControllerManager::RemoveControllerTypeChangeEvent(ControllerManager::ChangeHandler{this, &UIStoryMessage::OnDeviceChanged});
}

void UIStoryMessage::OnDestroy()
{
    // No fade here, for the sounds already fading as well: the view that tracks them is going
    // away.
    for (auto& instance : currentInstances) instance->Stop(0.0f);
    for (auto& instance : fadingInstances) instance->Stop(0.0f);
    currentInstances.clear();
    fadingInstances.clear();
}

void UIStoryMessage::OnDeviceChanged(ControllerManager::CONTROLLER_TYPE)
{
    RefreshPrompt();
}

void UIStoryMessage::RefreshPrompt()
{
    if (!txtContinue) return;
    if (Label* label = txtContinue->GetGameObject()->GetComponentInChildren<Label>(true)) {
        label->SetRichText(Boot::I2LocalizationManager::Format(Brasswick::Engine::LocalizationManager::Translate(kPromptTerm)));
    }
}

void UIStoryMessage::SetPromptAlpha(float alpha)
{
    if (txtContinue) txtContinue->SetAlpha(alpha);
}

Brasswick::Engine::Routine UIStoryMessage::Setup(std::string nameTerm, std::string message, std::string portrait,
                                                 std::shared_ptr<Cindral::UI::Character> speaker, bool perSentenceSounds,
                                                 bool showArrowContinue, bool oneSentence)
{
    FindParts();
    RefreshPrompt();
    // Compared before the old speaker is overwritten. A message without a speaker never counts as
    // the same one, so two of them in a row still flash the portrait.
    const bool sameSpeaker = speaker && speaker == character;
    character = speaker;
    // Sounds still playing keep playing.
    currentInstances.clear();
    // Set before the object is activated below, because Start hides the view when it finds no
    // active message.
    active = true;
    inProgress = true;
    if (showArrowContinue && arrowContinue) {
        SetActive(arrowContinue, true);
        arrowContinue->SetAlpha(1.0f);
        // The arrow blinks between alpha 1 and 0, half a second each way, until End kills the
        // tween. Without this kill a second message would put another endless loop on the same
        // arrow.
        Kill(arrowContinue);
        FadeAlpha(*arrowContinue, 0.0f, 0.5f)->SetLoops(-1, Brasswick::Engine::LoopType::Yoyo);
    }
    if (portraitImage) {
        SetActive(portraitImage, true);
        portraitImage->SetPreserveAspect(true);
        if (!portrait.empty()) portraitImage->SetSpriteByName(portrait);
        portraitImage->SetMaterialName(character ? character->matPortrait : std::string());
    }
    if (nameComponent) {
        nameComponent->SetText(Brasswick::Engine::LocalizationManager::ToUpper(Boot::I2LocalizationManager::TranslateAndFormat(nameTerm)));
    }
    if (msgContainer) msgContainer->SetActive(true);
    if (text) {
        text->Clear();
        // Empties the label now, so the box animates without text; the typing itself begins with
        // Launch at the end.
        text->SetupTest(message);
    }
    GetGameObject()->SetActive(true);

    // OpenAnimation sets isDisplayed, so the first message opens the box and later ones take the
    // short change, until End resets the flag. The yield holds the typing back until the animation
    // routine is done.
    if (isDisplayed) {
        Brasswick::Engine::Routine change = ChangeAnimation(!sameSpeaker);
        co_yield std::move(change);
    } else {
        Brasswick::Engine::Routine open = OpenAnimation();
        co_yield std::move(open);
    }
    if (!text) co_return;
    if (character && perSentenceSounds) {
        text->stopOnSentence = !oneSentence;
        text->OnSentenceBegin.Add(Brasswick::Delegates::Delegate<int>{this, &UIStoryMessage::OnSentenceBegin});
        text->OnSentenceEnd.Add(Brasswick::Delegates::Delegate<>{this, &UIStoryMessage::OnSentenceEnd});
    } else {
        text->stopOnSentence = false;
    }
    text->Launch(message);
}

// The border first widens as a line a tenth of its height, then grows to full height, after which
// the portrait and then the name fade in. The routine does not wait for these tweens but for a
// fixed time: they take 0.2 + 0.2 + 0.2 + 0.25 = 0.85 s, which fits in the 1 s before reading
// starts. A longer tween needs a longer kReadingAfterOpen.
Brasswick::Engine::Routine UIStoryMessage::OpenAnimation()
{
    isDisplayed = true;
    SetActive(nameComponent, false);
    Kill(imgPortraitBorder);
    Kill(portraitImage);
    Kill(nameComponent);
    if (portraitImage) {
        SetActive(portraitImage, true);
        // Zero alpha hides the picture until its fade, and the white replaces the black tint that
        // End leaves behind.
        portraitImage->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
    }
    if (imgPortraitBorder) {
        SetActive(imgPortraitBorder, true);
        Brasswick::Engine::Transform& border = imgPortraitBorder->GetGameObject()->GetTransform();
        border.SetLocalScale({0.0f, 0.1f, 1.0f});
        // The tween callbacks run later, when a part may already be destroyed, so they hold object
        // references and ask for the live part instead of keeping raw pointers.
        const ObjectRef<Image> portrait(portraitImage);
        const ObjectRef<Label> name(nameComponent);
        const ObjectRef<Image> frame(imgPortraitBorder);
        Tweens::Scale(border, glm::vec3(1.0f, 0.1f, 1.0f), kOpenScale)->OnComplete([frame, portrait, name] {
            Image* live = frame.Get();
            if (!live) return;
            Tweens::Scale(live->GetGameObject()->GetTransform(), glm::vec3(1.0f), kOpenScale)->OnComplete([portrait, name] {
                const auto showName = [name] {
                    if (Label* label = name.Get()) {
                        label->GetGameObject()->SetActive(true);
                        label->SetAlpha(0.0f);
                        FadeAlpha(*label, 1.0f, kNameFade);
                    }
                };
                if (Image* picture = portrait.Get()) {
                    FadeAlpha(*picture, 1.0f, kPortraitFade)->OnComplete(showName);
                } else {
                    // With no portrait there is no fade whose completion could bring up the name,
                    // so it is shown directly.
                    showName();
                }
            });
        });
    }
    Brasswick::Engine::WaitForSeconds reading(kReadingAfterOpen);
    co_yield reading;
    StartReading();
}

// Only a new speaker's portrait flashes, from a quarter alpha to full in 0.2 s. Reading starts
// after 0.5 s in both cases.
Brasswick::Engine::Routine UIStoryMessage::ChangeAnimation(bool speakerChanged)
{
    if (speakerChanged && portraitImage) {
        portraitImage->SetColor({1.0f, 1.0f, 1.0f, kSpeakerFlashAlpha});
        Kill(portraitImage);
        FadeAlpha(*portraitImage, 1.0f, kPortraitFade);
    }
    Brasswick::Engine::WaitForSeconds reading(kReadingAfterChange);
    co_yield reading;
    StartReading();
}

void UIStoryMessage::StartReading()
{
    // The callback is taken out and cleared before it is called, so it runs once per assignment
    // and may itself set the callback of the next message without losing it.
    std::function<void()> reading = std::move(onStartReading);
    onStartReading = nullptr;
    if (reading) reading();
}

void UIStoryMessage::OnSentenceBegin(int length)
{
    inProgress = true;
    RefreshPrompt();
    // On touch the prompt stays visible while the sentence is typed; with other devices it is
    // hidden until the sentence ends.
    SetPromptAlpha(ControllerManager::GetControllerType() == ControllerManager::CONTROLLER_TYPE::TOUCH ? 1.0f : 0.0f);
    // Without a speaker there is no delay to wait for, so the typewriter is told to go on right
    // here.
    if (!character) {
        if (text) text->Continue();
        return;
    }
    // Nothing clears this flag: once a delay has been started, Validate stops the routines each
    // time.
    delayEverStarted = true;
    messageCoroutine = StartRoutine(SentenceDelay(character->soundDelay, length));
}

Brasswick::Engine::Routine UIStoryMessage::SentenceDelay(float delay, int length)
{
    // A length of 5 or less stays silent and 6 is the first to ask for a voice event. The delay
    // below applies to silent sentences too.
    if (length > kSilentSentence && character) {
        const std::string path = character->GetDialogEvent(length);
        if (path.size() > 1) currentInstances.push_back(std::make_shared<Brasswick::Sound::FmodEventInstance>(path));
        if (!currentInstances.empty()) currentInstances.back()->Start(0.0f);
    }
    Brasswick::Engine::WaitForSeconds wait(delay);
    co_yield wait;
    if (text) text->Continue();
}

void UIStoryMessage::OnSentenceEnd()
{
    inProgress = false;
    SetPromptAlpha(1.0f);
}

void UIStoryMessage::OnTextEnd()
{
    // The whole text is there: a message typed without sentence handlers is complete too.
    inProgress = false;
    if (txtContinue) txtContinue->GetGameObject()->SetActive(true);
}

void UIStoryMessage::StopSounds(float fade)
{
    // Pruning happens only here, so an instance that has gone silent stays in the list until the
    // next stop.
    std::erase_if(fadingInstances, [](const auto& instance) { return !instance->IsPlaying(); });
    for (auto& instance : currentInstances) {
        instance->Stop(fade);
        fadingInstances.push_back(instance);
    }
    currentInstances.clear();
}

void UIStoryMessage::Validate()
{
    // Validating clears active, so a second call for the same message does nothing.
    if (!GetGameObject()->ActiveInHierarchy() || !active || !text) return;
    StopSounds(kVoiceFadeOut);
    if (delayEverStarted) {
        // A pending SentenceDelay would otherwise tell the typewriter to continue after the
        // message is over.
        StopAllRoutines();
        messageCoroutine = {};
        text->StopAllRoutines();
    }
    // Cleared before the event, so a listener that validates again is turned away, and one that
    // starts the next message can set it anew without losing it.
    active = false;
    OnValidate.Invoke();
}

// Shows the text at once and fades the voices, but the message stays active: Validate still has to
// end it.
void UIStoryMessage::DirectDisplay()
{
    StopSounds(kVoiceFadeOut);
    if (text) text->DirectDisplay();
    inProgress = false;
}

// Leaves the box open. As the speaker is forgotten, the next message counts as a change of speaker
// even when the same one talks.
void UIStoryMessage::Clean()
{
    if (text) text->Clear();
    inProgress = false;
    character = nullptr;
    StopSounds(kVoiceFadeOut);
}

// Closes the box so that the next Setup opens it again. It does not raise OnValidate or stop the
// sounds; Validate, DirectDisplay and Clean do the latter.
void UIStoryMessage::End()
{
    StopAllRoutines();
    messageCoroutine = {};
    if (arrowContinue) {
        Kill(arrowContinue);
        SetActive(arrowContinue, false);
    }
    isDisplayed = false;
    inProgress = false;
    active = false;
    if (portraitImage) {
        portraitImage->SetSprite(nullptr);
        portraitImage->SetColor({0.0f, 0.0f, 0.0f, 1.0f});
    }
    if (msgContainer) msgContainer->SetActive(false);
    // Parts that were not found may stand in this list, since both helpers accept null. The kill
    // matters when the box closes during its opening: the tweens would otherwise go on changing
    // hidden parts.
    for (const Graphic* part : {static_cast<const Graphic*>(nameComponent), static_cast<const Graphic*>(portraitImage),
                                static_cast<const Graphic*>(imgPortraitBorder)}) {
        Kill(part);
        SetActive(part, false);
    }
    character = nullptr;
}

// The sound joins the current list, so the next StopSounds fades it together with the voices. A
// Setup in between drops it from the list, and it is then no longer stopped from here.
void UIStoryMessage::PushSound(const std::string& path)
{
    if (path.empty()) return;
    auto instance = std::make_shared<Brasswick::Sound::FmodEventInstance>(path);
    instance->Start(0.0f);
    currentInstances.push_back(std::move(instance));
}

void UIStoryMessage::ResetContext()
{
    Brasswick::GameSystems::Contexts::GameContextSystem::ResetContexts(true);
}

// The paths must be in place before FindParts runs, as it uses them only once.
void UIStoryMessage::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    containerPath = fields.GetString("msgContainer", containerPath);
    borderPath = fields.GetString("imgPortraitBorder", borderPath);
    namePath = fields.GetString("nameComponent", namePath);
    continuePath = fields.GetString("txtContinue", continuePath);
    textPath = fields.GetString("text", textPath);
    arrowPath = fields.GetString("arrowContinue", arrowPath);
    portraitPath = fields.GetString("portraitImage", portraitPath);
}

// Each check names the same type as the lookup in FindParts, so the two lists have to change
// together.
void UIStoryMessage::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    const GameObject& owner = *GetGameObject();
    ChildPath::CheckObject(fields, owner, "msgContainer", containerPath);
    ChildPath::Check<Image>(fields, owner, "imgPortraitBorder", borderPath, "Image");
    ChildPath::Check<Label>(fields, owner, "nameComponent", namePath, "Label");
    ChildPath::Check<Brasswick::Engine::CanvasGroup>(fields, owner, "txtContinue", continuePath, "CanvasGroup");
    ChildPath::Check<UIStarholdProgressiveTextMeshPro>(fields, owner, "text", textPath, "UIStarholdProgressiveTextMeshPro");
    ChildPath::Check<Image>(fields, owner, "arrowContinue", arrowPath, "Image");
    ChildPath::Check<Image>(fields, owner, "portraitImage", portraitPath, "Image");
}

} // namespace Cindral::Dungeon::UI
