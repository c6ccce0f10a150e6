#include <algorithm>
#include <charconv>
#include <csignal>
#include <cstdlib>
#include <random>

#include <CLI/CLI.hpp>
#include <boost/asio/signal_set.hpp>
#include <fmt/core.h>
#include <sys/resource.h>

#include "server/lobby/lobby.h"
#include "server/log.h"
#include "server/net/listener.h"
#include "server/net/serve.h"
#include "server/storage.h"

namespace {

namespace asio = boost::asio;
namespace fs = std::filesystem;
using namespace Ovanta::Server;

constexpr int kFailure = 1;
constexpr int kBadUsage = 2;
/// ./play takes this to mean that there is a server already.
constexpr int kPortTaken = 3;
/// Another server holds the data folder.
constexpr int kFolderTaken = 4;
/// The accounts' database is damaged, and is left for the operator to mend or move aside.
constexpr int kDamagedAccounts = 5;

/// From the line that says where the server listens on.
bool isServing = false;

fs::path DefaultDataFolder() {
  const auto setting = [](const char* name) -> fs::path {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
  };
  const fs::path data = setting("XDG_DATA_HOME");
  return (data.empty() ? setting("HOME") / ".local/share" : data) / "ovanta/server";
}

/// Each connection takes a descriptor, and the usual limit of 1,024 would cut the crowd short.
/// Returns as many connections as the descriptors allow, up to `count`.
std::size_t AllowConnections(std::size_t count) {
  constexpr rlim_t kOthers = 64;
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return count;
  if (limit.rlim_cur < count + kOthers) {
    limit.rlim_cur = std::min<rlim_t>(count + kOthers, limit.rlim_max);
    if (setrlimit(RLIMIT_NOFILE, &limit) != 0) getrlimit(RLIMIT_NOFILE, &limit);
  }
  const rlim_t allowed = limit.rlim_cur > kOthers + 1 ? limit.rlim_cur - kOthers : 1;
  if (count <= allowed) return count;
  Log::Warn(fmt::format("The server may open {} files, so it takes {} connections, not {}",
                        limit.rlim_cur, allowed, count));
  return allowed;
}

void Run(const asio::ip::tcp::endpoint& address, std::size_t mostConnections,
         std::size_t mostWaiting, std::size_t mostPerAddress, const Lobby::Options& options) {
  asio::io_context context;
  // A terminal that closes, or an operator's service manager, hangs up: as clean a stop as any.
  asio::signal_set signals(context, SIGINT, SIGTERM, SIGHUP);
  signals.async_wait([&](auto, int signal) {
    Log::Tell(fmt::format("Stopping on SIG{}", sigabbrev_np(signal)));
    context.stop();
  });
  Log::CatchLibraryMessages();
  // The port comes first: a second server must leave the accounts of the first alone.
  Listener listener(context, address, AllowConnections(mostConnections), mostWaiting,
                    mostPerAddress);
  Lobby lobby(options);
  fmt::print("Listening on {}:{}\nData folder: {}\n", address.address().to_string(),
             listener.Port(), Absolute(options.dataFolder));
  std::fflush(stdout);
  isServing = true;
  Serve(context, listener, lobby);
}

/// The library's own check would quote the largest number it can hold, in some 300 digits.
const CLI::Validator kCount(
    [](const std::string& input) -> std::string {
      std::size_t value = 0;
      const char* end = input.data() + input.size();
      const auto [stop, error] = std::from_chars(input.data(), end, value);
      return error == std::errc() && stop == end && value > 0 ? ""
                                                              : "must be a whole number from 1";
    },
    "");

/// Before the server listens, a problem is the operator's command's, and said as such; after, it
/// goes to the log with its time, as everything else that happens while it serves.
int Complain(std::string_view problem, int status) {
  if (isServing) {
    Log::Tell(fmt::format("Stopping: {}", problem));
  } else {
    fmt::print(stderr, "ovanta-server: {}\n", problem);
  }
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  std::string host = "127.0.0.1";
  std::uint16_t port = 8385;
  std::size_t mostConnections = Listener::kDefaultMostConnections;
  std::size_t mostWaiting = Listener::kDefaultMostWaitingPerAddress;
  std::size_t mostPerAddress = Listener::kDefaultMostPerAddress;
  Lobby::Options options{.dataFolder = DefaultDataFolder(), .seed = std::random_device()()};

  CLI::App parser("A small game server for Ovanta.", "ovanta-server");
  parser.add_option("--host", host, "The IPv4 address to listen on (default: 127.0.0.1)")
      ->check(CLI::ValidIPV4.description(""))
      ->type_name("ADDRESS");
  parser.add_option("--port", port, "The port to listen on; 0 picks a free one (default: 8385)")
      ->type_name("PORT");
  parser
      .add_option("--data-dir", options.dataFolder,
                  "Where the accounts are kept (default: $XDG_DATA_HOME/ovanta/server)")
      ->type_name("DIR");
  parser
      .add_option_function<std::string>(
          "--config", [&](const std::string& folder) { options.configFolder = folder; },
          "Changes to the shipped settings: game.json and season.json, for both modes or below "
          "survival/ and battle/")
      ->check(CLI::ExistingDirectory.description(""))
      ->type_name("DIR");
  parser
      .add_option("--max-connections", mostConnections,
                  "More clients than this are turned away at once (default: 1024)")
      ->check(kCount)
      ->type_name("COUNT");
  parser
      .add_option("--max-waiting-per-address", mostWaiting,
                  "More connections than this from one address that have not logged in are "
                  "turned away at once (default: 16)")
      ->check(kCount)
      ->type_name("COUNT");
  parser
      .add_option("--max-connections-per-address", mostPerAddress,
                  "More connections than this from one address, logged in or not, are turned "
                  "away at once (default: 64)")
      ->check(kCount)
      ->type_name("COUNT");
  parser
      .add_option("--new-accounts-per-minute", options.newAccountsPerMinute,
                  "New accounts that one address may make in a minute (default: 30)")
      ->check(kCount)
      ->type_name("COUNT");
  parser.add_option("--seed", options.seed, "Makes the seasons repeatable (default: random)")
      ->type_name("NUMBER");

  try {
    parser.parse(argc, argv);
    Run({asio::ip::make_address(host), port}, mostConnections, mostWaiting, mostPerAddress,
        options);
    return 0;
  } catch (const CLI::Success& request) {
    return parser.exit(request);
  } catch (const CLI::ParseError& error) {
    return Complain(fmt::format("{} (see --help)", error.what()), kBadUsage);
  } catch (const boost::system::system_error& error) {
    if (isServing) return Complain(error.what(), kFailure);
    return Complain(fmt::format("Cannot listen on {}:{}: {}", host, port, error.code().message()),
                    error.code() == asio::error::address_in_use ? kPortTaken : kFailure);
  } catch (const FolderTaken& error) {
    return Complain(error.what(), kFolderTaken);
  } catch (const DamagedDatabase& error) {
    return Complain(
        fmt::format("{}; the server leaves it as it is (the README says what to do)", error.what()),
        kDamagedAccounts);
  } catch (const std::exception& error) {
    return Complain(error.what(), kFailure);
  }
}
