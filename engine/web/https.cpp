/*
 * Posts one request and returns the body of the answer, or throws Error. Post sets up a curl
 * handle and drives it through a multi handle until the transfer ends or a stop is requested, then
 * checks the transfer's result before the HTTP status. Its locals are declared in an order whose
 * reverse takes everything down properly: first the stop callback, then the link between the
 * handles, then the handles.
 */
#include "engine/web/https.h"

#include <memory>

#include <curl/curl.h>
#include <fmt/core.h>

#include "engine/core/scope_exit.h"
#include "engine/system/data_folder.h"

namespace Engine::Https {
namespace {

// In bytes, 1 MiB; an answer of exactly this size still passes.
constexpr std::size_t kLargestAnswer = 1 << 20;

std::size_t Receive(char* data, std::size_t, std::size_t size, void* answer) {
  auto& text = *static_cast<std::string*>(answer);
  // Returning less than was delivered makes curl end the transfer with an error, which Post then
  // throws.
  if (text.size() + size > kLargestAnswer) return 0;
  text.append(data, size);
  return size;
}

std::string Escape(std::string_view text) {
  constexpr std::string_view kPlain =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_.";
  std::string escaped;
  for (const char c : text) {
    if (kPlain.find(c) != kPlain.npos) {
      escaped += c;
    } else {
      // Works on bytes, so a letter of two UTF-8 bytes such as "é" becomes "%C3%A9". The cast
      // keeps bytes above 0x7F from being formatted as negative numbers.
      escaped += c == ' ' ? "+" : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
  }
  return escaped;
}

}  // namespace

std::string Post(const Request& request, std::stop_token stop) {
  const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(),
                                                                 &curl_easy_cleanup);
  if (!curl) throw Error("The web client cannot start", 0, {});
  const auto check = [&](CURLcode code) {
    if (code == CURLE_OK) return;
    throw Error(fmt::format("No answer from {}: {}", request.host, curl_easy_strerror(code)), 0,
                {});
  };
  const auto set = [&](CURLoption option, auto value) {
    check(curl_easy_setopt(curl.get(), option, value));
  };

  // A header without a value keeps the library from sending its own.
  const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(
      curl_slist_append(curl_slist_append(nullptr, "Connection: keep-alive"),
                        ("Content-Type: " + request.contentType).c_str()),
      &curl_slist_free_all);
  // Curl keeps bare pointers to this string, the header list and the request's body, so all three
  // have to outlive the transfer.
  std::string answer;
  set(CURLOPT_URL, ("https://" + request.host + request.target).c_str());
  set(CURLOPT_HTTPHEADER, headers.get());
  set(CURLOPT_POSTFIELDS, request.body.data());
  set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
  set(CURLOPT_NOSIGNAL, 1L);
  // Ending an exchange would otherwise wait for its name lookup, which has a thread of its own and
  // can take as long as a name server that does not answer; the lookup is left to end by itself.
  set(CURLOPT_QUICK_EXIT, 1L);
  set(CURLOPT_WRITEFUNCTION, &Receive);
  set(CURLOPT_WRITEDATA, &answer);
  if (const auto file = EnvironmentSetting("SSL_CERT_FILE")) set(CURLOPT_CAINFO, file->c_str());

  // The exchange runs in a loop of its own that a stop wakes at once, wherever it waits.
  const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> exchange(curl_multi_init(),
                                                                       &curl_multi_cleanup);
  const auto checkExchange = [&](CURLMcode code) {
    if (code == CURLM_OK) return;
    throw Error(fmt::format("No answer from {}: {}", request.host, curl_multi_strerror(code)), 0,
                {});
  };
  if (!exchange) throw Error("The web client cannot start", 0, {});
  checkExchange(curl_multi_add_handle(exchange.get(), curl.get()));
  // Runs when an exception leaves the loop too, and before either handle is cleaned up.
  const ScopeExit detach([&] { curl_multi_remove_handle(exchange.get(), curl.get()); });
  // If the stop was requested earlier, this calls the wake-up at once. A wake-up that comes
  // between the check below and the poll is not lost, since it makes the next poll return
  // immediately. The callback's destructor waits for a call that is still running on another
  // thread, so the multi handle outlives it.
  const std::stop_callback wake(stop, [&] { curl_multi_wakeup(exchange.get()); });
  for (int running = 1; running > 0;) {
    if (stop.stop_requested()) {
      throw Error(fmt::format("The request to {} was given up", request.host), 0, {});
    }
    checkExchange(curl_multi_perform(exchange.get(), &running));
    // Waits for at most 1000 milliseconds, and less when there is traffic or a wake-up.
    if (running > 0) checkExchange(curl_multi_poll(exchange.get(), nullptr, 0, 1000, nullptr));
  }
  int left = 0;
  const CURLMsg* done = curl_multi_info_read(exchange.get(), &left);
  // A loop that ended well says nothing about the transfer, whose own result is in this message;
  // without one it counts as a failed receive.
  check(done != nullptr && done->msg == CURLMSG_DONE ? done->data.result : CURLE_RECV_ERROR);

  long status = 0;
  check(curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status));
  // Whole-number division: 204 gives 2 and passes, while 302 gives 3 and is thrown together with
  // its body.
  if (status / 100 != 2) {
    throw Error(fmt::format("{} answered with status {}", request.host, status), status, answer);
  }
  return answer;
}

bool StopsNameLookups() {
  // Asks the library that is loaded, which may be built with other features than its headers
  // suggest.
  return (curl_version_info(CURLVERSION_NOW)->features & CURL_VERSION_ASYNCHDNS) != 0;
}

std::string EncodeForm(
    std::initializer_list<std::pair<std::string_view, std::string_view>> fields) {
  std::string form;
  for (const auto& [name, value] : fields) {
    form += fmt::format("{}{}={}", form.empty() ? "" : "&", Escape(name), Escape(value));
  }
  return form;
}

}  // namespace Engine::Https
