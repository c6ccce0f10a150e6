/*
 * Simulates particles on the CPU and draws each as a textured quad. A late update first moves and
 * retires the living ones, then emits those that have become due; `Draw` derives size and opacity
 * from a particle's age. Particles live either in the object's space, following it, or in the
 * world's, independent of it after birth; `Spawn`, `Move` and `ParticlesToWorld` must agree on
 * which.
 */
#include "engine/render/particle_system.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/core/service.h"
#include "engine/core/time.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/mesh.h"
#include "engine/render/painter.h"
#include "engine/scene/transform.h"

namespace Engine {
namespace {

struct SoftDot {
  SoftDot() {
    constexpr int kSide = 64;
    Bitmap pixels({kSide, kSide});
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide; ++x) {
        // Pixel centres map to between -1 and 1: column 0 gives -0.98 and column 63 gives 0.98.
        // The dot is solid up to half the radius and clear from the rim on.
        const float distance = glm::length((Vector2(x, y) + 0.5F) * (2.0F / kSide) - 1.0F);
        pixels.At(x, y) = Pixel::From(kWhite.WithAlpha(1 - glm::smoothstep(0.5F, 1.0F, distance)));
      }
    }
    texture = std::make_shared<Texture>(std::move(pixels), Texture::Sampling{.mipmaps = true});
  }

  std::shared_ptr<Texture> texture;
};

float Within(Vector2 range) { return Random::Range(range.x, range.y); }

/// Rises from 0 to 1 while `progress` goes from 0 to `length`.
float Ramp(float progress, float length) { return progress < length ? progress / length : 1; }

}  // namespace

void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& type) {
  using Self = ParticleSystem;
  type.Base<Renderer>()
      .Field("sprite", &Self::sprite)
      .Field("worldSpace", &Self::worldSpace)
      .Field("delay", &Self::delay)
      .Field("burst", &Self::burst)
      .Field("rate", &Self::rate)
      .Field("duration", &Self::duration)
      .Field("looping", &Self::looping)
      .Field("radius", &Self::radius)
      .Field("spread", &Self::spread)
      .Field("lifetime", &Self::lifetime)
      .Field("speed", &Self::speed)
      .Field("acceleration", &Self::acceleration)
      .Field("drag", &Self::drag)
      .Field("angle", &Self::angle)
      .Field("spin", &Self::spin)
      .Field("startSize", &Self::startSize)
      .Field("sizeFactor", &Self::sizeFactor)
      .Field("growth", &Self::growth)
      .Field("color", &Self::color)
      .Field("otherColor", &Self::otherColor)
      .Field("fadeIn", &Self::fadeIn)
      .Field("fadeOut", &Self::fadeOut);
}

void ParticleSystem::Play() {
  _particles.clear();
  _emitting = true;
  _elapsed = 0;
  _emitted = 0;
}

std::optional<Bounds> ParticleSystem::WorldBounds() const {
  if (_particles.empty()) return std::nullopt;
  Vector3 min = _particles.front().position;
  Vector3 max = min;
  const Vector2 shape = BatchTexture()->Size();
  // The margin takes the whole diagonal over the width, for quads at any angle: for the square dot
  // that is 1.41, so a growth of 2 gives 2.83 times the size.
  const float reach = std::max(growth, 1.0F) * glm::length(shape) / shape.x;
  for (const Particle& particle : _particles) {
    const Vector3 margin(Vector2(particle.size * reach), 0);
    min = glm::min(min, particle.position - margin);
    max = glm::max(max, particle.position + margin);
  }
  return TransformBounds(ParticlesToWorld(), Bounds::FromCorners(min, max));
}

