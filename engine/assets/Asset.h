#pragma once
// Asset: base of everything Resources loads. Shared by the cache and its users.
#include <string>

namespace engine {

class Asset {
public:
    virtual ~Asset() = default;
    // File name without extension ("hedgehog").
    const std::string& name() const { return name_; }
    // Resource path it was loaded under ("Images/hedgehog"); empty when made in code.
    const std::string& resourcePath() const { return resourcePath_; }
    void SetName(std::string name) { name_ = std::move(name); }

private:
    friend class Resources;
    std::string name_;
    std::string resourcePath_;
};

}  // namespace engine
