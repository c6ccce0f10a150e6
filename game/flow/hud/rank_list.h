/// The season's ranking, row by row, as the cache has it in each frame.
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/net/cache/client_cache.h"

namespace Ovanta::UI {

class RankListItem final : public Component {
 public:
  static void Describe(TypeBuilder<RankListItem>& type);

  void Set(const GamePlay::RankEntry& entry);
  void Set(int rank, std::string_view name, int points, Color color);

  Ref<Text> playerName;
  Ref<Text> score;
  Ref<Image> winnerIcon;
  int localClientId = 0;
};

class RankList final : public Component {
 public:
  static void Describe(TypeBuilder<RankList>& type);

 private:
  void OnStart() override;
  void OnUpdate() override;

  Ref<RankListItem> itemTemplate;
  /// Hidden until there are ranks.
  Ref<Graphic> background;
  std::vector<Ref<RankListItem>> _items;
  std::shared_ptr<const Network::Client::ClientCache> _cache;
};

}  // namespace Ovanta::UI
