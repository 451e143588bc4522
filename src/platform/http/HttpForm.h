#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Brasswick::Engine {

// The fields of a form post, in the order they were added: text fields and file parts. A
// file part carries the bytes themselves (read by the game from a file it chose), never a
// path, so nothing typed by the player can name a file to send. A form with a file part is
// sent as multipart form data, one without as URL-encoded text.
class HttpForm {
public:
    struct Field {
        std::string name;
        std::string value;
    };
    struct FilePart {
        std::string name;
        std::string bytes;
        std::string fileName;
        std::string mediaType;
    };

    void AddField(std::string name, std::string value);
    void AddBinaryData(std::string name, std::string bytes, std::string fileName,
                       std::string mediaType = "application/octet-stream");

    const std::vector<Field>& Fields() const { return fields; }
    const std::vector<FilePart>& Files() const { return files; }
    bool IsMultipart() const { return !files.empty(); }
    // Names, values and file bytes together.
    std::size_t TotalBytes() const;

private:
    std::vector<Field> fields;
    std::vector<FilePart> files;
};

} // namespace Brasswick::Engine
