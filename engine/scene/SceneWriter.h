#pragma once

#include <string>

namespace Engine {

class Log;
class Registry;
class Scene;
class SceneObject;

/// Writes live objects in the format of scene and prefab files (see `SceneFiles`): a scene as a scene file, an
/// object and its subtree as a prefab file. What it writes reads back into the same objects, and writing those
/// gives the same text. Left out, so the text shows what differs: an object's defaults (active, layer 0, no
/// move, turn or scale) and every field that equals the field of a freshly made component of its type. Prefab
/// copies are written out whole. What a file cannot say is an error line, and left out (a component type that
/// is not registered) or written as null (a reference that leads outside what is written, an asset without a name).
class SceneWriter {
public:
  /// `types`: the component types of the world; `log` takes the error lines.
  SceneWriter(const Registry& types, Log& log) : _types(&types), _log(&log) {}

  std::string Write(const Scene& scene) const;
  std::string Write(const SceneObject& root) const;

private:
  const Registry* _types;
  Log* _log;
};

}  // namespace Engine
