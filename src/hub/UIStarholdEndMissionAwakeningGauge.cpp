/*
 * Draws a percentage as the width of a bar and as text in one of two labels, and can raise it step
 * by step. Populate writes the value, both labels and the bar at once. Fill is a routine that
 * starts from currentValue, grows the bar towards the next percent and calls Populate to settle
 * each step, so Populate must have set the starting value first. The bar and the labels are looked
 * up at each use, and a missing one is skipped.
 */
#include "hub/UIStarholdEndMissionAwakeningGauge.h"

#include "framework/sound/FmodExtensions.h"
#include "platform/routines/Routine.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tweens/Tweens.h"
#include "platform/tweens/WaitForTween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

#include <glm/vec2.hpp>

#include <memory>
#include <utility>

namespace Cindral::Hub {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::Image;
using Brasswick::Engine::Label;
using Brasswick::Engine::RectTransform;
using Brasswick::Engine::Routine;

namespace {

// Width is the share of kWidth and height is fixed: 50 gives 118 by 36, 100 gives 236 by 36. The
// percent is not clamped here.
glm::vec2 SizeAt(int percent)
{
    return {static_cast<float>(percent) * 0.01f * UIStarholdEndMissionAwakeningGauge::kWidth,
            UIStarholdEndMissionAwakeningGauge::kHeight};
}

RectTransform* RectOf(Image* image)
{
    return image ? image->GetGameObject()->GetComponent<RectTransform>() : nullptr;
}

} // namespace

Image* UIStarholdEndMissionAwakeningGauge::Gauge() const { return ChildPath::Find<Image>(*GetGameObject(), gauge); }

Label* UIStarholdEndMissionAwakeningGauge::TxtCountdownSupFifty() const
{
    return ChildPath::Find<Label>(*GetGameObject(), txtCountdownSupFifty);
}

Label* UIStarholdEndMissionAwakeningGauge::TxtCountdownInfFifty() const
{
    return ChildPath::Find<Label>(*GetGameObject(), txtCountdownInfFifty);
}

// Both labels get the text but only one is active: 50 shows the InfFifty label, 51 the SupFifty
// one. The two tests must stay exact opposites, or some value would show both labels or neither.
void UIStarholdEndMissionAwakeningGauge::Populate(int value)
{
    currentValue = value;
    const std::string text = std::to_string(value) + "%";
    for (auto [label, shown] : {std::pair{TxtCountdownInfFifty(), value < 51}, std::pair{TxtCountdownSupFifty(), value > 50}}) {
        if (!label) continue;
        label->SetText(text);
        label->GetGameObject()->SetActive(shown);
    }
    if (auto* rect = RectOf(Gauge())) rect->SetSizeDelta(SizeAt(value));
}

// From 12 with 3 steps it grows to 13, 14 and 15, half a second each. A count of 0 or less ends
// without a sound or a change.
Routine UIStarholdEndMissionAwakeningGauge::Fill(int steps)
{
    for (int step = 0; step < steps; ++step) {
        Scene::FmodExtensions::SafePlayOneShot(GetGameObject(), kSoundStep);
        std::shared_ptr<Brasswick::Engine::Tween> grow;
        if (RectTransform* rect = RectOf(Gauge())) {
            // The callbacks run over later frames, when the bar may already be gone, so they test
            // the held reference before using it.
            const Brasswick::Engine::ObjectRef<RectTransform> held(rect);
            grow = Brasswick::Engine::Tweens::To<glm::vec2>(
                [held] { return held ? held.Get()->SizeDelta() : glm::vec2(0.0f); },
                [held](const glm::vec2& value) {
                    if (RectTransform* alive = held.Get()) alive->SetSizeDelta(value);
                },
                SizeAt(currentValue + 1), kSecondsPerLevel);
            grow->SetEase(Brasswick::Engine::Ease::OutSine).SetTarget(rect);
        }
        Brasswick::Engine::WaitForTween grown(grow);
        co_yield grown;
        // Moves currentValue on only once the grow has been waited for, so the text changes at the
        // end of the step. The next step takes its target from this new value; without this call
        // each step would aim at the same percent.
        Populate(currentValue + 1);
    }
}

void UIStarholdEndMissionAwakeningGauge::Show() { GetGameObject()->SetActive(true); }

void UIStarholdEndMissionAwakeningGauge::Hide() { GetGameObject()->SetActive(false); }

void UIStarholdEndMissionAwakeningGauge::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    gauge = fields.GetString("gauge", gauge);
    txtCountdownSupFifty = fields.GetString("txtCountdownSupFifty", txtCountdownSupFifty);
    txtCountdownInfFifty = fields.GetString("txtCountdownInfFifty", txtCountdownInfFifty);
}

void UIStarholdEndMissionAwakeningGauge::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    ChildPath::Check<Image>(fields, *GetGameObject(), "gauge", gauge, "Image");
    ChildPath::Check<Label>(fields, *GetGameObject(), "txtCountdownSupFifty", txtCountdownSupFifty, "Label");
    ChildPath::Check<Label>(fields, *GetGameObject(), "txtCountdownInfFifty", txtCountdownInfFifty, "Label");
}

} // namespace Cindral::Hub
