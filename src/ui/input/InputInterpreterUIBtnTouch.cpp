#include "ui/input/InputInterpreterUIBtnTouch.h"

#include "ui/input/InputEvents.h"

namespace Cindral::Dungeon::UI {

using Self = InputInterpreterUIBtnTouch;

Self::~InputInterpreterUIBtnTouch()
{
    DisableDependencies();
}

void Self::EnableDependencies()
{
    // Never twice, even when the context is enabled again without a disable between.
    DisableDependencies();
    InputEvents::OnBtnValidate.Listen({this, &Self::PressValidate});
    InputEvents::OnBtnCancel.Listen({this, &Self::PressCancel});
}

void Self::DisableDependencies()
{
    InputEvents::OnBtnValidate.Unlisten({this, &Self::PressValidate});
    InputEvents::OnBtnCancel.Unlisten({this, &Self::PressCancel});
}

} // namespace Cindral::Dungeon::UI
