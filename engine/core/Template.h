#pragma once
// Templates ("prefabs") are builder functions: they make an object tree under parent and
// return its root. Instantiate runs one.
#include <functional>

namespace engine {

class GameObject;
class Transform;

using Template = std::function<GameObject*(Transform* parent)>;

// Builds template under parent (nullptr: a root of the active scene); returns its root.
GameObject* Instantiate(const Template& templ, Transform* parent = nullptr);

}  // namespace engine
