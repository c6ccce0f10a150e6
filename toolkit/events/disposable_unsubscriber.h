#pragma once

#include "engine/core/disposable.h"
#include "toolkit/prelude.h"

namespace BrumelToolkit::EventSystem {

/// The handle of a subscription: copyable, acting on every `Dispose`, and idle when dropped.
using DisposableUnsubscriber = Disposable;

}  // namespace BrumelToolkit::EventSystem
