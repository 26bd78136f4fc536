#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "engine/base/Module.h"
#include "engine/base/ReadValue.h"
#include "engine/base/TypeName.h"

namespace engine {

class Component;

/// The types that assets can name: scene components, and the members of class families that are stored in
/// polymorphic fields.
class TypeRegistry final : public Module<TypeRegistry> {
 public:
  /// How to make and fill one type. The pointers are to the family's base class.
  struct Entry {
    void* (*Create)();
    void (*Read)(const Json&, void*, const ReadContext&);
  };

  /// Registers scene components under their class names.
  template <class... Types>
  void Add() {
    AddFamily<Component, Types...>();
  }

  /// Registers a scene component under a name of its own, as an alias of a template needs.
  template <class T>
  void AddAs(std::string name) {
    AddToFamily<Component, T>(std::move(name));
  }

  /// Registers what a `std::unique_ptr<Base>` field may hold, under the class names.
  template <class Base, class... Types>
  void AddFamily() {
    (AddToFamily<Base, Types>(TypeName<Types>()), ...);
  }

  /// The member of the family of `base` that is called `name`; `place` is blamed when there is none.
  const Entry& Find(const std::type_info& base, std::string_view name, const Json& place) const;

 private:
  template <class Base, class T>
  void AddToFamily(std::string name) {
    Entry entry{[]() -> void* { return static_cast<Base*>(new T); },
                [](const Json& json, void* object, const ReadContext& context) {
                  T& typed = static_cast<T&>(*static_cast<Base*>(object));
                  if constexpr (requires { typed.ReadFrom(json, context); }) {
                    typed.ReadFrom(json, context);
                  } else {
                    ReadFields(json, typed, context);
                  }
                }};
    Insert(typeid(Base), std::move(name), entry);
  }

  void Insert(const std::type_info& base, std::string name, Entry entry);

  std::map<std::type_index, std::map<std::string, Entry, std::less<>>> families;
};

/// A polymorphic field is written as `{"Type": "ClassName", ...its fields}`.
template <class Base>
void ReadValue(const Json& json, std::unique_ptr<Base>& value, const ReadContext& context) {
  if (json.IsNull()) return value.reset();
  const auto& type = TypeRegistry::Get().Find(typeid(Base), json["Type"].AsString(), json["Type"]);
  Json fields = json;
  fields.Remove("Type");
  value.reset(static_cast<Base*>(type.Create()));
  type.Read(fields, value.get(), context);
}

}  // namespace engine
