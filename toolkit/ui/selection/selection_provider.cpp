/*
 * Describes `target`, which `CameraSelectionDetector::RayCast` follows when a collider has no
 * `ISelection` itself.
 */
#include "toolkit/ui/selection/selection_provider.h"

#include "engine/reflect/type_builder.h"

namespace BrumelToolkit::Selection {

void SelectionProvider::Describe(TypeBuilder<SelectionProvider>& type) {
  type.Base<Component>().Field("target", &SelectionProvider::target);
}

}  // namespace BrumelToolkit::Selection
