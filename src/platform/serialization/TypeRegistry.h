#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

namespace Brasswick::Engine {

class Serializable;

// The closed set of record types the serializer may create from a file. A type tag in a file
// that is not registered here is an error; nothing else is ever constructed from file data.
class TypeRegistry {
public:
    using Factory = std::function<std::shared_ptr<Serializable>()>;

    // Registers T under `name`. Returns false (and changes nothing) when the name or the type
    // is registered already.
    template <class T>
    bool Register(std::string name)
    {
        return Add(std::move(name), typeid(T), [] { return std::shared_ptr<Serializable>(std::make_shared<T>()); });
    }

    bool Contains(std::string_view name) const;
    // A new default-constructed object of the named type, or null when it is not registered.
    std::shared_ptr<Serializable> Create(std::string_view name) const;
    // The registered name of an object's run-time type, or null when it is not registered.
    const std::string* NameOf(const Serializable& object) const;
    const std::string* NameOf(std::type_index type) const;

private:
    bool Add(std::string name, std::type_index type, Factory factory);

    std::map<std::string, Factory, std::less<>> factories;
    std::unordered_map<std::type_index, std::string> names;
};

} // namespace Brasswick::Engine
