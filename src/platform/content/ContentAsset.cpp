/*
 * Converts asset handles between owning and non-owning forms and copies assets through the
 * serializer. The two forms differ only in what they own; the asset address is the same.
 */
#include "platform/content/ContentAsset.h"

#include "platform/serialization/Archive.h"
#include "platform/serialization/Serializer.h"

namespace Brasswick::Engine {

void ContentAsset::Serialize(Archive& archive)
{
    archive.Field("guid", guid);
    archive.Field("name", name);
}

std::shared_ptr<ContentAsset> ContentAsset::Reference(const std::shared_ptr<ContentAsset>& asset)
{
    // The empty first pointer leaves this handle without an owner, so it points at the asset but
    // never keeps it alive.
    return asset ? std::shared_ptr<ContentAsset>(std::shared_ptr<void>(), asset.get()) : nullptr;
}

std::shared_ptr<ContentAsset> ContentAsset::Owning(const std::shared_ptr<ContentAsset>& handle)
{
    if (!handle) return nullptr;
    // The result shares ownership of the whole store, so the definitions this one refers to stay
    // alive too.
    if (std::shared_ptr<const void> keeper = handle->store.keeper.lock()) {
        return std::shared_ptr<ContentAsset>(keeper, handle.get());
    }
    return handle;
}

std::shared_ptr<ContentAsset> ContentAsset::Clone(const Serializer& serializer, std::string* error)
{
    // Non-owning handle: the serializer needs a shared_ptr root to write the run-time type.
    std::shared_ptr<ContentAsset> self(std::shared_ptr<void>(), this);
    std::shared_ptr<ContentAsset> copy;
    const SerializeResult result = serializer.Copy(self, copy);
    if (!result.ok) {
        if (error) *error = result.error;
        return nullptr;
    }
    return copy;
}

} // namespace Brasswick::Engine