void ParticleSystem::Draw(Painter& painter) {
  const Matrix4 toWorld = ParticlesToWorld();
  const Rect shape = sprite ? sprite->WorldRect() : Rect{-0.5F, -0.5F, 1, 1};
  painter.Use(BatchTexture(), SharedMaterial().get());
  for (const Particle& particle : _particles) {
    const float life = particle.age / particle.lifetime;
    // Growth is fast at first and then slows: halfway through life it has covered 0.5 * 1.5 = 0.75
    // of its course.
    const float easedOut = life * (2 - life);
    // Dividing by the shape's width makes `size` the width of the quad, whatever the sprite's own.
    const float scale = particle.size * Lerp(1.0F, growth, easedOut) / shape.width;
    const float opacity = particle.color.a * Ramp(life, fadeIn) * Ramp(1 - life, fadeOut);
    painter.Quad(
        toWorld * Compose(particle.position, AngleAxis(particle.angle, kForward), Vector3(scale)),
        shape, particle.color.WithAlpha(opacity));
  }
}

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  Play();
}

void ParticleSystem::OnDisable() {
  Renderer::OnDisable();
  Stop();
  _particles.clear();
}

// Late, so that particles start from where the update has put the object.
void ParticleSystem::OnLateUpdate() {
  // Moving comes first, so new particles are shown where they were born, at age 0.
  Move(Time::DeltaTime());
  if (_emitting) Emit(Time::DeltaTime());
}

const Texture* ParticleSystem::BatchTexture() const {
  return sprite ? &sprite->GetTexture() : Service<SoftDot>().texture.get();
}

void ParticleSystem::Move(float seconds) {
  if (_particles.empty()) return;
  // World-space particles are drawn without the object's matrix, so its scale is applied here.
  const float scale = worldSpace ? GetTransform().LossyScale().y : 1;
  const Vector3 push(acceleration * scale * seconds, 0);
  // Exponential, so that drag does not depend on the frame rate: two steps of half the time
  // multiply to the same factor.
  const float kept = std::exp(-drag * seconds);
  for (Particle& particle : _particles) {
    particle.age += seconds;
    particle.velocity = particle.velocity * kept + push;
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
  }
  std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleSystem::Emit(float seconds) {
  _elapsed += seconds;
  const float running = _elapsed - delay;
  if (running < 0) return;
  _emitting = looping || running < duration;
  // Counts the total due since `Play`, so fractions are not lost between frames: with burst 5 and
  // rate 10, 0.55 seconds make 10. Past the duration, unless looping, the total is capped, and the
  // last frame still emits the rest.
  const int due = burst + static_cast<int>(rate * (_emitting ? running : duration));
  for (; _emitted < due; ++_emitted) _particles.push_back(Spawn());
}

ParticleSystem::Particle ParticleSystem::Spawn() const {
  const float bearing = Random::Range(-180.0F, 180.0F);
  // Narrows the full circle to the spread: at a spread of 90, a bearing of 180 heads 45 degrees
  // off.
  const float heading = bearing * spread / 360;
  const Vector3 outward = AngleAxis(bearing, kForward) * kUp;
  const Vector3 direction = AngleAxis(heading, kForward) * kUp;
  // The square root spreads particles evenly over the disc: a value of 0.25 lands at half the
  // radius, which encloses a quarter of the area. The least lifetime prevents a division by zero
  // in `Draw`.
  Particle particle{.position = outward * radius * std::sqrt(Random::Value()),
                    .velocity = direction * Within(speed),
                    .angle = heading + Within(angle),
                    .spin = Within(spin),
                    .size = startSize * Within(sizeFactor),
                    .color = Lerp(color, otherColor.value_or(color), Random::Value()),
                    .lifetime = std::max(Within(lifetime), 0.001F)};
  if (worldSpace) {
    const Transform& pose = GetTransform();
    particle.position = pose.TransformPoint(particle.position);
    particle.velocity = pose.TransformVector(particle.velocity);
    particle.angle += pose.EulerAngles().z;
    particle.size *= pose.LossyScale().y;
  }
  return particle;
}

Matrix4 ParticleSystem::ParticlesToWorld() const {
  return worldSpace ? Matrix4() : GetTransform().LocalToWorld();
}

}  // namespace Engine
