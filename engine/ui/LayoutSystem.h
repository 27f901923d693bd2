#pragma once
// The layout pass of a frame: root canvases follow the screen (size and scaler), then
// grids place their children, parents before children.

namespace engine {

class LayoutSystem {
 public:
  static void RunLayout();
};

}  // namespace engine
