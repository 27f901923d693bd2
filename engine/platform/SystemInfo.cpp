/*
 * Describes the machine from a kernel file and uname, with fixed fallbacks, and lets both device
 * names be replaced until the next reset.
 */
#include "engine/platform/SystemInfo.h"

#include <sys/utsname.h>

#include <fstream>

#include "engine/core/ProcessState.h"

namespace engine {

namespace {

// Takes the first line of the file without trailing spaces or carriage returns; a missing file or
// blank line leaves the model empty and gives "PC".
std::string ReadDeviceModel() {
    std::ifstream in("/sys/devices/virtual/dmi/id/product_name");
    std::string model;
    if (in) std::getline(in, model);
    while (!model.empty() && (model.back() == ' ' || model.back() == '\r')) model.pop_back();
    return model.empty() ? "PC" : model;
}

struct InfoState {
    std::string deviceModel = ReadDeviceModel();
    std::string graphicsDeviceName = "Null Device";
};

InfoState& S() {
    static InfoState state;
    return state;
}

// Building a new InfoState reads the model file again and puts the graphics name back to "Null
// Device".
ProcessStateEntry g_reset{"SystemInfo", ProcessLayer::Engine, [] { S() = InfoState{}; }};

}  // namespace

const std::string& SystemInfo::deviceModel() {
    return S().deviceModel;
}
void SystemInfo::SetDeviceModel(std::string model) {
    S().deviceModel = std::move(model);
}
const std::string& SystemInfo::graphicsDeviceName() {
    return S().graphicsDeviceName;
}
void SystemInfo::SetGraphicsDeviceName(std::string name) {
    S().graphicsDeviceName = std::move(name);
}

std::string SystemInfo::operatingSystem() {
    utsname u{};
    // uname returns non-zero on failure, when u holds no usable release.
    if (uname(&u) != 0) return "Linux";
    return std::string(u.sysname) + " " + u.release;
}

}  // namespace engine
