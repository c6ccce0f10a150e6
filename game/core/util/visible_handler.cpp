/*
 * Watches the renderer's visibility from waking on, and raises one of two events at each report.
 * Without a renderer on the object, no watch is set up.
 */
#include "game/core/util/visible_handler.h"

#include "engine/reflect/type_builder.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"

namespace Ovanta::Util {

void VisibleHandler::Describe(TypeBuilder<VisibleHandler>& type) {
  type.Base<Component>()
      .Field("onVisible", &VisibleHandler::onVisible)
      .Field("onInvisible", &VisibleHandler::onInvisible);
}

void VisibleHandler::OnWake() {
  if (const Ref<Renderer> renderer = GetComponent<Renderer>()) {
    // The callback holds `this`, so the watch has to end with the component.
    DisposeOnDestroy(renderer->WatchVisibility(
        [this](bool isVisible) { (isVisible ? onVisible : onInvisible)(); }));
  }
}

}  // namespace Ovanta::Util
