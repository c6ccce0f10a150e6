/*
 * Watches one session by two times, that of the last arrival and that of the last ping. Arrivals
 * come in through `OnRecvMsg`, while `Check` compares the times each frame and either pings or
 * expires. The times and the started flag are atomic because the two run on different threads; the
 * acknowledgement handlers have a mutex instead.
 */
#include "game/net/session/heart_beat.h"

#include <chrono>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace Ovanta::Network::Socket {
namespace {

using Client::ServerCommand;
using Net::Message::MessageData;

constexpr int kDefaultInterval = 5;
constexpr int kDefaultExpire = 10;
/// A steady clock: setting the device's date and time neither holds off nor hastens an expiry.
double Now() { return std::chrono::duration<double>(Time::SteadyNow().time_since_epoch()).count(); }

std::string Beat(ServerCommand command) { return MessageData(command, "\x01").Serialize(); }

}  // namespace

std::shared_ptr<HeartBeat> HeartBeat::CreateDefault(Session::ISession& session) {
  return std::make_shared<HeartBeat>(kDefaultInterval, kDefaultExpire, session);
}

void HeartBeat::Start() {
  // Set before `_isStarted`, or a `Check` could measure the silence from zero and expire at once.
  _lastCommucationTime = _lastSendTime = Now();
  _isStarted = true;
}

void HeartBeat::Check() {
  if (!_isStarted) return;
  const double now = Now();
  const double silence = now - _lastCommucationTime;
  // With the defaults 5 and 10, a ping goes out after more than 5 seconds of silence and again at
  // most once per 5 seconds, and expiry follows after more than 15.
  if (silence - _interval > _expire) {
    OnExpire();
  } else if (silence > _interval && now - _lastSendTime > _interval) {
    SendHeartBeat();
  }
}

void HeartBeat::OnRecvMsg(const MessageData& msg) {
  if (!_isStarted) return;
  UpdateCommucatioTime();
  if (msg.Command() == ServerCommand::HeartBeat) {
    AckHeartBeat();
  } else if (msg.Command() == ServerCommand::HeartBeatAck) {
    const std::scoped_lock lock(_ackedMutex);
    _onHeartBeatAcked();
  }
}

void HeartBeat::UpdateCommucatioTime() { _lastCommucationTime = Now(); }

void HeartBeat::SendHeartBeat() {
  Log::Info("[{}][Heart Beat] Send", _session->ToString());
  // Noted whether or not the send succeeds, so a failing session is not pinged every frame.
  _lastSendTime = Now();
  _session->SendMessage(Beat(ServerCommand::HeartBeat), "heart_send");
}

void HeartBeat::AckHeartBeat() {
  Log::Info("[{}][Heart Beat] Send Ack", _session->ToString());
  _session->SendMessage(Beat(ServerCommand::HeartBeatAck), "heart_ack");
}

void HeartBeat::AddOnHeartBeatAcked(const Handler<>& handler) {
  // The mutex is recursive, so a handler may add or remove handlers while it is being called.
  const std::scoped_lock lock(_ackedMutex);
  _onHeartBeatAcked.Add(handler);
}

void HeartBeat::RemoveOnHeartBeatAcked(const Handler<>& handler) {
  const std::scoped_lock lock(_ackedMutex);
  _onHeartBeatAcked.Remove(handler);
}

void HeartBeat::OnExpire() {
  Log::Info("[{}][Heart Beat][{}秒] Timeout", _session->ToString(), _expire);
  // Cleared first, so expiry is raised once per `Start` and a handler may start it again.
  _isStarted = false;
  OnExpireHandler();
}

}  // namespace Ovanta::Network::Socket
