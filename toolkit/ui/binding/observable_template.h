/// The base of view models: observable fields by name, their bindings, and the watcher that
/// synchronises those. A view model describes each field as a `RuntimeField`.
#pragma once

#include <map>

#include "toolkit/collections/enumerate_safe_list.h"
#include "toolkit/ui/binding/observable_value.h"

namespace BrumelToolkit::ObservableTemplates {

/// Its description is known once its class is registered, or a provider has handed it out.
class ObservableTemplate : public Trackable,
                           public IDisposable,
                           public std::enable_shared_from_this<ObservableTemplate> {
 public:
  static void Describe(TypeBuilder<ObservableTemplate>& type) {
    type.Attribute(ObservableAttribute());
  }

  /// Subscribes the given action to some rhythm.
  using Watcher = std::function<Disposable(Handler<>)>;

  /// While it is not, `Sync` does nothing and links wait.
  bool Active() const { return _active; }
  void SetActive(bool active) { _active = active; }

  /// Drops the bindings of the entry that it replaces. A `field` that is only borrowed must last as
  /// long as its entry.
  virtual void AddField(const std::string& key, Reflected field);
  virtual void RemoveField(const std::string& key);
  /// What a search of the described fields gives is entered in the table, even if it is nothing.
  virtual Reflected GetField(const std::string& key, bool searchDeclaredField = true);
  virtual bool ContainsField(const std::string& key, bool searchDeclaredField = true);
  /// Enters the public fields that are declared as pointers to `IObservableElement`.
  virtual void Initialize();

  /// Binds `tracker` to the field `key`, which must be an element of `T`.
  template <class T>
  void AddTracker(const TrackerHandle& tracker, const std::string& key) {
    auto* element = RequireField(key).As<IObservableElement<T>>();
    if (element == nullptr) {
      throw TypeMismatchException(key, TypeOf<IObservableElement<T>>().Name());
    }
    HandleBinding(element->CreateBinding(tracker));
  }
  /// `GetField`, but nothing there throws `ObservableValueNotFoundException`.
  Reflected RequireField(const std::string& key);

  /// These three take effect with the next synchronisation.
  void RemoveTracker(const Ref<Trackable>& tracker);
  void HandleBinding(BindingPtr binding) { _bindings.SafeAdd(std::move(binding)); }
  void HandleBindings(BindingSequence bindings) { _bindings.SafeAddRange(std::move(bindings)); }

  /// Synchronises every valid binding, and drops the others.
  void Sync();
  void SetWatcher(const Watcher& watcher);
  void StopWatch() { _disposableWatcher.Dispose(); }

  /// Stops watching and ends the bindings. The fields stay, and it may be watched again.
  void Dispose() override;

 private:
  std::map<std::string, Reflected> _fields;
  Collections::EnumerateSafeList<BindingPtr> _bindings;
  ScopedDisposable _disposableWatcher;
  bool _active = false;
};

/// A provider of whatever view model.
class ITemplateSource {
 public:
  virtual ~ITemplateSource() = default;
  virtual std::shared_ptr<ObservableTemplate> UntypedTemplate() const = 0;
  virtual const Type& TemplateType() const = 0;
};

/// An object, usually a view, in which links find their view model.
template <class T>
class ITemplateProvider : public ITemplateSource {
 public:
  /// Null while there is none.
  virtual std::shared_ptr<T> Template() const = 0;

  std::shared_ptr<ObservableTemplate> UntypedTemplate() const final {
    // Makes the description in which the fields will be looked up.
    TemplateType();
    return Template();
  }
  const Type& TemplateType() const final { return TypeOf<T>(); }
};

}  // namespace BrumelToolkit::ObservableTemplates
