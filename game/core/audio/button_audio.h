/// Makes the button on its object play a sound when it is clicked.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Ovanta::Util {

class ButtonAudio : public Component {
 public:
  static void Describe(TypeBuilder<ButtonAudio>& type);

  /// The key of the sound.
  std::string audioSrc = "Sound/btn_click";

 protected:
  void OnWake() override { Bind(); }
  /// Does nothing without a button.
  virtual void Bind();
  virtual void Play();
};

}  // namespace Ovanta::Util
