/*
 * Answers with the backend set last, which is not owned here, or else with one shared scriptable
 * instance.
 */
#include "platform/framework_support/HeadlessInputQueries.h"

namespace Brasswick::Engine {

namespace {
IInputQueries* current = nullptr;
}

IInputQueries& IInputQueries::Current()
{
    static HeadlessInputQueries headless;
    return current ? *current : headless;
}

void IInputQueries::SetCurrent(IInputQueries* input) { current = input; }

} // namespace Brasswick::Engine
