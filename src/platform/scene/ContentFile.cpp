/*
 * Turns content names into .json paths below a folder and loads file text, throwing ContentError
 * when a step fails. Resolve checks the name as text first and compares real paths afterwards; it
 * does not ask whether the file exists. TemplateProblem builds on Resolve but hands the reason
 * back as text instead of throwing. Read takes its path as given, so a name has to go through
 * Resolve first.
 */
#include "platform/scene/ContentFile.h"

#include "platform/scene/ContentError.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

namespace Brasswick::Engine {

bool ContentFile::IsPlainName(std::string_view name)
{
    if (name.empty() || name.size() > kMaxNameLength || name.front() == '.') {
        return false;
    }
    for (char c : name) {
        // As a signed char, a byte of 0x80 or more (UTF-8 text) would be negative and be refused
        // as below 0x20.
        auto byte = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || c == ':' || byte < 0x20 || byte == 0x7f) {
            return false;
        }
    }
    return true;
}

std::filesystem::path ContentFile::Resolve(const std::filesystem::path& folder, std::string_view name,
                                           bool allowSubfolders)
{
    std::filesystem::path file = folder;
    std::string_view rest = name;
    std::size_t segments = 0;
    bool ok = !name.empty() && name.size() <= kMaxNameLength * 4;
    while (ok) {
        // Without allowSubfolders the whole name is one segment, and a '/' in it is then refused
        // by IsPlainName. With it, "a/b" adds folder a and then b.json, while "a//b" and "a/"
        // leave an empty segment and fail.
        std::size_t slash = allowSubfolders ? rest.find('/') : std::string_view::npos;
        std::string_view segment = rest.substr(0, slash);
        if (!IsPlainName(segment) || ++segments > kMaxPathSegments) {
            ok = false;
            break;
        }
        if (slash == std::string_view::npos) {
            // The ending is appended, not replaced: "door.v2" becomes "door.v2.json".
            file /= std::string(segment) + ".json";
            break;
        }
        file /= std::string(segment);
        rest = rest.substr(slash + 1);
    }
    if (!ok) {
        throw ContentError("'" + std::string(name) + "' is not a valid content name (plain names only"
                           + std::string(allowSubfolders ? ", joined by '/'" : "") + ")");
    }
    // Refuse a file that a symbolic link takes outside the content folder.
    std::error_code error;
    auto realFolder = std::filesystem::weakly_canonical(folder, error);
    auto realFile = error ? file : std::filesystem::weakly_canonical(file, error);
    if (!error) {
        // Compares whole path elements, not characters: for folder /data/content, the file
        // /data/content2/a.json stops matching at "content2", before the folder's end, and is
        // refused.
        auto [folderEnd, fileAt] = std::mismatch(realFolder.begin(), realFolder.end(), realFile.begin(), realFile.end());
        if (folderEnd != realFolder.end()) {
            throw ContentError("content file '" + file.string() + "' lies outside its folder");
        }
    }
    return file;
}

std::string ContentFile::TemplateProblem(const std::filesystem::path& contentRoot, std::string_view name)
{
    std::filesystem::path file;
    try {
        file = Resolve(contentRoot / "templates", name, true);
    } catch (const ContentError& error) {
        return "template '" + std::string(name) + "': " + error.what();
    }
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(file, ignored)) return "template '" + std::string(name) + "' does not exist";
    return {};
}

std::string ContentFile::Read(const std::filesystem::path& file)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        throw ContentError("content file '" + file.string() + "' is missing");
    }
    auto size = std::filesystem::file_size(file, error);
    if (error) {
        throw ContentError("content file '" + file.string() + "' cannot be read: " + error.message());
    }
    // Checked before the resize below, so an oversized file never costs its memory.
    if (size > kMaxFileBytes) {
        throw ContentError("content file '" + file.string() + "' is too large (" + std::to_string(size)
                           + " bytes, at most " + std::to_string(kMaxFileBytes) + ")");
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw ContentError("content file '" + file.string() + "' cannot be opened");
    }
    std::string text;
    text.resize(static_cast<std::size_t>(size));
    in.read(text.data(), static_cast<std::streamsize>(size));
    // A file that shrank since its size was taken gives fewer bytes and is refused rather than
    // returned with a tail of zeros.
    if (static_cast<std::size_t>(in.gcount()) != size) {
        throw ContentError("content file '" + file.string() + "' could not be read in full");
    }
    return text;
}

} // namespace Brasswick::Engine
