/*
 * Registers components and assets with the reflection system in one call, so that templates can
 * name them. A new component that a template is to hold needs a place in these lists, or in
 * another such registration.
 */
#include "game/core/core_types.h"

#include "game/core/audio/audio_manager.h"
#include "game/core/audio/button_audio.h"
#include "game/core/config/audio_data_set.h"
#include "game/core/config/server_config.h"
#include "game/core/effects/particle_controller.h"
#include "game/core/game.h"
#include "game/core/logging/game_log.h"
#include "game/core/text/set_language_toggle.h"
#include "game/core/util/camera_screen_shot.h"
#include "game/core/util/visible_handler.h"

namespace Ovanta {

void RegisterCoreTypes() {
  RegisterTypes<Game, GameLog, AudioManager, Util::ButtonAudio>();
  RegisterTypes<Config::AudioDataSet, Config::ServerConfig>();
  RegisterTypes<Util::CameraScreenShot, Util::ParticleController, Util::SetLanguageToggle,
                Util::VisibleHandler>();
}

}  // namespace Ovanta
