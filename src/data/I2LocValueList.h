#pragma once

#include "platform/serialization/Serializable.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Cindral::Dungeon::Data {

// The computed parameters of a description line in content, read by the name of their class
// from a closed set the value families register at start-up. An element whose class is not in
// the set is left out with a content error naming the class, so the rest of the description
// still loads. `Base` is the value kind (the skill or the item values).
template <class Base>
class I2LocValueList {
public:
    using Factory = std::function<std::shared_ptr<Base>()>;

    template <class T>
    static void Register(const std::string& name)
    {
        Factories().insert_or_assign(name, [] { return std::make_shared<T>(); });
    }
    static std::shared_ptr<Base> Create(std::string_view name)
    {
        const auto found = Factories().find(name);
        return found == Factories().end() ? nullptr : found->second();
    }

    // The list under `name`: each element {"$type": class, …its fields}.
    static void Field(Brasswick::Engine::Archive& archive, std::string_view name,
                      std::vector<std::shared_ptr<Base>>& values);

private:
    static std::map<std::string, Factory, std::less<>>& Factories()
    {
        static std::map<std::string, Factory, std::less<>> factories;
        return factories;
    }
};

} // namespace Cindral::Dungeon::Data
