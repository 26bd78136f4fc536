#pragma once

#include <string_view>

/// Lists the fields that assets (or a save file) may set, once, in the public section of a type. A field that
/// an asset leaves out keeps its initial value.
#define STORED_FIELDS(...)                                   \
  template <class Visitor>                                   \
  void VisitFields(Visitor& visitor) {                       \
    ::engine::VisitEach(visitor, #__VA_ARGS__, __VA_ARGS__); \
  }

/// The same for a type that adds fields to those of `Base`.
#define STORED_FIELDS_EXTENDING(Base, ...)                   \
  template <class Visitor>                                   \
  void VisitFields(Visitor& visitor) {                       \
    Base::VisitFields(visitor);                              \
    ::engine::VisitEach(visitor, #__VA_ARGS__, __VA_ARGS__); \
  }

namespace engine {

/// Cuts the first name off a comma-separated list.
std::string_view TakeFieldName(std::string_view& names);

/// Calls `visitor(name, field)` for each field, in order.
template <class Visitor, class... Fields>
void VisitEach(Visitor& visitor, std::string_view names, Fields&... fields) {
  (visitor(TakeFieldName(names), fields), ...);
}

struct AnyFieldVisitor {
  template <class Field>
  void operator()(std::string_view, Field&);
};

template <class T>
concept HasStoredFields = requires(T& record, AnyFieldVisitor& visitor) {
  record.VisitFields(visitor);
};

}  // namespace engine
