/*
 * Registers the sculpted mesh, the dyeing component and the sets of colours and patterns in one
 * call.
 */
#include "game/body/looks/look_types.h"

#include "game/body/looks/colorable_material.h"
#include "game/body/meshes/sculpture.h"
#include "game/core/config/look_data_sets.h"

namespace Ovanta::Body {

void RegisterLookTypes() {
  RegisterTypes<Sculpture, ColorableMaterial, Config::ColorDataSet, Config::PatternDataSet>();
}

}  // namespace Ovanta::Body
