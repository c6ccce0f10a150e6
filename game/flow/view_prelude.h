/// Lets the game's screens use the view framework and its bindings bare.
#pragma once

#include "game/prelude.h"
#include "toolkit/ui/views/ui_extensions.h"
#include "toolkit/ui/views/ui_view_base.h"

namespace BrumelToolkit::ObservableTemplates {}

namespace Ovanta::UI {

using namespace BrumelToolkit::ObservableTemplates;
using namespace BrumelToolkit::UI;
using AssetManagement::AssetPathAttribute;

/// The group of the overlay canvas, where most views open.
Ref<UiGroup> OverlayGroup();
/// That of the camera canvas, for pages with bodies in front of them.
Ref<UiGroup> CameraGroup();

/// Opens a view that lasts no longer than `ct`: cancelling closes it, or keeps it from appearing,
/// and cancels the task.
template <class T>
Task<Ref<T>> OpenUntil(CancellationToken ct, UiGroup::Initializer<T> initializer = {},
                       Ref<UiGroup> group = OverlayGroup()) {
  const Ref<T> opened = co_await group->Open<T>([group, ct, initializer](T& view) {
    if (ct.IsCancelled()) {
      group->Destroy(&view);
      throw CancelledError();
    }
    view.DisposeOnDestroy(ct.Register([group, ref = Ref(view)] { group->Close(ref).Forget(); }));
    if (initializer) initializer(view);
  });
  ct.ThrowIfCancelled();
  co_return opened;
}

}  // namespace Ovanta::UI
