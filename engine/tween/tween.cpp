/*
 * Runs tweens and sequences from one per-frame step. Each handle shares a `State` with the
 * player's list, so a tween runs on after its handle is dropped. The player advances the tweens
 * that stand alone, while a sequence seeks its own parts to its time less their start. Completion,
 * killing, a lost target and an exception all finish in `End`, which releases whoever waits.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/core/streams.h"
#include "engine/core/time.h"

namespace Engine {

struct Tween::State {
  struct Part {
    float start;
    std::shared_ptr<State> tween;
  };

  /// Shows the tween as it is `time` seconds after its start.
  void Seek(float time) {
    // A null target, as sequences have, is not a lost one.
    if (target.Identity() != nullptr && !target) End();
    if (ended || time < 0) return;

    // Summed frame times can fall just short of the end. A length of 0 is over at once, so the
    // division below never sees it.
    const bool isOver = time >= seconds - 1e-5F;
    // Emptied as it is called, so the start value is read only once.
    if (begin) apply = std::exchange(begin, {})();
    if (apply) apply(isOver ? 1 : Evaluate(ease, time / seconds));
    // Counted by index, with the part's pointer copied, because a callback may add parts or end
    // this sequence.
    for (std::size_t i = 0; i < parts.size() && !ended; ++i) {
      // At the end each part is sought a second past its due time, so rounding cannot leave one
      // unfinished.
      std::shared_ptr(parts[i].tween)->Seek((isOver ? seconds + 1 : time) - parts[i].start);
    }
    if (isOver && !ended) {
      Log::Guarded(onComplete);
      End();
    }
  }

  void End() {
    // Marked first, so a call from within the lines below returns at once.
    if (std::exchange(ended, true)) return;
    for (const Part& part : parts) part.tween->End();
    done.SetResult();
  }

  Ref<Trackable> target;
  float seconds = 0;
  float elapsed = 0;
  Ease ease = Ease::OutQuad;
  Begin begin;
  std::function<void(float)> apply;
  Handler<> onComplete;
  std::vector<Part> parts;
  float lastAppended = 0;
  bool inSequence = false;
  bool ended = false;
  TaskSource<> done;
};

class Tween::Player : public Trackable {
 public:
  Player() { Every(Phase::Tweens, {this, &Player::Step}); }

  std::vector<std::shared_ptr<State>> tweens;

 private:
  void Step() {
    // A copy, since callbacks may start tweens; those take their first step next time.
    for (const auto& tween : std::vector(tweens)) {
      if (tween->inSequence) continue;
      try {
        tween->Seek(tween->elapsed += Time::DeltaTime());
      } catch (...) {
        Log::Exception(std::current_exception());
        tween->End();
      }
    }
    std::erase_if(tweens, [](const auto& tween) { return tween->ended; });
  }
};

Tween::Tween(Ref<Trackable> target, float seconds, Begin begin)
    : _state(std::make_shared<State>()) {
  _state->target = std::move(target);
  _state->seconds = std::max(seconds, 0.0F);
  _state->begin = std::move(begin);
  Service<Player>().tweens.push_back(_state);
}

Tween Tween::Sequence() { return {nullptr, 0, nullptr}; }

Tween::State& Tween::Require() const {
  if (!_state) throw std::logic_error("The handle stands for no tween");
  return *_state;
}

const Tween& Tween::SetEase(Ease ease) const {
  Require().ease = ease;
  return *this;
}

const Tween& Tween::OnComplete(Handler<> handler) const {
  Require().onComplete = std::move(handler);
  return *this;
}

const Tween& Tween::Append(const Tween& part) const {
  // After A of 2 s, appending B of 1 s starts it at 2; joining C of 3 s starts it at 2 too, and
  // the next append starts at 5.
  Require().lastAppended = Require().seconds;
  return Join(part);
}

const Tween& Tween::Join(const Tween& part) const {
  State& sequence = Require();
  State& joined = part.Require();
  joined.inSequence = true;
  sequence.parts.push_back({sequence.lastAppended, part._state});
  // The part's length is read now, so a nested sequence needs its own parts before it is added.
  sequence.seconds = std::max(sequence.seconds, sequence.lastAppended + joined.seconds);
  return *this;
}

bool Tween::IsActive() const { return _state && !_state->ended; }

void Tween::Kill() const {
  if (const auto state = _state) state->End();
}

Task<> Tween::Wait(CancellationToken ct) const {
  if (!_state) return {};
  // The coroutine takes parameters, not captures, which would be gone with the lambda once it
  // suspends.
  return [](Tween tween, CancellationToken token) -> Task<> {
    const ScopedDisposable link = token.Register([tween] { tween.Kill(); });
    co_await tween._state->done.GetTask();
    token.ThrowIfCancelled();
  }(*this, std::move(ct));
}

void KillTweens(const Ref<Trackable>& target) {
  if (target.Identity() == nullptr) return;
  for (const auto& tween : std::vector(Service<Tween::Player>().tweens)) {
    // A part ended this way leaves its sequence running.
    if (tween->target == target) tween->End();
  }
}

}  // namespace Engine
