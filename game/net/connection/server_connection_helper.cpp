/*
 * Runs one connection from connect to loss. `Connect` opens a client, whose outcome arrives
 * through `OnClientEvent`; on success the session is hooked up, and only then can requests be
 * sent. `SendRequest` files each sent request under its token, and `OnResponse` takes it out again
 * to call its callback, while other messages go to the proxy. `OnUpdate` has to be called
 * regularly, as it dispatches the client's events and watches for late answers. Callbacks may
 * send, close or drop the helper, so state is settled before they are called.
 */
#include "game/net/connection/server_connection_helper.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/reflect/enum_name.h"
#include "game/core/logging/game_log.h"
#include "game/net/conversions/server_command_converter.h"
#include "game/net/session/session_factory.h"
#include "proto/pub.pb.h"

namespace Ovanta::Network::Client {
namespace {

using Net::Message::MessageData;
using Socket::ClientEventType;

// The handler makes the response and only the error code is set on it, so a failure reaches the
// callback by the same path as an answer.
SharedResponse Failure(const IRequestHandler& handler, ServerErrorCode code) {
  SharedResponse response = handler.CreateMemoryResponse();
  response->errorCode = static_cast<int>(code);
  return response;
}

// A server code above 0 wins over the body, which is then not read. An exception while reading
// becomes `DeserializeError`, so the callback still gets its one answer.
SharedResponse Convert(const IRequestHandler& handler, const MessageData& data, int errorCode) {
  if (errorCode > 0) return Failure(handler, static_cast<ServerErrorCode>(errorCode));
  try {
    SharedResponse response = ServerCommandConverter::Deserialize(data);
    // Through the reference, `typeid` gives the dynamic type. A readable answer of another type
    // than the handler expects is treated as an unreadable one.
    if (const auto& record = *response; typeid(record) != handler.ResponseType()) {
      throw std::runtime_error("The answer is no " + FullNameOf(handler.ResponseType()));
    }
    return response;
  } catch (...) {
    Log::Error("服务端返回值解析错误，请检查服务端回传的数据, {}", data.ToString());
    Log::Exception(std::current_exception());
    return Failure(handler, ServerErrorCode::DeserializeError);
  }
}

}  // namespace

ServerConnectionHelper::ServerConnectionHelper(std::shared_ptr<ISyncStreamProxy> proxy,
                                               std::string ip, int port)
    : _proxy(std::move(proxy)), _ip(std::move(ip)), _port(port) {
  ServerCommandConverter::Initialize();
}

void ServerConnectionHelper::Connect(ConnectCallback callback) {
  if (_isTryingConnect || IsConnected()) {
    GameLog::ConnectionInfo(_isTryingConnect ? "[Socket]Connection busy!"
                                             : "[Socket]Already trying connect");
    return callback(ClientEventType::ConnectDropped);
  }
  _tcpClient = std::make_shared<Socket::TcpClient>(
      std::make_shared<Socket::Session::SessionFactory<ClientSession>>());
  _tcpClient->OnEvent.Add({this, &ServerConnectionHelper::OnClientEvent});
  _connectCallback = std::move(callback);
  _tcpClient->Open(_ip, _port);
  _isTryingConnect = true;
}

bool ServerConnectionHelper::IsRequesting(const std::string& requestId) const {
  return _requestingSet.contains(requestId);
}

void ServerConnectionHelper::SendRequest(std::shared_ptr<IRequestHandler> handler,
                                         ResponseCallback callback) {
  // Only tests that there is a session. One that has lost its connection stays in place until
  // `Close`, and sending through it ends in `ConnectionLost` below.
  if (!_session) throw std::runtime_error(kNotConnected);
  ProtoSync::Request envelope;
  try {
    const auto message = ServerCommandConverter::Serialize(handler->CommandType(), *handler);
    envelope.mutable_body()->PackFrom(*message);
  } catch (...) {
    Log::Error("发送请求时序列化错误，请检查上传的数据, {}", handler->ToString());
    Log::Exception(std::current_exception());
    return callback(Failure(*handler, ServerErrorCode::SerializeError));
  }
  envelope.set_token(handler->Token());
  if (!_session->SendMessage(handler->CommandType(), envelope)) {
    // A session that is no longer connected has lost its connection, and the loss is on its way;
    // only a frame that a live connection cannot carry is this request's own failure.
    return callback(Failure(*handler, _session->IsConnected() ? ServerErrorCode::SendError
                                                              : ServerErrorCode::ConnectionLost));
  }
  // Filed only after the send has succeeded, so the failures above leave no entry and no request
  // id behind.
  _callbacks[handler->Token()] = {handler, std::move(callback), Time::Seconds()};
  _requestingSet.insert(handler->RequestId());
}

void ServerConnectionHelper::Close() {
  Log::Info("关闭Server Socket连接");
  // Both members are emptied before anything is called on the objects, so code that re-enters from
  // there already finds the helper closed.
  if (const auto client = std::exchange(_tcpClient, nullptr)) client->Close();
  if (const auto session = std::exchange(_session, nullptr)) {
    // It may be in the middle of delivering its queue.
    session->OnMessageReceived.Clear();
    session->OnDisconnect.Clear();
  }
  // No outcome can come for a connect that was under way.
  _isTryingConnect = false;
  // Dropped without a call: whoever was waiting for this connect hears nothing.
  _connectCallback = nullptr;
  EndInFlight(false);
}

void ServerConnectionHelper::OnUpdate(float /*time*/) {
  const auto self = shared_from_this();
  // The copy keeps the client alive during `Dispatch`, since a handler may call `Close`, which
  // empties `_tcpClient`. Ages are checked afterwards, once all that this dispatch delivers has
  // been handled.
  if (const auto client = _tcpClient) client->Dispatch();
  GiveUpOnLateAnswers();
}

void ServerConnectionHelper::Revive(Handler<bool> onRevived) {
  if (IsActive()) return onRevived(true);
  // Also ends a connect that is under way; with its flag still set, `Connect` would answer
  // `ConnectDropped`.
  Close();
  Connect([onRevived](ClientEventType result) {
    onRevived(result == ClientEventType::ConnectSuccess);
  });
}

void ServerConnectionHelper::OnClientEvent(Socket::ClientEvent event) {
  event.type == ClientEventType::ConnectSuccess ? OnConnectSuccess() : OnConnectFailed();
}

void ServerConnectionHelper::OnConnectSuccess() {
  const auto session = _tcpClient->GetSession<ClientSession>();
  // A peer that opened with garbage has lost the session before anybody could hear of that.
  if (!session->IsConnected()) return OnConnectFailed();
  GameLog::ConnectionInfo("[Socket]Connection success, create new session.");
  _session = session;
  _session->OnDisconnect.Add({this, &ServerConnectionHelper::OnSessionDisconnect});
  _session->OnMessageReceived.Add({this, &ServerConnectionHelper::OnSessionMessageReceived});
  // Comes last, so that the callback finds the session in place and can send at once.
  FinishConnect(ClientEventType::ConnectSuccess);
}

void ServerConnectionHelper::OnConnectFailed() {
  GameLog::ConnectionInfo("[Socket]Connect failed!");
  FinishConnect(ClientEventType::ConnectFailed);
}

void ServerConnectionHelper::FinishConnect(ClientEventType result) {
  _isTryingConnect = false;
  // The flag is cleared and the member emptied before the call, because the callback may start a
  // new connect and store a new callback.
  std::exchange(_connectCallback, nullptr)(result);
}

void ServerConnectionHelper::OnSessionMessageReceived(const MessageData& data) {
  const auto self = shared_from_this();
  switch (ServerCommandConverter::GetServerCommandType(data.type)) {
    case ServerCommandType::Request:
      return Log::Error("Invalid message received, Type({}), msg:{}", data.type, data.ToString());
    case ServerCommandType::Response:
      return OnResponse(data);
    default:
      return _proxy->OnSync(data, [this](const std::string& token) { OnSyncAct(token); });
  }
}

void ServerConnectionHelper::OnResponse(const MessageData& data) {
  const ProtoSync::Response& envelope = ServerCommandConverter::ResponseOf(data);
  // Taking the entry out first leaves `entry` as the owner of handler and callback, so the
  // callback may change the map. A second answer with the same token finds nothing and is only
  // logged.
  const auto entry = _callbacks.extract(envelope.token());
  if (!entry) {
    return Log::Warning("[Socket]!!!未找到回调，command({}),Token({})",
                        EnumName(ServerCommandType::Response),
                        GameLog::ToShortGuid(envelope.token()));
  }
  const auto& [handler, callback, sentAt] = entry.mapped();
  _requestingSet.erase(handler->RequestId());
  callback(Convert(*handler, data, envelope.err_code()));
}

void ServerConnectionHelper::OnSyncAct(const std::string& token) {
  ProtoSync::SyncAck ack;
  ack.set_token(token);
  // By the time the proxy acknowledges, `Close` may have removed the session; the push then goes
  // unacknowledged.
  if (_session) _session->SendMessage(ServerCommand::SyncAck, ack);
}

void ServerConnectionHelper::OnSessionDisconnect() {
  const auto self = shared_from_this();
  GameLog::ConnectionInfo("[Socket]Connection loss");
  // Requests fail first, then the proxy is told, and listeners of `OnConnectionLoss` come last,
  // when no earlier request is waiting any more.
  EndInFlight(true);
  _proxy->OnDisconnected();
  OnConnectionLoss();
}

void ServerConnectionHelper::GiveUpOnLateAnswers() {
  if (!IsActive()) return;
  // One late request is enough, as it ends the connection for all. Sent at 100, it is late once
  // the time passes 115.
  const auto late = std::ranges::find_if(_callbacks, [](const auto& entry) {
    return Time::Seconds() - entry.second.sentAt > kAnswerSeconds;
  });
  if (late == _callbacks.end()) return;
  Log::Warning("[Socket]No answer in {} s to {}", kAnswerSeconds, late->second.handler->ToString());
  _session->SocketDisconnected();
}

void ServerConnectionHelper::EndInFlight(bool isLost) {
  if (_callbacks.empty()) return;
  const auto self = shared_from_this();
  // A completion may send again, or close this helper.
  for (const auto& [token, request] : std::exchange(_callbacks, {})) {
    // Ids go one at a time: while a callback runs, the requests after it still count as
    // requesting.
    _requestingSet.erase(request.handler->RequestId());
    if (isLost) {
      request.callback(Failure(*request.handler, ServerErrorCode::ConnectionLost));
    } else {
      request.handler->Abort();
    }
  }
}

}  // namespace Ovanta::Network::Client
