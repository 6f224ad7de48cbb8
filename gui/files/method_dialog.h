#pragma once

#include <optional>

#include "core/method/method.h"

class QWidget;

namespace ostrel {

// "Method": each rule where the original program departs from the standard's
// text, with both readings explained; empty when the user cancels.
std::optional<Method> EditMethod(QWidget* parent, const Method& method);

}  // namespace ostrel
