/*
 * Keeps a table from resource paths to shader factories and lets Resources load from it as if the
 * programs were files. Create builds a new instance on every call, while Resources::Load shares
 * one for as long as somebody holds it.
 */
#include "engine/render/Shader.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/render/Material.h"

namespace engine {
namespace {
// Built on first use, so registration works even during static initialisation. std::less<> allows
// lookup by string_view without building a string.
std::map<std::string, Shader::Factory, std::less<>>& Registry() {
    static std::map<std::string, Shader::Factory, std::less<>> registry;
    return registry;
}
}  // namespace

void Shader::Register(std::string resourcePath, Factory factory) {
    Registry()[std::move(resourcePath)] = std::move(factory);
}

std::shared_ptr<Shader> Shader::Create(std::string_view resourcePath) {
    auto& registry = Registry();
    auto it = registry.find(resourcePath);
    if (it == registry.end() || !it->second) return nullptr;
    std::shared_ptr<Shader> shader = it->second();
    if (shader) {
        // The name is the part after the last slash: "Shaders/TransitionCube" becomes
        // "TransitionCube".
        auto slash = resourcePath.rfind('/');
        shader->SetName(std::string(
            slash == std::string_view::npos ? resourcePath : resourcePath.substr(slash + 1)));
    }
    return shader;
}

bool Shader::IsRegistered(std::string_view resourcePath) {
    return Registry().contains(resourcePath);
}

bool Shader::isSupported() const {
    RenderBackend* backend = RenderBackend::Current();
    return backend && Supports(backend->caps());
}

void Shader::SetDefaults(Material&) const {}

bool Shader::Supports(const RenderCaps& caps) const {
    return caps.renderTargets && caps.geometry;
}

template <>
std::shared_ptr<Shader> Resources::Load<Shader>(std::string_view path) {
    // Weak pointers do not keep shaders alive: once the last holder lets go, the next load creates
    // a new instance and overwrites the expired entry. While one lives, registering its path again
    // does not affect loads.
    static std::map<std::string, std::weak_ptr<Shader>, std::less<>> loaded;
    if (auto it = loaded.find(path); it != loaded.end())
        if (auto shader = it->second.lock()) return shader;
    if (!IsSafePath(path)) {
        Log::Error("Resources: refused path '{}' (absolute, '..' or empty)", path);
        return nullptr;
    }
    std::shared_ptr<Shader> shader = Shader::Create(path);
    if (!shader) {
        Log::Warning("Resources: '{}' not found", path);
        return nullptr;
    }
    shader->resourcePath_ = std::string(path);
    loaded[std::string(path)] = shader;
    return shader;
}

template <>
bool Resources::Exists<Shader>(std::string_view path) {
    return IsSafePath(path) && Shader::IsRegistered(path);
}

}  // namespace engine
