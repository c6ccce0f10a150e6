#include "toolkit/ui/views/ui_group.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/service.h"
#include "toolkit/pool/object_factory.h"

namespace BrumelToolkit::UI {
namespace {

struct Defaults {
  int priority = 100;
};

/// By value, since an action may add to the list or remove its entry.
void Run(UiCallback::Actions actions) {
  for (const UiCallback::Action& action : actions) action();
}

}  // namespace

int UiGroup::DefaultPriority() { return Service<Defaults>().priority; }

void UiGroup::SetDefaultPriority(int priority) { Service<Defaults>().priority = priority; }

Task<Ref<IUiView>> UiGroup::OpenView(std::string path, Wanted wanted,
                                     Initializer<IUiView> initializer, UiCallback callback,
                                     CancellationToken ct) {
  const UiLoader::ViewPtr view = co_await UiLoader::Load(std::move(path), ct);
  if (IsDestroyed()) {
    UiLoader::Destroy(view);
    throw CancelledError();
  }
  if (!view || !wanted.fits(*view)) {
    Log::Error("The ui instance ({}) cannot convert to {}", view ? view->ToString() : "",
               wanted.type->Name());
    UiLoader::Destroy(view);
    co_return nullptr;
  }
  HandleView(view, callback);
  initializer(*view);
  Run(callback.onBeforeOpen);
  co_await view->SetViewOpen(this, ct);
  Run(callback.onAfterOpen);
  co_return view.get();
}

Task<> UiGroup::Close(Ref<IUiView> view, CancellationToken ct) {
  const ViewEntry* entry = FindEntry(view);
  if (entry == nullptr || view->Status().IsClosed() || view->Status().IsClosing()) co_return;
  const Ticket ticket = entry->ticket;
  const UiLoader::ViewPtr closing = entry->view;
  try {
    Run(entry->handler.onBeforeClose);
    co_await closing->SetViewClose(this, ct);
    if (const ViewEntry* still = FindEntry(ticket)) Run(still->handler.onAfterClose);
  } catch (const CancelledError& error) {
    // It is no failure that the view was destroyed under its close, as at shutdown.
    if (FindEntry(ticket) != nullptr) Log::Error("{}", error.what());
  } catch (...) {
    Log::Exception(std::current_exception());
  }
  if (UnHandleView(ticket)) UiLoader::Destroy(closing);
}

Task<> UiGroup::CloseEach(bool (*fits)(IUiView&), CancellationToken ct) {
  std::vector<Ticket> tickets;
  for (const auto& entry : _viewEntries) {
    if (fits(*entry->view)) tickets.push_back(entry->ticket);
  }
  for (const Ticket ticket : tickets) {
    if (const ViewEntry* entry = FindEntry(ticket)) co_await Close(entry->view.get(), ct);
  }
}

void UiGroup::Destroy(const Ref<IUiView>& view) {
  if (const ViewEntry* entry = FindEntry(view)) UiLoader::Destroy(UnHandleView(entry->ticket));
}

void UiGroup::AddViewListener(const Ref<IUiView>& view, const UiCallback& callback) {
  if (ViewEntry* entry = FindEntry(view)) entry->handler.Combine(callback);
}

Ref<IUiView> UiGroup::Find(const std::function<bool(IUiView&)>& predicate) const {
  for (const auto& entry : _viewEntries) {
    if (predicate(*entry->view)) return entry->view.get();
  }
  return nullptr;
}

void UiGroup::ThrowNotInitializable(const IUiView& view) {
  throw std::invalid_argument("Target (" + view.ToString() +
                              ") is not implement IUiViewInitialization");
}

void UiGroup::HandleView(const UiLoader::ViewPtr& view, const UiCallback& callback) {
  const Ref<RectTransform> rect = view->GetRectTransform();
  if (!rect) throw std::invalid_argument("The root of a view template needs a \"rect\"");
  rect->SetParent(GetTransform(), /*keepWorldPose=*/false);
  const int index = GetSiblingIndexByPriority(*view);
  rect->SetSiblingIndex(index);

  const auto entry = ObjectPool::ObjectFactory<ViewEntry>::Get();
  entry->view = view;
  entry->handler = callback;
  entry->ticket = ++_lastTicket;
  _viewEntries.insert(index < Count() - 1 ? _viewEntries.begin() + index : _viewEntries.end(),
                      entry);
  // A view whose object someone else destroys leaves the group too.
  rect->DisposeOnDestroy(
      Disposable(Handler<>(this, [this, ticket = entry->ticket] { UnHandleView(ticket); })));
}

int UiGroup::GetSiblingIndexByPriority(const IUiView& view) const {
  // One place before the first view of lower priority, not at it. Groups have always placed views
  // this way and the view tests pin its orders, odd as they are: it can put a new view under one of
  // its own priority, or leave the list and the drawing order apart (a view placed at 0 in a group
  // of one is still appended to the list).
  for (int i = 0; i < Count(); ++i) {
    if (_viewEntries[i]->view->Priority() < view.Priority()) return std::max(i - 1, 0);
  }
  return Count();
}

UiLoader::ViewPtr UiGroup::UnHandleView(Ticket ticket) {
  const auto at = std::ranges::find(_viewEntries, ticket, &ViewEntry::ticket);
  if (at == _viewEntries.end()) return nullptr;
  // Taken out of the list before the slot goes, so that the entry lasts until its pool has it.
  const std::shared_ptr<ViewEntry> entry = std::move(*at);
  _viewEntries.erase(at);
  UiLoader::ViewPtr view = entry->view;
  ObjectPool::ObjectFactory<ViewEntry>::Collect(entry);
  return view;
}

UiGroup::ViewEntry* UiGroup::FindEntry(const Ref<IUiView>& view) const {
  const auto at = std::ranges::find_if(
      _viewEntries, [&view](const auto& entry) { return entry->view.get() == view.Get(); });
  return at != _viewEntries.end() ? at->get() : nullptr;
}

UiGroup::ViewEntry* UiGroup::FindEntry(Ticket ticket) const {
  const auto at = std::ranges::find(_viewEntries, ticket, &ViewEntry::ticket);
  return at != _viewEntries.end() ? at->get() : nullptr;
}

}  // namespace BrumelToolkit::UI
