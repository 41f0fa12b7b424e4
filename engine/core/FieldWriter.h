#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

namespace Engine {

class FieldVisitor;
class Trackable;

/// A destination of designer data (a scene file being written) positioned at the value of one field. Field
/// types write themselves through it (`FieldTraits<T>::Write`) in the form their `Read` takes back.
class FieldWriter {
public:
  virtual ~FieldWriter() = default;

  virtual void Null() = 0;
  virtual void Bool(bool value) = 0;
  virtual void Integer(std::int64_t value) = 0;
  virtual void Number(double value) = 0;
  virtual void Text(std::string_view value) = 0;
  /// A list: `BeginList`, one write per element, `EndList`.
  virtual void BeginList() = 0;
  virtual void EndList() = 0;
  /// A record of the fields `listFields` lists, by name.
  virtual void Record(const std::function<void(FieldVisitor&)>& listFields) = 0;
  /// A reference to a scene object or component (null: none), written as a path from the field's object.
  virtual void Reference(const Trackable* target) = 0;
  /// The value cannot be written (`why`): it is reported and written as null.
  virtual void Unwritable(std::string_view why) = 0;
};

}  // namespace Engine
