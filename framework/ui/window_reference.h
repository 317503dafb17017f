#pragma once
// Addressable references to window templates: the usual argument of an open request. The
// type parameter names the Window subclass the template carries.
#include <memory>
#include <string>
#include <utility>

#include "framework/kit/asset_references.h"

namespace ca::zepho::ui {

class Window;
class WindowHandle;

template <typename T>
class WindowReferenceBase : public ComponentReference<Window> {
 public:
  WindowReferenceBase() = default;
  explicit WindowReferenceBase(std::string guid) : ComponentReference<Window>(std::move(guid)) {}
};

class WindowReference : public WindowReferenceBase<Window> {
 public:
  WindowReference() = default;
  explicit WindowReference(std::string guid) : WindowReferenceBase<Window>(std::move(guid)) {}
  // Opens the window shown, with no parameter or callback, re-showing it when it is open.
  std::shared_ptr<WindowHandle> Open() const;
};

}  // namespace ca::zepho::ui
