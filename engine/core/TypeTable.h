#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

/// Types that designer files name, each made by that name: `Add<T>(name)` once per type, `Make(name)` for
/// every object a file asks for. The made object lists its fields with `Fields`, so a reader fills it without
/// knowing its class.
template <class Base>
class TypeTable {
public:
  using Factory = std::unique_ptr<Base> (*)();

  /// Makes `typeName` create a `T`; a later registration of the same name replaces the earlier one.
  template <class T>
  void Add(std::string typeName) {
    _factories[std::move(typeName)] = []() -> std::unique_ptr<Base> { return std::make_unique<T>(); };
  }

  /// A new object of the type registered as `typeName`, or null when no type has that name.
  std::unique_ptr<Base> Make(std::string_view typeName) const {
    auto found = _factories.find(typeName);
    return found != _factories.end() ? found->second() : nullptr;
  }
  bool Contains(std::string_view typeName) const { return _factories.find(typeName) != _factories.end(); }

private:
  std::map<std::string, Factory, std::less<>> _factories;
};

}  // namespace Engine
