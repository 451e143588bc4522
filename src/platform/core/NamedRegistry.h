#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Brasswick::Engine {

// True for a name content may use for a registered type: letters, digits, '_', ':' and '.',
// at most 128 characters.
bool IsValidRegistryName(std::string_view name);

// Logs why `name` cannot be added to the registry called `owner`; false when it cannot.
bool CheckNewRegistryName(const char* owner, const std::string& name, bool hasFactory, bool taken);

// The closed name-to-factory table behind every registry of types that content may name
// (components, tree nodes, variable kinds, animator hooks). Names are checked once here;
// each registry keeps its own factory signature and its own Create.
template <class Factory>
class NamedRegistry {
public:
    explicit NamedRegistry(const char* owner) : owner(owner) {}

    // False, with an error logged, for a malformed name, an empty factory or a name taken.
    bool Add(std::string name, Factory factory)
    {
        if (!CheckNewRegistryName(owner, name, static_cast<bool>(factory), factories.contains(name))) {
            return false;
        }
        factories.emplace(std::move(name), std::move(factory));
        return true;
    }

    bool Contains(std::string_view name) const { return factories.find(name) != factories.end(); }

    // Null for an unknown name.
    const Factory* Find(std::string_view name) const
    {
        const auto found = factories.find(name);
        return found == factories.end() ? nullptr : &found->second;
    }

    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        names.reserve(factories.size());
        for (const auto& entry : factories) {
            names.push_back(entry.first);
        }
        return names;
    }

private:
    const char* owner;
    std::map<std::string, Factory, std::less<>> factories;
};

} // namespace Brasswick::Engine
