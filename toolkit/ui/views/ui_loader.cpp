/*
 * Gives groups their views and takes them back through two replaceable functions, kept in one
 * shared `Functions` service. The defaults pair up: what `DefaultLoader` takes from the agent
 * pool, `DefaultDestroy` returns to it.
 */
#include "toolkit/ui/views/ui_loader.h"

#include "engine/core/service.h"
#include "toolkit/assets/asset.h"
#include "toolkit/pool/object_factory.h"
#include "toolkit/ui/views/ui_view_agent.h"

namespace BrumelToolkit::UI::UiLoader {
namespace {

using Agents = ObjectPool::ObjectFactory<UiViewAgent>;

struct Functions {
  UiLoadMethod load = DefaultLoader;
  UiDestroyMethod destroy = DefaultDestroy;
};

}  // namespace

UiLoadMethod& LoadFunction() { return Service<Functions>().load; }

UiDestroyMethod& DestroyMethod() { return Service<Functions>().destroy; }

void SetDefaultLoader() { LoadFunction() = DefaultLoader; }

void SetDefaultDestroy() { DestroyMethod() = DefaultDestroy; }

Task<ViewPtr> Load(std::string path, CancellationToken ct) {
  co_return co_await LoadFunction()(std::move(path), std::move(ct));
}

void Destroy(const ViewPtr& view) { DestroyMethod()(view); }

Task<ViewPtr> DefaultLoader(std::string path, CancellationToken ct) {
  const Ref<SceneObject> copy =
      co_await AssetManagement::Asset::InstantiateAsync<SceneObject>(std::move(path), ct);
  // A view component on the root is the view itself; an agent is taken only when there is none.
  if (const Ref<IUiView> view = copy->GetComponent<IUiView>()) co_return Pin(view);
  const auto agent = Agents::Get();
  agent->Init(*copy);
  co_return agent;
}

void DefaultDestroy(const ViewPtr& view) {
  if (!Ref(view.get())) return;
  // The object goes first, since it is found through the agent's rect transform, which `OnCollect`
  // clears when the pool takes the agent back.
  Engine::Destroy(view->GetRectTransform()->GetSceneObject());
  if (const auto agent = std::dynamic_pointer_cast<UiViewAgent>(view)) Agents::Collect(agent);
}

}  // namespace BrumelToolkit::UI::UiLoader
