#include "toolkit/ui/binding/observable_template.h"

#include "toolkit/ui/binding/binding_util.h"

namespace BrumelToolkit::ObservableTemplates {

void ObservableTemplate::AddField(const std::string& key, Reflected field) {
  if (const auto old = _fields.find(key); old != _fields.end() && old->second) RemoveField(key);
  _fields[key] = std::move(field);
}

void ObservableTemplate::RemoveField(const std::string& key) {
  const auto entry = _fields.find(key);
  if (entry == _fields.end()) return;
  if (const Ref<IObservable> element = entry->second.As<IObservable>()) {
    for (const BindingPtr& binding : _bindings) {
      if (binding->ObservedSource() == element) _bindings.SafeRemove(binding);
    }
  }
  _fields.erase(key);
}

Reflected ObservableTemplate::GetField(const std::string& key, bool searchDeclaredField) {
  if (const auto entry = _fields.find(key); entry != _fields.end()) return entry->second;
  if (!searchDeclaredField) return {};
  Reflected field = Util::SearchTemplateField(Reflected::Of(*this), key).value_or(Reflected());
  AddField(key, field);
  return field;
}

bool ObservableTemplate::ContainsField(const std::string& key, bool searchDeclaredField) {
  return _fields.contains(key) || static_cast<bool>(GetField(key, searchDeclaredField));
}

void ObservableTemplate::Initialize() { Util::InitializeTemplateField(*this); }

Reflected ObservableTemplate::RequireField(const std::string& key) {
  Reflected field = GetField(key);
  if (!field) throw ObservableValueNotFoundException(key);
  return field;
}

void ObservableTemplate::RemoveTracker(const Ref<Trackable>& tracker) {
  _bindings.SafeRemoveAll(
      [tracker](const BindingPtr& binding) { return binding->TrackerSource() == tracker; });
}

void ObservableTemplate::Sync() {
  if (!_active) return;
  // A change handler may close the view, which disposes its view model or lets go of it.
  const auto pin = weak_from_this().lock();
  for (const BindingPtr& binding : _bindings) {
    if (binding->IsValid()) {
      BindingPtr(binding)->OnSync();
    } else {
      _bindings.SafeRemove(binding);
    }
    if (_bindings.Count() == 0) return;
  }
}

void ObservableTemplate::SetWatcher(const Watcher& watcher) {
  StopWatch();
  _disposableWatcher = watcher({this, &ObservableTemplate::Sync});
}

void ObservableTemplate::Dispose() {
  StopWatch();
  for (const BindingPtr& binding : _bindings) binding->Dispose();
  _bindings.SafeClear().Apply();
  _active = false;
}

}  // namespace BrumelToolkit::ObservableTemplates
