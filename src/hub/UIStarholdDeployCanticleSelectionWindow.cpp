/*
 * Builds a fan of cards from the unlocked canticles, lets the player browse it and hands one
 * canticle back through a callback. Show fills canticles, canticleCards and currentI, and Layout
 * turns each card's distance from currentI into a tweened position. LateUpdate then derives the
 * drawing order from the depth those tweens have reached. A pick from a card's click or from
 * SelectCurrentCard ends in Select, which answers and then closes; Close on its own drops the
 * answer unused. The hover preview is a separate card with its own reference, outside the stack's
 * lists.
 */
#include "hub/UIStarholdDeployCanticleSelectionWindow.h"

#include "config/ApplicationExtensions.h"
#include "entities/CindralLibrary.h"
#include "framework/GameSystems/Contexts/GameContextSystem.h"
#include "framework/sound/FmodExtensions.h"
#include "hub/Canticle.h"
#include "hub/CanticleConfig.h"
#include "hub/UIStarholdDeployCanticle.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/input/InputSystem.h"
#include "platform/input/KeyCode.h"
#include "platform/routines/Routine.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/tweens/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/CallableRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"
#include "ui/contexts/GameContextStarholdMissionDeploymentSelectCanticle.h"
#include "ui/input/ControllerManager.h"
#include "ui/mission/UICanticleCard.h"

#include <algorithm>
#include <cmath>

