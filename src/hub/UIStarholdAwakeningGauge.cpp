/*
 * Shows a countdown percentage as text on one of two labels and as the width of an image. Awake
 * measures the full width first, because each later width is a share of it. The gauge subscribes
 * to the configuration's countdown event in OnEnable and drops it in OnDisable, so changes made
 * while it is inactive pass it by. Initialize makes up for that by sending the current countdown
 * through the same handler the event uses. The labels and the image are looked up by path on each
 * use, and a missing one is skipped.
 */
#include "hub/UIStarholdAwakeningGauge.h"

#include "hub/StarholdConfig.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdSettings.h"
#include "saves/SaveDataStarholdStory.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"

#include <glm/vec2.hpp>

#include <charconv>

namespace Cindral::Hub {

namespace {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::Image;
using Brasswick::Engine::Label;

Saves::SaveDataStarhold* CurrentHub()
{
    Saves::SaveState* state = Saves::SaveManager::Get();
    return state ? state->dataStarhold.get() : nullptr;
}

// Without a campaign there is no option to read: the gauge shows its (empty) percentage.
bool AwakeningOn()
{
    Saves::SaveDataStarhold* hub = CurrentHub();
    return !hub || hub->Settings().Awakening();
}

// The shortest form that reads back the same, whatever the locale: 42 reads "42".
std::string Invariant(float value)
{
    // A float in its shortest form needs far fewer than 32 characters, so the conversion always
    // fits and its error code is not consulted.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return std::string(buffer, result.ptr);
}

void SetActive(Label* label, bool active)
{
    if (label) label->GetGameObject()->SetActive(active);
}

} // namespace

Label* UIStarholdAwakeningGauge::TxtCountdownSupFifty() const
{
    return ChildPath::Find<Label>(*GetGameObject(), txtCountdownSupFifty);
}

Label* UIStarholdAwakeningGauge::TxtCountdownInfFifty() const
{
    return ChildPath::Find<Label>(*GetGameObject(), txtCountdownInfFifty);
}

Image* UIStarholdAwakeningGauge::Gauge() const
{
    return ChildPath::Find<Image>(*GetGameObject(), gauge);
}

void UIStarholdAwakeningGauge::Awake()
{
    // Measured once, before any countdown resizes the image; a later reading would take a
    // shortened bar for the full width.
    if (Image* image = Gauge()) {
        if (auto* rect = image->GetGameObject()->GetComponent<Brasswick::Engine::RectTransform>()) width = rect->RectSize().x;
    }
}

void UIStarholdAwakeningGauge::Start()
{
    // Shown or hidden on purpose before its first frame: that choice stands.
    if (!shownOrHidden) Hide();
}

void UIStarholdAwakeningGauge::OnEnable()
{
    // The flag keeps a single subscription, and lets OnDisable and OnDestroy both call Unlisten
    // without removing it twice.
    if (listening) return;
    StarholdConfig::OnCountdownValueChanged.Add({this, &UIStarholdAwakeningGauge::OnCountdownValueChanged});
    listening = true;
}

void UIStarholdAwakeningGauge::OnDisable()
{
    Unlisten();
}

void UIStarholdAwakeningGauge::OnDestroy()
{
    Unlisten();
}

void UIStarholdAwakeningGauge::Unlisten()
{
    if (!listening) return;
    StarholdConfig::OnCountdownValueChanged.Remove({this, &UIStarholdAwakeningGauge::OnCountdownValueChanged});
    listening = false;
}

void UIStarholdAwakeningGauge::Initialize()
{
    Saves::SaveDataStarhold* hub = CurrentHub();
    // This only ever shows the gauge. The handler is then called directly, so the text and width
    // are refreshed even if the gauge stays hidden.
    if (hub && hub->story && hub->story->IsBackFromTutorialEnded()) Show();
    OnCountdownValueChanged(static_cast<float>(StarholdConfig::OverallVexilCountdown()));
}

void UIStarholdAwakeningGauge::Show()
{
    // Set before activation, so that a Start that runs afterwards leaves the gauge visible.
    shownOrHidden = true;
    GetGameObject()->SetActive(true);
}

void UIStarholdAwakeningGauge::Hide()
{
    shownOrHidden = true;
    GetGameObject()->SetActive(false);
}

void UIStarholdAwakeningGauge::OnCountdownValueChanged(float value)
{
    Label* upper = TxtCountdownSupFifty();
    Label* lower = TxtCountdownInfFifty();
    // With the awakening off, both labels are hidden and the bar keeps this full width.
    float shown = width;
    if (AwakeningOn()) {
        const std::string text = Invariant(value) + "%";
        if (upper) upper->SetText(text);
        if (lower) lower->SetText(text);
        // Exactly 50 belongs to the lower label. With a full width of 200, a value of 42 writes
        // "42%", shows the lower label and gives a width of 84.
        SetActive(lower, value <= 50.0f);
        SetActive(upper, value > 50.0f);
        shown = GetWidth(value);
    } else {
        SetActive(lower, false);
        SetActive(upper, false);
    }
    if (Image* image = Gauge()) {
        if (auto* rect = image->GetGameObject()->GetComponent<Brasswick::Engine::RectTransform>()) {
            rect->SetSizeDelta(glm::vec2(shown, kHeight));
        }
    }
}

float UIStarholdAwakeningGauge::GetWidth(float percent) const
{
    // The percentage is not clamped: 150 on a full width of 200 gives 300.
    return percent * 0.01f * width;
}

void UIStarholdAwakeningGauge::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    txtCountdownSupFifty = fields.GetString("txtCountdownSupFifty", txtCountdownSupFifty);
    txtCountdownInfFifty = fields.GetString("txtCountdownInfFifty", txtCountdownInfFifty);
    gauge = fields.GetString("gauge", gauge);
}

void UIStarholdAwakeningGauge::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    const auto& owner = *GetGameObject();
    ChildPath::Check<Label>(fields, owner, "txtCountdownSupFifty", txtCountdownSupFifty, "Label");
    ChildPath::Check<Label>(fields, owner, "txtCountdownInfFifty", txtCountdownInfFifty, "Label");
    ChildPath::Check<Image>(fields, owner, "gauge", gauge, "Image");
}

} // namespace Cindral::Hub
