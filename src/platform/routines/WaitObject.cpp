/*
 * Gives all waits one shared empty value as their Current.
 */
#include "platform/routines/WaitObject.h"

namespace Brasswick::Engine {

const YieldValue& WaitObject::Current() const
{
    static const YieldValue nothing;
    return nothing;
}

} // namespace Brasswick::Engine
