/*
 * Writes a frame's events as one JSON object, in the order given and without their places.
 * `ToJson` visits each variant, and overload resolution picks the `Describe` for what it holds, so
 * a new kind of event needs its own overload to compile.
 */
#include "server/world/events.h"

#include <fmt/format.h>

namespace Ovanta::Server {
namespace {

// The client refuses a whole number where it expects a fraction, and the reverse.

std::string Describe(const Ate& event) {
  // Doubled braces print as single ones, so the last three close `energy` and then the object.
  return fmt::format(R"({{"type":102,"agent_id":{},"food_id":{},"mouth_id":{},)"
                     R"("recover_energy":{}}})",
                     event.creature, event.food, event.mouth, event.energy);
}

std::string Describe(const Struck& event) {
  // Fixed decimals keep the point in a round value, 12 as 12.00, and `{:d}` writes the flag as 0
  // or 1.
  return fmt::format(R"({{"type":103,"atk_id":{},"def_id":{},"mouth_id":{},"damage":{:.2f},)"
                     R"("is_back":{:d},"atk_dir_x":{:.3f},"atk_dir_y":{:.3f}}})",
                     event.attacker, event.victim, event.mouth, event.damage, event.knockedBack,
                     event.direction.x, event.direction.y);
}

std::string Describe(const Died& event) {
  return fmt::format(R"({{"type":104,"agent_id":{},"reason":{}}})", event.creature,
                     static_cast<int>(event.cause));
}

std::string Describe(const Bred& event) {
  return fmt::format(R"({{"type":105,"agent_id":{},"child_id":{}}})", event.parent, event.child);
}

}  // namespace

std::string ToJson(const std::vector<Event>& events) {
  if (events.empty()) return "";
  std::vector<std::string> objects;
  objects.reserve(events.size());
  for (const Event& event : events) {
    objects.push_back(std::visit([](const auto& what) { return Describe(what); }, event.what));
  }
  return fmt::format(R"({{"frameEvents":[{}]}})", fmt::join(objects, ","));
}

}  // namespace Ovanta::Server
