/// Parts that act together, such as the eyes of one body.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/service.h"
#include "game/prelude.h"

namespace Ovanta::Body {

/// Its members hold it, so it ends with the last of them.
template <class T, class TAction>
class AttachActionGroup {
 public:
  using Key = Ref<const Trackable>;

  /// The group of that key, which is made if there is none.
  static std::shared_ptr<AttachActionGroup> Get(const Key& key) {
    auto& groups = Service<Groups>();
    std::erase_if(groups, [](const auto& entry) { return entry.second.expired(); });
    std::shared_ptr<AttachActionGroup> group = groups[key].lock();
    if (!group) groups[key] = group = std::make_shared<AttachActionGroup>();
    return group;
  }

  Ref<T> First() const { return members.empty() ? nullptr : members.front(); }

  std::vector<Ref<T>> members;  ///< In the order in which they joined.
  TAction action;

 private:
  using Groups = std::unordered_map<Key, std::weak_ptr<AttachActionGroup>>;
};

}  // namespace Ovanta::Body
