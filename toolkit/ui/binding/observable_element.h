/// The view model's side of a binding, and what every binding can do.
#pragma once

#include "engine/core/disposable.h"
#include "engine/reflect/type.h"
#include "toolkit/collections/lazy_sequence.h"
#include "toolkit/ui/binding/value_tracker.h"

namespace BrumelToolkit::ObservableTemplates {

class IObservable;

class IValueBinding : public IDisposable {
 public:
  virtual Ref<IObservable> ObservedSource() const = 0;
  virtual Ref<ITracker> TrackerSource() const = 0;
  /// Whether both ends are alive.
  virtual bool IsValid() const = 0;
  virtual void OnSync() = 0;
};

using BindingPtr = std::shared_ptr<IValueBinding>;
using BindingSequence = Collections::LazySequence<BindingPtr>;

/// Marks the classes that a view model is made of.
class ObservableAttribute final : public Attribute {};

template <class T>
class IObserver {
 public:
  virtual ~IObserver() = default;
  virtual void OnNext(const T& value) = 0;
  virtual void OnError(const std::exception_ptr& /*error*/) {}
  virtual void OnCompleted() {}
};

/// An element of whatever value type.
class IObservable : public Trackable, public IDisposable {
 public:
  virtual bool IsAlive() const = 0;
  virtual const Type& ValueType() const = 0;
  /// The tracker shows the value at once. Throws `InvalidTrackerException` for one that does not
  /// track the value type.
  virtual BindingPtr CreateBinding(const TrackerHandle& tracker) = 0;
};

template <class T>
class IObservableElement : public IObservable {
 public:
  static void Describe(TypeBuilder<IObservableElement>& type) {
    type.template Implements<IObservable>();
  }

  const Type& ValueType() const final { return TypeOf<T>(); }

  virtual const T& Value() const = 0;
  virtual void SetValue(T value) = 0;
  /// How bindings tell that a value has changed.
  virtual bool ValueEquals(const T& a, const T& b) const = 0;
  /// The observer hears of later assignments, and never of an error or an end.
  virtual Disposable Subscribe(std::shared_ptr<IObserver<T>> observer) = 0;
};

}  // namespace BrumelToolkit::ObservableTemplates
