#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

namespace Engine {

/// Types that designer files name, each made by that name: `Add<T>(name)` once per type, `Make(name)` for
/// every object a file asks for. The made object lists its fields with `Fields`, so a reader fills it without
/// knowing its class. A base with a static `Make<T>()` (as `Component` has) makes its types itself.
template <class Base>
class TypeTable {
public:
  using Factory = std::unique_ptr<Base> (*)();

  /// Makes `typeName` create a `T`; a later registration of the same name replaces the earlier one.
  template <class T>
  void Add(std::string typeName) {
    _names[std::type_index(typeid(T))] = typeName;
    _factories[std::move(typeName)] = []() -> std::unique_ptr<Base> {
      if constexpr (requires { Base::template Make<T>(); }) {
        return Base::template Make<T>();
      } else {
        return std::make_unique<T>();
      }
    };
  }

  /// A new object of the type registered as `typeName`, or null when no type has that name.
  std::unique_ptr<Base> Make(std::string_view typeName) const {
    auto found = _factories.find(typeName);
    return found != _factories.end() ? found->second() : nullptr;
  }
  bool Contains(std::string_view typeName) const { return _factories.find(typeName) != _factories.end(); }
  /// The name `object`'s own class is registered under, or null when it is not registered.
  const std::string* NameOf(const Base& object) const {
    auto found = _names.find(std::type_index(typeid(object)));
    return found != _names.end() ? &found->second : nullptr;
  }

private:
  std::map<std::string, Factory, std::less<>> _factories;
  std::unordered_map<std::type_index, std::string> _names;
};

}  // namespace Engine
