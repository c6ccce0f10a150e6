/// A value of any type that can still be compared and shown as text: the content of an
/// `ObservableObject`, and the argument of a tracker.
#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <tuple>
#include <utility>

#include "engine/reflect/type.h"
#include "engine/text/formats.h"
#include "toolkit/prelude.h"

namespace BrumelToolkit::ObservableTemplates {

/// `==`, except that NaN equals NaN, also inside pairs and tuples. Otherwise a binding would see
/// such a value change in every frame.
template <class T>
bool SameValue(const T& a, const T& b) {
  if constexpr (std::floating_point<T>) {
    return a == b || (a != a && b != b);
  } else if constexpr (requires { std::tuple_size<T>::value; }) {
    return [&]<std::size_t... kItem>(std::index_sequence<kItem...>) {
      return (SameValue(std::get<kItem>(a), std::get<kItem>(b)) && ...);
    }(std::make_index_sequence<std::tuple_size_v<T>>());
  } else {
    return a == b;
  }
}

/// A string as it is, "True" or "False", a plain number, what the value's `ToString` gives, or else
/// the name of its type.
template <class T>
std::string TextOf(const T& value) {
  if constexpr (std::same_as<T, std::string>) {
    return value;
  } else if constexpr (std::same_as<T, bool>) {
    return value ? "True" : "False";
  } else if constexpr (std::integral<T>) {
    return std::to_string(value);
  } else if constexpr (std::floating_point<T>) {
    return FormatNumber(value, "");
  } else if constexpr (requires { value.ToString(); }) {
    return value.ToString();
  } else if constexpr (requires { value->ToString(); }) {
    return value ? value->ToString() : "";
  } else {
    return TypeOf<T>().FullName();
  }
}

/// Copies share the value, which never changes. A value without `==` equals only those copies.
class Boxed {
 public:
  Boxed() = default;
  Boxed(const char* text) : Boxed(std::string(text)) {}

  template <class T>
    requires(!std::same_as<T, Boxed>)
  Boxed(T value) : _box(std::make_shared<const Box<T>>(std::move(value))) {}

  explicit operator bool() const { return _box != nullptr; }

  /// Null when it holds nothing, or another type.
  template <class T>
  const T* As() const {
    const auto* box = dynamic_cast<const Box<T>*>(_box.get());
    return box != nullptr ? &box->value : nullptr;
  }

  /// Empty when it holds nothing.
  std::string ToString() const { return _box ? _box->ToString() : ""; }

  bool operator==(const Boxed& other) const {
    return _box == other._box || (_box && _box->Equals(other));
  }

 private:
  struct IBox {
    virtual ~IBox() = default;
    virtual std::string ToString() const = 0;
    virtual bool Equals(const Boxed& other) const = 0;
  };

  template <class T>
  struct Box final : IBox {
    explicit Box(T held) : value(std::move(held)) {}

    std::string ToString() const override { return TextOf(value); }
    bool Equals([[maybe_unused]] const Boxed& other) const override {
      if constexpr (std::equality_comparable<T>) {
        if (const T* theirs = other.As<T>()) return SameValue(value, *theirs);
      }
      return false;
    }

    T value;
  };

  std::shared_ptr<const IBox> _box;
};

}  // namespace BrumelToolkit::ObservableTemplates
