/// Frame rates on the screen, for developers.
#pragma once

#include <string>

#include "engine/ui/text.h"
#include "game/flow/widgets/click_trigger.h"

namespace Ovanta::Network::Client {
class GameClientConnector;
}

namespace Ovanta::GameDebug {

/// The frames of the last full second and, during play, the state of the frame buffer.
class FpsDisplayer final : public Component {
 public:
  int FrameRate() const { return _frameRate; }
  /// What it shows in this frame.
  const std::string& Label() const { return _label; }

 private:
  void OnUpdate() override;
  void OnLateUpdate() override;

  Ref<Network::Client::GameClientConnector> _connector;
  std::string _label;
  int _frameRate = 0;
  int _frames = 0;
  float _time = 0;
};

}  // namespace Ovanta::GameDebug

namespace Ovanta::UI {

/// Three clicks on it switch the scene's `FpsDisplayer` on or off.
class FpsDisplayerTrigger final : public ClickTrigger {
 private:
  void OnStart() override;
  void OnDestroy() override;
  void OnClickReached() const { _fpsDisplayer->SetEnabled(!_fpsDisplayer->Enabled()); }

  Ref<GameDebug::FpsDisplayer> _fpsDisplayer;
};

}  // namespace Ovanta::UI

namespace Ovanta {

/// Writes a smoothed frame rate into a label, once a second.
class TestScript final : public Component {
 public:
  static void Describe(TypeBuilder<TestScript>& type);

 private:
  void OnStart() override;
  void OnUpdate() override;

  Ref<Text> text;

  float _rate = 30;
};

}  // namespace Ovanta
