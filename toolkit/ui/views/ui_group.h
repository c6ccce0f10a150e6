/// The views that are open on one canvas.
#pragma once

#include "toolkit/assets/asset.h"
#include "toolkit/pool/pool_events.h"
#include "toolkit/ui/views/ui_callback.h"
#include "toolkit/ui/views/ui_loader.h"

namespace BrumelToolkit::UI {

template <class T>
concept ViewClass = std::derived_from<T, IUiView>;

class UiGroup final : public Component {
 public:
  static void Describe(TypeBuilder<UiGroup>& type) { type.Base<Component>(); }

  template <class T>
  using Initializer = std::type_identity_t<std::function<void(T&)>>;

  /// The priority of a view that has none of its own: 100 at first.
  static int DefaultPriority();
  static void SetDefaultPriority(int priority);

  /// Loads the template, places the view, runs `initializer` and ends when the view has opened. A
  /// view that is no `T` is logged and destroyed, and the result is empty. After a later failure
  /// the view stays in the group. A close that ends before the opening does cancels the task.
  template <ViewClass T = IUiView>
  Task<Ref<T>> Open(std::string path, Initializer<T> initializer = {}, UiCallback callback = {},
                    CancellationToken ct = {}) {
    const auto initialize = [initializer](IUiView& view) {
      if (initializer) initializer(dynamic_cast<T&>(view));
    };
    const Ref<IUiView> view =
        co_await OpenView(path, {&TypeOf<T>(), Is<T>}, initialize, callback, ct);
    co_return view.As<T>();
  }

  /// From the path in the `AssetPathAttribute` of `T`.
  template <ViewClass T>
  Task<Ref<T>> Open(Initializer<T> initializer = {}, UiCallback callback = {},
                    CancellationToken ct = {}) {
    co_return co_await Open<T>(AssetManagement::Asset::GetPathByAttribute(TypeOf<T>()), initializer,
                               callback, ct);
  }

  /// These three hand `arg` to the view's `IUiViewInitialization<TArg>`.
  template <ViewClass T, class TArg>
  Task<Ref<T>> Open(std::type_identity_t<TArg> arg, UiCallback callback = {},
                    CancellationToken ct = {}) {
    return Open<T>(CallInitialization<TArg>(std::move(arg)), callback, ct);
  }
  template <ViewClass T, class TArg>
  Task<Ref<T>> Open(std::string path, std::type_identity_t<TArg> arg, UiCallback callback = {},
                    CancellationToken ct = {}) {
    return Open<T>(path, CallInitialization<TArg>(std::move(arg)), callback, ct);
  }
  template <class TArg>
    requires(!ViewClass<TArg>)
  Task<Ref<IUiView>> Open(std::string path, std::type_identity_t<TArg> arg,
                          UiCallback callback = {}, CancellationToken ct = {}) {
    return Open<IUiView, TArg>(path, std::move(arg), callback, ct);
  }

  /// Runs the close step, logs what fails in it, and destroys the view in any case. Ends at once
  /// for a view that is closing already, or is not in the group.
  Task<> Close(Ref<IUiView> view, CancellationToken ct = {});
  /// Closes those that are open now, one after the other.
  template <class T = IUiView>
  Task<> CloseAll(CancellationToken ct = {}) {
    return CloseEach(Is<T>, std::move(ct));
  }
  /// Removes a view without its close step and its callbacks.
  void Destroy(const Ref<IUiView>& view);

  /// Only the close actions of `callback` can still run.
  void AddViewListener(const Ref<IUiView>& view, const UiCallback& callback);

  Ref<IUiView> Find(const std::function<bool(IUiView&)>& predicate) const;
  template <class T>
  Ref<T> Find() const {
    return Find(Is<T>).template As<T>();
  }
  template <class T>
  bool Exists() const {
    return static_cast<bool>(Find<T>());
  }

  int Count() const { return static_cast<int>(_viewEntries.size()); }
  Ref<RectTransform> GetRectTransform() const { return GetComponent<RectTransform>(); }

 private:
  /// Entries and agents are pooled, so over a wait only this tells one opening from another.
  using Ticket = std::uint64_t;

  struct ViewEntry final : ObjectPool::IPoolCollectEvent {
    void OnCollect() override { *this = {}; }

    UiLoader::ViewPtr view;
    UiCallback handler;
    Ticket ticket = 0;
  };

  struct Wanted {
    const Type* type;
    bool (*fits)(IUiView&);
  };

  template <class T>
  static bool Is(IUiView& view) {
    return dynamic_cast<T*>(&view) != nullptr;
  }

  template <class TArg>
  static Initializer<IUiView> CallInitialization(TArg arg) {
    return [arg](IUiView& view) {
      auto* target = dynamic_cast<IUiViewInitialization<TArg>*>(&view);
      if (target == nullptr) ThrowNotInitializable(view);
      target->Initialize(arg);
    };
  }
  [[noreturn]] static void ThrowNotInitializable(const IUiView& view);

  Task<Ref<IUiView>> OpenView(std::string path, Wanted wanted, Initializer<IUiView> initializer,
                              UiCallback callback, CancellationToken ct);
  Task<> CloseEach(bool (*fits)(IUiView&), CancellationToken ct);
  void HandleView(const UiLoader::ViewPtr& view, const UiCallback& callback);
  int GetSiblingIndexByPriority(const IUiView& view) const;
  /// Gives the view whose entry it removed, if there was one.
  UiLoader::ViewPtr UnHandleView(Ticket ticket);
  ViewEntry* FindEntry(const Ref<IUiView>& view) const;
  ViewEntry* FindEntry(Ticket ticket) const;

  /// The order of lookups and of `CloseAll`, which is not always that of drawing.
  std::vector<std::shared_ptr<ViewEntry>> _viewEntries;
  Ticket _lastTicket = 0;
};

}  // namespace BrumelToolkit::UI
