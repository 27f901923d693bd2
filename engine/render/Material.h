#pragma once
// Named properties for an effect program ("_BlendAmount", "_Color", "_SecondTex").

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "engine/math/Color.h"

namespace engine {

class Shader;
class Texture;

class Material {
public:
    // A material with the shader's default properties; nullptr shader is a programming error.
    explicit Material(std::shared_ptr<Shader> shader);

    const std::shared_ptr<Shader>& shader() const { return shader_; }
    std::string name;

    void SetFloat(std::string_view property, float value);
    // The float, or `fallback` when absent or of another kind.
    float GetFloat(std::string_view property, float fallback = 0) const;
    void SetColor(std::string_view property, Color value);
    Color GetColor(std::string_view property, Color fallback = {1, 1, 1, 1}) const;
    // The material keeps the texture alive while it holds it.
    void SetTexture(std::string_view property, std::shared_ptr<Texture> texture);
    std::shared_ptr<Texture> GetTexture(std::string_view property) const;
    // True when the property was set or declared by the shader's defaults.
    bool HasProperty(std::string_view property) const;

private:
    using Value = std::variant<float, Color, std::shared_ptr<Texture>>;
    std::shared_ptr<Shader> shader_;
    std::map<std::string, Value, std::less<>> properties_;
};

}  // namespace engine
