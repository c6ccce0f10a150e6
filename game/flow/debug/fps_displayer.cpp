/*
 * Measures frame rates in two ways. `FpsDisplayer` counts the frames in each second of summed
 * frame time, and its late update builds the label anew, with the frame buffer's figures once
 * there is a connector. The trigger looks that displayer up at its start and flips it.
 * `TestScript` blends the rate of single frames instead, and a timer writes it out.
 */
#include "game/flow/debug/fps_displayer.h"

#include <fmt/core.h>

#include "engine/core/streams.h"
#include "engine/core/time.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/debug_draw.h"
#include "engine/scene/scene.h"
#include "engine/text/formats.h"
#include "game/core/game.h"
#include "game/net/game_client_connector.h"
#include "game/net/streams/frame_buffer.h"

namespace Ovanta {

void GameDebug::FpsDisplayer::OnUpdate() {
  ++_frames;
  _time += Time::DeltaTime();
  if (_time < 1) return;
  _frameRate = std::exchange(_frames, 0);
  // Taking 1 away, not clearing, carries the rest over: after 1.02 s the next count starts at
  // 0.02.
  _time -= 1;
}

void GameDebug::FpsDisplayer::OnLateUpdate() {
  _label = fmt::format("FPS:{}", _frameRate);
  // Asked for again in each frame until there is one; the buffer's figures can follow from the
  // frame after that.
  if (!_connector) {
    _connector = Game::Connector().Shared().get();
  } else if (_connector->IsInitialized() && _connector->IsEnableFrameBuffered()) {
    const Network::Client::FrameBuffer& buffer = _connector->GetFrameBuffer();
    _label +=
        fmt::format(",帧缓存：({}/{})\nIN:{},G:{},D:{}\nInRate:{}/s", buffer.Count(),
                    buffer.specifiedFrameCount, buffer.enqueuedFrameCount, buffer.gameDuringFrames,
                    buffer.enqueuedFrameCount - buffer.gameDuringFrames, buffer.enqueuedFrameRate);
  }
  DebugDraw::Label({10, 10, 600, 200}, _label,
                   {.fontSize = 30, .background = {0.5F, 0.5F, 0.5F, 0.5F}});
}

void UI::FpsDisplayerTrigger::OnStart() {
  _fpsDisplayer = Scene::Instance().FindComponent<GameDebug::FpsDisplayer>();
  onClickReached.Add({this, &FpsDisplayerTrigger::OnClickReached});
}

void UI::FpsDisplayerTrigger::OnDestroy() {
  if (!Game::IsQuit() && _fpsDisplayer) _fpsDisplayer->SetEnabled(false);
}

void TestScript::Describe(TypeBuilder<TestScript>& type) {
  type.Base<Component>().Field("text", &TestScript::text);
}

void TestScript::OnStart() {
  DisposeOnDestroy(Interval(1, {this, [this] { text->text = FormatNumber(_rate, "N"); }}));
}

void TestScript::OnUpdate() {
  // A frame of no length would divide by zero, so it leaves the rate alone. Otherwise the new rate
  // weighs half: 30 followed by a frame at 60 gives 45.
  if (Time::DeltaTime() > 0) _rate = Lerp(_rate, 1 / Time::DeltaTime(), 0.5F);
}

}  // namespace Ovanta
