/*
 * Reads a whole file into memory as raw bytes and keeps them unchanged in the asset. The byte
 * order mark is skipped only when the text is viewed, so bytes() still shows it.
 */
#include "engine/assets/TextAsset.h"

#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace engine {

TextAsset::TextAsset(std::string bytes) : bytes_(std::move(bytes)) {}

// The view points into bytes_, so it must not outlive the asset.
std::string_view TextAsset::text() const {
    std::string_view t = bytes_;
    if (t.size() >= 3 && static_cast<unsigned char>(t[0]) == 0xEF &&
        static_cast<unsigned char>(t[1]) == 0xBB && static_cast<unsigned char>(t[2]) == 0xBF)
        t.remove_prefix(3);
    return t;
}

bool ReadWholeFile(const std::filesystem::path& file, std::string& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    // An empty file sets failbit on ss, not on in, so it still succeeds with an empty string.
    ss << in.rdbuf();
    if (in.bad()) return false;
    out = std::move(ss).str();
    return true;
}

std::shared_ptr<TextAsset> TextAsset::FromFile(const std::filesystem::path& file) {
    std::string bytes;
    if (!ReadWholeFile(file, bytes)) {
        Log::Error("TextAsset: cannot read '{}'", file.string());
        return nullptr;
    }
    return std::make_shared<TextAsset>(std::move(bytes));
}

}  // namespace engine
