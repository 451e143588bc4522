/*
 * Turns a folder of JSON definitions into a set of assets that can be looked up by GUID, type or
 * name. Load first parses and checks the files into candidates, then creates objects and reads
 * their fields, repeating this over the survivors until a pass drops nothing. Only then do the
 * survivors enter the store and the lookup maps, and after that they are told they are loaded.
 * Asset types have to be registered before Load, which refuses a type name it does not know.
 */
#include "platform/content/ContentRegistry.h"

#include "platform/core/FileSystem.h"
#include "platform/core/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <system_error>

namespace Brasswick::Engine {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Compares whole path components, not characters: with root /a/content, /a/content/x.json is
// inside and /a/content2/x.json is not. Links have to be resolved beforehand, since nothing here
// touches the disk.
bool IsInside(const fs::path& path, const fs::path& root)
{
    const auto [rootEnd, pathIt] = std::mismatch(root.begin(), root.end(), path.begin(), path.end());
    return rootEnd == root.end();
}

struct Candidate {
    std::string file;  // relative to the content folder, for messages
    json document;
    std::string type;
    Guid guid;
    std::shared_ptr<ContentAsset> asset;
};

} // namespace

// Keeps a pointer to the type registry, which therefore has to outlive this object. The store is
// created empty here, so later code uses it without a null check.
ContentRegistry::ContentRegistry(TypeRegistry& types, ContentLimits limits, SerializerLimits serializerLimits)
    : types(&types),
      limits(limits),
      serializer(types, serializerLimits),
      store(std::make_shared<std::vector<std::shared_ptr<ContentAsset>>>())
{
}

// Steps down as current before the unload hooks run, so a hook that asks for the current registry
// does not get this one. Handles held elsewhere share the store and keep its assets in memory
// afterwards, although OnUnloaded has been called on them.
ContentRegistry::~ContentRegistry()
{
    if (current == this) current = nullptr;
    for (const std::shared_ptr<ContentAsset>& asset : *store) {
        if (asset) asset->OnUnloaded();
    }
}

