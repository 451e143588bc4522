#pragma once

#include "data/Attribute.h"

#include <cstddef>
#include <memory>
#include <typeindex>
#include <vector>

namespace Brasswick::Engine {
class Archive;
}

namespace Cindral::Dungeon::Data {

// One attribute per class. Add stores a clone; Get finds by exact class and, when none is held,
// hands out a fresh default (type ADD, value 0) without storing it, unless the container was
// made to add new attributes.
class AttributeContainer {
public:
    AttributeContainer() = default;
    explicit AttributeContainer(bool autoAddNewAttributes) : autoAddNewAttributes(autoAddNewAttributes) {}
    virtual ~AttributeContainer() = default;

    // A clone is cached; when the class is held already the list keeps the first attribute
    // (the saved one) and only the cache takes the clone.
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
        const std::size_t slot = KindSlot<T>();
        return slot < cachedAttributes.size() ? std::static_pointer_cast<T>(cachedAttributes[slot]) : nullptr;
    }
    // Reads run every frame: a held attribute is read in place, without taking a share of it.
    template <class T>
    float GetValue(const AttributeConstraints* input = nullptr)
    {
        if (const Attribute* held = Held(KindSlot<T>())) return held->GetValue(input);
        return Get<T>()->GetValue(input);
    }
    template <class T>
    float GetRawValue()
    {
        if (const Attribute* held = Held(KindSlot<T>())) return held->GetRawValue();
        return Get<T>()->GetRawValue();
    }
    // A T with a new GUID and value 0 (type ADD); the modifier container also pushes its held
    // modifiers of class T into it.
    template <class T>
    std::shared_ptr<T> CreateDefault()
    {
        std::shared_ptr<T> created = Attribute::CreateDefault<T>(Brasswick::Engine::Guid::New(), 0.0f);
        PushHeldModifiers(*created);
        return created;
    }

    const std::vector<std::shared_ptr<Attribute>>& GetAll() const { return attributes; }
    // The held attributes whose class is T or one of T's ancestors, in list order.
    template <class T>
    std::vector<std::shared_ptr<Attribute>> GetAll() const
    {
        const T probe;
        std::vector<std::shared_ptr<Attribute>> found;
        for (const auto& attribute : attributes) {
            if (attribute && attribute->IsClassOf(probe)) found.push_back(attribute);
        }
        return found;
    }
    bool HasAttribute() const { return !attributes.empty(); }
    // Rebuilds the cache from the list (the last attribute of a class wins); run after loading.
    void CacheData();

    // "attributes" (and "autoAddNewAttributes"); the cache is rebuilt after reading.
    void Serialize(Brasswick::Engine::Archive& archive);
    void OnAfterDeserialize() { CacheData(); }

protected:
    // Each attribute class gets a small number on first use; the cache is indexed by it, so a
    // read finds its attribute without hashing the class name.
    static std::size_t KindSlot(const std::type_index& type);
    template <class T>
    static std::size_t KindSlot()
    {
        static const std::size_t slot = KindSlot(typeid(T));
        return slot;
    }
    const Attribute* Held(std::size_t slot) const
    {
        return slot < cachedAttributes.size() ? cachedAttributes[slot].get() : nullptr;
    }
    // The cache entry of the attribute's class, made when missing.
    std::shared_ptr<Attribute>& CacheEntry(const Attribute& attribute);
    // The modifier container pushes its held modifiers of the attribute's exact class.
    virtual void PushHeldModifiers(Attribute& /*attribute*/) {}

    std::vector<std::shared_ptr<Attribute>> attributes;
    // By class (KindSlot); empty where no attribute of that class is held.
    std::vector<std::shared_ptr<Attribute>> cachedAttributes;
    bool autoAddNewAttributes = false;
};

} // namespace Cindral::Dungeon::Data
