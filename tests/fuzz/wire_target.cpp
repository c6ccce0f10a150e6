/*
 * Sends mutated network data to a client in an offline season with its views open. An input's
 * first byte selects a raw stream, the events of a frame, or one of the sample messages, and `Run`
 * wraps the last two in valid envelopes before the season receives them. Every sample doubles as a
 * seed, and its place in the list is its number in the input format. `Restore` puts a known crowd
 * back, so that later inputs start from a populated world.
 */
#include <google/protobuf/text_format.h>

#include "proto/messages.h"
#include "tests/fuzz/target.h"
#include "tests/stage/crowd.h"
#include "tests/stage/offline_season.h"

namespace Ovanta::Fuzz {
namespace {

using Network::Client::ServerCommand;

/// An input's first byte tells what the rest is. Most kinds are put into sound envelopes, since a
/// random change seldom survives three nested lengths.
enum Kind : char { kStream, kEvents, kFirstMessage };

constexpr Stage::Crowd kCrowd{.creatures = 3, .foods = 4};

struct Sample {
  ServerCommand command;
  std::string typeName;
  std::string message;
};

// Builds a message from protobuf's text form, so a sample that no longer fits its message type
// stops the target from being created. The envelope is not included, since `Run` adds it around
// the mutated bytes.
template <class Message>
Sample SampleOf(ServerCommand command, const std::string& text) {
  Message message;
  if (!google::protobuf::TextFormat::ParseFromString(text, &message)) throw std::logic_error(text);
  return {command, message.GetTypeName(), message.SerializeAsString()};
}

// The order is part of the input format: byte 2 means the first entry, byte 3 the second.
// Inserting, removing or moving one changes what saved inputs mean.
std::vector<Sample> Samples() {
  namespace Proto = ProtoSync;
  using enum ServerCommand;
  const std::string member =
      "member {client_id: 1 type: 1 species_name: 'A' dna: 9 dna_max: 300 "
      "body_index_max: 1 breed_left: 20}";
  const std::string rank = "rank_datas {client_id: 2 species_name: 'B' score: 7 rank: 1}";
  return {
      SampleOf<Proto::SyncFrame>(SyncFrame, kCrowd.Frame(1).DebugString()),
      SampleOf<Proto::SyncMemberBase>(SyncMemberBase, member + rank + "season_time_left: 90"),
      SampleOf<Proto::LoginResp>(LoginResp, "client_id: 1 account_name: 'A' score: 3"),
      SampleOf<Proto::JoinResp>(JoinResp, member + "joined_client_ids: 1 wait_time_left: 3"),
      SampleOf<Proto::ClientConfigGetResp>(ClientConfigGetResp, R"(stop_server_time: 2e9 configs {
          mode: 1 season_setting: '{"roundTime":300}'
          game_config: '{"attaches":{"attaches":[{"name":"qi","price":80}]}}'})"),
      SampleOf<Proto::SeasonInfoResp>(SeasonInfoResp, "create_time: 1 start_time: 2 end_time: 3"),
      SampleOf<Proto::BodyGetResp>(BodyGetResp, R"(body {type: 1 structure: '{"sizeGear":1}'})"),
      SampleOf<Proto::MemberGetResp>(MemberGetResp, member),
      SampleOf<Proto::SummaryGetResp>(SummaryGetResp, "data {start_time: 1 end_time: 2 bodys: ''}"),
      SampleOf<Proto::RankGetResp>(RankGetResp, rank),
      SampleOf<Proto::ServerSettingResp>(ServerSettingResp, "time_stamp: 2e9"),
  };
}

class WireTarget final : public ITarget {
 public:
  // The views are opened first, so the first crowd already passes through them.
  WireTarget() {
    _season.OpenViews();
    Restore();
  }

  std::vector<std::string> Seeds() override {
    // `char{...}` makes the enumerator a character that can be joined to a string. The literal is
    // wrapped in a string because a character plus a bare literal would move a pointer.
    std::vector<std::string> seeds{
        char{kStream} + kCrowd.FrameBytes(1) + kCrowd.FrameBytes(2),
        char{kEvents} + kCrowd.Frame(1).event_json(),
        char{kEvents} + std::string(R"({"frameEvents":[{"type":104,"agent_id":2,"reason":1}]})")};
    // Counts along with the samples from 2 to 12, the reverse of the lookup in `Run`.
    char kind = kFirstMessage;
    for (const Sample& sample : _samples) seeds.push_back(kind++ + sample.message);
    return seeds;
  }

  void Run(std::string_view input) override {
    if (input.empty()) return;
    // Unsigned, so that bytes from 128 up do not become negative and spoil the index below.
    const auto kind = static_cast<unsigned char>(input.front());
    const std::string payload(input.substr(1));
    _season.Reconnect();
    if (kind == kStream) {
      // Cut at a third, so that a message can be split between two reads: 10 bytes arrive as 3 and
      // 7.
      _season.Receive(payload.substr(0, payload.size() / 3));
      _season.Receive(payload.substr(payload.size() / 3));
    } else if (kind == kEvents) {
      ReceiveFrameWith(payload);
    } else {
      // The remainder gives every other byte a meaning. With eleven samples, 13 is (13 - 2) % 11 =
      // 0, the first one again.
      const Sample& sample = _samples[(kind - kFirstMessage) % _samples.size()];
      _season.Receive(Stage::WireBytes(sample.command, sample.typeName, payload));
      // Commands ordered before `SyncFrame` get neither frames nor a `Restore`. The next input
      // still begins with a reconnect.
      if (sample.command < ServerCommand::SyncFrame) return;
    }
    // Frames are slow, so only pushes that were accepted get any. What a refused one has left
    // half done shows in those of a later input.
    _season.Step(2);
    Restore();
  }

 private:
  // A new connection, a frame of the crowd without events, and one step to let it take effect.
  void Restore() {
    _season.Reconnect();
    ReceiveFrameWith("");
    _season.Step();
  }

  // Only the event text comes from the input. The frame around it is the crowd's, so the text
  // reaches the event parser in one piece.
  void ReceiveFrameWith(const std::string& events) {
    ProtoSync::SyncFrame frame = kCrowd.Frame(0);
    frame.set_event_json(events);
    _season.Receive(
        Stage::WireBytes(ServerCommand::SyncFrame, frame.GetTypeName(), frame.SerializeAsString()));
  }

  /// Or protobuf itself complains of every text that is no UTF-8.
  const google::protobuf::LogSilencer _silence;
  const std::vector<Sample> _samples = Samples();
  Stage::OfflineSeason _season;
};

}  // namespace

std::unique_ptr<ITarget> MakeWireTarget() { return std::make_unique<WireTarget>(); }

}  // namespace Ovanta::Fuzz
