/*
 * Keeps one process-wide table of saveable classes, searchable by stored name and by C++ type.
 * Registration enters a class in both maps under one lock; the two lookups take the same lock and
 * throw when nothing matches. Entries are never removed, so the references handed out remain
 * usable after the lock is released.
 */
#include "savegame/serializable_class.h"

#include <deque>
#include <mutex>
#include <stdexcept>
#include <unordered_map>

#include "savegame/errors.h"
#include "savegame/type_name.h"

namespace Tesselin::Bramblet::SaveGame::Serialization {

namespace {

// "ns.Outer+Inner, Module" -> "Inner".
std::string OwnName(std::string_view fullName) {
  std::string_view name = fullName.substr(0, fullName.find(','));
  while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
  std::size_t cut = name.find_last_of(".+");
  return std::string(cut == std::string_view::npos ? name : name.substr(cut + 1));
}

struct Registry {
  std::mutex mutex;
  std::deque<SerializableClass> classes;  // stable addresses
  std::unordered_map<std::string, const SerializableClass*> byName;
  std::unordered_map<std::type_index, const SerializableClass*> byType;
};

// Built on the first call, so registrars that run during static initialisation of other source
// files find it ready whatever their order.
Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

}  // namespace

// _name is cut from the member _fullName, as the parameter has been moved from by then; this
// relies on _fullName being declared first.
SerializableClass::SerializableClass(std::string fullName, bool isPublic, std::type_index type, Factory factory)
    : _fullName(std::move(fullName)),
      _name(OwnName(_fullName)),
      _isPublic(isPublic),
      _type(type),
      _factory(std::move(factory)) {}

const SerializableClass& SerializableClasses::Add(std::string fullName, bool isPublic, const std::type_info& type,
                                                  SerializableClass::Factory factory) {
  Registry& r = TheRegistry();
  std::lock_guard lock(r.mutex);
  auto byName = r.byName.find(fullName);
  auto byType = r.byType.find(type);
  // A repeat is accepted only if name and type lead to the same entry; its isPublic and factory
  // are then ignored in favour of the first.
  if (byName != r.byName.end() && byType != r.byType.end() && byName->second == byType->second) {
    return *byName->second;
  }
  if (byName != r.byName.end()) throw std::invalid_argument("saveable class name already taken: " + fullName);
  if (byType != r.byType.end()) {
    throw std::invalid_argument("class already registered as " + byType->second->FullName());
  }
  const SerializableClass& added = r.classes.emplace_back(std::move(fullName), isPublic, type, std::move(factory));
  // fullName was moved into the entry, so the key is taken from there.
  r.byName.emplace(added.FullName(), &added);
  r.byType.emplace(type, &added);
  return added;
}

const SerializableClass& SerializableClasses::Resolve(std::string_view fullName) {
  Registry& r = TheRegistry();
  std::lock_guard lock(r.mutex);
  auto it = r.byName.find(std::string(fullName));
  if (it == r.byName.end()) {
    throw TypeLoadException("Could not load type '" + std::string(fullName) + "'.");
  }
  return *it->second;
}

const SerializableClass& SerializableClasses::Of(const std::type_info& type) {
  Registry& r = TheRegistry();
  std::lock_guard lock(r.mutex);
  auto it = r.byType.find(type);
  if (it == r.byType.end()) {
    throw TypeLoadException("Class " + TypeName(type) + " is not registered as saveable.");
  }
  return *it->second;
}

}  // namespace Tesselin::Bramblet::SaveGame::Serialization
