/*
 * Walks slash-separated paths through the object tree and builds such paths for a given pair of
 * objects. The caller's list of top objects bounds both directions: above them lies the file,
 * which no object stands for. `Find` and `Between` pick the first live object of a name through
 * the same helper, so a path built by one leads the other back to the same object while the tree
 * and its names stay unchanged.
 */
#include "engine/scene/ObjectPath.h"

#include <algorithm>

#include "engine/core/Quoted.h"
#include "engine/core/SceneObject.h"

namespace Engine {

namespace {

/// The first live object of that name among `objects`.
template <class Objects, class Get>
SceneObject* Named(const Objects& objects, std::string_view name, Get get) {
  // Destroyed objects are passed over, so one still in the list does not hide a later live sibling
  // of the same name.
  for (const auto& item : objects) {
    SceneObject* object = get(item);
    if (!object->IsDestroyed() && object->Name() == name) return object;
  }
  return nullptr;
}

/// The object and its ancestors up to the first one in `top`, that one first; empty when none is in `top`.
std::vector<const SceneObject*> ChainFromTop(const SceneObject& object, const std::vector<const SceneObject*>& top) {
  std::vector<const SceneObject*> chain;
  // Stops at the first object in `top` even if that one has a parent, because a file's tree may
  // hang below objects that are not part of it.
  for (const SceneObject* at = &object; at != nullptr; at = at->Parent()) {
    chain.push_back(at);
    if (std::find(top.begin(), top.end(), at) != top.end()) {
      std::reverse(chain.begin(), chain.end());
      return chain;
    }
  }
  return {};
}

}  // namespace

SceneObject* ObjectPath::Find(SceneObject* from, std::string_view path, const std::vector<SceneObject*>& top) {
  SceneObject* at = from;
  // `at` is null exactly while `atFile` is true; each branch below keeps the two in step.
  bool atFile = from == nullptr;
  while (!path.empty()) {
    const std::size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    // The last step leaves an empty path, which ends the loop, so "Body/" leads where "Body" does.
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    if (step == ".") {
      if (atFile) return nullptr;
    } else if (step == "..") {
      if (atFile) return nullptr;
      // `top` is asked before the parent: going up from a top object reaches the file, whatever
      // the object hangs under.
      const bool isTop = std::find(top.begin(), top.end(), at) != top.end();
      atFile = isTop || at->Parent() == nullptr;
      at = atFile ? nullptr : at->Parent();
    } else {
      at = atFile ? Named(top, step, [](SceneObject* item) { return item; })
                  : Named(at->Children(), step, [](const auto& item) { return item.get(); });
      if (at == nullptr) return nullptr;
      atFile = false;
    }
  }
  // An empty path gives `from` itself; a path that ends at the file, such as ".." from a top
  // object, gives null.
  return atFile ? nullptr : at;
}

std::optional<std::string> ObjectPath::Between(const SceneObject& from, const SceneObject& to,
                                               const std::vector<const SceneObject*>& top, std::string& why) {
  const std::vector<const SceneObject*> fromChain = ChainFromTop(from, top);
  const std::vector<const SceneObject*> toChain = ChainFromTop(to, top);
  if (toChain.empty() || fromChain.empty()) {
    why = Quoted(Of(to)) + " lies outside what is written";
    return std::nullopt;
  }
  // From Screen/Toast to Screen/Body/Digit1 the chains share only Screen, so `common` is 1: one
  // ".." for Toast, then the two names give "../Body/Digit1".
  std::size_t common = 0;
  while (common < fromChain.size() && common < toChain.size() && fromChain[common] == toChain[common]) ++common;
  std::string path;
  for (std::size_t up = common; up < fromChain.size(); ++up) path += path.empty() ? ".." : "/..";
  for (std::size_t down = common; down < toChain.size(); ++down) {
    const SceneObject& step = *toChain[down];
    const std::string& name = step.Name();
    // `down` is 0 only when the chains share nothing; the path then climbs to the file and the
    // first name is looked up among the top objects.
    const SceneObject* first =
        down == 0 ? Named(top, name, [](const SceneObject* item) { return const_cast<SceneObject*>(item); })
                  : Named(toChain[down - 1]->Children(), name, [](const auto& item) { return item.get(); });
    // Refuses each name that `Find` would split, read as a special step or resolve to another
    // object.
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos || first != &step) {
      why = "no path leads to " + Quoted(Of(to)) + ": the name " + Quoted(name) + " is empty, has a \"/\" or is shared";
      return std::nullopt;
    }
    if (!path.empty()) path += '/';
    path += name;
  }
  return path.empty() ? "." : path;
}

std::string ObjectPath::Of(const SceneObject& object) {
  std::vector<const std::string*> names;
  for (const SceneObject* at = &object; at != nullptr; at = at->Parent()) names.push_back(&at->Name());
  std::string path;
  for (auto name = names.rbegin(); name != names.rend(); ++name) {
    if (!path.empty()) path += '/';
    path += **name;
  }
  return path;
}

}  // namespace Engine
