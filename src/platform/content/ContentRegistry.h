#pragma once

#include "platform/content/ContentAsset.h"
#include "platform/content/ContentLimits.h"
#include "platform/content/ContentLoadResult.h"
#include "platform/serialization/Serializer.h"
#include "platform/serialization/TypeRegistry.h"
#include "platform/util/Guid.h"

#include <concepts>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Brasswick::Engine {

// The content definitions of the application. Asset types are registered by name (a closed
// set); Load reads every "*.json" file below "<content folder>/definitions/", one asset per
// file:
//     { "type": "SampleUnitDefinition", "guid": "...", "name": "...", <fields> }
// An asset field that refers to another asset holds that asset's GUID text; references are
// resolved once every file has been read, so files may refer to each other in any order, and
// to themselves: a reference between definitions owns nothing (see ContentAsset).
class ContentRegistry {
public:
    // Asset types are registered into `types`, which the application's serializer shares so
    // saves and copies can name them too.
    explicit ContentRegistry(TypeRegistry& types, ContentLimits limits = {}, SerializerLimits serializerLimits = {});
    // A registry that is current stops being so.
    ~ContentRegistry();
    ContentRegistry(const ContentRegistry&) = delete;
    ContentRegistry& operator=(const ContentRegistry&) = delete;

    // The content that scene and template fields name assets from (FieldReader::GetAsset):
    // set by whoever loaded the game's content; null before that.
    static ContentRegistry* Current() { return current; }
    static void SetCurrent(ContentRegistry* registry) { current = registry; }

    // While a Load reads the definitions' fields: whether `relativePath` names a regular file
    // inside the folder being loaded (nothing absolute, no "..", no link leading out). Outside a
    // Load (saves, copies) there is no folder to look in: nullopt.
    static std::optional<bool> LoadingFolderHas(std::string_view relativePath);

    // Registers asset type T under `name`, which must equal T's TypeName(). False when the name
    // does not match or is taken.
    template <class T>
        requires std::derived_from<T, ContentAsset>
    bool RegisterType(std::string name)
    {
        if (T().TypeName() != name || !types->Register<T>(name)) return false;
        assetTypes.insert(std::move(name));
        return true;
    }

    // Registers a record type that asset files may embed in a polymorphic field (written
    // {"$type": name, <fields>}); it is not an asset type. False when the name or type is taken.
    template <class T>
        requires(std::derived_from<T, Serializable> && !std::derived_from<T, ContentAsset>)
    bool RegisterRecordType(std::string name)
    {
        return types->Register<T>(std::move(name));
    }

    // Loads every definition file. A file that fails (unreadable, too large, malformed, unknown
    // type, bad or duplicate GUID, a field of the wrong kind) is reported and skipped; a
    // reference to a GUID that no loaded asset has is reported and its field left null, or the
    // asset skipped when it RequiresResolvedReferences.
    ContentLoadResult Load(const std::filesystem::path& contentFolder);

    std::shared_ptr<ContentAsset> Find(const Guid& guid) const;
    std::shared_ptr<ContentAsset> Find(std::string_view type, const Guid& guid) const;
    // The first asset of that type and name in load order (files sorted by path).
    std::shared_ptr<ContentAsset> FindByName(std::string_view type, std::string_view name) const;
    const std::vector<std::shared_ptr<ContentAsset>>& AllOfType(std::string_view type) const;

    template <class T>
    std::shared_ptr<T> Find(const Guid& guid) const
    {
        return std::dynamic_pointer_cast<T>(Find(guid));
    }
    template <class T>
    std::shared_ptr<T> FindByName(std::string_view assetName) const
    {
        const std::string* type = types->NameOf(typeid(T));
        return type ? std::dynamic_pointer_cast<T>(FindByName(*type, assetName)) : nullptr;
    }

    const Serializer& GetSerializer() const { return serializer; }

private:
    static inline ContentRegistry* current = nullptr;
    static inline thread_local const std::filesystem::path* loadingFolder = nullptr;

    TypeRegistry* types;
    ContentLimits limits;
    Serializer serializer;
    std::set<std::string, std::less<>> assetTypes;
    // Every asset loaded, owned together; byGuid and byType hold handles that share it.
    std::shared_ptr<std::vector<std::shared_ptr<ContentAsset>>> store;
    std::unordered_map<Guid, std::shared_ptr<ContentAsset>> byGuid;
    std::map<std::string, std::vector<std::shared_ptr<ContentAsset>>, std::less<>> byType;
};

} // namespace Brasswick::Engine
