#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class SceneObject;

/// Paths between the objects of one scene or prefab file, as fields that refer to objects write them:
/// "../Body/Digit1". Steps are separated by "/": ".." is the parent, "." the object itself, a name the first
/// child of that name. Above the file's top objects lies the file itself, whose children they are.
class ObjectPath {
public:
  /// The object `path` leads to from `from` (null: from the file itself), or null when it leads nowhere.
  static SceneObject* Find(SceneObject* from, std::string_view path, const std::vector<SceneObject*>& top);
  /// The path that leads from `from` to `to`, or nothing (with the reason in `why`) when `to` lies outside
  /// the objects below `top` or a name on the way does not lead to it (a name shared by an earlier sibling).
  static std::optional<std::string> Between(const SceneObject& from, const SceneObject& to,
                                            const std::vector<const SceneObject*>& top, std::string& why);
  /// The names from the object's file-top ancestor down to it ("Screen/Toast"), for error lines.
  static std::string Of(const SceneObject& object);
};

}  // namespace Engine
