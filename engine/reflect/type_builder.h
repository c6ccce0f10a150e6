/// The operations of `TypeBuilder`, for the source file that describes a class:
///
///     void HomePage::Describe(TypeBuilder<HomePage>& type) {
///       type.Base<UiViewBase>()
///           .Attribute(AssetPathAttribute("UI/Prefabs/HomePage"))
///           .Field("nickname", &HomePage::nickname)
///           .Handler("OnBtnHelpClick", &HomePage::OnBtnHelpClick);
///     }
#pragma once

#include <functional>
#include <tuple>
#include <utility>

#include "engine/reflect/codec.h"
#include "engine/reflect/member.h"

namespace Engine {
namespace Detail {

// Strips one layer per call, so an `optional<Ref<X>>` ends at `TypeOf<X>`. `OpsOf` stores this
// function's address without calling it: a class may then describe a pointer to its own type,
// whose `Type` is still under construction while `Describe` runs.
template <class V>
const Type& DeclaredTypeOf() {
  if constexpr (kIsShared<V> || kIsRef<V> || std::is_pointer_v<V> || kIsOptional<V>) {
    return DeclaredTypeOf<std::remove_cvref_t<decltype(*std::declval<V&>())>>();
  } else {
    return TypeOf<V>();
  }
}

// One constant table for each pair of `V` and `kStored`, shared by the members that use it and
// valid for the whole run. Without `kStored`, `load` stays null, which is what `Member::IsStored`
// tests.
template <class V, bool kStored>
const ValueOps* OpsOf() {
  static constexpr ValueOps kOps = [] {
    ValueOps ops{.type = &typeid(V), .declaredType = &DeclaredTypeOf<V>};
    ops.view = [](void* value) { return Reflected::Of(*static_cast<V*>(value)); };
    // A move-only type leaves `assign` null and can still be viewed.
    if constexpr (std::is_copy_assignable_v<V>) {
      ops.assign = [](void* to, const void* from) {
        *static_cast<V*>(to) = *static_cast<const V*>(from);
      };
    }
    if constexpr (kStored) {
      static_assert(Storable<V>, "This type has no Codec. Should it be a RuntimeField?");
      // The `shared_ptr<void>` still destroys the value as a `V`.
      ops.create = []() -> std::shared_ptr<void> { return std::make_shared<V>(); };
      ops.load = [](void* value, const JsonReader& json) {
        LoadValue(*static_cast<V*>(value), json);
      };
      ops.save = [](void* value, const JsonWriter& json) {
        SaveValue(*static_cast<V*>(value), json);
      };
      ops.copy = [](void* to, void* from, const IRemap& remap) {
        CopyValue(*static_cast<V*>(to), *static_cast<V*>(from), remap);
      };
    }
    return ops;
  }();
  return &kOps;
}

template <class T, class V>
class FieldAccess final : public Access {
 public:
  explicit FieldAccess(V T::* field) : _field(field) {}
  void* Address(void* owner) const override {
    // The address of a const field would not convert to `void*` without this cast.
    return const_cast<std::remove_const_t<V>*>(&(static_cast<T*>(owner)->*_field));
  }

 private:
  V T::* _field;
};

// The address is fixed when the type is described, so the variable must outlive the `Type`.
class StaticAccess final : public Access {
 public:
  explicit StaticAccess(void* address) : _address(address) {}
  void* Address(void*) const override { return _address; }

 private:
  void* _address;
};

/// `Setter` is `std::nullptr_t` for a property that is only read.
template <class T, class Getter, class Setter>
class PropertyAccess final : public Access {
 public:
  using Value = std::remove_cvref_t<std::invoke_result_t<Getter, T&>>;

  PropertyAccess(Getter getter, Setter setter) : _getter(getter), _setter(setter) {}

  std::shared_ptr<void> Get(void* owner) const override {
    // `Value` has reference and const removed, so even a getter that returns a reference yields a
    // copy, and changing it leaves the owner as it was.
    return std::make_shared<Value>(std::invoke(_getter, *static_cast<T*>(owner)));
  }
  Reflected View(void* owner) const override {
    const auto copy = Get(owner);
    const Reflected view = Reflected::Of(*static_cast<Value*>(copy.get()));
    // A plain value lives inside `copy`, so the view must keep `copy` alive. A `Ref` or raw
    // pointer leads to an object outside it, which `copy` does not own as a `shared_ptr` would, so
    // that view stays as `Of` made it.
    return kIsRef<Value> || std::is_pointer_v<Value> ? view : view.OwnedBy(copy);
  }
  void Set(void* owner, const void* value) const override {
    if constexpr (std::is_null_pointer_v<Setter>) {
      Access::Set(owner, value);
    } else {
      std::invoke(_setter, *static_cast<T*>(owner), *static_cast<const Value*>(value));
    }
  }

 private:
  Getter _getter;
  Setter _setter;
};

// Declared only for `decltype`. A handler taking `const std::string&` gives `std::string`, a type
// that can be held by value in a `std::any`.
template <class R, class C, class P>
std::remove_cvref_t<P> ParameterOf(R (C::*)(P));
template <class R, class C, class P>
std::remove_cvref_t<P> ParameterOf(R (C::*)(P) const);

template <class T, class Method>
class PlainCall final : public Access {
 public:
  explicit PlainCall(Method method) : _method(method) {}
  void Set(void* owner, const void*) const override {
    // The handler's result is dropped, so it may return anything.
    static_cast<void>((static_cast<T*>(owner)->*_method)());
  }

