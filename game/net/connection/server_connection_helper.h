/// The connection to the server: it sends requests, matches their answers by token, and passes
/// pushes on to the proxy. A request that has waited `kAnswerSeconds` for its answer ends the
/// connection, as a silent server does: an answer that went astray would leave its caller waiting
/// for good. The wait is counted in frame time, so that a frame that stalls does not give up on an
/// answer that came during it.
#pragma once

#include <map>
#include <set>

#include "game/net/connection/connection_helper.h"
#include "game/net/session/client_session.h"
#include "game/net/socket/tcp_client.h"
#include "game/net/streams/sync_stream.h"

namespace Ovanta::Network::Client {

/// Lives in a `shared_ptr`: any callback that it makes may drop it.
class ServerConnectionHelper final : public IConnectionHelper,
                                     public Trackable,
                                     public std::enable_shared_from_this<ServerConnectionHelper> {
 public:
  static constexpr double kAnswerSeconds = 15;

  ServerConnectionHelper(std::shared_ptr<ISyncStreamProxy> proxy, std::string ip, int port);

  bool IsConnected() const override { return _tcpClient && _tcpClient->IsConnected(); }
  bool IsActive() const override { return _session && _session->IsConnected(); }
  bool IsTryingConnect() const { return _isTryingConnect; }
  void Connect(ConnectCallback callback) override;
  bool IsRequesting(const std::string& requestId) const override;
  void SendRequest(std::shared_ptr<IRequestHandler> handler, ResponseCallback callback) override;
  void Close() override;
  void OnUpdate(float time) override;
  void Revive(Handler<bool> onRevived) override;

 private:
  struct InFlight {
    std::shared_ptr<IRequestHandler> handler;
    ResponseCallback callback;
    double sentAt;  ///< In frame time.
  };

  void OnClientEvent(Socket::ClientEvent event);
  void OnConnectSuccess();
  void OnConnectFailed();
  void FinishConnect(Socket::ClientEventType result);
  void OnSessionMessageReceived(const Net::Message::MessageData& data);
  void OnResponse(const Net::Message::MessageData& data);
  void OnSyncAct(const std::string& token);
  void OnSessionDisconnect();
  void GiveUpOnLateAnswers();
  /// Ends every request in flight, with `ConnectionLost` or aborted.
  void EndInFlight(bool isLost);

  std::shared_ptr<ISyncStreamProxy> _proxy;
  std::string _ip;
  int _port;
  std::shared_ptr<Socket::TcpClient> _tcpClient;
  std::shared_ptr<ClientSession> _session;
  ConnectCallback _connectCallback;
  bool _isTryingConnect = false;
  std::map<std::string, InFlight> _callbacks;  ///< By token.
  std::set<std::string> _requestingSet;
};

}  // namespace Ovanta::Network::Client
