/*
 * Keeps a stack of objects that wait for a refresh, and named channels of targets to be marked
 * together. Both sit in one shared `Marks`, where the `SetDirty` overloads push and `Flush` pops.
 * `Flush` runs in the component's late update, and on every frame while `everyFrame` holds a
 * subscription.
 */
#include "toolkit/dirty_mark/dirty_mark.h"

#include <algorithm>
#include <map>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/core/streams.h"
#include "engine/scene/scene_object.h"

namespace BrumelToolkit::DirtyMark {
namespace {

struct Marks {
  std::vector<DirtyMark::Target> stack;
  std::map<std::string, std::vector<DirtyMark::Target>> channels;
  ScopedDisposable everyFrame;
};

}  // namespace

bool DirtyMark::FlushOnUpdate() { return static_cast<bool>(Service<Marks>().everyFrame); }

void DirtyMark::SetFlushOnUpdate(bool flush) {
  // Keeps a running subscription from being replaced by a new one.
  if (flush == FlushOnUpdate()) return;
  Service<Marks>().everyFrame = flush ? EveryFrame([] { Flush(); }) : Disposable();
}

void DirtyMark::SetDirty(const Target& target) { Service<Marks>().stack.push_back(target); }

void DirtyMark::SetDirty(const SceneObject& object) {
  for (const Target& target : object.GetComponents<IDirtyMarkable>()) SetDirty(target);
}

void DirtyMark::SetDirty(const std::string& channelName) {
  const auto& channels = Service<Marks>().channels;
  if (!channels.contains(channelName)) return;
  // Marking changes only the stack, so the channel's list stays steady during the loop.
  for (const Target& target : channels.at(channelName)) SetDirty(target);
}

void DirtyMark::Subscribe(const std::string& channelName, const Target& target) {
  SubscribeRange(channelName, {&target, 1});
}

void DirtyMark::SubscribeRange(const std::string& channelName, std::span<const Target> targets) {
  std::ranges::copy(targets, std::back_inserter(Service<Marks>().channels[channelName]));
}

void DirtyMark::Unsubscribe(const std::string& channelName, const Target& target) {
  auto& channels = Service<Marks>().channels;
  if (!channels.contains(channelName)) return;
  auto& subscribers = channels.at(channelName);
  // Only one occurrence goes: a target that subscribed twice is still marked once.
  const auto first = std::find(subscribers.begin(), subscribers.end(), target);
  if (first != subscribers.end()) subscribers.erase(first);
}

void DirtyMark::DisposeChannel(const std::string& channelName) {
  Service<Marks>().channels.erase(channelName);
}

void DirtyMark::Flush() {
  auto& stack = Service<Marks>().stack;
  while (!stack.empty()) {
    // Taken off before its refresh, which may mark more objects and so move the stack's elements.
    // Those new marks are refreshed in this same loop.
    const Target target = std::move(stack.back());
    stack.pop_back();
    Log::Guarded([&] { target->OnDirtyStateRefresh(); });
  }
}

void DirtyMark::Dispose() { Service<Marks>() = {}; }

}  // namespace BrumelToolkit::DirtyMark
