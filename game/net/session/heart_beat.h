/// Keeps a quiet connection alive, and finds a dead one. It goes by a steady clock, which setting
/// the device's date and time does not move, and by what arrives: a send that completes only says
/// that the bytes left, and a peer that has stopped reading takes them all the same.
#pragma once

#include <atomic>
#include <mutex>

#include "game/net/protocol/message_data.h"
#include "game/net/session/session.h"

namespace Ovanta::Network::Socket {

class HeartBeat {
 public:
  /// It pings after `interval` seconds in which nothing arrived, and expires `expire` seconds
  /// later.
  /// `session` owns it.
  HeartBeat(int interval, int expire, Session::ISession& session)
      : _interval(interval), _expire(expire), _session(&session) {}
  static std::shared_ptr<HeartBeat> CreateDefault(Session::ISession& session);

  void Start();
  /// On the main thread, once a frame.
  void Check();

  /// From any thread, for every frame that arrives.
  void OnRecvMsg(const Net::Message::MessageData& msg);
  void UpdateCommucatioTime();

  void Send() { SendHeartBeat(); }
  void SendHeartBeat();
  void AckHeartBeat();

  /// The handlers run on the network thread, when a ping is answered.
  void AddOnHeartBeatAcked(const Handler<>& handler);
  void RemoveOnHeartBeatAcked(const Handler<>& handler);

  Event<> OnExpireHandler;

 private:
  void OnExpire();

  int _interval;
  int _expire;
  Session::ISession* _session;
  std::atomic<double> _lastCommucationTime = 0;
  std::atomic<double> _lastSendTime = 0;
  std::atomic<bool> _isStarted = false;
  std::recursive_mutex _ackedMutex;
  Event<> _onHeartBeatAcked;
};

}  // namespace Ovanta::Network::Socket
