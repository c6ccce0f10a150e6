/*
 * Fetches the summary of a season, acknowledges it, and only then opens the page and waits for the
 * player to leave it. The result speaks of the connection alone: a refusal, or a page that fails
 * to open, still gives true.
 */
#include "game/flow/summary/summary.h"

#include "engine/core/log.h"
#include "game/core/analytics/analytics_tracker.h"
#include "game/flow/ask_server.h"
#include "game/flow/dialogs/ui_toast.h"
#include "game/flow/summary/summary_page.h"

namespace Ovanta::OperationHelper::Summary {
namespace {

using namespace Network::Request;
using GamePlay::SeasonSummaryInfo;
using Network::Client::ServerErrorCode;

// With either of these codes there is no summary left to lose, so the caller may acknowledge all
// the same.
bool SaysThereIsNone(const Network::Exceptions::ClientSessionException& error) {
  const ServerErrorCode code = GetErrorCode(error);
  return code == ServerErrorCode::SeasonNotExist || code == ServerErrorCode::UserIsNotInSeason;
}

/// Empty when it fails.
Task<Ref<UI::SummaryPage>> OpenPage(SeasonSummaryInfo info, CancellationToken ct) {
  try {
    co_return co_await UI::OpenUntil<UI::SummaryPage>(
        ct, [info](UI::SummaryPage& page) { page.Initialize(info); }, UI::CameraGroup());
  } catch (const CancelledError&) {
    // Caught ahead of the catch-all, which would log the cancellation as a failure and let the
    // caller carry on without a page.
    throw;
  } catch (...) {
    Log::Exception(std::current_exception());
    co_return nullptr;
  }
}

}  // namespace

Task<bool> OpenSummaryPageAndWaitComplete(int clientId, int seasonId, CancellationToken ct) {
  const auto request = co_await AskServer<RequestSummaryGet>(ct, clientId, seasonId);
  // Once acknowledged a summary is gone, so one that may still be there is left for the next login.
  if (!request->IsError() || SaysThereIsNone(*request->Exception())) {
    const auto end = co_await AskServer<RequestSummaryEnd>(ct, clientId, seasonId);
    // Only a lost connection ends it here. Any other error in this reply is passed over, and a
    // summary already fetched is still shown.
    if (end->IsConnectionLost()) co_return false;
  }
  // Refusals are sorted out first, so the error test below is left with failures that are not
  // refusals. The response is read only after both tests.
  if (request->IsRefused()) {
    UI::TellPlayer("summary_unavailable");
    co_return true;
  }
  if (request->IsError()) co_return false;

  const SeasonSummaryInfo& info = request->Response().summaryInfo;
  AnalyticsTracker::SeasonResult(info.mode, info.rank, info.isDead);
  if (const auto page = co_await OpenPage(info, ct))
    co_await UI::WaitCompleteThenClose(page, {}, ct);
  co_return true;
}

}  // namespace Ovanta::OperationHelper::Summary
