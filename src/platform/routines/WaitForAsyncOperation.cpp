/*
 * Asks the operation afresh on each test and keeps no state between tests.
 */
#include "platform/routines/WaitForAsyncOperation.h"

#include "platform/core/AsyncOperation.h"

namespace Brasswick::Engine {

bool WaitForAsyncOperation::KeepWaiting()
{
    return operation && !operation->IsDone();
}

} // namespace Brasswick::Engine
