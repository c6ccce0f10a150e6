/// Descriptions of types at run time. A class describes itself once, in
///
///     static void Describe(Engine::TypeBuilder<Self>& type);
///
/// and that serves templates, copying, JSON records and binding by name (see type_builder.h).
#pragma once

#include <any>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/ref.h"
#include "engine/reflect/attribute.h"

namespace Engine {

class Member;
class Type;

template <class T>
class TypeBuilder;

/// The description of `T`. A class without a `Describe` of its own has no members, and derives
/// from the nearest base that has one.
template <class T>
const Type& TypeOf();

/// A view of a value of any type, as its most derived described type. It shares ownership of a
/// value that came from a `shared_ptr`; any other it only borrows.
class Reflected {
 public:
  Reflected() = default;
  Reflected(void* address, const Type& type, std::shared_ptr<void> owner = {})
      : _address(address), _type(&type), _owner(std::move(owner)) {}

  /// Looks through `Ref`, pointers and `optional`; an empty one gives an empty view.
  template <class T>
  static Reflected Of(T& value);

  explicit operator bool() const { return _address != nullptr; }
  const Type* GetType() const { return _type; }

  /// The value as its own type, a described base or an interface; null when it is none of them.
  void* As(const Type& type) const;
  template <class T>
  T* As() const {
    return static_cast<T*>(As(TypeOf<T>()));
  }

  /// `As`, with ownership; null too for a value that is only borrowed.
  template <class T>
  std::shared_ptr<T> Share() const {
    T* value = _owner ? As<T>() : nullptr;
    return value != nullptr ? std::shared_ptr<T>(_owner, value) : nullptr;
  }

  /// The same view, keeping `owner` alive unless it owns its value already.
  Reflected OwnedBy(std::shared_ptr<void> owner) const;

  /// The elements of a container; nothing when the value is none.
  std::optional<std::vector<Reflected>> Elements() const;

 private:
  void* _address = nullptr;
  const Type* _type = nullptr;
  std::shared_ptr<void> _owner;
};

namespace Detail {

struct Upcast {
  const Type* type = nullptr;
  void* (*apply)(void*) = nullptr;
};

/// Gives an empty view when the arguments do not fit.
using Constructor = Reflected (*)(std::span<const std::any> arguments);

struct TypeData {
  Upcast base;
  std::vector<Upcast> interfaces;
  const Type* genericDefinition = nullptr;
  bool isAbstract = false;
  bool isGenericDefinition = false;
  AttributeList attributes;
  std::vector<std::shared_ptr<Member>> members;
  std::vector<Constructor> constructors;
  std::vector<Reflected> (*elements)(void*) = nullptr;
  void (*beforeSave)(void*) = nullptr;
  void (*afterLoad)(void*) = nullptr;
};

}  // namespace Detail

class Type {
 public:
  Type(const std::type_info& info, Detail::TypeData data);
  Type(const Type&) = delete;
  Type& operator=(const Type&) = delete;

  /// Without namespaces and enclosing classes: "HomePage".
  const std::string& Name() const { return _name; }
  /// With them, joined by dots: "Ovanta.UI.HomePage".
  const std::string& FullName() const { return _fullName; }

  bool IsAbstract() const { return _data.isAbstract; }
  const Type* Base() const { return _data.base.type; }
  /// Its own interfaces, those they extend, then those of its bases; each once.
  std::vector<const Type*> Interfaces() const;
  /// Whether it is `other`, derives from it or implements it.
  bool Is(const Type& other) const;

  /// True for what `GenericTypeOf` gives.
  bool IsGenericDefinition() const { return _data.isGenericDefinition; }
  /// For `List<int>`, `GenericTypeOf<List>()`; null for a type that is not made from a template.
  const Type* GenericDefinition() const { return _data.genericDefinition; }

  /// Its own attribute, or else that of its nearest base.
  template <class A>
  const A* FindAttribute() const {
    const A* own = _data.attributes.Find<A>();
    return own != nullptr || Base() == nullptr ? own : Base()->FindAttribute<A>();
  }

  /// The members of its bases, then its own, in the order they were described.
  const std::vector<const Member*>& Members() const { return _members; }
  /// The most derived member of that name, or null.
  const Member* FindMember(std::string_view name) const;

  /// A new, owned instance from the first constructor that takes `arguments`. Throws
  /// `std::invalid_argument` when none does.
  Reflected Construct(std::span<const std::any> arguments = {}) const;

  bool operator==(const Type& other) const { return this == &other; }

  /// For the engine's own reading and writing of values.
  const Detail::TypeData& Data() const { return _data; }

 private:
  std::string _name;
  std::string _fullName;
  Detail::TypeData _data;
  std::vector<const Member*> _members;
};

/// What `Type::FullName` gives, for a type that may have no description.
std::string FullNameOf(const std::type_info& info);

/// Stands for a class template itself.
template <template <class...> class Template>
const Type& GenericTypeOf();

/// Makes types known by name, to templates and to `RegisteredTypes`. Each folder registers its
/// own in one function.
void RegisterType(const Type& type);
template <class... Ts>
void RegisterTypes() {
  (RegisterType(TypeOf<Ts>()), ...);
}

/// In the order of registration.
const std::vector<const Type*>& RegisteredTypes();

/// The registered type of that full name or, failing that, the first of that short name.
const Type* FindType(std::string_view name);

}  // namespace Engine

#include "engine/reflect/type_of.h"
