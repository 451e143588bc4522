/*
 * Runs the awakening announcement as one timed routine that the panel can stop at any point. Show
 * takes the context layer, opens the panel, translates the text and starts Display, which hides
 * the details, waits, reveals them, fills the gauge and finally brings up the continue button.
 * Hide and HideAll cut that routine short. The display handle tells them whether one is running,
 * and layerHeld pairs each added layer with one removal. Child objects are looked up by path at
 * each use, and a part whose path is empty is skipped.
 */
#include "ui/mission/UIVexilAwakening.h"

#include "entities/CindralLibrary.h"
#include "framework/GameSystems/Contexts/GameContextSystem.h"
#include "framework/sound/FmodExtensions.h"
#include "hub/Mission.h"
#include "platform/core/Log.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/routines/Routine.h"
#include "platform/routines/WaitForSeconds.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/tweens/Ease.h"
#include "platform/tweens/Tweens.h"
#include "platform/tweens/ValueTween.h"
#include "platform/tweens/WaitForTween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "tasks/exploration/DungeonAwakeGauge.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/DungeonModifier.h"
#include "ui/UIPanel.h"
#include "ui/UIStarholdProgressiveTextMeshPro.h"
#include "ui/battle/UIAwakeLevelPopup.h"
#include "ui/contexts/GameContextDungeonAwakening.h"
#include "ui/input/ControllerManager.h"
#include "ui/input/InputEvents.h"

#include <algorithm>
#include <utility>

