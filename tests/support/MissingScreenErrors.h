#pragma once

// The errors of presentation steps that found no mission screen to call ("[StepX] the screen
// UIY is missing or destroyed; the step ends"). A fixture without the mission interface sees
// one for each such step that plays; a test that checks the flow logs nothing else subtracts
// them.

#include "support/LogCapture.h"

#include "platform/core/Log.h"

inline int MissingScreenErrors(const LogCapture& log)
{
    return log.Count(Brasswick::Engine::LogType::Error, {"] the screen ", " is missing or destroyed; the step ends"});
}
