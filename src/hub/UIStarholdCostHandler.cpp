/*
 * Shows an amount in a label, either at once or by moving currentCost towards cost one unit at a
 * time. Initialize sets the target and the pace, and Update then takes the steps that are due in
 * each frame until the two numbers meet. The colour Awake reads from the label is what Evaluate
 * passes on as the normal one.
 */
#include "hub/UIStarholdCostHandler.h"

#include "framework/sound/FmodExtensions.h"
#include "hub/CostCounterSteps.h"
#include "platform/core/Time.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/ui/Label.h"

#include <algorithm>
#include <cstdlib>

namespace Cindral::Hub {

namespace {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::Label;

} // namespace

Label* UIStarholdCostHandler::TxtCost() const
{
    return ChildPath::Find<Label>(*GetGameObject(), txtCost);
}

void UIStarholdCostHandler::Awake()
{
    if (Label* label = TxtCost()) color = label->GetColor();
}

void UIStarholdCostHandler::Initialize(int newCost, bool newEvaluate, bool newTween, bool reset, bool newSfx,
                                       std::string newSfxEvent)
{
    cost = newCost;
    evaluate = newEvaluate;
    tween = newTween;
    sfx = newSfx;
    sfxEvent = std::move(newSfxEvent);
    if (reset) currentCost = 0;
    // Widened first, because the difference of two distant int values can overflow an int.
    const long long distance = std::llabs(static_cast<long long>(cost) - currentCost);
    // A distance of 300 gives 300 steps a second, so about one second; a distance of 20 is raised
    // to 50 steps a second and takes about 0.4 seconds.
    speed = std::max(kMinSpeed, static_cast<float>(distance));
    currentDelay = 1.0f / speed;
    if (!tween) {
        // The number shown is the one a later count starts from.
        currentCost = cost;
        ShowNumber(cost);
    }
    Evaluate();
}

void UIStarholdCostHandler::Update()
{
    if (!tween) return;
    if (currentCost == cost) {
        // The flag falls in the update after the last step, which draws and evaluates the final
        // number once more.
        tween = false;
    } else {
        const long long left = std::llabs(static_cast<long long>(cost) - currentCost);
        for (long long due = CostCounterSteps::Due(currentDelay, speed, Brasswick::Engine::Time::DeltaTime(), left);
             due > 0; --due) {
            // One frame can owe several steps, each with its own sound, while the label is written
            // just once after the loop.
            UpdateNumber();
        }
    }
    ShowNumber(currentCost);
    Evaluate();
}

void UIStarholdCostHandler::UpdateNumber()
{
    // At the cost there is no step left, so no sound either.
    if (currentCost == cost) return;
    if (sfx && !sfxEvent.empty()) Scene::FmodExtensions::SafePlayOneShot(GetGameObject(), sfxEvent);
    currentCost += currentCost < cost ? 1 : -1;
}

void UIStarholdCostHandler::Evaluate()
{
    // Judges the target, not the number shown, so the colour doesn't change halfway through a
    // count.
    if (evaluate) CostCounterSteps::Evaluate(TxtCost(), cost, color);
}

void UIStarholdCostHandler::ShowNumber(int value) const
{
    if (Label* label = TxtCost()) label->SetText(std::to_string(value));
}

void UIStarholdCostHandler::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    txtCost = fields.GetString("txtCost", txtCost);
}

void UIStarholdCostHandler::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    ChildPath::Check<Label>(fields, *GetGameObject(), "txtCost", txtCost, "Label");
}

} // namespace Cindral::Hub
