#include "core/project/project.h"

#include "core/catalogue/option_group.h"
#include "core/catalogue/scroll_bars.h"

namespace ostrel {

VariantInputs::VariantInputs()
    : selected(catalogue::OptionGroups().size(), -1), scroll(catalogue::ScrollBars().size()) {}

}  // namespace ostrel
