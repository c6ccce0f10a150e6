/*
 * Connects the click of the button beside it to the audio manager's effects when the component
 * wakes.
 */
#include "game/core/audio/button_audio.h"

#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/widgets/button.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/game.h"

namespace Ovanta::Util {

void ButtonAudio::Describe(TypeBuilder<ButtonAudio>& type) {
  type.Base<Component>().Field("audioSrc", &ButtonAudio::audioSrc);
}

void ButtonAudio::Bind() {
  if (const Ref<Button> button = GetComponent<Button>()) {
    // `Play` is virtual, so a click reaches the override of a derived class.
    button->onClick.Add({this, &ButtonAudio::Play});
  }
}

// The key is read at each click, so a change counts from the next one.
void ButtonAudio::Play() { Game::Audio()->PlayOnce(audioSrc); }

}  // namespace Ovanta::Util
