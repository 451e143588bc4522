/*
 * Shows a run's alarm level and the fill of its gauge, and can play both down to nothing. Populate
 * sets the starting picture at once; Unfill is a routine that then drains the image one level at a
 * time and relies on that picture, as it does not set the first fill itself. Give both the same
 * gauge, or the countdown will not start from the level shown.
 */
#include "hub/UIStarholdEndMissionActivityGauge.h"

#include "platform/routines/Routine.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tweens/Tweens.h"
#include "platform/tweens/WaitForTween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "tasks/exploration/DungeonAwakeGauge.h"

#include <memory>

namespace Cindral::Hub {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::Image;
using Brasswick::Engine::Routine;

namespace {

// The level as a plain number, which is also how many drains Unfill plays; null gives 0, so Unfill
// ends at once.
int AlarmLevel(const Dungeon::Exploration::DungeonAwakeGauge* gauge)
{
    return gauge ? static_cast<int>(gauge->GetCurrentAlarmLevel()) : 0;
}

} // namespace

Image* UIStarholdEndMissionActivityGauge::GaugeImage() const { return ChildPath::Find<Image>(*GetGameObject(), gaugeImage); }

Brasswick::Engine::Label* UIStarholdEndMissionActivityGauge::AwakeLevel() const
{
    return ChildPath::Find<Brasswick::Engine::Label>(*GetGameObject(), awakeLevel);
}

// The level is stored even when there is no label, so Level() stays right without one.
void UIStarholdEndMissionActivityGauge::ShowLevel(int value)
{
    level = value;
    if (auto* label = AwakeLevel()) label->SetText(std::to_string(value));
}

void UIStarholdEndMissionActivityGauge::Populate(const Dungeon::Exploration::DungeonAwakeGauge* gauge)
{
    if (Image* image = GaugeImage()) image->SetFillAmount(gauge ? gauge->GetNormalizedAwakeValue() : 0.0f);
    ShowLevel(AlarmLevel(gauge));
}

// With a gauge at level 3, the first drain starts from the fill Populate left, the second and
// third from a full image, and the label goes 2, 1, 0. The gauge is read once, before the first
// yield, and not touched afterwards.
Routine UIStarholdEndMissionActivityGauge::Unfill(const Dungeon::Exploration::DungeonAwakeGauge* gauge)
{
    const int levels = AlarmLevel(gauge);
    for (int step = 1; step <= levels; ++step) {
        Image* image = GaugeImage();
        if (image && step > 1) image->SetFillAmount(1.0f);
        std::shared_ptr<Brasswick::Engine::Tween> drain;
        if (image) {
            // The tween runs on after this step has yielded, and the image may be destroyed
            // meanwhile; the callbacks go through the held reference and test it instead of using
            // the raw pointer.
            const Brasswick::Engine::ObjectRef<Image> held(image);
            drain = Brasswick::Engine::Tweens::To<float>([held] { return held ? held.Get()->FillAmount() : 0.0f; },
                                                         [held](const float& value) {
                                                             if (Image* alive = held.Get()) alive->SetFillAmount(value);
                                                         },
                                                         0.0f, kDrainSeconds);
            drain->SetEase(Brasswick::Engine::Ease::InOutSine).SetTarget(image);
        }
        // Without an image, drain stays null, but the step still yields and the level still counts
        // down.
        Brasswick::Engine::WaitForTween drained(drain);
        co_yield drained;
        ShowLevel(levels - step);
    }
}

void UIStarholdEndMissionActivityGauge::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    gaugeImage = fields.GetString("gaugeImage", gaugeImage);
    awakeLevel = fields.GetString("awakeLevel", awakeLevel);
}

void UIStarholdEndMissionActivityGauge::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    ChildPath::Check<Image>(fields, *GetGameObject(), "gaugeImage", gaugeImage, "Image");
    ChildPath::Check<Brasswick::Engine::Label>(fields, *GetGameObject(), "awakeLevel", awakeLevel, "Label");
}

} // namespace Cindral::Hub
