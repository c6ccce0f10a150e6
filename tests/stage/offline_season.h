/// The game in the middle of a survival season of a `Crowd`, with no server and no socket: the
/// benchmarks and the fuzzers hand it the bytes themselves.
#pragma once

#include <optional>
#include <string_view>

#include "engine/core/runtime.h"
#include "engine/platform/window.h"
#include "game/body/metadata/body_metadata.h"
#include "game/net/session/client_session.h"
#include "game/net/streams/frame_buffer.h"

namespace Ovanta::Stage {

class OfflineSeason {
 public:
  /// The members and their bodies are known already. The window is offscreen, and `Step` draws
  /// nothing into it.
  OfflineSeason();

  /// Opens the playground and its panel.
  void OpenViews();
  /// Opens the editor on a new species of a survival season, as the home page's button does.
  void OpenEditor();
  /// Takes the next bytes of the stream all the way to the models, as the connection would. An
  /// answer is converted and dropped. Throws what a faulty message throws.
  void Receive(std::string_view bytes);
  /// Forgets the start of a frame whose rest never came.
  void Reconnect();
  void Step(int frames = 1);

  static Body::Metadata::SharedBody BodyOf(int clientId);
  Window& GetWindow() { return _window; }

 private:
  void OnMessage(const Net::Message::MessageData& data);

  Runtime _runtime;
  Window _window;
  std::shared_ptr<Network::Client::FrameBuffer> _frames;
  std::shared_ptr<Network::Client::ISyncStreamProxy> _proxy;
  std::optional<Network::Client::ClientSession> _session;
};

}  // namespace Ovanta::Stage
