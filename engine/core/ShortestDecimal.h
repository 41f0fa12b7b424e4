#pragma once

#include <string>

namespace Engine {

/// A float as the shortest decimal text that reads back as the same float: "0.1", not "0.10000000149011612".
std::string ShortestText(float value);

/// The same decimal as a double, so a written file reads "0.1" for a float field.
double ShortestDecimal(float value);

}  // namespace Engine
