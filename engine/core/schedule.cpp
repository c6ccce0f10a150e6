/*
 * Keeps a list of shared entries for each phase in a service. `Schedule` appends to it, a disposed
 * handle only marks its entry, and `RunPhase` drops marked entries after its pass, so none moves
 * while the list is walked.
 */
#include "engine/core/schedule.h"

#include <array>
#include <memory>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/service.h"

namespace Engine {
namespace {

struct Entry {
  std::function<bool()> step;
  bool ended = false;
};

using Entries = std::vector<std::shared_ptr<Entry>>;

struct Scheduler {
  std::array<Entries, static_cast<int>(Phase::EndOfFrame) + 1> phases;
};

Entries& EntriesOf(Phase phase) { return Service<Scheduler>().phases[static_cast<int>(phase)]; }

}  // namespace

Disposable Schedule(Phase phase, std::function<bool()> step) {
  const auto entry = std::make_shared<Entry>(Entry{std::move(step)});
  EntriesOf(phase).push_back(entry);
  // Weak, so a handle that is kept for long does not keep the step's captures alive.
  return Disposable([weak = std::weak_ptr(entry)] {
    if (const auto live = weak.lock()) live->ended = true;
  });
}

void RunPhase(Phase phase) {
  Entries& entries = EntriesOf(phase);
  // The count is fixed beforehand, so a step scheduled during the pass waits for the next.
  // Indexing survives the list's growth, and `entry` lies outside the list.
  for (std::size_t i = 0, count = entries.size(); i < count; ++i) {
    Entry& entry = *entries[i];
    Log::Guarded([&] {
      if (!entry.ended && !entry.step()) entry.ended = true;
    });
  }
  // Freeing a step can schedule others, so the list is put in order first.
  Entries ended;
  for (auto& entry : entries) {
    if (entry->ended) ended.push_back(std::move(entry));
  }
  std::erase(entries, nullptr);
}

// The service gets its empty lists before the old entries are freed, so a destructor that
// schedules finds them in order.
void ClearSchedule() { const Scheduler ended = std::exchange(Service<Scheduler>(), {}); }

}  // namespace Engine
