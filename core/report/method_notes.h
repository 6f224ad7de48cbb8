#pragma once

#include "core/report/report_content.h"

namespace ostrel::report {

// The settled choices of the program that a checker needs to reproduce the
// numbers by hand, in plain sentences.
Section MethodNotes();

}  // namespace ostrel::report
