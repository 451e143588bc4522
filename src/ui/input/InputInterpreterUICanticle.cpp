/*
 * Gathers raw codes and bus events into three relays that open, close or choose, each of which
 * checks the shared canticleDisabled flag before raising its event.
 */
#include "ui/input/InputInterpreterUICanticle.h"

#include "ui/input/InputEvents.h"

namespace Cindral::Dungeon::UI {

using Self = InputInterpreterUICanticle;
using RAW = Brasswick::Input::InputEnum::RAW;

Self::~InputInterpreterUICanticle()
{
    DisableDependencies();
}

void Self::SetupBindings()
{
    // The lambda captures only this, since the four directions do the same thing.
    for (RAW pad : {RAW::DPAD_LEFT, RAW::DPAD_UP, RAW::DPAD_RIGHT, RAW::DPAD_DOWN}) {
        AddActionCallback(pad, [this] { RelayOpen(); });
    }
    AddActionCallback(RAW::CANCEL, [this] { RelayClose(); });
}

void Self::EnableDependencies()
{
    // Never twice, even when the context is enabled again without a disable between.
    DisableDependencies();
    InputEvents::OnCanticleChooseTriggered.Listen({this, &Self::RelayChoose});
    InputEvents::OnCanticleCloseTriggered.Listen({this, &Self::RelayClose});
    InputEvents::OnCanticleOpenTriggered.Listen({this, &Self::RelayOpen});
}

void Self::DisableDependencies()
{
    InputEvents::OnCanticleChooseTriggered.Unlisten({this, &Self::RelayChoose});
    InputEvents::OnCanticleCloseTriggered.Unlisten({this, &Self::RelayClose});
    InputEvents::OnCanticleOpenTriggered.Unlisten({this, &Self::RelayOpen});
}

void Self::RelayChoose(UICanticlesBtnChoose* button, Hub::Canticle* canticle)
{
    // Tested at the moment of the input, not on subscribing, so a change of the flag takes effect
    // at once for contexts already enabled.
    if (canticleDisabled) return;
    OnCanticleChooseTriggered.Invoke(button, canticle);
}

void Self::RelayClose()
{
    // Closing is dropped as well: a panel still open when the flag is set gets no close from here.
    if (canticleDisabled) return;
    OnCanticleCloseTriggered.Invoke();
}

void Self::RelayOpen()
{
    if (canticleDisabled) return;
    OnCanticleOpenTriggered.Invoke();
}

} // namespace Cindral::Dungeon::UI
