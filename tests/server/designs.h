/// Bodies as a client would describe them.
#pragma once

#include <string>
#include <vector>

#include <fmt/format.h>

namespace Testing {

/// The first part's id. The others count up from it.
constexpr int kFirstPartId = 701;

inline std::string Design(const std::vector<std::string>& parts, int gear = 0) {
  std::vector<std::string> metas;
  for (const std::string& part : parts) {
    metas.push_back(
        fmt::format(R"({{"attachType":"{}","hash":{},"isMirrorAttachExist":false,"bodyAngle":0}})",
                    part, kFirstPartId + metas.size()));
  }
  return fmt::format(R"({{"name":"","colorId":"1","sizeGear":{},"attacheMetas":[{}]}})", gear,
                     fmt::join(metas, ","));
}

inline std::string Grazer() { return Design({"zui1", "eye", "eye", "chujiao", "chujiao"}, 2); }
inline std::string Hunter() { return Design({"zui2", "eye", "chujiao", "chujiao"}, 2); }
inline std::string Mouthless() { return Design({"eye", "chujiao"}); }

}  // namespace Testing
