/// What every answer has. One that was not converted, as after an error, has nothing else.
#pragma once

#include <string>

namespace Ovanta::Network::Request {

struct ResponseBase {
  virtual ~ResponseBase() = default;
  virtual std::string ToString() const;

  std::string token;
  int errorCode = 0;
};

/// An answer without a payload.
struct GenericResponse final : ResponseBase {};

}  // namespace Ovanta::Network::Request

namespace Ovanta::Network::Client {

class IResponse {
 public:
  virtual ~IResponse() = default;
  virtual int RequestType() const = 0;
  virtual int ResponseType() const = 0;
  virtual int ErrorCode() const = 0;
};

}  // namespace Ovanta::Network::Client
