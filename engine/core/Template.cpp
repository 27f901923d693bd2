/*
 * Runs a builder function; an empty one logs an error and gives nullptr.
 */
#include "engine/core/Template.h"

#include "engine/core/Log.h"

namespace engine {

GameObject* Instantiate(const Template& templ, Transform* parent) {
    if (!templ) {
        Log::Error("Instantiate: empty template");
        return nullptr;
    }
    return templ(parent);
}

}  // namespace engine
