/// The fields, properties and handlers of a described type.
#pragma once

#include "engine/reflect/json.h"
#include "engine/reflect/type.h"

namespace Engine {

/// Tells a copy which object stands for which of the original tree.
class IRemap {
 public:
  virtual ~IRemap() = default;
  /// The copy of `original`, or `original` itself when it lies outside the tree.
  virtual Ref<Trackable> Map(const Ref<Trackable>& original) const = 0;
};

namespace Detail {

/// What can be done with a value of one C++ type. What the type does not allow is null.
struct ValueOps {
  const std::type_info* type = nullptr;
  const Type& (*declaredType)() = nullptr;
  Reflected (*view)(void* value) = nullptr;
  std::shared_ptr<void> (*create)() = nullptr;
  void (*assign)(void* to, const void* from) = nullptr;
  void (*load)(void* value, const JsonReader& json) = nullptr;
  void (*save)(void* value, const JsonWriter& json) = nullptr;
  void (*copy)(void* to, void* from, const IRemap& remap) = nullptr;
};

/// Reaches one member of an owner: a field by its address, the others by calls.
class Access {
 public:
  virtual ~Access() = default;
  virtual void* Address(void* /*owner*/) const { return nullptr; }
  virtual std::shared_ptr<void> Get(void* /*owner*/) const { return nullptr; }
  virtual Reflected View(void* /*owner*/) const { return {}; }
  /// Sets a property or calls a handler.
  virtual void Set(void* owner, const void* value) const;
  /// The handler's argument inside `boxed`; null when it holds another type.
  virtual const void* Unbox(const std::any& /*boxed*/) const { return nullptr; }
  virtual std::any Box(const void* /*value*/) const { return {}; }
};

}  // namespace Detail

enum class MemberKind { Field, Property, Method };

/// An `owner` that is not of the declaring type throws `std::invalid_argument`, and so does a value
/// of another type than the member's. A static member ignores its owner.
class Member {
 public:
  Member(MemberKind kind, std::string_view name, const Detail::ValueOps* ops,
         std::unique_ptr<Detail::Access> access, bool isStatic = false);

  MemberKind Kind() const { return _kind; }
  const std::string& Name() const { return _name; }
  const Type& DeclaringType() const { return *_declaringType; }
  bool IsPublic() const { return _isPublic; }
  bool IsStatic() const { return _isStatic; }
  /// Whether templates, JSON records and copies include it.
  bool IsStored() const { return _kind != MemberKind::Method && _ops->load != nullptr; }
  const AttributeList& Attributes() const { return _attributes; }

  /// The type of the value, or of a handler's parameter; `void` for a handler without one.
  const std::type_info& ValueType() const { return _ops != nullptr ? *_ops->type : typeid(void); }

  /// What a field or property is declared to hold, looking through `Ref`, pointers and `optional`.
  const Type& DeclaredType() const { return _ops->declaredType(); }

  /// The current value of a field or property, as `Reflected::Of` sees it.
  Reflected View(const Reflected& owner) const;

  template <class V>
  V Get(const Reflected& owner) const {
    return *static_cast<const V*>(Read(owner, typeid(V)).get());
  }

  template <class V>
  void Set(const Reflected& owner, const V& value) const {
    Write(owner, typeid(V), &value);
  }

  /// Calls a handler, with the first of `arguments` if it takes one.
  void Invoke(const Reflected& owner, std::span<const std::any> arguments = {}) const;
  /// An argument for this handler.
  std::any ReadArgument(const JsonReader& json) const;
  std::any CopyArgument(const std::any& argument, const IRemap& remap) const;

  void Load(const Reflected& owner, const JsonReader& json) const;
  void Save(const Reflected& owner, const JsonWriter& json) const;
  void Copy(const Reflected& to, const Reflected& from, const IRemap& remap) const;
  /// Assigns a field as it stands, so that what it points at is shared.
  void Assign(const Reflected& to, const Reflected& from) const;

 private:
  friend class Type;
  template <class>
  friend class TypeBuilder;

  void* Self(const Reflected& owner) const;
  void RequireType(const std::type_info& type) const;
  std::shared_ptr<void> Read(const Reflected& owner, const std::type_info& type) const;
  void Write(const Reflected& owner, const std::type_info& type, const void* value) const;

  MemberKind _kind;
  std::string _name;
  const Detail::ValueOps* _ops;
  std::unique_ptr<Detail::Access> _access;
  const Type* _declaringType = nullptr;
  bool _isPublic;
  bool _isStatic;
  AttributeList _attributes;
};

/// Sets the members that `json` names, then calls the value's `OnAfterLoad` if it has one. An
/// unknown name is an error in an asset, and is passed over in any other document.
void LoadMembers(const Reflected& value, const JsonReader& json);

/// Calls the value's `OnBeforeSave` if it has one, then writes every stored member.
void SaveMembers(const Reflected& value, const JsonWriter& json);

/// As if `from` were saved and `to` loaded from that.
void CopyMembers(const Reflected& to, const Reflected& from, const IRemap& remap);

}  // namespace Engine
