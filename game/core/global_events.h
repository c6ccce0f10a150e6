/// The events that the whole game can hear: `EventSystem::Invoke(*Game::Events(), Keys::Name)`.
#pragma once

#include <string_view>

#include "game/prelude.h"
#include "toolkit/events/event_publisher.h"

namespace Ovanta::Events {

class GlobalEvents final : public EventSystem::EventPublisher {
 public:
  /// Without arguments unless noted.
  struct Keys {
    using Key = std::string_view;

    static constexpr Key OnSoftReboot = "OnSoftReboot";
    /// With a `bool`: whether it is now paused.
    static constexpr Key ApplicationPause = "ApplicationPause";
    static constexpr Key ApplicationQuit = "ApplicationQuit";
    static constexpr Key CoreAssetLoaded = "CoreAssetLoaded";
    static constexpr Key ConnectionLoss = "ConnectionLoss";
    static constexpr Key GameDataBufferClear = "GameDataBufferClear";
    /// With the `std::shared_ptr<AvatarDataModel<>>` that is about to be removed.
    static constexpr Key DestroyAvatarImmediately = "DestroyAvatarImmediately";
    /// With an `int`: the avatar now in focus.
    static constexpr Key FocusActorChange = "FocusActorChange";
    static constexpr Key AvatarDataDriverCountChanged = "AvatarDataDriverCountChanged";
    static constexpr Key BiologyEditorModeChange = "BiologyEditorModeChange";
    static constexpr Key BiologyEditorBodyMeshChanged = "BiologyEditorBodyMeshChanged";
  };
};

}  // namespace Ovanta::Events
