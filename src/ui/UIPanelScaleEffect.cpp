/*
 * Scales a child object to the size set for the panel's new state. LoadFields reads the path and
 * the two pairs of scale and time, Created turns the path into an object, and OnChangeState starts
 * a tween towards the matching pair.
 */
#include "ui/UIPanelScaleEffect.h"

#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/tweens/Tweens.h"
#include "platform/scene/ChildPath.h"

namespace Cindral::Dungeon::UI {

using namespace Brasswick::Engine;

namespace {

UIPanelScaleEffect::Parameter ReadParameter(const FieldReader& fields, const char* name,
                                            UIPanelScaleEffect::Parameter fallback)
{
    std::optional<FieldReader> nested = fields.Nested(name);
    // Each missing part keeps its fallback: {"time": 0.2} alone leaves the scale as it was, (1, 1,
    // 1) by default.
    if (!nested) return fallback;
    fallback.scale = nested->GetVec3("scale", fallback.scale);
    fallback.time = nested->GetFloat("time", fallback.time);
    return fallback;
}

} // namespace

void UIPanelScaleEffect::LoadFields(const FieldReader& fields)
{
    targetPath = fields.GetString("target", targetPath);
    if (std::optional<FieldReader> map = fields.Nested("stateMap")) {
        stateMap.open = ReadParameter(*map, "open", stateMap.open);
        stateMap.close = ReadParameter(*map, "close", stateMap.close);
    }
}

void UIPanelScaleEffect::CheckFieldPaths(const FieldReader& fields) const
{
    Brasswick::Engine::ChildPath::CheckObject(fields, *GetGameObject(), "target", targetPath);
}

void UIPanelScaleEffect::Created()
{
    if (!targetPath.empty()) target = GetGameObject()->FindChild(targetPath);
}

void UIPanelScaleEffect::OnChangeState(UIPanel::STATE state, bool instant)
{
    GameObject* scaled = target.Get();
    if (!scaled) {
        WarnMissing("no target");
        return;
    }
    const Parameter& parameter = stateMap.Get(state);
    auto tween = Tweens::Scale(scaled->GetTransform(), parameter.scale, parameter.time);
    // Completing the tween at once puts the target at its end scale, whatever time is set.
    if (instant) tween->Complete();
}

} // namespace Cindral::Dungeon::UI
