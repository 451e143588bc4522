/*
 * Filters unit hovers and picks through an optional set of permitted units before raising their
 * events, and binds the previous, next and undeploy controls on top of the base class's bindings.
 */
#include "ui/input/InputInterpreterINodePlayable.h"

#include "framework/input/InputEnum.h"

#include <utility>

namespace Cindral::Dungeon::UI {

using RAW = Brasswick::Input::InputEnum::RAW;

void InputInterpreterINodePlayable::SetConstraints(Units units)
{
    // An empty set stored as such would make Allowed refuse every unit, so it becomes no
    // constraint at all.
    if (units.empty()) {
        ClearConstraints();
    } else {
        InputInterpreterComponent::SetConstraints(std::move(units));
    }
}

const InputInterpreterINodePlayable::Units& InputInterpreterINodePlayable::GetConstraints() const
{
    // Static because the result is a reference and must outlive the call.
    static const Units none;
    return constraints ? *constraints : none;
}

void InputInterpreterINodePlayable::Hover(Entities::INodePlayable* node)
{
    pointerNode = Allowed(node) ? node : nullptr;
    SetHoveredObject(pointerNode);
    OnHovered.Invoke(pointerNode);
}

void InputInterpreterINodePlayable::Select(Entities::INodePlayable* node)
{
    // A refused pick leaves pointerNode as it was, whereas a refused hover sets it to null.
    if (!node || !Allowed(node)) return;
    pointerNode = node;
    OnSelected.Invoke(node);
}

void InputInterpreterINodePlayable::CleanEvents()
{
    InputInterpreterComponent::CleanEvents();
    OnPrev.Clear();
    OnNext.Clear();
    OnUndeploy.Clear();
}

void InputInterpreterINodePlayable::SetupBindings()
{
    InputInterpreterComponent::SetupBindings();
    AddActionCallback(RAW::LEFT_SHOULDER_1, [this] { OnPrev.Invoke(); });
    AddActionCallback(RAW::RIGHT_SHOULDER_1, [this] { OnNext.Invoke(); });
    AddActionCallback(RAW::KEY_TAB_DOWN, [this] { OnNext.Invoke(); });
    AddActionCallback(RAW::CANCEL, [this] { OnUndeploy.Invoke(); });
}

} // namespace Cindral::Dungeon::UI
