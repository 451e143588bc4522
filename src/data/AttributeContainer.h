#pragma once

#include "data/Attribute.h"

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Cindral::Dungeon::Data {

// One attribute per class. Add stores a clone; Get finds by exact class and, when none is held,
// hands out a fresh default (type ADD, value 0) without storing it.
class AttributeContainer {
public:
    AttributeContainer() = default;
    explicit AttributeContainer(bool autoAddNewAttributes) : autoAddNewAttributes(autoAddNewAttributes) {}
    virtual ~AttributeContainer() = default;

    // A clone is cached; the list keeps the first attribute of a class (the saved one).
    virtual void Add(Attribute& attribute);

    template <class T>
    std::shared_ptr<T> Get()
    {
        if (auto held = Has<T>()) return held;
        std::shared_ptr<T> created = CreateDefault<T>();
        if (autoAddNewAttributes) Add(*created);
        return created;
    }
    // The held attribute of class T, or null; never creates one.
    template <class T>
    std::shared_ptr<T> Has() const
    {
        const auto found = cachedAttributes.find(typeid(T));
        return found == cachedAttributes.end() ? nullptr : std::static_pointer_cast<T>(found->second);
    }
    template <class T>
    float GetValue()
    {
        return Get<T>()->GetValue();
    }
    template <class T>
    float GetRawValue()
    {
        return Get<T>()->GetRawValue();
    }
    template <class T>
    std::shared_ptr<T> CreateDefault()
    {
        auto created = std::make_shared<T>();
        created->SetGuid(Brasswick::Engine::Guid::New());
        created->SetType(Attribute::TYPE::ADD);
        PushHeldModifiers(*created);
        return created;
    }

    const std::vector<std::shared_ptr<Attribute>>& GetAll() const { return attributes; }
    bool HasAttribute() const { return !attributes.empty(); }
    // Rebuilds the cache from the list (the last attribute of a class wins); run after loading.
    void CacheData();

protected:
    // The modifier container pushes its held modifiers of the attribute's exact class.
    virtual void PushHeldModifiers(Attribute& /*attribute*/) {}

    std::vector<std::shared_ptr<Attribute>> attributes;
    std::unordered_map<std::type_index, std::shared_ptr<Attribute>> cachedAttributes;
    bool autoAddNewAttributes = false;
};

} // namespace Cindral::Dungeon::Data