 private:
  Method _method;
};

template <class T, class Method, class P>
class CallWithArgument final : public Access {
 public:
  explicit CallWithArgument(Method method) : _method(method) {}
  void Set(void* owner, const void* value) const override {
    static_cast<void>((static_cast<T*>(owner)->*_method)(*static_cast<const P*>(value)));
  }
  // The match is exact, without conversions: a boxed `int` gives null for a handler that takes a
  // `long`.
  const void* Unbox(const std::any& boxed) const override { return std::any_cast<P>(&boxed); }
  std::any Box(const void* value) const override { return *static_cast<const P*>(value); }

 private:
  Method _method;
};

template <class P>
std::optional<P> ConstructorArgument(const std::any& boxed) {
  if (const P* exact = std::any_cast<P>(&boxed)) return *exact;
  if constexpr (kIsRef<P>) {
    if (const auto* object = std::any_cast<Ref<Object>>(&boxed)) {
      // A cast that comes out empty counts as a misfit, whereas an empty `Ref` boxed as exactly
      // `P` was accepted above.
      if (P cast = object->As<typename P::Target>()) return cast;
    }
  }
  return std::nullopt;
}

template <class T, class... Parameters>
Reflected Construct(std::span<const std::any> arguments) {
  // The count must be checked before the arguments are indexed below.
  if (arguments.size() != sizeof...(Parameters)) return {};
  std::size_t next = 0;
  // Braces evaluate their items from left to right, so `next++` pairs each argument with its own
  // parameter; a parenthesized call would leave that order open.
  const std::tuple<std::optional<Parameters>...> values{
      ConstructorArgument<Parameters>(arguments[next++])...};
  return std::apply(
      [](const auto&... value) {
        if (!(value && ...)) return Reflected();
        const auto made = std::make_shared<T>(*value...);
        // The view owns the new object, which therefore lives on after `made` goes out of scope.
        return Reflected(made.get(), TypeOf<T>(), made);
      },
      values);
}

/// Takes `access` over. Out of line, since every member of every type passes through it.
void AddMember(TypeData& data, MemberKind kind, std::string_view name, const ValueOps* ops,
               Access* access, bool isStatic = false);

}  // namespace Detail

template <class T>
template <class V, class C>
auto& TypeBuilder<T>::Field(std::string_view name, V C::* field) {
  // `AddMember` is found in `Detail` through the type of `_data`.
  AddMember(_data, MemberKind::Field, name, Detail::OpsOf<V, true>(),
            new Detail::FieldAccess<T, V>(field));
  return *this;
}

template <class T>
template <class V, class C>
auto& TypeBuilder<T>::RuntimeField(std::string_view name, V C::* field) {
  // With `kStored` false the type needs no `Codec`, and loading, saving and copying are left null.
  AddMember(_data, MemberKind::Field, name, Detail::OpsOf<std::remove_const_t<V>, false>(),
            new Detail::FieldAccess<T, V>(field));
  return *this;
}

template <class T>
template <class V>
auto& TypeBuilder<T>::StaticField(std::string_view name, V* field) {
  AddMember(_data, MemberKind::Field, name, Detail::OpsOf<V, false>(),
            new Detail::StaticAccess(field), /*isStatic=*/true);
  return *this;
}

template <class T>
template <class Getter, class Setter>
auto& TypeBuilder<T>::Property(std::string_view name, Getter getter, Setter setter) {
  using Access = Detail::PropertyAccess<T, Getter, Setter>;
  // Without a setter the operations have no `load`, so the property is not stored.
  AddMember(_data, MemberKind::Property, name,
            Detail::OpsOf<typename Access::Value, !std::is_null_pointer_v<Setter>>(),
            new Access(getter, setter));
  return *this;
}

template <class T>
template <class Getter>
auto& TypeBuilder<T>::Property(std::string_view name, Getter getter) {
  return Property(name, getter, nullptr);
}

template <class T>
template <class Method>
auto& TypeBuilder<T>::Handler(std::string_view name, Method method) {
  // Null operations mark a handler without a parameter, for which `ValueType` gives `void`.
  if constexpr (std::is_invocable_v<Method, T&>) {
    AddMember(_data, MemberKind::Method, name, nullptr, new Detail::PlainCall<T, Method>(method));
  } else {
    using P = decltype(Detail::ParameterOf(method));
    // A parameter type without a `Codec` still makes a handler, only one whose argument operations
    // lack `load`, `save` and `copy`.
    AddMember(_data, MemberKind::Method, name, Detail::OpsOf<P, Storable<P>>(),
              new Detail::CallWithArgument<T, Method, P>(method));
  }
  return *this;
}

template <class T>
template <class... Parameters>
auto& TypeBuilder<T>::Constructor() {
  // `Type::Construct` tries these in the order described, after the default constructor if `T` has
  // one.
  _data.constructors.push_back(&Detail::Construct<T, Parameters...>);
  return *this;
}

template <class T>
auto& TypeBuilder<T>::Public() {
  // A member must have been described before this call, since `back` on an empty list is
  // undefined. The same holds for `Private` and `With`.
  _data.members.back()->_isPublic = true;
  return *this;
}

template <class T>
auto& TypeBuilder<T>::Private() {
  _data.members.back()->_isPublic = false;
  return *this;
}

template <class T>
template <class A>
auto& TypeBuilder<T>::With(A attribute) {
  _data.members.back()->_attributes.Add(std::make_shared<const A>(std::move(attribute)));
  return *this;
}

}  // namespace Engine
