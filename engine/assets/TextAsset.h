#pragma once
// TextAsset: a text file (".txt", ".json", ".csv", ".tsv", ".xml", ".bytes").
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Asset.h"

namespace engine {

class TextAsset : public Asset {
public:
    explicit TextAsset(std::string bytes);
    // The text, without a UTF-8 byte order mark.
    std::string_view text() const;
    // The file's bytes as read.
    const std::string& bytes() const { return bytes_; }

    // Reads a file; nullptr (with an error log) when it cannot be read.
    static std::shared_ptr<TextAsset> FromFile(const std::filesystem::path& file);

private:
    std::string bytes_;
};

// Reads a whole file; false when it cannot.
bool ReadWholeFile(const std::filesystem::path& file, std::string& out);

}  // namespace engine
