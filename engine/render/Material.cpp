/*
 * Stores an effect's parameters in one map from name to a float, colour or texture. The
 * constructor lets the shader fill in its defaults, then setters overwrite entries and typed
 * getters look them up.
 */
#include "engine/render/Material.h"

#include <cassert>

#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace engine {

Material::Material(std::shared_ptr<Shader> shader) : shader_(std::move(shader)) {
    assert(shader_ && "Material needs a shader");
    // With asserts compiled out, a null shader leaves the name and properties empty.
    if (shader_) {
        name = shader_->name();
        shader_->SetDefaults(*this);
    }
}

void Material::SetFloat(std::string_view property, float value) {
    // Assignment replaces the kind too: after SetFloat("_Color", 1), GetColor("_Color") returns
    // its fallback.
    properties_[std::string(property)] = value;
}

float Material::GetFloat(std::string_view property, float fallback) const {
    auto it = properties_.find(property);
    if (it == properties_.end()) return fallback;
    const float* value = std::get_if<float>(&it->second);
    return value ? *value : fallback;
}

void Material::SetColor(std::string_view property, Color value) {
    properties_[std::string(property)] = value;
}

Color Material::GetColor(std::string_view property, Color fallback) const {
    auto it = properties_.find(property);
    if (it == properties_.end()) return fallback;
    const Color* value = std::get_if<Color>(&it->second);
    return value ? *value : fallback;
}

void Material::SetTexture(std::string_view property, std::shared_ptr<Texture> texture) {
    properties_[std::string(property)] = std::move(texture);
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view property) const {
    auto it = properties_.find(property);
    if (it == properties_.end()) return nullptr;
    // A null texture that was set reads the same as an absent one; HasProperty tells them apart.
    const auto* value = std::get_if<std::shared_ptr<Texture>>(&it->second);
    return value ? *value : nullptr;
}

bool Material::HasProperty(std::string_view property) const {
    return properties_.contains(property);
}

}  // namespace engine
