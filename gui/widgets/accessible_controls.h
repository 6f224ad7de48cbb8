#pragma once

namespace ostrel {

// Makes assistive tools read the tab sets and the county list as the pages
// show them: a tab by its caption, disabled while it cannot be chosen and
// selected while it is the page shown; a drop-down list by its own name,
// with the entry shown as its value and as its (read-only) text. Safe to call
// more than once.
void InstallAccessibleControls();

}  // namespace ostrel