// May be called again for another folder: the assets add to those already held, and new
// definitions can refer to old ones. Errors do not mean that nothing loaded, since a bad file is
// skipped on its own.
ContentLoadResult ContentRegistry::Load(const fs::path& contentFolder)
{
    ContentLoadResult result;
    auto report = [&result](std::string message) {
        Log::Error("Content: " + message);
        result.errors.push_back(std::move(message));
    };

    std::error_code ec;
    const fs::path root = fs::weakly_canonical(contentFolder, ec);
    const fs::path definitions = root / "definitions";
    if (ec || !fs::is_directory(definitions, ec)) {
        report("no definitions folder in " + contentFolder.string());
        return result;
    }

    // Gather the files first, sorted, so load order (and FindByName's "first") is stable.
    std::vector<fs::path> files;
    fs::recursive_directory_iterator it(definitions, fs::directory_options::skip_permission_denied, ec);
    for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        const fs::directory_entry& entry = *it;
        if (entry.path().extension() != ".json") continue;
        fs::path path = entry.path();
        if (entry.is_symlink(ec)) {
            const fs::path target = fs::canonical(path, ec);
            if (ec || !IsInside(target, root)) {
                report(path.lexically_relative(root).string() + ": skipped, the link leads outside the content folder");
                ec.clear();
                continue;
            }
        }
        if (!entry.is_regular_file(ec)) continue;
        if (files.size() >= limits.maxFiles) {
            report("more than " + std::to_string(limits.maxFiles) + " definition files; the rest are skipped");
            break;
        }
        files.push_back(std::move(path));
    }
    if (ec) report("cannot list " + definitions.string() + ": " + ec.message());
    std::sort(files.begin(), files.end());

    // Pass 1: parse every file and create its asset, so references can resolve in any order.
    std::vector<Candidate> candidates;
    std::unordered_map<Guid, std::size_t> candidateByGuid;
    for (const fs::path& path : files) {
        Candidate c;
        c.file = path.lexically_relative(root).string();
        const std::uintmax_t size = fs::file_size(path, ec);
        if (ec) {
            report(c.file + ": cannot read: " + ec.message());
            ec.clear();
            continue;
        }
        // Tested before the buffer is allocated, so an oversized file costs no memory. A file of
        // exactly the limit passes.
        if (size > limits.maxFileBytes) {
            report(c.file + ": file of " + std::to_string(size) + " bytes is over the limit of " +
                   std::to_string(limits.maxFileBytes));
            continue;
        }
        std::ifstream in(path, std::ios::binary);
        std::string text(static_cast<std::size_t>(size), '\0');
        if (!in || !in.read(text.data(), static_cast<std::streamsize>(size))) {
            report(c.file + ": cannot read");
            continue;
        }
        if (const SerializeResult parsed = serializer.Parse(text, c.document); !parsed.ok) {
            report(c.file + ": malformed JSON: " + parsed.error);
            continue;
        }
        if (!c.document.is_object()) {
            report(c.file + ": expected one asset as a JSON object");
            continue;
        }
        const auto type = c.document.find("type");
        if (type == c.document.end() || !type->is_string()) {
            report(c.file + ": missing \"type\"");
            continue;
        }
        c.type = type->get<std::string>();
        if (assetTypes.find(c.type) == assetTypes.end()) {
            report(c.file + ": unknown content type " + json(c.type.substr(0, 64)).dump());
            continue;
        }
        const auto guid = c.document.find("guid");
        if (guid == c.document.end() || !guid->is_string() || !Guid::TryParse(guid->get_ref<const std::string&>(), c.guid) ||
            c.guid.IsEmpty()) {
            report(c.file + ": missing or malformed \"guid\"");
            continue;
        }
        const auto name = c.document.find("name");
        if (name == c.document.end() || !name->is_string()) {
            report(c.file + ": missing \"name\"");
            continue;
        }
        if (byGuid.count(c.guid) != 0) {
            report(c.file + ": GUID " + c.guid.ToString() + " is already loaded");
            continue;
        }
        // Within one load the first path in sorted order wins: if a.json and b.json share a GUID,
        // b.json is reported.
        if (const auto dup = candidateByGuid.find(c.guid); dup != candidateByGuid.end()) {
            report(c.file + ": GUID " + c.guid.ToString() + " is used by " + candidates[dup->second].file + " too");
            continue;
        }
        // Stored before the push, when size() is the slot this candidate is about to take. An
        // index stays right when the vector grows, where a pointer would not.
        candidateByGuid.emplace(c.guid, candidates.size());
        candidates.push_back(std::move(c));
    }

    // Fields that name a file of the content (a picture) are checked against this folder.
    struct LoadingFolder {
        // Publishes the folder to LoadingFolderHas on this thread. The destructor puts the former
        // value back on every way out, exceptions included, so no pointer to the local path
        // outlives the load.
        explicit LoadingFolder(const fs::path& root) : previous(loadingFolder) { loadingFolder = &root; }
        ~LoadingFolder() { loadingFolder = previous; }
        const fs::path* previous;
    } loading(root);

    // Pass 2: read the fields, references resolving against the new assets and those loaded
    // before. Whether a file's fields read cleanly does not depend on the others, so when some
    // fail, another pass over the rest (on fresh objects) keeps references away from them.
    std::vector<bool> dropped(candidates.size(), false);
    std::vector<std::string> unresolved;
    std::vector<std::string> warnings;
    // Each pass that drops an asset re-reads the rest, so nothing keeps a reference to a dropped
    // one; every pass but the last drops at least one, so this ends.
    for (std::size_t pass = 0; pass <= candidates.size(); ++pass) {
        // With three candidates there are at most four passes: three that each drop one and a last
        // that drops none. Drops can spread: if A requires B and B fails after A was read, A finds
        // B missing in the next pass and goes too.
        for (std::size_t i = 0; i < candidates.size(); ++i) {
            // The cast holds because pass 1 let through only names in assetTypes, which
            // RegisterType fills with types derived from ContentAsset. All objects exist before a
            // field is read, so a reference can point to one not yet read.
            if (!dropped[i]) candidates[i].asset = std::dynamic_pointer_cast<ContentAsset>(types->Create(candidates[i].type));
        }
        // References between definitions do not own (the registry does), so a definition that
        // names itself, or a ring of them, is freed with the registry.
        const Serializer::AssetResolver resolver = [&](const Guid& guid) -> std::shared_ptr<ContentAsset> {
            // A GUID of this load is settled here and does not fall through to Find; a dropped
            // candidate gives null.
            if (const auto found = candidateByGuid.find(guid); found != candidateByGuid.end()) {
                return dropped[found->second] ? nullptr : ContentAsset::Reference(candidates[found->second].asset);
            }
            return ContentAsset::Reference(Find(guid));
        };
        // Messages about surviving assets are kept from the last pass alone, or each re-read would
        // repeat them. Those that drop an asset are reported at once, as it is not read again.
        unresolved.clear();
        warnings.clear();
        bool anyFailed = false;
        for (std::size_t i = 0; i < candidates.size(); ++i) {
            Candidate& c = candidates[i];
            if (dropped[i]) continue;
            std::vector<std::string> missing;
            std::vector<std::string> held;
            std::vector<std::string> faults;
            const SerializeResult read = serializer.ReadFields(c.document, *c.asset, resolver, missing, &held, &faults);
            if (!read.ok) {
                report(c.file + ": " + read.error);
                dropped[i] = true;
                anyFailed = true;
                continue;
            }
            if (!missing.empty() && c.asset->RequiresResolvedReferences()) {
                for (const std::string& message : missing) report(c.file + ": " + message);
                report(c.file + ": not loaded, it refers to assets that are missing");
                dropped[i] = true;
                anyFailed = true;
                continue;
            }
            // From here the asset is kept for this pass: unresolved references and field faults
            // become errors, held values only warnings.
            for (std::string& message : missing) unresolved.push_back(c.file + ": " + message);
            for (std::string& message : faults) unresolved.push_back(c.file + ": " + message);
            for (std::string& message : held) warnings.push_back(c.file + ": " + message);
        }
        if (!anyFailed) break;
    }
    for (std::string& message : unresolved) report(std::move(message));
    for (std::string& message : warnings) {
        Log::Warning("Content: " + message);
        result.warnings.push_back(std::move(message));
    }

    for (std::size_t i = 0; i < candidates.size(); ++i) {
        if (dropped[i]) continue;
        const std::shared_ptr<ContentAsset>& asset = candidates[i].asset;
        store->push_back(asset);
        asset->store.keeper = store;
        // This handle points to one asset but shares ownership of the whole store. Holding one
        // asset of three keeps all three alive, so the references between them, which own nothing,
        // stay valid.
        std::shared_ptr<ContentAsset> held(store, asset.get());
        byGuid.emplace(candidates[i].guid, held);
        byType[candidates[i].type].push_back(std::move(held));
        ++result.loaded;
    }
    // A separate loop, so that each OnLoaded hook can already look up every asset of this load.
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        if (!dropped[i]) candidates[i].asset->OnLoaded();
    }
    return result;
}

