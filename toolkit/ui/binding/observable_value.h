/// The fields of a view model. Widgets follow them through bindings; the change event is for code
/// that wants to react at once.
#pragma once

#include "engine/core/event.h"
#include "toolkit/ui/binding/boxed.h"
#include "toolkit/ui/binding/value_binding.h"

namespace BrumelToolkit::ObservableTemplates {

template <class T>
using ValueChangeEvent = Handler<const T&>;

template <class T>
class ObservableValue : public IObservableElement<T> {
 public:
  static void Describe(TypeBuilder<ObservableValue>& type) {
    type.template Implements<IObservableElement<T>>().Attribute(ObservableAttribute());
  }

  /// Raised by every assignment, also of the value that it has.
  Event<const T&> OnValueChanged;

  ObservableValue() = default;
  explicit ObservableValue(T initValue) : _value(std::move(initValue)) {}
  ObservableValue(const ObservableValue&) = delete;
  ObservableValue& operator=(const ObservableValue&) = delete;

  const T& Value() const override { return _value; }
  void SetValue(T value) override {
    _value = value;
    OnValueChanged(value);
  }
  bool ValueEquals(const T& a, const T& b) const override { return SameValue(a, b); }

  bool IsAlive() const final { return _isAlive; }

  BindingPtr CreateBinding(const TrackerHandle& tracker) final {
    return std::make_shared<ValueBinding<T>>(*this, tracker);
  }

  Disposable Subscribe(std::shared_ptr<IObserver<T>> observer) final {
    return OnValueChanged.Subscribe([observer](const T& value) { observer->OnNext(value); });
  }

  /// Drops its handlers and its value. Its bindings go at the next synchronisation.
  void Dispose() final {
    _isAlive = false;
    OnValueChanged.Clear();
    _value = T{};
  }

 private:
  T _value{};
  bool _isAlive = true;
};

/// An enumeration, which handlers and trackers see as its number.
template <class TEnum>
class ObservableEnum final : public ObservableValue<int> {
 public:
  ObservableEnum() = default;
  explicit ObservableEnum(TEnum initValue) : ObservableValue(static_cast<int>(initValue)) {}

  TEnum EnumValue() const { return static_cast<TEnum>(Value()); }
  void SetEnumValue(TEnum value) { SetValue(static_cast<int>(value)); }
};

/// A value of any type, which is usually a `T`. Handlers and trackers see it boxed.
template <class T>
class ObservableObject final : public ObservableValue<Boxed> {
 public:
  ObservableObject() = default;
  explicit ObservableObject(T initValue) : ObservableValue(Boxed(std::move(initValue))) {}

  /// Throws `TypeMismatchException` when it holds no `T`; a pointer reads nothing as null.
  T TypedValue() const {
    if (const T* value = Value().template As<T>()) return *value;
    if constexpr (std::is_convertible_v<std::nullptr_t, T> || std::same_as<T, std::string>) {
      if (!Value()) return T{};
    }
    throw TypeMismatchException("the observed object", TypeOf<T>().FullName());
  }
  void SetTypedValue(T value) { SetValue(Boxed(std::move(value))); }
};

}  // namespace BrumelToolkit::ObservableTemplates
