#pragma once
// The registry of saveable classes. Files name a class by its module-qualified name (the
// class's full name, a comma and the name of the module that defines it, for example
// "ca.zepho.legacy.DinosaurSave, Kuvo"); readers resolve that name here to create objects.
// A class is registered once, usually from a static registrar in its source file:
//
//   const auto& kDinosaurSaveClass =
//       SerializableClasses::Register<DinosaurSave>("ca.zepho.legacy.DinosaurSave, Kuvo");
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <type_traits>
#include <typeinfo>

#include "savegame/serializable.h"

namespace Tesselin::Bramblet::SaveGame::Serialization {

class SerializableClass {
 public:
  using Factory = std::function<std::shared_ptr<SerializableObject>()>;

  SerializableClass(std::string fullName, bool isPublic, std::type_index type, Factory factory);

  // The module-qualified name, as files store it.
  const std::string& FullName() const { return _fullName; }
  // The class's own name, without namespace, enclosing class or module.
  const std::string& Name() const { return _name; }
  // Whether readers of collections may create it (a class not meant to be saved is not).
  bool IsPublic() const { return _isPublic; }
  std::type_index Type() const { return _type; }
  // A new object made with the class's parameterless constructor.
  std::shared_ptr<SerializableObject> CreateInstance() const { return _factory(); }

 private:
  std::string _fullName;
  std::string _name;
  bool _isPublic;
  std::type_index _type;
  Factory _factory;
};

class SerializableClasses {
 public:
  // Registers C under `fullName`. Registering the same class under the same name again
  // returns the first registration; a name or class already taken otherwise throws
  // std::invalid_argument.
  template <typename C>
  static const SerializableClass& Register(std::string fullName, bool isPublic = true) {
    static_assert(std::is_base_of_v<SerializableObject, C>, "a saveable class implements ISerializable");
    return Add(std::move(fullName), isPublic, typeid(C), [] { return std::make_shared<C>(); });
  }

  // The class a file names; TypeLoadException when none answers to the name.
  static const SerializableClass& Resolve(std::string_view fullName);
  // The registration of an object's own class; TypeLoadException when it has none.
  static const SerializableClass& Of(const std::type_info& type);
  template <typename C>
  static const SerializableClass& Of(const C& object) {
    return Of(typeid(object));
  }

 private:
  static const SerializableClass& Add(std::string fullName, bool isPublic, const std::type_info& type,
                                      SerializableClass::Factory factory);
};

}  // namespace Tesselin::Bramblet::SaveGame::Serialization
