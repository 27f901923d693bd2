#pragma once
// Forwards to the systems' order (SystemOrder.h) and their list (engine/runtime/Systems.h)
// for the render system, which still includes this name and installs the list from
// RenderSystem::Install; it goes when those two move above render.
#include "engine/core/SystemOrder.h"
#include "engine/runtime/Systems.h"
