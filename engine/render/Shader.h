#pragma once
// A "shader" is an effect program written in C++ and registered under a resource path
// ("Shaders/TransitionCube"). Loading one through Resources and asking isSupported()
// work as for any resource; Graphics::Blit runs it with a material's properties.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Asset.h"
#include "engine/render/RenderBackend.h"

namespace engine {

class Material;
class Texture;

class Shader : public Asset {
public:
    using Factory = std::function<std::shared_ptr<Shader>()>;

    // Makes `factory` answer loads of `resourcePath` (no extension, e.g. "Shaders/Frost").
    // Registering a path again replaces the earlier factory.
    static void Register(std::string resourcePath, Factory factory);
    // A new instance of the shader registered under the path; nullptr when none is.
    static std::shared_ptr<Shader> Create(std::string_view resourcePath);
    static bool IsRegistered(std::string_view resourcePath);

    // True when the current renderer can run the program (false without a backend).
    bool isSupported() const;

    // Gives a new material the shader's properties with their default values.
    virtual void SetDefaults(Material& material) const;
    // What the program needs of the renderer; by default target textures and geometry.
    virtual bool Supports(const RenderCaps& caps) const;
    // Draws `source` through the effect onto the whole current target, which is a unit
    // view (0..1 on both axes, y up). `source` may be nullptr (the white texture is used).
    virtual void Render(Texture* source, const Material& material) const = 0;
};

}  // namespace engine

#include "engine/assets/Resources.h"

namespace engine {
// Shaders are programs, not files: loading "Shaders/..." asks the registry. One instance
// per path is kept while loaded, like any cached resource.
template <>
std::shared_ptr<Shader> Resources::Load<Shader>(std::string_view path);
template <>
bool Resources::Exists<Shader>(std::string_view path);
}  // namespace engine
