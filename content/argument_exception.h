#pragma once
// An argument a caller got wrong: the message and, apart from it, the parameter's name.
#include <stdexcept>
#include <string>

namespace ca::zepho::addressables {

class ArgumentException : public std::invalid_argument {
 public:
  ArgumentException(const std::string& message, std::string paramName)
      : std::invalid_argument(message), _paramName(std::move(paramName)) {}
  const std::string& paramName() const { return _paramName; }

 private:
  std::string _paramName;
};

// A required argument that was missing.
class ArgumentNullException : public ArgumentException {
 public:
  explicit ArgumentNullException(std::string paramName)
      : ArgumentException("Value cannot be null.", std::move(paramName)) {}
};

}  // namespace ca::zepho::addressables
