#pragma once
// Finding the camera picture's material from the animations that tint it.
#include "platform/render/material.h"

namespace ca::zepho {

struct VideoBackground {
  static constexpr const char* VIDEOBACKGROUND_NAME = "VideoBackground";

  // The own copy of the material of the mesh renderer on the scene object named
  // "VideoBackground" (made on first use, see Renderer::material); none without one.
  static std::shared_ptr<engine::render::Material> MaterialInstance();
  // "_AddColor" as a grey of `value` (0: nothing added, 1: white).
  static engine::Color AddedWhite(float value) { return {value, value, value, value}; }
};

}  // namespace ca::zepho
