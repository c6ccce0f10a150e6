/*
 * Registers enabled drawables under rising ticket numbers, so that walking the map yields them in
 * the order of being enabled. A drawable takes a new ticket each time, so one that is disabled and
 * enabled again moves to the end.
 */
#include "engine/render/drawable.h"

#include <map>

#include "engine/core/service.h"
#include "engine/reflect/type_builder.h"

namespace Engine {
namespace {

struct Drawables {
  std::map<std::uint64_t, Ref<Drawable>> byTicket;
  std::uint64_t lastTicket = 0;
};

}  // namespace

void Drawable::Describe(TypeBuilder<Drawable>& type) { type.Base<Component>(); }

std::vector<Drawable*> Drawable::All() {
  const auto& byTicket = Service<Drawables>().byTicket;
  std::vector<Drawable*> all;
  all.reserve(byTicket.size());
  for (const auto& [ticket, drawable] : byTicket) all.push_back(&*drawable);
  return all;
}

void Drawable::OnEnable() {
  auto& drawables = Service<Drawables>();
  _ticket = ++drawables.lastTicket;
  drawables.byTicket.emplace(_ticket, this);
}

void Drawable::OnDisable() { Service<Drawables>().byTicket.erase(_ticket); }

}  // namespace Engine
