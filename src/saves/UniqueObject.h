#pragma once

#include "platform/serialization/Serializable.h"
#include "platform/util/Guid.h"
#include "saves/IObjectUnique.h"

#include <cstddef>
#include <memory>

namespace Cindral::Saves {

// Base of the data objects that are written into saves and pointed at by other saved objects
// (buffs, attributes, objectives, ...). The identity is the GUID, which survives saving and
// loading: empty until asked for, written or read, then kept.
//
// Derive through UniqueObjectClass<Derived>, which supplies the parameterless factory the
// clone needs. A derived class that overrides the serializer hooks must call these ones.
class UniqueObject : public Brasswick::Engine::Serializable, public IObjectUnique {
public:
    // Creates, stores and returns a fresh GUID when still empty.
    Brasswick::Engine::Guid GetGuid() override;
    // Stored as given (a run-time object takes the GUID its creator keeps for it).
    void SetGuid(const Brasswick::Engine::Guid& value) { guid = value; }
    // The stored GUID, empty when none was made yet; never creates one.
    const Brasswick::Engine::Guid& GetStoredGuid() const { return guid; }

    // Whether `other` is an object of this object's run-time class or of a class derived from
    // it; UniqueObjectClass provides it.
    virtual bool IsClassOf(const UniqueObject& other) const = 0;

    // Declares "guid"; derived records call it first, then declare their own fields.
    void Serialize(Brasswick::Engine::Archive& archive) override;
    // Both hooks give an object without identity a fresh GUID, so everything written or read
    // has one.
    void OnBeforeSerialize() override;
    void OnAfterDeserialize() override;

    // True when `other` is a unique object with the same stored GUID; false for null and for
    // objects of any other kind. Compares stored GUIDs: never creates one.
    bool Equals(const Brasswick::Engine::Serializable* other) const;
    bool Equals(const UniqueObject& other) const { return this == &other || guid == other.guid; }
    // The hash of the stored GUID.
    std::size_t GetHashCode() const;

    // A new object of the same run-time class, made with its parameterless constructor,
    // carrying this GUID and nothing else. Derived classes that copy their own fields override
    // CloneObject, call their base's CloneObject first, then copy. UniqueObjectClass adds a
    // Clone typed for the derived class.
    std::shared_ptr<UniqueObject> Clone() const { return CloneObject(); }

protected:
    virtual std::shared_ptr<UniqueObject> CloneObject() const;
    // The parameterless construction of the run-time class; UniqueObjectClass provides it.
    virtual std::shared_ptr<UniqueObject> NewInstance() const = 0;

    Brasswick::Engine::Guid guid;

private:
    void EnsureGuid();
};

// The equality of two unique objects held by pointer: the same object (two nulls included) is
// equal; otherwise one null is not; otherwise the stored GUIDs decide. (C++ cannot overload
// == for two raw pointers, hence the name; the operators below are the same rule for objects.)
bool AreEqual(const UniqueObject* a, const UniqueObject* b);
inline bool operator==(const UniqueObject& a, const UniqueObject& b) { return AreEqual(&a, &b); }

} // namespace Cindral::Saves
