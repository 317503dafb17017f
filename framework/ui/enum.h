#pragma once
// A layer value of any enumeration, with its type, as the window manager's operations take
// it ("an Enum"). The manager checks the type against its content's layer enumeration.
//
// An enumeration names its values for the window manager by specialising EnumTraits.
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

namespace ca::zepho::ui {

template <typename T>
struct EnumTraits;  // static const std::vector<std::pair<std::string, int>>& Values();

class Enum {
 public:
  template <typename E>
    requires std::is_enum_v<E>
  Enum(E value)  // NOLINT: any enumeration value passes as a layer
      : _type(typeid(E)), _value(static_cast<int>(value)) {}

  std::type_index type() const { return _type; }
  int value() const { return _value; }

 private:
  std::type_index _type;
  int _value;
};

// A layer value of another enumeration than the content's.
class ArrayTypeMismatchException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A missing object where one is required.
class NullReferenceException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace ca::zepho::ui