namespace Cindral::Hub {

namespace {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::GameObject;
using Brasswick::Engine::Image;
using Brasswick::Engine::ObjectRef;
using Rect = Brasswick::Engine::RectTransform;
using Brasswick::Engine::Tweens;
using Brasswick::GameSystems::Contexts::GameContextSystem;
using Contexts::GameContextStarholdMissionDeploymentSelectCanticle;
using Dungeon::UI::ControllerManager;
using Dungeon::UI::UICanticleCard;

GameContextStarholdMissionDeploymentSelectCanticle* PickerContext()
{
    return GameContextStarholdMissionDeploymentSelectCanticle::Instance();
}

// The instance is tested first, so without a context system the picker counts as not on top and
// Update ignores all input.
bool PickerOnTop()
{
    return GameContextSystem::Instance() && GameContextSystem::HasContext(PickerContext(), -1);
}

// The dimmer's alpha tweened to `alpha`; on a fade to nothing its object goes too.
void FadeDimmer(Image* dimmer, float alpha)
{
    if (!dimmer) return;
    // Two fades at once would both write the alpha, and the pending OnComplete of a fade-out could
    // switch the dimmer off after the picker had been shown again.
    Tweens::KillByTarget(dimmer);
    // The tween's functions run in later frames, when the image may be gone, so they hold a
    // checked reference instead of the raw pointer.
    ObjectRef<Image> ref(dimmer);
    auto tween = Tweens::To<float>([ref] { return ref ? ref->Alpha() : 0.0f; },
                                   [ref](const float& value) {
                                       if (Image* alive = ref.Get()) alive->SetAlpha(value);
                                   },
                                   alpha, UIStarholdDeployCanticleSelectionWindow::kDimmerSeconds);
    // The tween works through lambdas and knows no object by itself; the target is what lets
    // KillByTarget find it next time.
    tween->SetTarget(dimmer);
    if (alpha <= 0.0f) {
        tween->OnComplete([ref] {
            if (Image* alive = ref.Get()) alive->GetGameObject()->SetActive(false);
        });
    }
}

} // namespace

// Defaulted here, where UICanticleCard and GameObject, which the header only declares, are
// complete types.
UIStarholdDeployCanticleSelectionWindow::UIStarholdDeployCanticleSelectionWindow() = default;
UIStarholdDeployCanticleSelectionWindow::~UIStarholdDeployCanticleSelectionWindow() = default;

Image* UIStarholdDeployCanticleSelectionWindow::Dimmer() const { return ChildPath::Find<Image>(*GetGameObject(), imgBG); }
GameObject* UIStarholdDeployCanticleSelectionWindow::Container() const
{
    return ChildPath::FindObject(*GetGameObject(), goContainer);
}
GameObject* UIStarholdDeployCanticleSelectionWindow::CardsParent() const
{
    return ChildPath::FindObject(*GetGameObject(), containerCanticles);
}
Brasswick::Engine::Label* UIStarholdDeployCanticleSelectionWindow::NoCanticleAvailable() const
{
    return ChildPath::Find<Brasswick::Engine::Label>(*GetGameObject(), noCanticleAvailable);
}

// Skips references whose card has been destroyed, so a position in the result equals an index into
// canticles only while all cards live.
std::vector<UICanticleCard*> UIStarholdDeployCanticleSelectionWindow::Cards() const
{
    std::vector<UICanticleCard*> live;
    for (const auto& card : canticleCards) {
        if (UICanticleCard* found = card.Get()) live.push_back(found);
    }
    return live;
}

void UIStarholdDeployCanticleSelectionWindow::Awake()
{
    if (Image* dimmer = Dimmer()) {
        dimmer->GetGameObject()->SetActive(false);
        // Alpha 0 gives the first fade-in its starting point, because FadeDimmer begins at
        // whatever alpha the image has.
        dimmer->SetColor({0.0f, 0.0f, 0.0f, 0.0f});
    }
    if (GameObject* container = Container()) container->SetActive(false);
    if (auto* close = ChildPath::Find<Brasswick::Engine::Button>(*GetGameObject(), btnClose)) {
        ObjectRef<UIStarholdDeployCanticleSelectionWindow> self(this);
        close->OnClick().AddListener([self] {
            if (auto* window = self.Get()) window->Close(false);
        });
    }
}

void UIStarholdDeployCanticleSelectionWindow::Warn(const std::string& what) const
{
    Brasswick::Engine::Log::Warning("[UIStarholdDeployCanticleSelectionWindow] '" + GetGameObject()->Name() + "': " + what);
}

// Returns null when a card cannot be had. A missing application, parent or template name is passed
// over silently, while a template that fails to load or holds no card is logged.
UICanticleCard* UIStarholdDeployCanticleSelectionWindow::MakeCard(GameObject* parent) const
{
    Brasswick::Engine::Application* app = Brasswick::Engine::Application::Current();
    if (!app || !parent || canticleCardPrefab.empty()) return nullptr;
    std::string error;
    GameObject* made = app->Scenes().Instantiate(canticleCardPrefab, parent, &error);
    if (!made) {
        Warn("the canticleCardPrefab \"" + canticleCardPrefab + "\" cannot be made" +
             (error.empty() ? "" : " (" + error + ")"));
        return nullptr;
    }
    auto* card = made->GetComponent<UICanticleCard>();
    if (!card) {
        Warn("the canticleCardPrefab \"" + canticleCardPrefab + "\" holds no UICanticleCard");
        // The instance already hangs under the parent, so it has to be removed or it would stay
        // there as a stray child.
        GameObject::Destroy(made);
        return nullptr;
    }
    made->GetTransform().SetLocalPosition(glm::vec3(0.0f));
    made->GetTransform().SetLocalScale(glm::vec3(1.0f));
    made->GetTransform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    return card;
}

// The order matters: the offer, currentI and the step must be set before Layout reads them, and
// the cards must exist before FocusCard is started. With no save state the offer is empty, and the
// picker still opens.
void UIStarholdDeployCanticleSelectionWindow::Show(const std::vector<std::shared_ptr<Canticle>>& filter,
                                                   Answer onCanticleSelected)
{
    if (GameContextSystem::Instance()) {
        // Shown again while open: still one layer of the picker.
        GameContextSystem::RemoveLayer(PickerContext(), true);
        GameContextSystem::AddLayer(PickerContext(), GameContextSystem::INDEX::MAIN);
    }
    // A missing field costs only its own part, so each one is reported and the opening goes on.
    for (const auto& [field, path] : {std::pair<const char*, const std::string*>{"imgBG", &imgBG},
                                      {"goContainer", &goContainer},
                                      {"containerCanticles", &containerCanticles},
                                      {"canticleCardPrefab", &canticleCardPrefab}}) {
        if (path->empty()) Warn(std::string("no ") + field + "; that part of the picker is skipped");
    }
    Scene::FmodExtensions::SafePlayOneShot(GetGameObject(), openEvent);
    if (GameObject* container = Container()) container->SetActive(true);
    if (Image* dimmer = Dimmer()) {
        dimmer->GetGameObject()->SetActive(true);
        FadeDimmer(dimmer, kDimmerAlpha);
    }

    // Emptying the lists before the objects are destroyed keeps Layout and LateUpdate away from
    // the outgoing cards.
    canticles.clear();
    canticleCards.clear();
    GameObject* parent = CardsParent();
    if (parent) {
        // The counter is unsigned and stays one above the child index, so the loop can end at 0
        // without wrapping round. Going backwards also keeps the indices still to be visited
        // valid.
        for (std::size_t i = parent->ChildCount(); i > 0; --i) GameObject::Destroy(parent->GetChild(i - 1));
    }
    // The old cards go at the frame's end: none of them may take the focus of the new stack.
    gamepadObjectToSelect.Reset();

    const Saves::SaveState* state = Saves::SaveManager::Get();
    if (const Saves::SaveDataStarhold* starhold = state ? state->dataStarhold.get() : nullptr) {
        for (const auto& canticle : starhold->GetUnlockedCanticles()) {
            // The comparison is by shared pointer, so the filter must hold the very objects of the
            // save data; an equal copy would not be left out.
            if (std::find(filter.begin(), filter.end(), canticle) == filter.end()) canticles.push_back(canticle);
        }
    }
    // The last canticle starts in front. An empty offer gives -1, which SelectCurrentCard and the
    // index form of Select both turn down.
    currentI = GetCanticleCount() - 1;

    // The more of the configuration is on offer, the wider the fan; with no configured
    // canticle at all the narrowest step stands.
    const auto* library = Dungeon::Entities::CindralLibrary::Instance();
    const std::size_t all = library && library->canticleConfig ? library->canticleConfig->GetAllCanticles().size() : 0;
    const float share = all > 0 ? std::clamp(static_cast<float>(canticles.size()) / static_cast<float>(all), 0.0f, 1.0f)
                                : 0.0f;
    // With 6 of 12 configured canticles on offer the share is 0.5 and the step is 48 + 144 * 0.5 =
    // 120. This replaces the x loaded from the fields at each Show, while y and z keep their
    // loaded values.
    cardOffset.x = kMinStepX + (kMaxStepX - kMinStepX) * share;

    for (const auto& canticle : canticles) {
        if (!parent || canticleCardPrefab.empty()) break;
        UICanticleCard* card = MakeCard(parent);
        // Whatever stopped this card would most likely stop the next one too, so leaving the loop
        // avoids a warning for each canticle.
        if (!card) break;
        if (!gamepadObjectToSelect) gamepadObjectToSelect = ObjectRef<GameObject>(card->GetGameObject());
        canticleCards.emplace_back(card);
        card->Initialize(canticle);
        // The card keeps this callback, so it holds a checked reference and a click does nothing
        // once the window is gone.
        ObjectRef<UIStarholdDeployCanticleSelectionWindow> self(this);
        card->onClick = [self](const std::shared_ptr<Canticle>& chosen) {
            if (auto* window = self.Get()) window->Select(chosen);
        };
        if (Rect* rect = card->GetGameObject()->GetComponent<Rect>()) {
            // The card starts far back at the centre, and Layout reads this position as the start
            // of its tween, so the stack flies forward into place.
            rect->SetAnchoredPosition3D({0.0f, 0.0f, kCardStartDepth});
        }
    }
    // Goes by the offer and not by the cards made, so a broken template is not shown to the player
    // as having no canticles.
    if (Brasswick::Engine::Label* none = NoCanticleAvailable()) none->GetGameObject()->SetActive(canticles.empty());
    Layout(kFirstLayoutSeconds);
    OnCanticleSelected = std::move(onCanticleSelected);
    // A FocusCard left waiting by an earlier Show would otherwise run beside the new one.
    StopAllRoutines();
    StartRoutine(FocusCard());
    Open(false);
}

Brasswick::Engine::Routine UIStarholdDeployCanticleSelectionWindow::FocusCard()
{
    // Giving up one turn puts the focus change after Show has finished and the outgoing cards are
    // gone. If no card was made, the target is empty and the selection stays as it was.
    co_yield nullptr;
    if (GameObject* target = gamepadObjectToSelect.Get()) ControllerManager::SetSelectedObject(target);
}

// Places each card by its signed distance k from the front card, which itself goes to the origin.
// With currentI 3 and a step of (120, 0, 64), card 1 has k = 2 and ends at (240, 0, 128), while
// card 4 has k = -1 and ends at (-120, 0, 64). The absolute value makes depth grow on both sides,
// and LateUpdate relies on that to draw the front card last.
void UIStarholdDeployCanticleSelectionWindow::Layout(float duration)
{
    const std::vector<UICanticleCard*> cards = Cards();
    for (std::size_t j = 0; j < cards.size(); ++j) {
        Rect* rect = cards[j]->GetGameObject()->GetComponent<Rect>();
        if (!rect) continue;
        const float k = static_cast<float>(currentI - static_cast<int>(j));
        const glm::vec3 end{k * cardOffset.x, k * cardOffset.y, std::fabs(k * cardOffset.z)};
        // Browsing can be quicker than a tween lasts; the old one is dropped so that it does not
        // pull the card back to its former place. The new one starts from where the card is now.
        Tweens::KillByTarget(rect);
        ObjectRef<Rect> ref(rect);
        Tweens::To<glm::vec3>([ref] { return ref ? ref->AnchoredPosition3D() : glm::vec3(0.0f); },
                              [ref](const glm::vec3& value) {
                                  if (Rect* alive = ref.Get()) alive->SetAnchoredPosition3D(value);
                              },
                              end, duration)
            ->SetTarget(rect);
    }
}

void UIStarholdDeployCanticleSelectionWindow::Select(int index)
{
    // This check lets callers pass currentI plus or minus one without looking. At either end of
    // the stack nothing moves, no sound plays, and there is no wrapping round.
    if (index < 0 || index >= GetCanticleCount()) return;
    currentI = index;
    Scene::FmodExtensions::SafePlayOneShot(GetGameObject(), kSoundBrowse);
    Layout(kBrowseLayoutSeconds);
}

void UIStarholdDeployCanticleSelectionWindow::Select(const std::shared_ptr<Canticle>& canticle)
{
    // Only a canticle of the stack answers: another would sit in two slots at once.
    if (!canticle || std::find(canticles.begin(), canticles.end(), canticle) == canticles.end()) return;
    Scene::FmodExtensions::SafePlayOneShot(GetGameObject(), kSoundChoose);
    // The answer is taken out first: whatever it does, it is given once.
    Answer answer = std::move(OnCanticleSelected);
    // A moved-from std::function is left in an unspecified state, so it is emptied explicitly.
    OnCanticleSelected = nullptr;
    if (answer) answer(canticle);
    // Closing comes after the answer, so the asker's code runs while the picker's layer is still
    // in place.
    Close(false);
}

void UIStarholdDeployCanticleSelectionWindow::SelectCurrentCard()
{
    // An empty offer leaves currentI at -1, which would become a huge index once cast to
    // std::size_t.
    if (currentI < 0 || currentI >= GetCanticleCount()) return;
    Select(canticles[static_cast<std::size_t>(currentI)]);
}

// The cards vanish at once, but the dimmer stays active until its fade ends, even for an instant
// close. The asker is not told when the picker closes without a pick.
void UIStarholdDeployCanticleSelectionWindow::Close(bool instant)
{
    if (GameContextSystem::Instance()) GameContextSystem::RemoveLayer(PickerContext(), true);
    // A FocusCard still waiting would otherwise move the selection to a card of the closed picker.
    StopAllRoutines();
    FadeDimmer(Dimmer(), 0.0f);
    if (GameObject* container = Container()) container->SetActive(false);
    OnCanticleSelected = nullptr;
    UIPanel::Close(instant);
}

void UIStarholdDeployCanticleSelectionWindow::Update()
{
    if (!PickerOnTop()) return;
    if (ControllerManager::GetControllerType() != ControllerManager::CONTROLLER_TYPE::MOUSE) return;
    Brasswick::Engine::Application* app = Brasswick::Engine::Application::Current();
    if (!app) return;
    using Brasswick::Engine::KeyCode;
    const auto& keyboard = app->Input().GetKeyboard();
    // On an AZERTY keyboard Q sits where A is on QWERTY, so the same two physical keys browse on
    // both layouts.
    const KeyCode back = Boot::ApplicationExtensions::IsAzerty() ? KeyCode::Q : KeyCode::A;
    if (keyboard.GetKeyDown(back)) Select(currentI - 1);
    if (keyboard.GetKeyDown(KeyCode::D)) Select(currentI + 1);
    const float wheel = app->Input().GetMouse().WheelDelta();
    // Only the sign of the wheel counts, so a fast spin still moves one card per frame. Keys and
    // wheel are read independently, and both can step in the same frame.
    if (wheel < 0.0f) Select(currentI - 1);
    else if (wheel > 0.0f) Select(currentI + 1);
}

void UIStarholdDeployCanticleSelectionWindow::LateUpdate()
{
    // The deepest card first, so the front one is drawn last, on top.
    std::vector<UICanticleCard*> cards = Cards();
    // Cards equally far from the front share a depth, such as cards 1 and 3 when card 2 is
    // current. The stable sort keeps them in list order, so card 3 is drawn over card 1.
    std::stable_sort(cards.begin(), cards.end(), [](const UICanticleCard* a, const UICanticleCard* b) {
        return a->GetGameObject()->GetTransform().LocalPosition().z >
               b->GetGameObject()->GetTransform().LocalPosition().z;
    });
    for (std::size_t rank = 0; rank < cards.size(); ++rank) {
        GameObject* object = cards[rank]->GetGameObject();
        // Runs each frame because the depths change during a tween; the order is written only
        // where it differs, so a resting stack causes no sibling changes.
        if (object->SiblingIndex() != rank) object->SetSiblingIndex(rank);
    }
}

void UIStarholdDeployCanticleSelectionWindow::Preview(UIStarholdDeployCanticle* slot)
{
    // A second hover without a rollout in between must not leave the first card behind.
    UnPreview();
    if (!slot || !slot->canticle) return;
    if (canticleCardPrefab.empty()) {
        Warn("no canticleCardPrefab; the slot's card is not shown");
        return;
    }
    // Made at the slot, then moved under the window where it stands: its anchored place is
    // read back from where the slot is, and lifted from there.
    UICanticleCard* card = MakeCard(slot->GetGameObject());
    if (!card) return;
    canticleCardPreview = ObjectRef<UICanticleCard>(card);
    auto* rect = card->GetGameObject()->GetComponent<Rect>();
    auto* windowRect = GetGameObject()->GetComponent<Rect>();
    if (rect && windowRect) {
        rect->SetParent(windowRect, true);
        rect->SetAnchoredPosition(rect->AnchoredPosition() + glm::vec2(0.0f, kPreviewRise));
    } else {
        // Without a Rect on both sides there is no anchored position to raise, so the card stays
        // at the slot's place.
        card->GetGameObject()->SetParent(GetGameObject(), true);
    }
    // Moving to another parent while keeping the place on screen can alter the local scale, so it
    // is set back to 1 afterwards.
    card->GetGameObject()->GetTransform().SetLocalScale(glm::vec3(1.0f));
    card->Initialize(slot->canticle);
}

// Does nothing without a live preview, so Preview can call it first every time. Neither Show nor
// Close calls it, so whoever asked for the preview has to end it.
void UIStarholdDeployCanticleSelectionWindow::UnPreview()
{
    if (UICanticleCard* card = canticleCardPreview.Get()) GameObject::Destroy(card->GetGameObject());
    canticleCardPreview.Reset();
}

void UIStarholdDeployCanticleSelectionWindow::RegisterSceneCalls()
{
    using Brasswick::Engine::CallableRegistry;
    using Brasswick::Engine::CallArgument;
    using Window = UIStarholdDeployCanticleSelectionWindow;
    constexpr const char* kName = "UIStarholdDeployCanticleSelectionWindow";
    const struct {
        const char* method;
        void (*call)(Window&);
    } calls[] = {
        {"Prev", [](Window& window) { window.Prev(); }},
        {"Next", [](Window& window) { window.Next(); }},
        {"SelectCurrentCard", [](Window& window) { window.SelectCurrentCard(); }},
        {"Close", [](Window& window) { window.Close(false); }},
    };
    // The picker is found on the target or above it: the stack's own buttons call it without
    // naming a path, wherever the window is placed.
    for (const auto& entry : calls) {
        // Names already registered are left alone, so this can be called more than once.
        if (CallableRegistry::Find(kName, entry.method)) continue;
        // The entry belongs to a local array that ends with this function, so the stored lambda
        // needs its own copy of the function pointer.
        auto call = entry.call;
        CallableRegistry::Register(kName, entry.method, 0, [call](GameObject& target, const CallArgument&) {
            if (Window* window = target.GetComponentInParent<Window>(true)) call(*window);
            else Brasswick::Engine::Log::Error(std::string("UI callback ") + kName + ": no picker on or above '" + target.Name() + "'");
        });
    }
}

void UIStarholdDeployCanticleSelectionWindow::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    // The base class reads its own fields first. Below, each current value serves as the default,
    // so an absent field leaves its member unchanged.
    UIPanel::LoadFields(fields);
    imgBG = fields.GetString("imgBG", imgBG);
    goContainer = fields.GetString("goContainer", goContainer);
    containerCanticles = fields.GetString("containerCanticles", containerCanticles);
    canticleCardPrefab = fields.GetString("canticleCardPrefab", canticleCardPrefab);
    noCanticleAvailable = fields.GetString("noCanticleAvailable", noCanticleAvailable);
    openEvent = fields.GetString("openEvent", openEvent);
    cardOffset = fields.GetVec3("cardOffset", cardOffset);
    btnClose = fields.GetString("btnClose", btnClose);
}

// Covers the fields that name children of the window; the card template, the opening sound and the
// card step are not child paths.
void UIStarholdDeployCanticleSelectionWindow::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    const GameObject& owner = *GetGameObject();
    ChildPath::Check<Image>(fields, owner, "imgBG", imgBG, "Image");
    ChildPath::CheckObject(fields, owner, "goContainer", goContainer);
    ChildPath::CheckObject(fields, owner, "containerCanticles", containerCanticles);
    ChildPath::Check<Brasswick::Engine::Label>(fields, owner, "noCanticleAvailable", noCanticleAvailable, "Label");
    ChildPath::Check<Brasswick::Engine::Button>(fields, owner, "btnClose", btnClose, "Button");
}

} // namespace Cindral::Hub
