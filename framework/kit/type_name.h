/*
 * Turns a type's runtime name into readable dotted text: TypeName hands its typeid to
 * DottedTypeName, which demangles it, or keeps the raw name when demangling fails.
 */
#pragma once
// The full, dotted name of a C++ type ("ca.zepho.ui.UI"), as managers name their objects.
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

namespace ca::zepho {

inline std::string DottedTypeName(const std::type_info& info) {
  int status = 0;
  // __cxa_demangle returns a malloc'd buffer, so the pointer must release it with std::free, not
  // delete.
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(info.name(), nullptr, nullptr, &status),
                                                   std::free);
  std::string name = status == 0 && demangled ? demangled.get() : info.name();
  std::string out;
  out.reserve(name.size());
  for (size_t i = 0; i < name.size(); ++i) {
    // Two colons become one dot, and a lone colon is kept.
    if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
      out += '.';
      ++i;
    } else {
      out += name[i];
    }
  }
  return out;
}

template <typename T>
std::string TypeName() {
  return DottedTypeName(typeid(T));
}

}  // namespace ca::zepho
