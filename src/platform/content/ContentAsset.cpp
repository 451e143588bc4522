#include "platform/content/ContentAsset.h"

#include "platform/serialization/Archive.h"
#include "platform/serialization/Serializer.h"

namespace Brasswick::Engine {

void ContentAsset::Serialize(Archive& archive)
{
    archive.Field("guid", guid);
    archive.Field("name", name);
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
