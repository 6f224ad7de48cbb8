#pragma once

#include "core/method/method.h"
#include "core/report/report_content.h"

namespace ostrel::report {

// The settled choices of the program that a checker needs to reproduce the
// numbers by hand, in plain sentences, and the rules of the method in force.
Section MethodNotes(const Method& method);

}  // namespace ostrel::report
