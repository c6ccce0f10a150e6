/// What scene objects, components and assets have in common.
#pragma once

#include <memory>
#include <string>

#include "engine/core/ref.h"
#include "engine/reflect/type.h"

namespace Engine {

/// Always lives in a `shared_ptr`, so that a waiting task can keep its memory past its destruction.
class Object : public Trackable, public std::enable_shared_from_this<Object> {
 public:
  static void Describe(TypeBuilder<Object>&) {}

  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const Type& GetType() const { return *Reflected::Of(const_cast<Object&>(*this)).GetType(); }

  virtual const std::string& Name() const = 0;
  /// "name (Full.Type)", for messages. Works on a destroyed object too.
  virtual std::string ToString() const;

 private:
  friend void DestroyImmediate(const Ref<Object>& object);

  virtual void DestroyNow() { EndLife(); }
};

/// Destroys `object` at the end of the frame. An empty or dead reference does nothing.
void Destroy(const Ref<Object>& object);

/// Destroys `object` at once. Its memory lasts to the end of the frame, so this is safe even from
/// the object's own callback.
void DestroyImmediate(const Ref<Object>& object);

/// Keeps the memory of a live object, so that its own fields stay readable after it is destroyed.
template <class T>
std::shared_ptr<T> Pin(const Ref<T>& object) {
  return {object.template As<Object>()->shared_from_this(), object.Get()};
}

}  // namespace Engine
