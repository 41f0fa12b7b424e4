#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>

namespace Engine {

class Asset;
class FieldVisitor;
class Trackable;

/// A source of designer data (an asset file) positioned at the value of one field. Field types read
/// themselves through it (`FieldTraits<T>::Read`); it knows the value's place for error lines.
class FieldReader {
public:
  enum class Kind { Null, Bool, Integer, Number, Text, List, Record };

  virtual ~FieldReader() = default;

  virtual Kind ValueKind() const = 0;
  virtual bool AsBool() const = 0;
  /// For `Kind::Integer`.
  virtual std::int64_t AsInteger() const = 0;
  /// For `Kind::Integer` and `Kind::Number`.
  virtual double AsNumber() const = 0;
  virtual std::string AsText() const = 0;
  /// The number of elements of a list.
  virtual std::size_t Size() const = 0;
  /// Reads element `index` of a list with `read` (a field type's read operation) into `destination`.
  virtual void ReadElement(std::size_t index, void (*read)(void* destination, FieldReader& reader),
                           void* destination) = 0;
  /// Reads a record's members into the fields that `listFields` lists under the same names; members that
  /// no field takes are reported and skipped.
  virtual void ReadRecord(const std::function<void(FieldVisitor&)>& listFields) = 0;
  /// The asset named by a text value, or null (reported) when there is none.
  virtual Asset* FindAsset() = 0;
  /// The object a path text names (relative to the object whose field this is), when `accepts` takes it, or
  /// else its first component that `accepts` takes; null (reported) when the path leads nowhere or nothing
  /// there is a `wanted`.
  virtual Trackable* FindReferenced(bool (*accepts)(Trackable& candidate), const std::type_info& wanted) = 0;
  /// Reports that the value is not what the field takes: an error line naming the file, the field's path
  /// and `what` was expected. The field keeps its value.
  virtual void Expected(std::string_view what) = 0;
};

}  // namespace Engine
