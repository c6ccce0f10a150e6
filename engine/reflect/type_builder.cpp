/*
 * Wraps an access object in a `Member` at the end of the list, where `Public`, `Private` and
 * `With` reach it.
 */
#include "engine/reflect/type_builder.h"

namespace Engine {

void Detail::AddMember(TypeData& data, MemberKind kind, std::string_view name, const ValueOps* ops,
                       Access* access, bool isStatic) {
  data.members.push_back(
      std::make_shared<Member>(kind, name, ops, std::unique_ptr<Access>(access), isStatic));
}

}  // namespace Engine
