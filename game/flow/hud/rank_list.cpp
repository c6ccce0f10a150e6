/*
 * Redraws the season's ranking in every frame from the cache. The list first matches its number of
 * rows to the ranks, then writes each entry into the row at the same index. Rows are kept between
 * frames and change in number only when the ranks do.
 */
#include "game/flow/hud/rank_list.h"

#include <fmt/core.h>

#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"
#include "game/core/game.h"
#include "game/flow/hud/name_colors.h"

namespace Ovanta::UI {

void RankListItem::Describe(TypeBuilder<RankListItem>& type) {
  type.Base<Component>()
      .Field("playerName", &RankListItem::playerName)
      .Field("score", &RankListItem::score)
      .Field("winnerIcon", &RankListItem::winnerIcon)
      .Field("localClientId", &RankListItem::localClientId);
}

void RankListItem::Set(const GamePlay::RankEntry& entry) {
  const Color follower = entry.clientId == localClientId ? kLocalPlayerNameColor : kWhite;
  // First place wins over the local player's colour: the player's own row has the leader's colour
  // at rank 1 and the local one from rank 2.
  Set(entry.rank, entry.speciesName, entry.score, entry.rank == 1 ? kLeaderNameColor : follower);
}

void RankListItem::Set(int rank, std::string_view name, int points, Color color) {
  playerName->text = fmt::format("{0} {1}", rank, name);
  score->text = std::to_string(points);
  playerName->color = color;
  score->color = color;
  winnerIcon->SetEnabled(rank == 1);
}

void RankList::Describe(TypeBuilder<RankList>& type) {
  type.Base<Component>()
      .Field("itemTemplate", &RankList::itemTemplate)
      .Field("background", &RankList::background);
}

void RankList::OnStart() {
  _cache = Game::Cache().Shared();
  itemTemplate->GetSceneObject().SetActive(false);
  // Set before any row is made from the template, since no row is given the id later.
  itemTemplate->localClientId = Game::Cache()->accountInfo.clientId;
}

void RankList::OnUpdate() {
  if (!_cache) return;
  const std::vector<GamePlay::RankEntry>& ranks = _cache->ranks;
  if (background) background->SetEnabled(!ranks.empty());
  while (_items.size() < ranks.size()) {
    _items.emplace_back(Instantiate(itemTemplate, GetTransform()))
        ->GetSceneObject()
        .SetActive(true);
  }
  // The pop runs after the body, so the last row is destroyed while still listed: with 5 rows and
  // 3 ranks, indices 4 and 3 go.
  for (; _items.size() > ranks.size(); _items.pop_back()) {
    DestroyImmediate(_items.back()->GetSceneObject());
  }
  for (std::size_t row = 0; row < ranks.size(); ++row) _items[row]->Set(ranks[row]);
}

}  // namespace Ovanta::UI
