// Default relative costs of the measures.
//
// One unit is roughly one day of a two-person electrical crew with its
// materials on a medium-sized building (some 20 x 30 m, a few storeys). The
// figures are a reasoned estimate of installed cost, not a price list: they
// rank the measures by the work and material each one takes, and the user
// edits them per assessment (a "Costs" key or a --costs file).
// - Class of LPS: a class IV system (20 m mesh, 20 m down-conductor spacing)
//   is about 8; each stricter class adds air-termination mesh, down-conductors
//   and earthing, up to about 20 for class I (5 m mesh, 10 m spacing).
// - SPD: a class III-IV set on the main board is about 2; class II and class I
//   sets need coordinated stages (3, 5); better protection characteristics
//   (coordinated SPDs throughout the installation) about 8.
// - Fire provisions: manual systems (extinguishers, hydrants, alarm buttons)
//   about 2; automated extinguishing about 12.
// - Type of surface (around and inside the structure): gravel about 2, asphalt
//   about 4, marble or ceramic flooring about 6 (it replaces finished floors).
// - Touch and step boxes: insulating the exposed down-conductors about 1,
//   equipotentialising the soil with a meshed earth about 3, warning notices 0.1.
// - Structure screening: an average spatial screen (the LPS bonded to the
//   reinforcement or facade) about 15, a good one (a closed metal grid) about 40.
// - Screened internal wiring: rewiring in screened cables or closed metal ducts
//   about 12.
// - Line protection: one shielding wire about 4, two about 6, a protective
//   cable duct about 8, a lightning protective cable about 10, a steel tube
//   about 12 (per line, a few hundred metres).
// - Screened external cable: replacing the cable with a screened one about 10.
// The assessment's own choice always costs nothing whatever its figure here.
#include "core/advisor/measures.h"

namespace ostrel::advisor {

const CostTable& DefaultCosts() {
  static const CostTable table = {
      {"Option2", {0, 15, 40}},
      {"Option3", {0, 12}},
      {"Check3", {1, 3, 0.1}},
      {"Option26", {0, 6, 2, 4}},
      {"Option13", {0, 2, 3, 5, 8}},
      {"Option11", {0, 8, 10, 14, 20}},
      {"Option12", {0, 2, 12}},
      {"Option27", {0, 4, 6, 8, 10, 12}},
      {"Option28", {0, 4, 6, 8, 10, 12}},
      {"Option29", {0, 4, 6, 8, 10, 12}},
      {"Option7", {10, 0}},
      {"Option9", {10, 0}},
      {"Option10", {10, 0}},
  };
  return table;
}

}  // namespace ostrel::advisor
