#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace Brasswick::Engine {

// Turns a content name into a file under a content folder, and reads it, safely: names come
// from content and game code, so they are checked before they touch the file system.
class ContentFile {
public:
    static constexpr std::size_t kMaxFileBytes = 16u * 1024u * 1024u;
    static constexpr std::size_t kMaxNameLength = 128;
    static constexpr std::size_t kMaxPathSegments = 16;

    // A plain name: 1..128 characters, no '/', '\\', ':', control characters, and not
    // starting with '.' (so no "." or "..").
    static bool IsPlainName(std::string_view name);
    // `folder`/`name`.json for a plain name, or with allowSubfolders `folder`/A/B/C.json for
    // "A/B/C" where every segment is a plain name. Throws ContentError on a bad name, or
    // when the file resolves outside the folder (a symbolic link).
    static std::filesystem::path Resolve(const std::filesystem::path& folder, std::string_view name,
                                         bool allowSubfolders);
    // Why `name` names no template file under the content folder's "templates" (a bad name,
    // or no such file), or empty when it does.
    static std::string TemplateProblem(const std::filesystem::path& contentRoot, std::string_view name);
    // The whole file; throws ContentError naming it when it is missing, unreadable or larger
    // than kMaxFileBytes.
    static std::string Read(const std::filesystem::path& file);
};

} // namespace Brasswick::Engine
