#pragma once
// SystemInfo: the device's model and graphics device (the render backend sets the latter).
#include <string>

namespace engine {

class SystemInfo {
public:
    // The machine's product name (DMI), else "PC".
    static const std::string& deviceModel();
    static void SetDeviceModel(std::string model);
    // The renderer's name; "Null Device" until a backend sets it.
    static const std::string& graphicsDeviceName();
    static void SetGraphicsDeviceName(std::string name);
    // "Linux <release>".
    static std::string operatingSystem();
};

}  // namespace engine
