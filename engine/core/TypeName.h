#pragma once

#include <string>
#include <typeinfo>

namespace Engine {

/// The class name of `type` without its namespaces ("MeshRenderer"), for log lines.
std::string TypeName(const std::type_info& type);

}  // namespace Engine
