/*
 * Polls once a second for three turns in a running season: parts that come within reach of the
 * player's DNA, the player's death, and the season's end. Each Start builds a watcher, sets it
 * going and hands it to the caller, who must keep it for as long as it should watch. Two of them
 * run on a repeating timer, the third on a coroutine, since it has to wait for the server's
 * answers. All hold their running work in the one inherited disposable, so Dispose stops any of
 * them.
 */
#include "game/flow/play/play_watchers.h"

#include "engine/core/streams.h"
#include "game/flow/ask_server.h"
#include "game/flow/dialogs/new_attach_unlock_tip.h"
#include "game/flow/operations/get_player_data.h"
#include "game/world/data/game_data_buffer.h"

namespace Ovanta::OperationHelper {
namespace {

using Config::AttachDataEntity;

constexpr float kCheckSeconds = 1;

}  // namespace

std::shared_ptr<CheckAttachUnlock> CheckAttachUnlock::Start() {
  const auto player = RequireLocalPlayer();
  auto locked =
      (*Game::Config())[Game::Context().gameplayParam.mode]->gameConfig->attaches.attaches;
  // Parts already within dnaMax are dropped, so that starting in mid-season doesn't announce them:
  // at 50, a part that needs 50 goes and one that needs 51 stays.
  std::erase_if(locked,
                [&](const AttachDataEntity& part) { return part.unlockDNA <= player->dnaMax; });
  auto watcher = std::make_shared<CheckAttachUnlock>([player] { return player->dnaMax; }, locked);
  watcher->Invoke();
  return watcher;
}

void CheckAttachUnlock::Invoke() {
  _disposable = Interval(kCheckSeconds, {this, &CheckAttachUnlock::Check});
}

void CheckAttachUnlock::Check() {
  using Names = std::vector<std::string>;
  const int dna = _dnaProvider();
  Names names;
  const auto isNamed = [&names](const AttachDataEntity& part) {
    return std::ranges::count(names, part.name) > 0;
  };
  for (const AttachDataEntity& part : _attaches) {
    if (part.unlockDNA <= dna && !isNamed(part)) names.push_back(part.name);
  }
  if (names.empty()) return;
  // Erases by name and not by threshold, so a name is announced once even if several entries share
  // it. With the same name at 10 and at 30, a reading of 12 announces it and removes both.
  std::erase_if(_attaches, isNamed);
  UI::OverlayGroup()->Open<UI::NewAttachUnlockTip, Names>(names).Forget();
}

std::shared_ptr<CheckPlayerGameOver> CheckPlayerGameOver::Start(Handler<> onGameOver) {
  auto watcher = std::make_shared<CheckPlayerGameOver>(RequireLocalPlayer(), std::move(onGameOver));
  watcher->BindObserver();
  return watcher;
}

void CheckPlayerGameOver::BindObserver() {
  _disposable = Interval(kCheckSeconds, {this, &CheckPlayerGameOver::Check});
}

void CheckPlayerGameOver::Check() {
  if (!_playerData->isDead) return;
  // The timer stops first, and the handler is moved out of the member before it runs, so it can't
  // be called a second time.
  Dispose();
  std::exchange(_onGameOver, nullptr)();
}

std::shared_ptr<CheckSeasonTimeout> CheckSeasonTimeout::Start(int seasonId,
                                                              Handler<> onSeasonTimeout) {
  auto watcher = std::make_shared<CheckSeasonTimeout>(seasonId, std::move(onSeasonTimeout));
  watcher->BindObserver();
  return watcher;
}

void CheckSeasonTimeout::BindObserver() {
  const CancellationSource source;
  _disposable = source.AsDisposable();
  CycleCheck(source.Token()).Forget();
}

void CheckSeasonTimeout::Check() {
  const auto buffer = Game::DataBuffer();
  if (!buffer->isDataFilled || !buffer->seasonTimeLeft ||
      *buffer->seasonTimeLeft > TimeSpan::zero()) {
    return;
  }
  Dispose();
  _onSeasonTimeout();
}

Task<> CheckSeasonTimeout::CycleCheck(CancellationToken ct) {
  while (true) {
    if (Game::Connector()->FrameCount() == 0) {
      const auto request = co_await AskServer<Network::Request::RequestSeasonInfo>(ct, _seasonId);
      if (request->Response().seasonInfo.seasonStatus == Network::Client::SeasonStatus::Finish) {
        co_return _onSeasonTimeout();
      }
    }
    co_await Delay(kCheckSeconds, ct);
  }
}

}  // namespace Ovanta::OperationHelper
