#include "game/body/placement/swept_shape.h"

#include <cmath>
#include <functional>
#include <map>
#include <ranges>
#include <span>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/channel_binding.h"
#include "engine/animation/layer_player.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "game/body/attach/attach_control_helper.h"
#include "game/body/attach/attach_controller.h"
#include "game/body/attach/attach_entry.h"
#include "game/body/body_controller.h"
#include "game/body/shown_extent.h"
#include "game/core/names.h"
#include "toolkit/assets/asset.h"

namespace Ovanta::Body {
namespace {

/// The trigger with which a part arrives on the body.
constexpr std::string_view kArrival = "outfit";
/// The parameter by which a creature bends to turn, from -1 to 1.
constexpr std::string_view kTurn = "direction";

/// The states that a layer passes through of itself, while the part lies on the body: the first,
/// and those that its states lead on to. Those that any state jumps to are what the part does on an
/// event; of those, only the arrival is played in the editor.
std::vector<const AnimatorState*> StillStates(const AnimatorLayer& layer) {
  std::vector<const AnimatorState*> still;
  if (layer.states.empty()) return still;
  still.push_back(&layer.states.front());
  for (std::size_t next = 0; next < still.size(); ++next) {
    for (const AnimatorTransition& transition : still[next]->transitions) {
      const AnimatorState* to = &layer.states.at(static_cast<std::size_t>(transition.target));
      if (std::ranges::find(still, to) == still.end()) still.push_back(to);
    }
  }
  return still;
}

/// The state that the arrival takes the layer into, with a clip; null where it takes it nowhere.
const AnimatorState* ArrivalState(const AnimatorController& controller,
                                  const AnimatorLayer& layer) {
  const auto& parameters = controller.Parameters();
  const auto arrival = std::ranges::find(parameters, kArrival, &AnimatorParameter::name);
  if (arrival == parameters.end()) return nullptr;
  const int trigger = static_cast<int>(arrival - parameters.begin());
  for (const AnimatorTransition& transition : layer.any) {
    const AnimatorState& to = layer.states.at(static_cast<std::size_t>(transition.target));
    if (std::ranges::find(transition.triggers, trigger) != transition.triggers.end() &&
        !to.clips.empty() && to.clips.front().clip) {
      return &to;
    }
  }
  return nullptr;
}

/// Times sampled over a cycle of each still state of the first layer, and of the other layers'
/// still states against each of them: enough that a swing peaks within a hundredth of its reach of
/// a sample. The arrival is sampled as often over its longest clip.
constexpr int kSamples = 24;
constexpr int kSamplesBeside = 12;
/// The arrival is a moment: it is laid over every fourth of the first layer's times.
constexpr int kArrivalEvery = 4;
/// A whole creature, whose skin is baked anew for each sample, is sampled a third as often along
/// its strokes, and its other motions as often as a part's: at four a cycle those peaked three
/// hundredths of its size past the samples. At these counts the peaks between reach a quarter of a
/// hundredth of its size, against a sampling six times as dense, and four times that is kept to
/// spare.
constexpr int kCreatureSamples = 8;
constexpr int kCreatureSamplesBeside = 12;
constexpr float kCreatureSpare = 0.01F;

/// The corners of the outline of the points as seen along the view, each with its own depth. A part
/// is only ever turned about the view, so how far it reaches to either side is how far these do.
std::vector<Vector3> Outline(std::vector<Vector3> points) {
  std::ranges::sort(points,
                    [](Vector3 a, Vector3 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  if (points.size() < 3) return points;
  const auto turn = [](Vector3 o, Vector3 a, Vector3 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
  };
  std::vector<Vector3> outline(points.size() * 2);
  std::size_t count = 0;
  for (const Vector3& point : points) {
    while (count >= 2 && turn(outline[count - 2], outline[count - 1], point) <= 0) --count;
    outline[count++] = point;
  }
  const std::size_t lower = count + 1;
  for (auto it = std::next(points.rbegin()); it != points.rend(); ++it) {
    while (count >= lower && turn(outline[count - 2], outline[count - 1], *it) <= 0) --count;
    outline[count++] = *it;
  }
  outline.resize(count - 1);
  return outline;
}

/// Points gathered for an outline, from the thousands of poses of a part: whenever they grow past a
/// bound they are folded into the corners of their outline, which is the outline of all of them, so
/// that they are never all held at once. The bound is at least twice the corners kept.
class Gathered {
 public:
  void Add(Vector3 point) {
    _points.push_back(point);
    if (_points.size() < _foldAt) return;
    _points = Outline(std::move(_points));
    _foldAt = std::max(kFoldAt, _points.size() * 2);
  }
  void Add(std::span<const Vector3> points) {
    for (const Vector3& point : points) Add(point);
  }
  /// The corners of the outline of all that was added.
  std::vector<Vector3> Outlined() && { return Outline(std::move(_points)); }

 private:
  static constexpr std::size_t kFoldAt = 1 << 14;
  std::vector<Vector3> _points;
  std::size_t _foldAt = kFoldAt;
};

/// Adds the vertices of the part as it is posed now, in its own space: to `drawn` all, and to
/// `shape` those that are the part itself.
void AddPosed(const SceneObject& part, Gathered& shape, Gathered* drawn) {
  const Matrix4 toPart = part.GetTransform().WorldToLocal();
  // The renderers below an object that is switched off draw nothing, so the walk is only given
  // those that may.
  ForEachShownVertex(part.GetComponentsInChildren<Renderer>(), [&](Vector3 point, bool isBlownOff) {
    const Vector3 inPart = MultiplyPoint(toPart, point);
    if (drawn != nullptr) drawn->Add(inPart);
    if (!isBlownOff) shape.Add(inPart);
  });
}

/// Poses an object by hand through the clips of its animator, channel by channel, with the
/// parameters at the values given.
class Posing {
 public:
  Posing(const SceneObject& animated, const AnimatorController& controller,
         std::vector<double> values)
      : _controller(controller), _values(std::move(values)) {
    for (const AnimationChannel& channel : controller.Channels()) {
      ChannelBinding& binding = _bindings.emplace_back();
      Log::Guarded([&] { binding = ChannelBinding(channel, animated); });
      _rest.push_back(binding.Rest());
    }
  }

  const AnimatorController& Controller() const { return _controller; }

  /// A player of the layer in that state, past its fade so that it shows that state alone.
  LayerPlayer PlayerIn(const AnimatorLayer& layer, const AnimatorState& state) {
    LayerPlayer player(layer, _rest.size());
    player.Play(state.fullPathHash, 0);
    std::vector<const AnimationEvent*> events;
    player.Advance(state.fade + 1, _values, events);
    return player;
  }
  std::vector<LayerPlayer> StillPlayers(const AnimatorLayer& layer) {
    std::vector<LayerPlayer> players;
    for (const AnimatorState* state : StillStates(layer)) {
      if (!state->clips.empty()) players.push_back(PlayerIn(layer, *state));
    }
    return players;
  }

  /// A pose is built from rest, layer by layer, each at a share of its clip, and then shown.
  void Start() { _pose = _rest; }
  void Add(LayerPlayer& player, double share) {
    player.Play(player.State().fullPathHash, std::min(share, 1.0));
    player.Apply(_pose, _rest);
  }
  void Show() {
    for (std::size_t i = 0; i < _bindings.size(); ++i) _bindings[i].Write(_pose[i]);
  }
  void Rest() {
    Start();
    Show();
  }

  /// Shows each pose that the object passes through of itself: each other layer takes each of its
  /// still states, and each time of it, against each time of each still state of the first layer,
  /// which carries the whole. `atLead` is called at each of the first layer's times, with the pose
  /// started from that alone, for other motions to be laid over it.
  void ForEachStillPose(const std::function<void()>& shown,
                        const std::function<void(LayerPlayer&, double)>& atLead = {},
                        int samples = kSamples, int samplesBeside = kSamplesBeside) {
    std::vector<LayerPlayer> leading = StillPlayers(_controller.Layers().front());
    std::vector<std::vector<LayerPlayer>> beside;
    for (const AnimatorLayer& layer : _controller.Layers() | std::views::drop(1)) {
      if (auto players = StillPlayers(layer); !players.empty())
        beside.push_back(std::move(players));
    }
    std::size_t besideStates = 1;
    for (const auto& players : beside) besideStates = std::max(besideStates, players.size());
    for (LayerPlayer& lead : leading) {
      for (int at = 0; at < samples; ++at) {
        const double leadAt = static_cast<double>(at) / samples;
        for (std::size_t variant = 0; variant < besideStates; ++variant) {
          for (int besideAt = 0; besideAt < (beside.empty() ? 1 : samplesBeside); ++besideAt) {
            Start();
            Add(lead, leadAt);
            for (auto& players : beside) {
              Add(players[variant % players.size()], static_cast<double>(besideAt) / samplesBeside);
            }
            Show();
            shown();
          }
        }
        if (atLead) atLead(lead, leadAt);
      }
    }
  }

 private:
  const AnimatorController& _controller;
  std::vector<double> _values;
  std::vector<ChannelBinding> _bindings;
  std::vector<Vector4> _rest;
  std::vector<Vector4> _pose;
};

std::vector<double> DefaultValues(const AnimatorController& controller) {
  std::vector<double> values;
  for (const AnimatorParameter& parameter : controller.Parameters()) {
    values.push_back(parameter.defaultBool ? 1 : parameter.defaultFloat);
  }
  return values;
}

SweptShape MeasureSweptShape(std::string_view attachType) {
  const auto sculpted =
      AssetManagement::Asset::Load<SceneObject>(Prefix::AttachTemplate(attachType));
  Gathered shape;
  Gathered drawn;
  if (!sculpted) return {};
  AddPosed(*sculpted, shape, &drawn);
  const auto animator = sculpted->GetComponent<Animator>();
  const AnimatorController* controller = animator ? animator->Controller() : nullptr;
  if (controller == nullptr || controller->Layers().empty()) {
    std::vector<Vector3> outline = std::move(shape).Outlined();
    return {outline, outline, std::move(drawn).Outlined()};
  }
  Posing posing(*sculpted, *controller, DefaultValues(*controller));
  // The arrival's players, each with the length of its clip, which all start together.
  std::vector<std::pair<LayerPlayer, float>> arriving;
  float arrivalLength = 0;
  for (const AnimatorLayer& layer : controller->Layers() | std::views::drop(1)) {
    if (const AnimatorState* state = ArrivalState(*controller, layer)) {
      const float length = state->clips.front().clip->length;
      arriving.emplace_back(posing.PlayerIn(layer, *state), length);
      arrivalLength = std::max(arrivalLength, length);
    }
  }
  Gathered arrival;
  // The arrival, each moment of it, against each time of the first layer's still states.
  posing.ForEachStillPose(
      [&] { AddPosed(*sculpted, shape, &drawn); },
      [&](LayerPlayer& lead, double leadAt) {
        if (std::lround(leadAt * kSamples) % kArrivalEvery != 0) return;
        for (int moment = 0; !arriving.empty() && moment <= kSamples; ++moment) {
          const double seconds = static_cast<double>(arrivalLength) * moment / kSamples;
          posing.Start();
          posing.Add(lead, leadAt);
          for (auto& [player, length] : arriving) posing.Add(player, seconds / length);
          posing.Show();
          AddPosed(*sculpted, arrival, nullptr);
        }
      });
  // The template is shared: it is left at rest.
  posing.Rest();
  std::vector<Vector3> resting = std::move(shape).Outlined();
  arrival.Add(resting);
  return {resting, std::move(arrival).Outlined(), std::move(drawn).Outlined()};
}

}  // namespace

const SweptShape& MeasuredSweptShape(const std::string& attachType) {
  static std::map<std::string, SweptShape, std::less<>> measured;
  const auto found = measured.find(attachType);
  if (found != measured.end()) return found->second;
  return measured.emplace(attachType, MeasureSweptShape(attachType)).first->second;
}

std::pair<Vector2, Vector2> SweptExtent(BodyController& body) {
  const auto [low, high] = SweptExtentSampled(body, kCreatureSamples, kCreatureSamplesBeside);
  if (high.x < low.x) return {low, high};
  // Between two samples a swing may peak a little further.
  const Vector2 spare = (high - low) * kCreatureSpare;
  return {low - spare, high + spare};
}

std::pair<Vector2, Vector2> SweptExtentSampled(BodyController& body, int samples,
                                               int samplesBeside) {
  ExtentFrom extent{Vector2(body.Position())};
  const auto include = [&](Vector3 point) { extent.Include(point); };
  const auto animator = body.GetSceneObject().GetComponentInChildren<Animator>();
  const AnimatorController* controller = animator ? animator->Controller() : nullptr;
  // The skin and what else the body draws itself; each part, and each copy, by the space it
  // sweeps.
  const auto parts = body.GetSceneObject().GetComponentsInChildren<AttachEntry>();
  std::vector<Ref<Renderer>> own;
  for (auto& renderer : body.GetSceneObject().GetComponentsInChildren<Renderer>()) {
    const Transform& at = renderer->GetTransform();
    if (std::ranges::none_of(parts, [&](const Ref<AttachEntry>& part) {
          return &at == &part->GetTransform() || at.IsChildOf(part->GetTransform());
        })) {
      own.push_back(std::move(renderer));
    }
  }
  std::vector<std::pair<const Transform*, const std::vector<Vector3>*>> swept;
  for (const auto& part : parts) {
    swept.emplace_back(&part->GetTransform(), &MeasuredSweptShape(part->attachType).drawn);
  }
  const auto measure = [&] {
    for (const auto& part : body.Attaches()) {
      if (part->Helper()) part->Helper()->PoseNow();
    }
    ForEachShownVertex(own, BlownOff::Counted, include);
    for (const auto& [at, outline] : swept) {
      const Matrix4& toWorld = at->LocalToWorld();
      for (const Vector3& corner : *outline) include(MultiplyPoint(toWorld, corner));
    }
  };
  if (controller == nullptr || controller->Layers().empty()) {
    measure();
    return extent.LowAndHigh();
  }
  std::vector<double> values;
  for (const AnimatorParameter& parameter : controller->Parameters()) {
    values.push_back(animator->GetFloat(parameter.NameHash()));
  }
  const auto turn = std::ranges::find(controller->Parameters(), kTurn, &AnimatorParameter::name);
  for (const float direction : {-1.0F, 0.0F, 1.0F}) {
    if (turn != controller->Parameters().end()) {
      values.at(static_cast<std::size_t>(turn - controller->Parameters().begin())) = direction;
    }
    Posing posing(animator->GetSceneObject(), *controller, values);
    posing.ForEachStillPose(measure, {}, samples, samplesBeside);
    posing.Rest();
  }
  measure();
  return extent.LowAndHigh();
}

}  // namespace Ovanta::Body
