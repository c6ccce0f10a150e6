#include "server/season/robot.h"

#include <algorithm>
#include <array>

#include <nlohmann/json.hpp>

#include "server/world/dice.h"

namespace Ovanta::Server {
namespace {

/// A place on the body, and the parts that suit it, the best first. An angle of 0 is the head and
/// 180 the tail; at any other the client shows a pair.
struct Socket {
  float angle;
  std::vector<const char*> parts;
};

const Socket kEyes{24, {"eye3", "eye2", "eye"}};
const Socket kFlanks{88, {"qi", "chujiao"}};
const std::array<Socket, 4> kExtras = {{
    {48, {"ci"}},
    {128, {"ci"}},
    {152, {"qi", "chujiao"}},
    {180, {"penzui", "chujiao"}},
}};

/// Adds to a body for as long as the DNA lasts.
class Builder {
 public:
  Builder(int dna, const Config::GameConfig& game) : _dna(dna), _game(game) {
    anatomy.sizeGear = game.size.minSizeGear;
  }

  void Fit(const Socket& socket) {
    auto& parts = anatomy.attacheMetas;
    for (const char* name : socket.parts) {
      parts.push_back({name, static_cast<int>(parts.size()) + 1, socket.angle});
      if (Cost()) return;
      parts.pop_back();
    }
  }

  void Grow(int gears) {
    for (; gears > 0; --gears) {
      ++anatomy.sizeGear;
      if (!Cost()) --anatomy.sizeGear;
    }
  }

  std::optional<int> Cost() const { return CostWithin(anatomy, _dna, _game); }

  Anatomy anatomy;

 private:
  int _dna;
  const Config::GameConfig& _game;
};

/// The weights of the six stretches from head to tail: a swell somewhere, and at times a second.
std::array<float, 6> Silhouette(Dice& dice) {
  std::array<float, 6> points{};
  for (const float most : {100.0F, 55.0F}) {
    const float middle = dice.Between(-0.5F, 4.5F);
    const float height = dice.Between(0.3F, 1) * most;
    const float spread = dice.Between(1.2F, 2.6F);
    for (std::size_t i = 0; i < points.size(); ++i) {
      const float away = std::abs(static_cast<float>(i) - middle) / spread;
      points[i] = std::max(points[i], std::round(height * (1 - away * away)));
    }
  }
  return points;
}

std::string Structure(const Anatomy& anatomy, const std::array<float, 6>& points, int seed) {
  using Json = nlohmann::ordered_json;
  Json attaches = Json::array();
  for (const BodyPart& part : anatomy.attacheMetas) {
    attaches.push_back({{"id", part.hash},
                        {"type", part.attachType},
                        {"bodyAngle", part.bodyAngle},
                        {"isMirrorActive", part.bodyAngle != 0 && part.bodyAngle != 180}});
  }
  return Json{{"attaches", attaches},
              {"bodyBlendShape", {{"points", points}}},
              {"colorId", ""},
              {"patternId", ""},
              {"size", anatomy.sizeGear},
              {"seed", seed}}
      .dump();
}

}  // namespace

Body Robot::Design(int dna, const Config::GameConfig& game) const {
  Dice dice(seed);
  const auto points = Silhouette(dice);

  Builder builder(dna, game);
  builder.Fit({0, {diet == Diet::Grass ? "zui1" : "zui2"}});
  if (diet == Diet::Both) builder.Fit({66, {"zui1"}});
  builder.Fit(kEyes);
  builder.Fit(kFlanks);

  // Its taste: how much it cares for bulk, and which extras it wants first.
  const int bulk = dice.Below(3);
  std::vector<Socket> wishes(kExtras.begin(), kExtras.end());
  while (!wishes.empty()) {
    builder.Grow(bulk);
    const auto wish = wishes.begin() + dice.Below(static_cast<int>(wishes.size()));
    builder.Fit(*wish);
    wishes.erase(wish);
  }
  builder.Grow(2 + 3 * bulk);

  return {Structure(builder.anatomy, points, seed), builder.anatomy, builder.Cost().value_or(dna)};
}

}  // namespace Ovanta::Server
