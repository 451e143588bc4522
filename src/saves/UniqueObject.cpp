/*
 * Keeps an object's GUID and bases equality, hash and cloning on it. An existing GUID is never
 * replaced by EnsureGuid.
 */
#include "saves/UniqueObject.h"

#include "platform/serialization/Archive.h"

#include <functional>

namespace Cindral::Saves {

Brasswick::Engine::Guid UniqueObject::GetGuid()
{
    EnsureGuid();
    return guid;
}

void UniqueObject::EnsureGuid()
{
    if (guid.IsEmpty()) guid = Brasswick::Engine::Guid::New();
}

void UniqueObject::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("guid", guid);
}

void UniqueObject::OnBeforeSerialize()
{
    EnsureGuid();
}

void UniqueObject::OnAfterDeserialize()
{
    EnsureGuid();
}

bool UniqueObject::Equals(const Brasswick::Engine::Serializable* other) const
{
    const auto* unique = dynamic_cast<const UniqueObject*>(other);
    return unique && Equals(*unique);
}

// Uses the same field as Equals, so equal objects hash alike. The value changes when an empty GUID
// is filled in, so call GetGuid before using the object as a hash key.
std::size_t UniqueObject::GetHashCode() const
{
    return std::hash<Brasswick::Engine::Guid>{}(guid);
}

std::shared_ptr<UniqueObject> UniqueObject::CloneObject() const
{
    std::shared_ptr<UniqueObject> copy = NewInstance();
    copy->guid = guid;
    return copy;
}

bool AreEqual(const UniqueObject* a, const UniqueObject* b)
{
    if (a == b) return true;
    if (!a || !b) return false;
    return a->Equals(*b);
}

} // namespace Cindral::Saves
