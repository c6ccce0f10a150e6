/// Takes the message out of an envelope.
#pragma once

#include <stdexcept>

namespace Ovanta::Network {

/// Throws `std::runtime_error` when the body is absent, damaged or another message.
template <class Envelope, class Body>
void UnpackTo(const Envelope& envelope, Body& body) {
  if (!envelope.body().UnpackTo(&body)) {
    throw std::runtime_error("The envelope holds no valid " + body.GetTypeName());
  }
}

template <class Body, class Envelope>
Body Unpack(const Envelope& envelope) {
  Body body;
  UnpackTo(envelope, body);
  return body;
}

}  // namespace Ovanta::Network
