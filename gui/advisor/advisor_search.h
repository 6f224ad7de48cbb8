#pragma once

// The advisor's search for Qt code: one of its tables has a member named
// `slots`, which Qt defines as a keyword macro.
#pragma push_macro("slots")
#undef slots
#include "core/advisor/advisor.h"
#pragma pop_macro("slots")
