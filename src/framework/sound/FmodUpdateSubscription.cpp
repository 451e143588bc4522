/*
 * Ends a listener's link from its own side; Unsubscribe clears the event pointer, so a second
 * Cancel does nothing.
 */
#include "framework/sound/FmodUpdateSubscription.h"

#include "framework/sound/FmodUpdateEvent.h"

namespace Brasswick::Sound {

FmodUpdateSubscription::~FmodUpdateSubscription() { Cancel(); }

void FmodUpdateSubscription::Cancel()
{
    if (event) event->Unsubscribe(*this);
}

} // namespace Brasswick::Sound
