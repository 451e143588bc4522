/*
 * Logs what a handler threw, under one common prefix.
 */
#include "platform/ui/ExecuteEvents.h"

#include "platform/core/Log.h"

namespace Brasswick::Engine {

void ExecuteEvents::Report(const std::string& what) { Log::Exception("UI event handler: " + what); }

} // namespace Brasswick::Engine
