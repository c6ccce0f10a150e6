/// Small sprites that are emitted, drift in the xy plane and fade.
#pragma once

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace Engine {

/// Starts afresh whenever it is enabled. A template sets the fields below by their names; a range
/// is
/// `[least, most]` or one number, drawn anew for each particle. Lengths scale with the object.
class ParticleSystem final : public Renderer {
 public:
  static void Describe(TypeBuilder<ParticleSystem>& type);

  /// Drops its particles and emits from the beginning.
  void Play();
  /// Ends the emission. The particles live out their time.
  void Stop() { _emitting = false; }
  /// Whether it has ended its emission and its last particle is gone.
  bool IsStopped() const { return !_emitting && _particles.empty(); }
  int ParticleCount() const { return static_cast<int>(_particles.size()); }

  float StartSizeMultiplier() const { return startSize; }
  void SetStartSizeMultiplier(float value) { startSize = value; }

  std::optional<Bounds> WorldBounds() const override;
  void Draw(Painter& painter) override;

 private:
  struct Particle {
    Vector3 position;
    Vector3 velocity;
    float angle = 0;
    float spin = 0;
    float size = 0;
    Color color;
    float age = 0;
    float lifetime = 0;
  };

  void OnEnable() override;
  void OnDisable() override;
  void OnLateUpdate() override;
  const Texture* BatchTexture() const override;

  void Move(float seconds);
  void Emit(float seconds);
  Particle Spawn() const;
  Matrix4 ParticlesToWorld() const;

  /// Without one, a soft dot.
  std::shared_ptr<Sprite> sprite;
  /// Particles stay behind when the object moves.
  bool worldSpace = false;

  /// After `delay` seconds come `burst` particles at once, then `rate` a second for `duration`.
  float delay = 0;
  int burst = 0;
  float rate = 0;
  float duration = 0;
  /// Keeps up the rate until it is stopped.
  bool looping = false;

  /// Particles start within `radius`, and head away from the centre within `spread` degrees around
  /// the object's up axis.
  float radius = 0;
  float spread = 360;
  Vector2 lifetime{1};
  Vector2 speed{1};
  Vector2 acceleration;
  /// How quickly they slow down: each 1 / `drag` seconds leave about a third of the speed.
  float drag = 0;
  /// In degrees from their heading, and degrees a second.
  Vector2 angle;
  Vector2 spin;

  /// The width is `startSize` times the range `sizeFactor`, and ends `growth` times as large.
  float startSize = 0.1F;
  Vector2 sizeFactor{1};
  float growth = 1;
  /// Each gets a colour between the two.
  Color color;
  std::optional<Color> otherColor;
  /// The shares of their life over which they appear and disappear.
  float fadeIn = 0;
  float fadeOut = 0.5F;

  std::vector<Particle> _particles;
  bool _emitting = false;
  float _elapsed = 0;
  int _emitted = 0;
};

}  // namespace Engine