// An empty result says that no load is reading fields on this thread; false says that the path
// does not resolve inside the folder or names no regular file.
std::optional<bool> ContentRegistry::LoadingFolderHas(std::string_view relativePath)
{
    if (!loadingFolder) return std::nullopt;
    const auto resolved = FileSystem::ResolveInside(*loadingFolder, fs::path(std::string(relativePath)));
    if (!resolved.ok) return false;
    std::error_code ec;
    return fs::is_regular_file(resolved.path, ec);
}

std::shared_ptr<ContentAsset> ContentRegistry::Find(const Guid& guid) const
{
    const auto it = byGuid.find(guid);
    return it == byGuid.end() ? nullptr : it->second;
}

std::shared_ptr<ContentAsset> ContentRegistry::Find(std::string_view type, const Guid& guid) const
{
    std::shared_ptr<ContentAsset> asset = Find(guid);
    return asset && asset->TypeName() == type ? asset : nullptr;
}

std::shared_ptr<ContentAsset> ContentRegistry::FindByName(std::string_view type, std::string_view assetName) const
{
    for (const auto& asset : AllOfType(type)) {
        if (asset->name == assetName) return asset;
    }
    return nullptr;
}

// The reference is to the registry's own list, which a later Load may extend, so iterators must
// not be held across one. An unknown type gets a shared empty list.
const std::vector<std::shared_ptr<ContentAsset>>& ContentRegistry::AllOfType(std::string_view type) const
{
    static const std::vector<std::shared_ptr<ContentAsset>> none;
    const auto it = byType.find(type);
    return it == byType.end() ? none : it->second;
}

} // namespace Brasswick::Engine