namespace Cindral::Dungeon::UI {

using namespace Brasswick::Engine;
using Brasswick::GameSystems::Contexts::GameContextSystem;

namespace {

constexpr const char* kTag = "[UIVexilAwakening] ";

// Reads the shared gauge afresh on each call, and gives 0 when there is none. Display calls it
// once before the fill and once after it, so the final number is the level at that later moment.
int CurrentLevel()
{
    const auto* gauge = Exploration::DungeonManager::dungeonAwakeGauge.get();
    return gauge ? static_cast<int>(gauge->GetCurrentAlarmLevel()) : 0;
}

} // namespace

UIVexilAwakening::UIVexilAwakening() = default;
UIVexilAwakening::~UIVexilAwakening() = default;

// Each read passes the member's present value as the default, so a field missing from the content
// leaves that member as it was.
void UIVexilAwakening::LoadFields(const FieldReader& fields)
{
    txtBuffDescription = fields.GetString("txtBuffDescription", txtBuffDescription);
    imgBuff = fields.GetString("imgBuff", imgBuff);
    awakeLevelPopup = fields.GetString("awakeLevelPopup", awakeLevelPopup);
    imgBanner = fields.GetString("imgBanner", imgBanner);
    btnContinue = fields.GetString("btnContinue", btnContinue);
    goFXParent = fields.GetString("goFXParent", goFXParent);
    gamepadButtonToSelect = fields.GetString("gamepadButtonToSelect", gamepadButtonToSelect);
}

void UIVexilAwakening::CheckFieldPaths(const FieldReader& fields) const
{
    const GameObject& owner = *GetGameObject();
    ChildPath::Check<Label>(fields, owner, "txtBuffDescription", txtBuffDescription, "label");
    ChildPath::Check<Image>(fields, owner, "imgBuff", imgBuff, "image");
    ChildPath::Check<Image>(fields, owner, "imgBanner", imgBanner, "image");
    ChildPath::Check<UIAwakeLevelPopup>(fields, owner, "awakeLevelPopup", awakeLevelPopup, "UIAwakeLevelPopup");
    ChildPath::Check<Button>(fields, owner, "btnContinue", btnContinue, "button");
    ChildPath::CheckObject(fields, owner, "goFXParent", goFXParent);
    ChildPath::CheckObject(fields, owner, "gamepadButtonToSelect", gamepadButtonToSelect);
}

// Null when the path is unset, as with the five lookups below; callers test the result before
// using it.
UIAwakeLevelPopup* UIVexilAwakening::Popup() const
{
    return awakeLevelPopup.empty() ? nullptr : ChildPath::Find<UIAwakeLevelPopup>(*GetGameObject(), awakeLevelPopup);
}
Button* UIVexilAwakening::ContinueButton() const
{
    return btnContinue.empty() ? nullptr : ChildPath::Find<Button>(*GetGameObject(), btnContinue);
}
GameObject* UIVexilAwakening::FXParent() const
{
    return goFXParent.empty() ? nullptr : ChildPath::FindObject(*GetGameObject(), goFXParent);
}
Image* UIVexilAwakening::BuffImage() const
{
    return imgBuff.empty() ? nullptr : ChildPath::Find<Image>(*GetGameObject(), imgBuff);
}
Image* UIVexilAwakening::Banner() const
{
    return imgBanner.empty() ? nullptr : ChildPath::Find<Image>(*GetGameObject(), imgBanner);
}
Label* UIVexilAwakening::Description() const
{
    return txtBuffDescription.empty() ? nullptr : ChildPath::Find<Label>(*GetGameObject(), txtBuffDescription);
}

void UIVexilAwakening::SetShown(GameObject* object, bool shown) const
{
    if (object) object->SetActive(shown);
}

// The hooked flag keeps a repeated Initialize from adding a second listener, which would dispatch
// the continue event twice for one click. The hiding runs every time.
void UIVexilAwakening::Initialize()
{
    if (!hooked) {
        hooked = true;
        if (Button* button = ContinueButton()) button->OnClick().AddListener([this] { OnClickContinue(); });
    }
    HideAll();
}

// The routine is stopped before anything is hidden, so that a later step of it cannot switch the
// effects or the button back on. The context layer is not touched here: a caller that must also
// give it back uses Hide.
void UIVexilAwakening::HideAll()
{
    if (display.IsValid()) StopRoutine(display);
    display = {};
    GetGameObject()->SetActive(false);
    SetShown(FXParent(), false);
}

void UIVexilAwakening::Hide()
{
    if (layerHeld) {
        // Cleared even when the context system is already gone, so a second Hide does not try to
        // remove the layer again.
        layerHeld = false;
        if (GameContextSystem::Instance()) {
            GameContextSystem::RemoveLayer(Contexts::GameContextDungeonAwakening::Instance(), true);
        }
    }
    HideAll();
}

bool UIVexilAwakening::IsShown() const { return GetGameObject()->ActiveSelf(); }

void UIVexilAwakening::Show(const std::shared_ptr<Exploration::DungeonModifier>& modifier)
{
    // A second Show without a Hide between them keeps the layer already held, so the single
    // removal in Hide stays enough.
    if (!layerHeld && GameContextSystem::Instance()) {
        if (auto* context = Contexts::GameContextDungeonAwakening::Instance()) {
            GameContextSystem::AddLayer(context, GameContextSystem::INDEX::MAIN);
            layerHeld = true;
        }
    }
    ControllerManager::HideControllerHelper();
    if (UIAwakeLevelPopup* popup = Popup()) {
        popup->Show();
        // A tween still targeting the gauge image would go on writing its fill amount while
        // Display holds it at 0.
        if (Image* fill = popup->Gauge()) Tweens::KillByTarget(fill);
    }
    GetGameObject()->SetActive(true);
    if (auto* panel = GetGameObject()->GetComponent<UIPanel>()) panel->Open();
    // Translated once here, so GetShownText is right as soon as Show returns, although Display
    // types the text only after its hold.
    shownText = modifier && !modifier->description.empty() ? LocalizationManager::Translate(modifier->description)
                                                           : std::string();
    // Showing again restarts the sequence: two routines at once would both write the same labels
    // and gauge.
    if (display.IsValid()) StopRoutine(display);
    display = StartRoutine(Display(modifier));
    Cindral::Scene::FmodExtensions::SafePlayOneShotAttached(GetGameObject(), kSoundPanel);
    Cindral::Scene::FmodExtensions::SafePlayOneShotAttached(GetGameObject(), kSoundCircle);
}

// The modifier is taken by value because the routine outlives the call to Show; a reference could
// dangle after the first yield.
Routine UIVexilAwakening::Display(std::shared_ptr<Exploration::DungeonModifier> modifier)
{
    UIAwakeLevelPopup* popup = Popup();
    if (popup) {
        // Starts from the level before the new one, floored at 0: level 3 shows 2 during the fill
        // and 3 after it, while level 0 shows 0 both times.
        if (Label* label = popup->LevelLabel()) label->SetText(std::to_string(std::max(0, CurrentLevel() - 1)));
        if (Image* fill = popup->Gauge()) fill->SetFillAmount(0.0f);
    }
    SetShown(FXParent(), false);
    if (Button* button = ContinueButton()) button->GetGameObject()->SetActive(false);
    if (Image* icon = BuffImage()) icon->GetGameObject()->SetActive(false);
    if (Label* text = Description()) text->GetGameObject()->SetActive(false);
    co_yield WaitForSeconds(kHoldSeconds);

    const auto& mission = Exploration::DungeonManager::mission;
    const auto* library = Entities::CindralLibrary::Instance();
    if (Image* banner = Banner()) {
        if (!mission || !library) {
            Log::Warning(std::string(kTag) + "no current mission or no CindralLibrary: the banner is left as it is");
        } else {
            const std::string sprite = library->GetSectorSprite(mission->tileset);
            if (sprite.empty()) {
                Log::Warning(std::string(kTag) + "no sector sprite for the mission's tileset: the banner is left as it is");
            } else {
                banner->SetSpriteByName(sprite);
            }
        }
    }
    // A modifier without icon shows its text alone.
    if (Image* icon = BuffImage()) {
        const bool drawn = modifier && !modifier->icon.empty();
        if (drawn) icon->SetSpriteByName(modifier->icon);
        icon->GetGameObject()->SetActive(drawn);
    }
    if (Label* text = Description()) {
        text->GetGameObject()->SetActive(true);
        // Emptied first so the text of an earlier showing does not flash before the typing starts.
        // Without a typewriter on the label's own object, the whole text appears at once.
        text->SetText("");
        if (auto* typewriter = text->GetGameObject()->GetComponent<UIStarholdProgressiveTextMeshPro>()) {
            typewriter->Clear();
            typewriter->Launch(shownText);
        } else {
            text->SetText(shownText);
        }
    }
    // Without a popup an empty tween stands in, so the wait below has something to take and the
    // steps after it still run.
    std::shared_ptr<Tween> fill = popup ? popup->FillTo(1.0f, kFillSeconds, Ease::Linear) : Tweens::Empty();
    if (auto valued = std::dynamic_pointer_cast<ValueTween<float>>(fill)) valued->SetStartValue(0.0f);
    WaitForTween filled(fill);
    co_yield filled;

    SetShown(FXParent(), true);
    if (popup) {
        // The full gauge drops back to 0 in the same step that raises the number, so it reads as
        // one level gained.
        if (Image* image = popup->Gauge()) image->SetFillAmount(0.0f);
        if (Label* label = popup->LevelLabel()) label->SetText(std::to_string(CurrentLevel()));
    }
    if (Button* button = ContinueButton()) button->GetGameObject()->SetActive(true);
    ControllerManager::OpenControllerHelper(ControllerHelperSkinId::SKIN_2);
    ControllerManager::SetSelectedObject(
        gamepadButtonToSelect.empty() ? nullptr : ChildPath::FindObject(*GetGameObject(), gamepadButtonToSelect));
    // Forgets the finished routine, so a later Show or HideAll does not try to stop it.
    display = {};
}

// Only raises the event; closing the panel is left to whoever listens. The test looks at the
// panel's own active flag, not at the button, so Continue also dispatches while the gauge is still
// filling.
void UIVexilAwakening::OnClickContinue()
{
    if (!IsShown()) return;
    InputEvents::OnBtnContinueVexilAwakeningClicked.Dispatch();
}

} // namespace Cindral::Dungeon::UI
