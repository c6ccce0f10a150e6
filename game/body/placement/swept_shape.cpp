#include "game/body/placement/swept_shape.h"

#include <map>
#include <ranges>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/channel_binding.h"
#include "engine/animation/layer_player.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "game/body/shown_extent.h"
#include "game/core/names.h"
#include "toolkit/assets/asset.h"

namespace Ovanta::Body {
namespace {

/// The trigger with which a part arrives on the body.
constexpr std::string_view kArrival = "outfit";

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

/// Adds the vertices of the part as it is posed now, in its own space.
void AddPosed(const SceneObject& part, std::vector<Vector3>& shape) {
  const Matrix4 toPart = part.GetTransform().WorldToLocal();
  ForEachShownVertex(part.GetComponentsInChildren<Renderer>(/*includeInactive=*/true),
                     BlownOff::LeftOut,
                     [&](Vector3 point) { shape.push_back(MultiplyPoint(toPart, point)); });
}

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

SweptShape MeasureSweptShape(std::string_view attachType) {
  const auto sculpted =
      AssetManagement::Asset::Load<SceneObject>(Prefix::AttachTemplate(attachType));
  std::vector<Vector3> shape;
  if (!sculpted) return {};
  AddPosed(*sculpted, shape);
  const auto animator = sculpted->GetComponent<Animator>();
  const AnimatorController* controller = animator ? animator->Controller() : nullptr;
  if (controller == nullptr || controller->Layers().empty()) {
    std::vector<Vector3> outline = Outline(std::move(shape));
    return {outline, outline};
  }

  std::vector<ChannelBinding> bindings;
  std::vector<Vector4> rest;
  for (const AnimationChannel& channel : controller->Channels()) {
    ChannelBinding& binding = bindings.emplace_back();
    Log::Guarded([&] { binding = ChannelBinding(channel, *sculpted); });
    rest.push_back(binding.Rest());
  }
  std::vector<double> values;
  for (const AnimatorParameter& parameter : controller->Parameters()) {
    values.push_back(parameter.defaultBool ? 1 : parameter.defaultFloat);
  }
  // A player of each layer in each of its states, past its fade so that it shows that state alone.
  // The first layer carries the whole part, and the others move pieces of it.
  std::vector<const AnimationEvent*> events;
  const auto playerIn = [&](const AnimatorLayer& layer, const AnimatorState& state) {
    LayerPlayer player(layer, rest.size());
    player.Play(state.fullPathHash, 0);
    player.Advance(state.fade + 1, values, events);
    return player;
  };
  std::vector<LayerPlayer> leading;
  for (const AnimatorState* state : StillStates(controller->Layers().front())) {
    if (!state->clips.empty()) leading.push_back(playerIn(controller->Layers().front(), *state));
  }
  std::vector<std::vector<LayerPlayer>> beside;
  // The arrival's players, each with the length of its clip, which all start together.
  std::vector<std::pair<LayerPlayer, float>> arriving;
  float arrivalLength = 0;
  for (const AnimatorLayer& layer : controller->Layers() | std::views::drop(1)) {
    std::vector<LayerPlayer> players;
    for (const AnimatorState* state : StillStates(layer)) {
      if (!state->clips.empty()) players.push_back(playerIn(layer, *state));
    }
    if (!players.empty()) beside.push_back(std::move(players));
    if (const AnimatorState* state = ArrivalState(*controller, layer)) {
      const float length = state->clips.front().clip->length;
      arriving.emplace_back(playerIn(layer, *state), length);
      arrivalLength = std::max(arrivalLength, length);
    }
  }
  std::size_t besideStates = 1;
  for (const auto& players : beside) besideStates = std::max(besideStates, players.size());
  const auto playAt = [](LayerPlayer& player, double share) {
    player.Play(player.State().fullPathHash, std::min(share, 1.0));
  };
  std::vector<Vector4> pose;
  std::vector<Vector3> arrival;
  const auto addPose = [&](std::vector<Vector3>& to) {
    for (std::size_t i = 0; i < bindings.size(); ++i) bindings[i].Write(pose[i]);
    AddPosed(*sculpted, to);
  };
  // Each other layer takes each of its still states, and each time of it, against each time of
  // each of the first layer's; and the arrival, each moment of it, against each of those too.
  for (LayerPlayer& lead : leading) {
    for (int at = 0; at < kSamples; ++at) {
      const double leadAt = static_cast<double>(at) / kSamples;
      for (std::size_t variant = 0; variant < besideStates; ++variant) {
        for (int besideAt = 0; besideAt < (beside.empty() ? 1 : kSamplesBeside); ++besideAt) {
          pose = rest;
          playAt(lead, leadAt);
          lead.Apply(pose, rest);
          for (auto& players : beside) {
            LayerPlayer& other = players[variant % players.size()];
            playAt(other, static_cast<double>(besideAt) / kSamplesBeside);
            other.Apply(pose, rest);
          }
          addPose(shape);
        }
      }
      for (int moment = 0; !arriving.empty() && moment <= kSamples; ++moment) {
        const double seconds = static_cast<double>(arrivalLength) * moment / kSamples;
        pose = rest;
        playAt(lead, leadAt);
        lead.Apply(pose, rest);
        for (auto& [player, length] : arriving) {
          playAt(player, seconds / length);
          player.Apply(pose, rest);
        }
        addPose(arrival);
      }
    }
  }
  // The template is shared: it is left at rest.
  for (std::size_t i = 0; i < bindings.size(); ++i) bindings[i].Write(rest[i]);
  arrival.insert(arrival.end(), shape.begin(), shape.end());
  return {Outline(std::move(shape)), Outline(std::move(arrival))};
}

}  // namespace

const SweptShape& MeasuredSweptShape(const std::string& attachType) {
  static std::map<std::string, SweptShape, std::less<>> measured;
  const auto found = measured.find(attachType);
  if (found != measured.end()) return found->second;
  return measured.emplace(attachType, MeasureSweptShape(attachType)).first->second;
}

}  // namespace Ovanta::Body
