/*
 * Turns metadata JSON into a PictureMetadata or a reason for refusing it. Parse walks the root
 * object and hands each member to a small reader; the readers return a default for an absent
 * member and throw a JSON exception for a bad one. Parse catches these together with the library's
 * own syntax errors, so callers see a nullopt and a message instead of an exception.
 */
#include "game/content/PictureMetadata.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace grovekeep {

namespace {

// A string member, "" when absent or null; throws on any other type.
std::string ReadString(const nlohmann::json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end() || it->is_null()) return {};
    return it->get<std::string>();
}

// A number member, 0 when absent; throws on any other type and on a number that is no
// finite float (an overflowed literal reads as inf; a double past float range won't convert).
float ReadNumber(const nlohmann::json& object, const char* key) {
    // Unlike a string member, an explicit null is not taken as absent here: it fails the number
    // test below and throws.
    const auto it = object.find(key);
    if (it == object.end()) return 0.0f;
    if (!it->is_number())
        throw nlohmann::json::type_error::create(302, std::string(key) + " is not a number", &*it);
    const double value = it->get<double>();
    // The range is checked while the value is still a double, because converting one outside float
    // range is undefined. For example, 1e39 is a finite double but exceeds the float maximum of
    // about 3.4e38, so it is refused.
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max())
        throw nlohmann::json::out_of_range::create(
            406, std::string(key) + " is out of range: " + it->dump(), &*it);
    return static_cast<float>(value);
}

engine::Vector3 ReadVector(const nlohmann::json& root, const char* key) {
    const auto it = root.find(key);
    // The zero vector stands for an absent member; an empty object gives the same result through
    // ReadNumber's defaults.
    if (it == root.end()) return {0.0f, 0.0f, 0.0f};
    if (!it->is_object())
        throw nlohmann::json::type_error::create(302, std::string(key) + " is not an object", &*it);
    return {ReadNumber(*it, "x"), ReadNumber(*it, "y"), ReadNumber(*it, "z")};
}

}  // namespace

std::optional<PictureMetadata> PictureMetadata::Parse(std::string_view jsonText,
                                                      std::string& error) {
    PictureMetadata metadata;
    CopyrightInfo& copyright = metadata.imageCopyright;
    try {
        const nlohmann::json root = nlohmann::json::parse(jsonText);
        if (!root.is_object())
            throw nlohmann::json::type_error::create(302, "metadata is not an object", &root);
        if (const auto it = root.find("imageCopyright"); it != root.end() && !it->is_null()) {
            if (!it->is_object())
                throw nlohmann::json::type_error::create(302, "imageCopyright is not an object",
                                                         &*it);
            copyright.imageName = ReadString(*it, "imageName");
            copyright.author = ReadString(*it, "author");
            copyright.license = ReadString(*it, "license");
            copyright.url = ReadString(*it, "url");
        }
        metadata.imageCenter = ReadVector(root, "imageCenter");
        metadata.scaleFactor = ReadVector(root, "scaleFactor");
    } catch (const nlohmann::json::exception& e) {
        // `error` is written on this path alone; after a success it keeps whatever the caller had
        // in it.
        error = e.what();
        return std::nullopt;
    }
    return metadata;
}

}  // namespace grovekeep
