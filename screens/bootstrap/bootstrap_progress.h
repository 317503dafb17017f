#pragma once
// What the start-up window reads from the start-up sequence, and the one call it makes
// back. The start-up component implements it; the window finds it in the loaded scenes
// when it opens.
#include <optional>

namespace ca::zepho::ui {

class IBootstrapProgress {
 public:
  virtual ~IBootstrapProgress() = default;
  // The number of start-up steps the bar is divided into.
  virtual float _AmntOfSteps() const = 0;
  // The completed fraction (0 to 1) of the current start-up download while its handle is
  // valid; none before it starts and once it has been released.
  virtual std::optional<float> _PublicDownloadCompletion() const = 0;
  // The bar is full: the start-up may go on to its warnings.
  virtual void OnBootstrapCompleted() = 0;
};

}  // namespace ca::zepho::ui
