/// How a `Type` is made from a C++ type. Included by type.h only.
#pragma once

#include "engine/reflect/type.h"

namespace Engine {

class Object;

/// Collects a class's description. Its operations are defined in type_builder.h, which only the
/// source file with the `Describe` includes.
template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(Detail::TypeData& data) : _data(data) {}

  /// The base class, whose members are inherited. Every `Object` names one.
  template <class B>
  TypeBuilder& Base() {
    _data.base = UpcastTo<B>();
    return *this;
  }

  template <class... Interfaces>
  TypeBuilder& Implements() {
    (_data.interfaces.push_back(UpcastTo<Interfaces>()), ...);
    return *this;
  }

  /// An attribute of the type.
  template <class A>
  TypeBuilder& Attribute(A attribute) {
    _data.attributes.Add(std::make_shared<const A>(std::move(attribute)));
    return *this;
  }

  /// A field that templates and JSON set, and that a copy takes over.
  template <class V, class C>
  auto& Field(std::string_view name, V C::* field);

  /// A field that is found by name but never loaded, saved or copied.
  template <class V, class C>
  auto& RuntimeField(std::string_view name, V C::* field);

  template <class V>
  auto& StaticField(std::string_view name, V* field);

  /// Like a `Field`, but through two methods.
  template <class Getter, class Setter>
  auto& Property(std::string_view name, Getter getter, Setter setter);

  /// A property that is only read.
  template <class Getter>
  auto& Property(std::string_view name, Getter getter);

  /// A method without parameters or with one, which templates can wire to events.
  template <class Method>
  auto& Handler(std::string_view name, Method method);

  /// A constructor for `Type::Construct`; the one without parameters is found by itself. A
  /// parameter `Ref<X>` also takes a `Ref<Object>` whose target is an `X`.
  template <class... Parameters>
  auto& Constructor();

  /// These apply to the member described last. Fields start private, other members public.
  auto& Public();
  auto& Private();
  template <class A>
  auto& With(A attribute);

 private:
  template <class B>
  static Detail::Upcast UpcastTo() {
    return {&TypeOf<B>(),
            [](void* self) -> void* { return static_cast<B*>(static_cast<T*>(self)); }};
  }

  Detail::TypeData& _data;
};

namespace Detail {

template <template <class...> class Template>
struct GenericTag {};

template <class T>
void AddGenericData(TypeData&, T*) {}

template <template <class...> class Template, class... Arguments>
void AddGenericData(TypeData& data, Template<Arguments...>*) {
  data.genericDefinition = &GenericTypeOf<Template>();
}

template <class B>
B* DescribedBase(void (*describe)(TypeBuilder<B>&));

template <class T>
concept DescribesItself = requires(TypeBuilder<T>& type) { T::Describe(type); };

template <class T>
concept Described = requires { DescribedBase(&T::Describe); };

template <class T>
concept Container = !std::is_same_v<T, std::string> && requires(T& value) {
  &*value.begin();
  value.end();
};

/// Throws when an `Object`'s description names no base.
void RequireBase(const TypeData& data, const std::type_info& info);

/// The description that has been made for `info`, or null.
const Type* MadeType(const std::type_info& info);

template <class T>
TypeData MakeTypeData() {
  TypeData data;
  if constexpr (std::is_class_v<T>) {
    data.isAbstract = std::is_abstract_v<T>;
    if constexpr (!std::is_same_v<T, std::string>) AddGenericData(data, static_cast<T*>(nullptr));
  }
  if constexpr (Container<T>) {
    data.elements = [](void* container) {
      std::vector<Reflected> elements;
      for (auto& element : *static_cast<T*>(container)) elements.push_back(Reflected::Of(element));
      return elements;
    };
  }
  if constexpr (Described<T>) {
    if constexpr (std::is_default_constructible_v<T>) {
      data.constructors.push_back([](std::span<const std::any> arguments) {
        if (!arguments.empty()) return Reflected();
        const auto made = std::make_shared<T>();
        return Reflected(made.get(), TypeOf<T>(), made);
      });
    }
    if constexpr (requires(T& value) { value.OnBeforeSave(); }) {
      data.beforeSave = [](void* value) { static_cast<T*>(value)->OnBeforeSave(); };
    }
    if constexpr (requires(T& value) { value.OnAfterLoad(); }) {
      data.afterLoad = [](void* value) { static_cast<T*>(value)->OnAfterLoad(); };
    }
    TypeBuilder<T> builder(data);
    if constexpr (DescribesItself<T>) {
      T::Describe(builder);
      if constexpr (requires(T& value) { value.GetType().FullName(); } &&
                    !std::is_same_v<T, Object>) {
        RequireBase(data, typeid(T));
      }
    } else {
      builder.template Base<std::remove_pointer_t<decltype(DescribedBase(&T::Describe))>>();
    }
  }
  return data;
}

template <class T>
inline constexpr bool kIsShared = false;
template <class T>
inline constexpr bool kIsShared<std::shared_ptr<T>> = true;

template <class T>
inline constexpr bool kIsOptional = false;
template <class T>
inline constexpr bool kIsOptional<std::optional<T>> = true;

}  // namespace Detail

template <class T>
const Type& TypeOf() {
  if constexpr (std::is_const_v<T>) {
    return TypeOf<std::remove_const_t<T>>();
  } else {
    static const Type type(typeid(T), Detail::MakeTypeData<T>());
    return type;
  }
}

template <template <class...> class Template>
const Type& GenericTypeOf() {
  static const Type type(typeid(Detail::GenericTag<Template>), {.isGenericDefinition = true});
  return type;
}

template <class T>
Reflected Reflected::Of(T& value) {
  using Plain = std::remove_const_t<T>;
  auto& plain = const_cast<Plain&>(value);
  if constexpr (Detail::kIsShared<Plain>) {
    using Target = std::remove_const_t<typename Plain::element_type>;
    return plain ? Of(*plain).OwnedBy(std::const_pointer_cast<Target>(plain)) : Reflected();
  } else if constexpr (kIsRef<Plain> || std::is_pointer_v<Plain> || Detail::kIsOptional<Plain>) {
    return plain ? Of(*plain) : Reflected();
  } else {
    if constexpr (std::is_polymorphic_v<Plain>) {
      if (const Type* type = Detail::MadeType(typeid(plain))) {
        return {dynamic_cast<void*>(&plain), *type};
      }
    }
    return {&plain, TypeOf<Plain>()};
  }
}

}  // namespace Engine
