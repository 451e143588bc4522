/*
 * Gives the empty class value and cuts a type's compiler name down to the short one used in
 * messages.
 */
#include "framework/input/InputClass.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Brasswick::Input {

namespace {

const std::string kNoName;

} // namespace

// Points at a static empty string because Name dereferences the pointer.
InputClass::InputClass() : type(typeid(void)), name(&kNoName), factory(nullptr) {}

std::string InputClass::ShortName(const std::type_info& info)
{
    int status = 0;
    const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(info.name(), nullptr, nullptr, &status),
                                                           std::free);
    const std::string full = status == 0 && demangled ? demangled.get() : info.name();
    // Namespaces go; template arguments, which may hold "::" themselves, stay whole.
    const std::size_t angle = full.find('<');
    // Only the part before '<' is searched: "A::B<C::D>" gives the head "A::B", so the result is
    // "B<C::D>".
    const std::string head = full.substr(0, angle);
    const std::size_t colons = head.rfind("::");
    const std::size_t start = colons == std::string::npos ? 0 : colons + 2;
    return full.substr(start);
}

} // namespace Brasswick::Input
