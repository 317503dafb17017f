#pragma once
// Readable names of C++ types, for the library's messages.
#include <string>
#include <typeinfo>

namespace Tesselin::Bramblet::SaveGame {

// The type's full name as the compiler spells it in source ("std::vector<int, ...>").
std::string TypeName(const std::type_info& type);

template <typename T>
std::string TypeName() {
  return TypeName(typeid(T));
}

}  // namespace Tesselin::Bramblet::SaveGame
