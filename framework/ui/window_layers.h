#pragma once
// The app's window layers, in drawing order from back to front. The window manager builds
// one layer per value, with canvas sorting order equal to the value.
#include <cstdint>

#include "framework/ui/enum.h"

namespace ca::zepho::ui {

enum class WindowLayers : std::int32_t {
  Background = 0,
  Middleground = 1,
  Foreground = 2,
  HUD = 3,
  Popup = 4,
  Loading = 5,
  OverLoading = 6,
  Debug = 7,
};

template <>
struct EnumTraits<WindowLayers> {
  static const std::vector<std::pair<std::string, int>>& Values() {
    static const std::vector<std::pair<std::string, int>> values = {
        {"Background", 0}, {"Middleground", 1}, {"Foreground", 2}, {"HUD", 3},
        {"Popup", 4},      {"Loading", 5},      {"OverLoading", 6}, {"Debug", 7},
    };
    return values;
  }
};

// The framework's placeholder before an app has its own layer content.
enum class DefaultWindowLayers : std::int32_t { PlaceYourUIContentInTheResourcesFolderForLayersToAppear = 0 };

template <>
struct EnumTraits<DefaultWindowLayers> {
  static const std::vector<std::pair<std::string, int>>& Values() {
    static const std::vector<std::pair<std::string, int>> values = {
        {"PlaceYourUIContentInTheResourcesFolderForLayersToAppear", 0}};
    return values;
  }
};

}  // namespace ca::zepho::ui
