/*
 * Shows and hides a currency counter and keeps it in step with the amount owned. Initialize shows
 * it only if the current save says the tutorial return is over; otherwise Start hides it, unless
 * Show or Hide was called first. Between OnEnable and OnDisable it listens to StarholdConfig's
 * change event and passes each new value to the counter.
 */
#include "hub/UIStarholdResources.h"

#include "hub/StarholdConfig.h"
#include "hub/UIStarholdCostHandler.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdStory.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"

namespace Cindral::Hub {

namespace {

// Each link may be null: no save state, no hub data or no story all count as not ended, so the
// display is not shown.
bool BackFromTutorialEnded()
{
    const Saves::SaveState* state = Saves::SaveManager::Get();
    const Saves::SaveDataStarhold* hub = state ? state->dataStarhold.get() : nullptr;
    return hub && hub->story && hub->story->IsBackFromTutorialEnded();
}

} // namespace

void UIStarholdResources::Initialize()
{
    if (!BackFromTutorialEnded()) return;
    Show();
}

void UIStarholdResources::Show()
{
    // Set before the activation, so that a Start that follows it already finds the flag and does
    // not hide the display again.
    shownOrHidden = true;
    GetGameObject()->SetActive(true);
    ShowOwned();
}

void UIStarholdResources::Hide()
{
    shownOrHidden = true;
    GetGameObject()->SetActive(false);
}

void UIStarholdResources::ShowOwned()
{
    if (UIStarholdCostHandler* counter = costHandler.Get()) {
        counter->Initialize(StarholdConfig::ResourceDataOwned(), false, false, true, false, {});
    }
}

void UIStarholdResources::OnResourceDataValueChanged(int value)
{
    // Counted from the number shown, coloured by what is owned, silent.
    if (UIStarholdCostHandler* counter = costHandler.Get()) counter->Initialize(value, true, true, false, false, {});
}

void UIStarholdResources::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    costHandlerPath = fields.GetString("costHandler", costHandlerPath);
}

void UIStarholdResources::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    Brasswick::Engine::ChildPath::Check<UIStarholdCostHandler>(fields, *GetGameObject(), "costHandler", costHandlerPath,
                                                               "UIStarholdCostHandler");
}

void UIStarholdResources::Awake()
{
    costHandler = Brasswick::Engine::ChildPath::Find<UIStarholdCostHandler>(*GetGameObject(), costHandlerPath);
}

void UIStarholdResources::OnEnable()
{
    // The flag keeps one subscription at a time, so a change is not handled twice.
    if (listening) return;
    StarholdConfig::OnResourceDataValueChanged.Add(
        Brasswick::Delegates::Delegate<int>(this, &UIStarholdResources::OnResourceDataValueChanged));
    listening = true;
}

void UIStarholdResources::Start()
{
    // A display hidden with the hub root before its first frame starts only when next shown:
    // that show must stand.
    if (!shownOrHidden) Hide();
}

void UIStarholdResources::OnDisable()
{
    if (!listening) return;
    // The delegate is built anew from the same object and method as in OnEnable; the pair has to
    // match for the event to find the entry to remove.
    StarholdConfig::OnResourceDataValueChanged.Remove(
        Brasswick::Delegates::Delegate<int>(this, &UIStarholdResources::OnResourceDataValueChanged));
    listening = false;
}

} // namespace Cindral::Hub
