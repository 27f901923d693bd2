#pragma once
// Keeps its rectangle (anchored at one point) exactly the size of the parent canvas, so
// that its size delta is the canvas size, as the dock's scaling reads it.

#include "engine/core/Behaviour.h"

namespace grovekeep {

class CanvasSizedRect : public engine::Behaviour {
 public:
  void Start() override { Fit(); }
  void LateUpdate() override { Fit(); }

 private:
  void Fit();
};

}  // namespace grovekeep
