/*
 * Plays an AnimatorController on the objects below the animator. The state of play sits in a
 * Playback, made on first use and dropped on disabling, which holds parameter values, layers and
 * the bindings to the scene. Each Tick advances the layers, writes the blended pose, takes
 * transitions, and only then runs behaviours and event handlers, as these may call back into the
 * animator.
 */
#include "engine/animation/animator.h"

#include "engine/animation/channel_binding.h"
#include "engine/animation/layer_player.h"
#include "engine/core/log.h"
#include "engine/core/schedule.h"
#include "engine/core/time.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

// Only the first component with a member of that name is called.
void Deliver(const AnimationEvent& event, const SceneObject& object) {
  for (const Ref<Component>& component : object.GetComponents<Component>()) {
    if (const Member* handler = component->GetType().FindMember(event.call)) {
      return handler->Invoke(Reflected::Of(*component), std::array{std::any(event.arg)});
    }
  }
  Log::Warning("{} has no handler for the animation event {}", object.Name(), event.call);
}

}  // namespace

// Values follow the order of the controller's parameters, and bindings, rest and pose that of its
// channels, so an index from the controller fits here directly.
struct Animator::Playback {
  Playback() = default;

  explicit Playback(const AnimatorController& controller) {
    for (const AnimatorParameter& parameter : controller.Parameters()) {
      values.push_back(parameter.defaultBool ? 1 : parameter.defaultFloat);
    }
    for (const AnimatorLayer& layer : controller.Layers()) {
      layers.emplace_back(layer, controller.Channels().size());
    }
  }

  void Bind(const AnimatorController& controller, const SceneObject& root) {
    for (const AnimationChannel& channel : controller.Channels()) {
      // The binding is added before it is filled, so a channel whose binding throws still has its
      // place and later indices do not shift.
      ChannelBinding& binding = bindings.emplace_back();
      Log::Guarded([&] { binding = ChannelBinding(channel, root); });
      rest.push_back(binding.Rest());
    }
  }

  void Show(std::span<const Vector4> shown) {
    for (std::size_t i = 0; i < bindings.size(); ++i) bindings[i].Write(shown[i]);
  }

  /// Every layer gets to see a trigger before it is used up.
  void TakeTransitions() {
    // Triggers are cleared after the loop, so one trigger can move two layers in the same frame.
    std::vector<int> used;
    for (LayerPlayer& layer : layers) {
      if (const AnimatorTransition* taken = layer.TakeTransition(values)) {
        used.insert(used.end(), taken->triggers.begin(), taken->triggers.end());
      }
    }
    for (const int trigger : used) values[trigger] = 0;
  }

  std::vector<double> values;  ///< By parameter. A double holds every kind exactly.
  std::vector<LayerPlayer> layers;
  /// These three by channel.
  std::vector<ChannelBinding> bindings;
  std::vector<Vector4> rest;
  std::vector<Vector4> pose;
};

void Animator::Describe(TypeBuilder<Animator>& type) {
  type.Base<Component>().Field("controller", &Animator::controller);
}

// Without a controller the playback is empty: it has no layers, and asking for one throws from
// at().
Animator::Playback& Animator::Current() const {
  if (!_playback) {
    _playback = controller ? std::make_shared<Playback>(*controller) : std::make_shared<Playback>();
  }
  return *_playback;
}

std::span<const AnimatorParameter> Animator::Parameters() const {
  return controller ? controller->Parameters() : std::span<const AnimatorParameter>();
}

// The pointer leads into the playback's values, so it is good only until the animator is disabled.
double* Animator::Find(AnimatorKey key) const {
  if (const auto index = controller ? controller->FindParameter(key) : std::nullopt) {
    return &Current().values[*index];
  }
  Log::Warning("{} has no parameter with the hash {}", ToString(), key.hash);
  return nullptr;
}

double Animator::Get(AnimatorKey key) const {
  const double* value = Find(key);
  return value != nullptr ? *value : 0;
}

// Setting an unknown parameter changes nothing beyond the warning from Find.
void Animator::Set(AnimatorKey key, double value) {
  if (double* stored = Find(key)) *stored = value;
}

int Animator::LayerCount() const { return static_cast<int>(Current().layers.size()); }

float Animator::GetLayerWeight(int layer) const { return Current().layers.at(layer).Weight(); }

void Animator::SetLayerWeight(int layer, float weight) {
  Current().layers.at(layer).SetWeight(weight);
}

AnimatorStateInfo Animator::GetCurrentStateInfo(int layer) const {
  const LayerPlayer& player = Current().layers.at(layer);
  return {player.State().nameHash, player.State().fullPathHash, static_cast<float>(player.Time())};
}

void Animator::Play(AnimatorKey state, int layer, float normalizedTime) {
  // A layer out of range throws std::out_of_range from at() before the state is looked up.
  if (!Current().layers.at(layer).Play(state, normalizedTime)) {
    throw std::invalid_argument(ToString() + " has no such state");
  }
}

void Animator::OnEnable() {
  _ticking = Schedule(Phase::Animators, [this] {
    if (controller) Tick();
    return true;
  });
}

void Animator::OnDisable() {
  _ticking = {};
  // The playback is detached before the rest pose is written, so the next use starts afresh. If no
  // tick has bound the channels yet, there is nothing to put back.
  if (const auto ended = std::exchange(_playback, nullptr)) ended->Show(ended->rest);
}

void Animator::Tick() {
  Playback& playback = Current();
  // A handler or a behaviour may switch the animator off, which lets go of the playback.
  const std::shared_ptr<Playback> kept = _playback;
  // Binding waits for the first tick, and the pose at rest is what the objects show then.
  // Parameters set earlier need only the values.
  if (playback.bindings.empty()) playback.Bind(*controller, GetSceneObject());

  std::vector<const AnimationEvent*> events;
  // Starting from rest each frame returns channels that no layer drives any more to their resting
  // value. The layers then apply in order, each on top of the pose left by those before it.
  playback.pose = playback.rest;
  for (LayerPlayer& layer : playback.layers) {
    layer.Advance(Time::DeltaTime(), playback.values, events);
    layer.Apply(playback.pose, playback.rest);
  }
  playback.Show(playback.pose);

  // A new state first shows in the next frame, so an animator that copies this one's states
  // between frames moves in step with it.
  playback.TakeTransitions();
  for (LayerPlayer& layer : playback.layers) {
    // Switching off leaves _playback null, and switching on again gives a new one; either way the
    // remaining calls are skipped. Holding the old one in kept keeps the loop's layers alive and
    // its address from being reused.
    if (_playback == kept) layer.RunBehaviours(*this);
  }
  // The events were gathered while advancing, so handlers see objects that already show this
  // frame's pose.
  for (const AnimationEvent* event : events) {
    if (_playback == kept) Log::Guarded([&] { Deliver(*event, GetSceneObject()); });
  }
}

}  // namespace Engine
