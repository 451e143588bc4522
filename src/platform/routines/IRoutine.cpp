/*
 * Names a routine in traces by its dynamic class, demangled, or by the raw type name if that
 * fails.
 */
#include "platform/routines/IRoutine.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace Brasswick::Engine {

std::string IRoutine::DebugText() const
{
    const char* mangled = typeid(*this).name();
    int status = 0;
    // The demangler allocates with malloc, hence std::free.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(mangled);
}

} // namespace Brasswick::Engine
