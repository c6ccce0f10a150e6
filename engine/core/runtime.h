/// One run of the engine, and its frame.
#pragma once

namespace Engine {

/// While it lives there is a scene, a clock and a frame loop. Only one exists at a time.
class Runtime {
 public:
  Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  /// Announces the quit, then destroys the scene, the waiting tasks and the services.
  ~Runtime();

  /// Runs one frame that lasts `seconds`, through every `Phase` in order.
  void Step(float seconds);

 private:
  float _unsimulated = 0;  ///< Time that no fixed step has covered yet.
};

}  // namespace Engine
