/*
 * Counts a label towards a target number over several frames. Initialize sets the pace from the
 * distance still to go, then Update adds the steps due each frame and switches itself off on
 * arrival. Awake has to read the label's colour before the first Evaluate, which hands it on as
 * the normal one.
 */
#include "hub/UIStarholdEndMissionStat.h"

#include "hub/CostCounterSteps.h"
#include "platform/core/Time.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/ui/Label.h"

#include <algorithm>
#include <cstdlib>

namespace Cindral::Hub {

Brasswick::Engine::Label* UIStarholdEndMissionStat::TxtCost() const
{
    return Brasswick::Engine::ChildPath::Find<Brasswick::Engine::Label>(*GetGameObject(), txtCost);
}

void UIStarholdEndMissionStat::Awake()
{
    if (auto* label = TxtCost()) color = label->GetColor();
}

void UIStarholdEndMissionStat::Initialize(int target, bool newEvaluate, bool newTween)
{
    cost = target;
    evaluate = newEvaluate;
    tween = newTween;
    // Widened before subtracting, since the gap between two ints can exceed an int.
    const long long distance = std::llabs(static_cast<long long>(cost) - currentCost);
    // From 0 to 200 runs at 200 steps a second, about one second; from 0 to 10 the floor of 50
    // applies and it takes about 0.2 seconds. The floor also keeps the division below from meeting
    // zero when the target is already reached.
    speed = std::max(kMinSpeed, static_cast<float>(distance));
    currentDelay = 1.0f / speed;
    if (!tween) ShowNumber(cost);
    Evaluate();
}

void UIStarholdEndMissionStat::Update()
{
    if (!tween) return;
    // Arrival is noticed one frame after the last step; the final number is written once more
    // below.
    if (currentCost == cost) {
        tween = false;
    } else {
        const long long left = std::llabs(static_cast<long long>(cost) - currentCost);
        const long long due = CostCounterSteps::Due(currentDelay, speed, Brasswick::Engine::Time::DeltaTime(), left);
        // Never past the target: the steps due are at most the ones left.
        currentCost += static_cast<int>(currentCost < cost ? due : -due);
    }
    ShowNumber(currentCost);
    Evaluate();
}

void UIStarholdEndMissionStat::Evaluate()
{
    if (evaluate) CostCounterSteps::Evaluate(TxtCost(), cost, color);
}

void UIStarholdEndMissionStat::ShowNumber(int value) const
{
    if (auto* label = TxtCost()) label->SetText(std::to_string(value));
}

void UIStarholdEndMissionStat::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    txtCost = fields.GetString("txtCost", txtCost);
    if (txtCost.empty()) fields.Fail("txtCost", "names no label; a statistic needs one");
}

void UIStarholdEndMissionStat::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    Brasswick::Engine::ChildPath::Check<Brasswick::Engine::Label>(fields, *GetGameObject(), "txtCost", txtCost, "Label");
}

} // namespace Cindral::Hub
