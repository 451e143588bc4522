/*
 * Holds the name checks that do not depend on the factory type, so the registry template can share
 * one compiled copy.
 */
#include "platform/core/NamedRegistry.h"

#include "platform/core/Log.h"

#include <cctype>

namespace Brasswick::Engine {

bool IsValidRegistryName(std::string_view name)
{
    if (name.empty() || name.size() > 128) {
        return false;
    }
    for (char c : name) {
        // The cast matters: isalnum is undefined for negative char values, which non-ASCII bytes
        // can produce.
        const bool ok = std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == ':' || c == '.';
        if (!ok) {
            return false;
        }
    }
    return true;
}

bool CheckNewRegistryName(const char* owner, const std::string& name, bool hasFactory, bool taken)
{
    if (!IsValidRegistryName(name) || !hasFactory) {
        // An overlong name is cut to 128 characters to keep the log line bounded.
        Log::Error(std::string(owner) + ": cannot register type '" + name.substr(0, 128)
                   + "': malformed name or empty factory");
        return false;
    }
    if (taken) {
        Log::Error(std::string(owner) + ": type '" + name + "' is already registered");
        return false;
    }
    return true;
}

} // namespace Brasswick::Engine
