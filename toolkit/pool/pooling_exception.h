#pragma once

#include <stdexcept>

namespace BrumelToolkit::ObjectPool {

/// The error of the pools, and of looking up a type's asset path.
class PoolingException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace BrumelToolkit::ObjectPool
