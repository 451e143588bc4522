/*
 * Logs one information line at start and does nothing else.
 */
#include "tools/testGzipWebGL.h"

#include "platform/core/Log.h"

namespace Cindral::Tools {

void testGzipWebGL::Start()
{
    Brasswick::Engine::Log::Info("Only for WebGL");
}

} // namespace Cindral::Tools
