/*
 * Gets a class name from runtime type information: the full name is demangled first, and the short
 * name is then cut out of it.
 */
#include "blackbox/BlackboxText.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Cindral::Dungeon::Blackbox {

std::string BlackboxText::QualifiedName(const std::type_info& type)
{
    int status = 0;
    // The demangler allocates its buffer with malloc, hence free as the deleter; if demangling
    // fails, the raw type name is returned instead.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

std::string BlackboxText::TypeName(const std::type_info& type)
{
    std::string name = QualifiedName(type);
    // Template arguments may hold "::" themselves: cut them first.
    const std::size_t angle = name.find('<');
    if (angle != std::string::npos) {
        name.erase(angle);
    }
    // For "A::B<C::D>" the cut above leaves "A::B", and the result is "B".
    const std::size_t colons = name.rfind("::");
    return colons == std::string::npos ? name : name.substr(colons + 2);
}

} // namespace Cindral::Dungeon::Blackbox
